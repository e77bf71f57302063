#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tablaris {

// What varo was asked to do.
struct Invocation {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  std::string screenshot;  // PNG to write instead of opening a window; "" for a window
  std::string handout;     // the worked solution to write instead of opening a window
  bool fractions = false;  // the handout in fractions, as "&Breuken" shows them
  std::string file;        // tableau or page to open; "" for the default problem
  std::string error;       // for kError
  // The scale factor of the whole face, when one was asked for.
  std::optional<double> zoom;
};

// What the arguments ask for; an output that would replace what varo is to read (the input
// itself, a lesson page) or that is not of its option's kind is refused as an error.
Invocation ParseCommandLine(const std::vector<std::string>& arguments);

extern const char kUsage[];

}  // namespace tablaris
