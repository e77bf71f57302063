#pragma once

#include <string>

namespace tablaris {

// An unattended run (a screenshot, a handout) writes nothing to standard error but its own
// messages and those of a page's scripts. Without a runtime folder Qt would make one of its
// own and say so: this run gets a private one (mode 0700), removed again at its end. The line
// the offscreen platform writes for a window's size hints, which no screen takes, is dropped;
// every other message of Qt passes. Made before the application, ended after it.
class QuietRun {
 public:
  QuietRun();
  ~QuietRun();
  QuietRun(const QuietRun&) = delete;
  QuietRun& operator=(const QuietRun&) = delete;

 private:
  std::string runtimeFolder_;  // ours to remove; "" when the environment named one
};

}  // namespace tablaris
