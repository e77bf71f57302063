/*
 * Turns the program's arguments into one Invocation, or into an error with a Dutch message.
 * ParseCommandLine walks the arguments once, left to right, and stops at the first one it cannot
 * accept; rules about combinations wait until all have been read, so they do not depend on the
 * order. OutputProblem comes last and is the step that looks at the disk, to keep an output from
 * replacing the input or a lesson page. Nothing is written here.
 */
#include "host/program/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "control/identity.h"
#include "engine/file/file_names.h"
#include "host/handout/handout.h"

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
    "  varo --breuken --uitwerking ...\n"
    "                                de uitwerking in breuken, zoals Opties > Breuken\n"
    "                                ze toont\n"
    "  varo --help                   deze uitleg\n"
    "  varo --version                de versie\n";

namespace {

namespace fs = std::filesystem;

constexpr char kScreenshotExtension[] = ".png";
const char kScreenshotNeedsName[] = "--screenshot heeft de naam van een PNG-bestand nodig";
const char kHandoutNeedsName[] =
    "--uitwerking heeft de naam van een .html-, .pdf- of .tex-bestand nodig";

// A lesson page names the control's class in its first part, long before this many bytes.
constexpr std::size_t kPageHeadBytes = 64 * 1024;

// Starts from a fresh Invocation, so the options read before the failure are dropped.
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
  const auto [stop, failure] = std::from_chars(text.data(), end, factor);
  // from_chars stops at the first character it cannot use: for "1.5x" it reads 1.5 and stops at
  // the x, short of the end, so the text is refused. Empty text gives an error code.
  if (failure != std::errc() || stop != end) return std::nullopt;
  // Written as a negated range test so that NaN, which from_chars can read and which fails both
  // comparisons, is refused as well.
  if (!(factor >= kSmallest && factor <= kLargest)) return std::nullopt;
  // 1.25 gives 5 steps and passes; 1.3 gives about 5.2 and is refused.
  const double steps = factor * kStepsPerUnit;
  if (steps != std::floor(steps)) return std::nullopt;
  return factor;
}

// A lone "-" is not an option, so ParseCommandLine takes it as a file name.
bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-';
}

// The file name after an output option, taken into out; false when there is none.
bool TakeOutputName(const std::vector<std::string>& arguments, std::size_t& i, std::string& out) {
  // An empty name is refused because an empty string in Invocation means that the output was not
  // asked for. A name that starts with a dash is taken as it stands, and i moves past it.
  if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return false;
  out = arguments[++i];
  return true;
}

// Whether the file is a lesson page: a plain file that names the control's class.
bool IsLessonPage(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream file(path, std::ios::binary);
  std::string head(kPageHeadBytes, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer is cut to what was read, so the search does not run over the
  // padding zeros.
  head.resize(static_cast<std::size_t>(file.gcount()));
  const auto sameLetter = [](char a, char b) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(head.begin(), head.end(), kControlClassIdBare.begin(),
                     kControlClassIdBare.end(), sameLetter) != head.end();
}

// Why the output named may not be written: not of its option's kind, the input itself under
// another name or through a link, or a lesson page, which is what a forgotten output name
// leaves in its place ("varo --uitwerking les.html").
std::optional<std::string> OutputProblem(const Invocation& invocation) {
  // ParseCommandLine has already refused the two outputs together, so at most one name is set
  // here.
  const bool screenshot = !invocation.screenshot.empty();
  const std::string& output = screenshot ? invocation.screenshot : invocation.handout;
  if (output.empty()) return std::nullopt;
  if (screenshot && !HasExtension(output, kScreenshotExtension)) {
    return kScreenshotNeedsName + (": " + output);
  }
  if (!screenshot && !HandoutFormOf(output)) return kHandoutNeedsName + (": " + output);
  std::error_code error;
  // With an error code, equivalent returns false instead of throwing when the output does not
  // exist yet.
  if (!invocation.file.empty() && fs::equivalent(output, invocation.file, error)) {
    return "De uitvoer is hetzelfde bestand als de invoer: " + output;
  }
  // An output that does not exist yet is no regular file, so IsLessonPage lets it through.
  if (!screenshot && IsLessonPage(output)) {
    return "--uitwerking zou de lespagina " + output +
           " overschrijven; geef eerst de naam van de uitwerking, dan de pagina.";
  }
  return std::nullopt;
}

}  // namespace

Invocation ParseCommandLine(const std::vector<std::string>& arguments) {
  Invocation invocation;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help and version win at once over whatever follows, even a faulty argument, but not over an
    // error found earlier.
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
        return Error(kScreenshotNeedsName + std::string("."));
      continue;
    }
    if (argument == "--zoom") {
      invocation.zoom = i + 1 < arguments.size() ? ZoomFactor(arguments[++i]) : std::nullopt;
      if (!invocation.zoom)
        return Error("--zoom heeft een factor van 1 tot 4 nodig, zoals 1.5 of 2.");
      continue;
    }
    if (argument == "--uitwerking") {
      if (!TakeOutputName(arguments, i, invocation.handout))
        return Error(kHandoutNeedsName + std::string("."));
      continue;
    }
    if (argument == "--breuken") {
      invocation.fractions = true;
      continue;
    }
    if (IsOption(argument)) return Error("Onbekende optie: " + argument);
    if (!invocation.file.empty()) return Error("Geef hoogstens \xC3\xA9\xC3\xA9n bestand op.");
    invocation.file = argument;
  }
  if (!invocation.screenshot.empty() && !invocation.handout.empty()) {
    return Error("--screenshot en --uitwerking gaan niet samen.");
  }
  if (invocation.fractions && invocation.handout.empty()) {
    return Error("--breuken hoort bij --uitwerking.");
  }
  if (auto problem = OutputProblem(invocation)) return Error(*problem);
  return invocation;
}

}  // namespace tablaris
