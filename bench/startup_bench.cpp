// How long varo --screenshot takes against a bare Qt Widgets program that saves one empty
// window of the same size: the default problem, and the first example lesson with its
// script engine unused and a page with a script. Runs alternate, so a slow moment of the
// machine falls on all of them alike; the ratios are of the medians.
//
//   build/bench/startup_bench [rounds]
#include <spawn.h>
#include <sys/wait.h>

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

double Run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& part : command)
    argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
  return seconds;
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

struct Case {
  const char* name;
  std::vector<std::string> varo;  // the arguments after --screenshot OUT.png
  std::vector<double> varoTimes, bareTimes;
  std::pair<int, int> size;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : kDefaultRounds;
  const std::string png = "/tmp/startup_bench.png";
  const std::string scripted = "/tmp/startup_bench_script.html";
  const std::string classId(tablaris::kControlClassId + 1,
                            std::strlen(tablaris::kControlClassId) - 2);
  std::ofstream(scripted) << "<title>Proef</title><object id='Varo1' classid='clsid:" << classId
                          << "'></object><script>Varo1.prmRL = ' 4, 6';</script>";
  std::vector<Case> cases = {
      {"default problem", {}, {}, {}, {}},
      {"first example lesson", {EXAMPLES_DIR "/les1-werkvoorbeeld.html"}, {}, {}, {}},
      {"page with a script", {scripted}, {}, {}, {}},
  };
  auto varo = [&](const Case& c) {
    std::vector<std::string> command{VARO_PATH, "--screenshot", png};
    command.insert(command.end(), c.varo.begin(), c.varo.end());
    return command;
  };
  auto bare = [&](const Case& c) {
    return std::vector<std::string>{BARE_WINDOW_PATH, png, std::to_string(c.size.first),
                                    std::to_string(c.size.second)};
  };
  for (Case& c : cases) {
    Run(varo(c));  // warm the caches, and learn the window's size
    c.size = PngSize(png);
    Run(bare(c));
  }
  for (int round = 0; round < rounds; ++round) {
    for (Case& c : cases) {
      c.varoTimes.push_back(Run(varo(c)));
      c.bareTimes.push_back(Run(bare(c)));
    }
  }
  std::printf("%-22s %9s %9s %9s %7s\n", "", "size", "varo ms", "bare ms", "ratio");
  for (const Case& c : cases) {
    const double v = Median(c.varoTimes), b = Median(c.bareTimes);
    std::printf("%-22s %4dx%-4d %9.1f %9.1f %7.2f\n", c.name, c.size.first, c.size.second, v * 1000,
                b * 1000, v / b);
  }
  return 0;
}
