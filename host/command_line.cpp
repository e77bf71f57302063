#include "host/command_line.h"

namespace tablaris {

const char kUsage[] =
    "Gebruik:\n"
    "  varo                          een venster met het standaardprobleem\n"
    "  varo BESTAND.tbl              een venster met dat tableau\n"
    "  varo PAGINA.html              een lespagina: haar tekst, besturingselementen en scripts\n"
    "  varo --screenshot UIT.png [BESTAND.tbl | PAGINA.html]\n"
    "                                het venster als PNG opslaan, zonder beeldscherm;\n"
    "                                vensters van de scripts gaan vanzelf dicht\n"
    "  varo --uitwerking UIT.html|UIT.pdf|UIT.tex [BESTAND.tbl | PAGINA.html]\n"
    "                                de uitwerking volgens de regels van het programma\n"
    "                                opslaan, zonder beeldscherm\n"
    "  varo --help                   deze uitleg\n"
    "  varo --version                de versie\n";

namespace {

Invocation Error(std::string message) {
  Invocation invocation;
  invocation.action = Invocation::Action::kError;
  invocation.error = std::move(message);
  return invocation;
}

bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-';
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
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        return Error("--screenshot heeft de naam van een PNG-bestand nodig.");
      }
      invocation.screenshot = arguments[++i];
      continue;
    }
    if (argument == "--uitwerking") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        return Error("--uitwerking heeft de naam van een .html-, .pdf- of .tex-bestand nodig.");
      }
      invocation.handout = arguments[++i];
      continue;
    }
    if (IsOption(argument)) return Error("Onbekende optie: " + argument);
    if (!invocation.file.empty()) return Error("Geef hoogstens \xC3\xA9\xC3\xA9n bestand op.");
    invocation.file = argument;
  }
  if (!invocation.screenshot.empty() && !invocation.handout.empty()) {
    return Error("--screenshot en --uitwerking gaan niet samen.");
  }
  return invocation;
}

}  // namespace tablaris
