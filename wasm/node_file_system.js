// Two calls that Emscripten 3.1.6's bridge to node's file system (NODERAWFS) gets wrong, put
// right before main runs, so that the tests see the machine's file system as a native program
// does: utime hands node milliseconds where node takes seconds, and mknod of a pipe makes a
// plain file, since node has no call for a pipe.
Module['preRun'] = [function () {
  var utime = FS.utime;
  FS.utime = function (path, atime, mtime) {
    utime(path, atime / 1000, mtime / 1000);
  };
  var mknod = FS.mknod;
  FS.mknod = function (path, mode, dev) {
    if (!FS.isFIFO(mode)) return mknod(path, mode, dev);
    try {
      require('child_process').execFileSync('mkfifo', ['-m', (mode & 511).toString(8), '--', path],
                                            {stdio: 'ignore'});
    } catch (e) {
      throw new FS.ErrnoError(require('fs').existsSync(path) ? ERRNO_CODES.EEXIST
                                                             : ERRNO_CODES.EACCES);
    }
  };
}];
