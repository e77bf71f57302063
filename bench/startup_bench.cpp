// How long varo --screenshot takes against two floors of a bare Qt Widgets program that saves
// one window of the same size: empty, and with one line of text in the face's font (the
// toolkit's floor for a program that draws text). The default problem, the first example
// lesson and a page with a script. Runs alternate, so a slow moment of the machine falls on
// all of them alike; the ratios are of the medians, of the wall time and of the CPU time the
// run took (user and system), which a busy machine disturbs less. Where the instructions go,
// area by area, bench/startup_profile shows.
//
//   build/bench/startup_bench [rounds | --commands]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/identity.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRounds = 21;

// One run's wall time and CPU time, in seconds.
struct Times {
  double wall = 0, cpu = 0;
};

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

Times Run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& part : command)
    argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  // The floor's warning of a missing runtime folder would drown the table.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
  return {seconds, Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

// The width and height of a PNG file, from its header.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[24] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  auto big = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {big(16), big(20)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The runs of one program, wall and CPU times apart.
struct Series {
  std::vector<double> wall, cpu;
  void Add(Times times) {
    wall.push_back(times.wall);
    cpu.push_back(times.cpu);
  }
};

struct Case {
  const char* name;
  std::vector<std::string> varo;  // the arguments after --screenshot OUT.png
  Series varoTimes, bareTimes, textTimes;
  std::pair<int, int> size;
};

}  // namespace

int main(int argc, char** argv) {
  // --commands: each case's run of varo and of its floor with text, a line each with its
  // arguments apart by tabs, for bench/startup_profile to run under callgrind.
  const bool listOnly = argc > 1 && std::strcmp(argv[1], "--commands") == 0;
  const int rounds = argc > 1 && !listOnly ? std::stoi(argv[1]) : kDefaultRounds;
  const std::string png = "/tmp/startup_bench.png";
  const std::string scripted = "/tmp/startup_bench_script.html";
  const std::string_view classId = tablaris::kControlClassIdBare;
  std::ofstream(scripted) << "<title>Proef</title><object id='Varo1' classid='clsid:" << classId
                          << "'></object><script>Varo1.prmRL = ' 4, 6';</script>";
  std::vector<Case> cases = {
      {"default problem", {}, {}, {}, {}, {}},
      {"first example lesson", {EXAMPLES_DIR "/les1-werkvoorbeeld.html"}, {}, {}, {}, {}},
      {"page with a script", {scripted}, {}, {}, {}, {}},
  };
  auto varo = [&](const Case& c) {
    std::vector<std::string> command{VARO_PATH, "--screenshot", png};
    command.insert(command.end(), c.varo.begin(), c.varo.end());
    return command;
  };
  auto bare = [&](const Case& c, bool text) {
    std::vector<std::string> command{BARE_WINDOW_PATH, png, std::to_string(c.size.first),
                                     std::to_string(c.size.second)};
    if (text) command.push_back("Optimale oplossing gevonden!");
    return command;
  };
  for (Case& c : cases) {
    Run(varo(c));  // warm the caches, and learn the window's size
    c.size = PngSize(png);
    if (listOnly) {
      for (const auto& command : {varo(c), bare(c, true)}) {
        std::printf("%s", c.name);
        for (const std::string& part : command)
          std::printf("\t%s", part.c_str());
        std::printf("\n");
      }
      continue;
    }
    Run(bare(c, false));
    Run(bare(c, true));
  }
  if (listOnly) return 0;
  for (int round = 0; round < rounds; ++round) {
    for (Case& c : cases) {
      c.varoTimes.Add(Run(varo(c)));
      c.bareTimes.Add(Run(bare(c, false)));
      c.textTimes.Add(Run(bare(c, true)));
    }
  }
  std::printf(
      "medians of %d rounds, ms; ratios of varo to the empty window and to the one with "
      "a line of text\n",
      rounds);
  std::printf("%-22s %9s %5s %7s %7s %7s %7s %7s\n", "", "size", "", "varo", "empty", "text",
              "/empty", "/text");
  for (const Case& c : cases) {
    auto line = [&](const char* kind, const std::vector<double>& v, const std::vector<double>& b,
                    const std::vector<double>& t) {
      const double mv = Median(v), mb = Median(b), mt = Median(t);
      std::printf("%-22s %4dx%-4d %5s %7.1f %7.1f %7.1f %7.2f %7.2f\n", c.name, c.size.first,
                  c.size.second, kind, mv * 1000, mb * 1000, mt * 1000, mv / mb, mv / mt);
    };
    line("wall", c.varoTimes.wall, c.bareTimes.wall, c.textTimes.wall);
    line("cpu", c.varoTimes.cpu, c.bareTimes.cpu, c.textTimes.cpu);
  }
  return 0;
}
