/*
 * Turns the program's arguments into one Invocation in a single pass from left to right. An option
 * that needs a value consumes the argument after it, and help and version end the pass at once. A
 * bad argument ends it too, with an Invocation that carries only the error. File names are stored
 * as given; nothing is opened here.
 */
#include "host/command_line.h"

#include <charconv>
#include <cmath>

namespace tablaris {

const char kUsage[] =
    "Gebruik:\n"
    "  varo                          een venster met het standaardprobleem\n"
    "  varo BESTAND.tbl              een venster met dat tableau\n"
    "  varo PAGINA.html              een lespagina: haar tekst, besturingselementen en scripts\n"
    "  varo --screenshot UIT.png [BESTAND.tbl | PAGINA.html]\n"
    "                                het venster als PNG opslaan, zonder beeldscherm;\n"
    "                                vensters van de scripts gaan vanzelf dicht\n"
    "  varo --zoom FACTOR ...        alles FACTOR keer zo groot, voor een projector of een\n"
    "                                scherm met veel pixels: 1 tot 4, in stappen van 0.25\n"
    "  varo --uitwerking UIT.html|UIT.pdf|UIT.tex [BESTAND.tbl | PAGINA.html]\n"
    "                                de uitwerking volgens de regels van het programma\n"
    "                                opslaan, zonder beeldscherm\n"
    "  varo --help                   deze uitleg\n"
    "  varo --version                de versie\n";

namespace {

// Starts from a fresh Invocation, so options read before the mistake are not carried along with
// the error.
Invocation Error(std::string message) {
  Invocation invocation;
  invocation.action = Invocation::Action::kError;
  invocation.error = std::move(message);
  return invocation;
}

// 1 to 4 in quarter steps, written with a decimal point whatever the locale.
std::optional<double> ZoomFactor(const std::string& text) {
  constexpr double kSmallest = 1, kLargest = 4, kStepsPerUnit = 4;
  double factor = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that does not fit, so "1.5x" converts but leaves stop
  // before end and is refused.
  const auto [stop, failure] = std::from_chars(text.data(), end, factor);
  if (failure != std::errc() || stop != end) return std::nullopt;
  // Negating the whole range test also refuses a NaN, for which both comparisons are false.
  if (!(factor >= kSmallest && factor <= kLargest)) return std::nullopt;
  // 1.25 gives 5 steps and passes, 1.3 gives about 5.2 and is refused. Quarters are exact in
  // binary, so the comparison needs no tolerance.
  const double steps = factor * kStepsPerUnit;
  if (steps != std::floor(steps)) return std::nullopt;
  return factor;
}

bool IsOption(const std::string& argument) {
  // A lone "-" is not an option, so it is taken as a file name.
  return argument.size() > 1 && argument[0] == '-';
}

// The file name after an output option, taken into out; false when there is none.
bool TakeOutputName(const std::vector<std::string>& arguments, std::size_t& i, std::string& out) {
  if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return false;
  // Moves the caller's index onto the name, so that its loop does not read the name again as an
  // argument.
  out = arguments[++i];
  return true;
}

}  // namespace

Invocation ParseCommandLine(const std::vector<std::string>& arguments) {
  Invocation invocation;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      invocation.action = Invocation::Action::kHelp;
      return invocation;
    }
    if (argument == "--version") {
      invocation.action = Invocation::Action::kVersion;
      return invocation;
    }
    if (argument == "--screenshot") {
      if (!TakeOutputName(arguments, i, invocation.screenshot))
        return Error("--screenshot heeft de naam van een PNG-bestand nodig.");
      continue;
    }
    if (argument == "--zoom") {
      // A missing factor and a malformed one both end up as nothing, and so share the message
      // below.
      invocation.zoom = i + 1 < arguments.size() ? ZoomFactor(arguments[++i]) : std::nullopt;
      if (!invocation.zoom)
        return Error("--zoom heeft een factor van 1 tot 4 nodig, zoals 1.5 of 2.");
      continue;
    }
    if (argument == "--uitwerking") {
      if (!TakeOutputName(arguments, i, invocation.handout))
        return Error("--uitwerking heeft de naam van een .html-, .pdf- of .tex-bestand nodig.");
      continue;
    }
    if (IsOption(argument)) return Error("Onbekende optie: " + argument);
    if (!invocation.file.empty()) return Error("Geef hoogstens \xC3\xA9\xC3\xA9n bestand op.");
    invocation.file = argument;
  }
  // Tested after the loop because the two options may come in either order.
  if (!invocation.screenshot.empty() && !invocation.handout.empty()) {
    return Error("--screenshot en --uitwerking gaan niet samen.");
  }
  return invocation;
}

}  // namespace tablaris
