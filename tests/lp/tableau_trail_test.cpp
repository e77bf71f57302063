// Every tableau that "optimise" and automatic sweeping pass through, in both display modes,
// against a recorded trail: a hash per tableau number of everything the screen could show
// at each redraw, message and pause (texts, values to the bit, basis, state). A faster engine
// must pass through exactly the same tableaux.
//
// To record the trail anew after a deliberate change of the engine's results:
//   TABLARIS_WRITE_TRAIL=1 build/tests/lp_trail_tests

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/commands/commands.h"
#include "engine/model/tableau.h"
#include "support/recording_face.h"
#include "tests/lp/lp_problems.h"

namespace tablaris {
namespace lp {
namespace {

// Runs the given problems through both commands and both display modes and boils each run down to
// a list of hashes that is written to, or compared with, a text file per problem set. RunCommand
// starts from a fresh tableau and a TrailFace, whose overrides take a snapshot as the engine calls
// them. Snapshots with the same tableau number are chained, so their order counts as well as their
// content. CheckTrail looks runs up by key, so the order of lines in the file does not matter.
class Hash {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) {
      // FNV-1a: xor comes before the multiplication, and the unsigned product wraps modulo 2^64.
      // Changing the order or a constant invalidates the recorded files.
      value_ ^= bytes[k];
      value_ *= 0x100000001b3ull;
    }
  }
  void Add(const std::string& text) {
    Add(text.data(), text.size());
    Add(std::uint64_t{0xff});  // ends the text, so "ab","c" differs from "a","bc"
  }
  // Hashes the object's own bytes, so T must have no padding or pointers. Width and byte order
  // count too: the same number as int16_t and as int gives different hashes.
  template <typename T>
  void Add(T v) {
    Add(&v, sizeof v);
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void AddCell(Hash& h, const CellText& text, double value) {
  h.Add(text.str());
  // The bit pattern tells apart values that compare equal or print alike: 0.0 and -0.0 differ, and
  // so do 0.1 + 0.2 and 0.3.
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  h.Add(bits);
}

std::uint64_t TableauHash(const Tableau& t, const ControlState& control, const std::string& call) {
  Hash h;
  h.Add(call);
  // The list's element type makes each of these two bytes wide, whatever the field's own type.
  for (std::int16_t v : {t.intTableauNr, t.intPivotKolom, t.intPivotRij, t.intNormeerKolom,
                         t.blnUitvoeren, t.blnBreuken, t.intMeldingNr, t.intEersteKolom,
                         t.intEersteRij, control.blnInvullen, control.blnScrollen}) {
    h.Add(v);
  }
  h.Add(t.strMelding);
  // Cells outside the used part do not affect the hash.
  const int rows = t.UsedRows();
  const int columns = t.UsedColumns();
  for (int i = 1; i <= rows; ++i)
    h.Add(t.intBasis[i]);
  AddCell(h, t.strFRL, t.dblFRL);
  for (int j = 1; j <= columns; ++j)
    AddCell(h, t.strRij_F[j], t.dblRij_F[j]);
  for (int i = 1; i <= rows; ++i) {
    AddCell(h, t.strRL[i], t.dblRL[i]);
    for (int j = 1; j <= columns; ++j)
      AddCell(h, t.strTableau[i][j], t.dblTableau[i][j]);
  }
  return h.Value();
}

// A recording face that also hashes the whole tableau whenever the screen could read it, one
// hash per tableau number folded from every such moment within it.
class TrailFace : public RecordingFace {
 public:
  TrailFace(Tableau& tableau, ControlState& control)
      : RecordingFace(tableau, control), tableau_(tableau), control_(control) {}

  void RefreshTableau(int eersteKolom, int eersteRij) override {
    // The base class goes first, so that what it adds to calls is part of this snapshot.
    RecordingFace::RefreshTableau(eersteKolom, eersteRij);
    Snapshot();
  }
  void ShowfrmMelding() override {
    RecordingFace::ShowfrmMelding();
    Snapshot();
  }
  void ShowfrmPivotelement() override {
    RecordingFace::ShowfrmPivotelement();
    Snapshot();
  }
  void PauseOneSecond() override {
    RecordingFace::PauseOneSecond();
    Snapshot();
  }

  // The trail so far, and the calls since the last snapshot in the last entry.
  std::vector<std::uint64_t> Trail() {
    // Catches changes made after the last redraw. It also folds into the last entry, so a second
    // call to Trail would return a different last hash.
    Snapshot();
    return trail_;
  }

 private:
  void Snapshot() {
    Hash h;
    // Only neighbouring snapshots are merged: tableau numbers 1, 1, 2 give two entries, but 1, 2,
    // 1 give three.
    if (!trail_.empty() && tableau_.intTableauNr == lastNr_) h.Add(trail_.back());
    // recorded_ marks the calls already hashed, which relies on calls only growing during a run.
    for (std::size_t k = recorded_; k < calls.size(); ++k)
      h.Add(calls[k]);
    recorded_ = calls.size();
    h.Add(TableauHash(tableau_, control_, calls.empty() ? "" : calls.back()));
    if (!trail_.empty() && tableau_.intTableauNr == lastNr_) {
      trail_.back() = h.Value();
    } else {
      trail_.push_back(h.Value());
    }
    lastNr_ = tableau_.intTableauNr;
  }

  const Tableau& tableau_;
  const ControlState& control_;
  std::size_t recorded_ = 0;
  std::int16_t lastNr_ = 0;
  std::vector<std::uint64_t> trail_;
};

enum class Command { kOptimise, kAutomaticSweeping };

struct Run {
  std::string key;  // problem, display mode, command
  std::string hashes;
};

Run RunCommand(const Problem& p, bool fractions, Command command) {
  Tableau tableau;
  ControlState control;
  TrailFace face{tableau, control};
  EngineContext context{tableau, control, face};
  SetUp(tableau, control, p);
  // The face is not cleared afterwards, so calls made by the switch itself belong to the trail.
  if (fractions) mnu_Breuken_Click(context);
  if (command == Command::kOptimise) {
    mnu_optimaliseren_Click(context);
  } else {
    mnu_Automatisch_vegen_Click(context);
  }
  // Spaces separate the parts of the key: "bigm #3" becomes "bigm#3 decimals optimise". A colon in
  // origin would break ReadTrail, which splits at the first one.
  std::string origin = p.origin;
  origin.erase(std::remove(origin.begin(), origin.end(), ' '), origin.end());
  Run run;
  run.key = origin + (fractions ? " fractions" : " decimals") +
            (command == Command::kOptimise ? " optimise" : " automatic");
  for (std::uint64_t h : face.Trail()) {
    char hex[12];
    // Folds the high half into the low one to keep lines short: 0x1234567800000001 prints as
    // 12345679. A space, eight digits and the terminator need 10 of the 12 bytes.
    std::snprintf(hex, sizeof hex, " %08x", static_cast<unsigned>(h ^ (h >> 32)));
    run.hashes += hex;
  }
  return run;
}

std::vector<Run> RunAll(const std::vector<Problem>& problems) {
  std::vector<Run> runs;
  for (const Problem& p : problems) {
    for (bool fractions : {false, true}) {
      for (Command command : {Command::kOptimise, Command::kAutomaticSweeping})
        runs.push_back(RunCommand(p, fractions, command));
    }
  }
  return runs;
}

std::string TrailPath(const std::string& name) {
  return std::string(TRAIL_DIR) + "/" + name + ".trail";
}

void WriteTrail(const std::string& name, const std::vector<Run>& runs) {
  // Opening truncates the file, so runs that no longer exist disappear from it.
  std::ofstream out(TrailPath(name));
  for (const Run& run : runs)
    out << run.key << ":" << run.hashes << "\n";
  ASSERT_TRUE(out.good()) << TrailPath(name);
}

std::map<std::string, std::string> ReadTrail(const std::string& name) {
  std::map<std::string, std::string> trail;
  std::ifstream in(TrailPath(name));
  // A missing file yields an empty map, after which CheckTrail also reports each run as not
  // recorded.
  EXPECT_TRUE(in.good()) << "no recorded trail " << TrailPath(name);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    // The text after the colon keeps its leading space, matching Run::hashes exactly.
    if (colon != std::string::npos) trail[line.substr(0, colon)] = line.substr(colon + 1);
  }
  return trail;
}

// The number of the first tableau whose hash differs, from 1.
std::size_t FirstDifference(const std::string& recorded, const std::string& now) {
  std::istringstream a(recorded), b(now);
  std::string x, y;
  std::size_t n = 1;
  // If one trail is a prefix of the other, the result is one past the shorter: 2 entries against 3
  // give 3. It is a position in the trail, not intTableauNr.
  while ((a >> x) && (b >> y) && x == y)
    ++n;
  return n;
}

void CheckTrail(const std::string& name, const std::vector<Problem>& problems) {
  const std::vector<Run> runs = RunAll(problems);
  // Being set is enough, even to 0; nothing is compared then.
  if (std::getenv("TABLARIS_WRITE_TRAIL")) {
    WriteTrail(name, runs);
    return;
  }
  const std::map<std::string, std::string> recorded = ReadTrail(name);
  // Notices recorded runs that no longer occur, which the loop below cannot see.
  EXPECT_EQ(recorded.size(), runs.size()) << "runs in " << TrailPath(name);
  for (const Run& run : runs) {
    const auto found = recorded.find(run.key);
    if (found == recorded.end()) {
      ADD_FAILURE() << run.key << ": not recorded";
    } else if (found->second != run.hashes) {
      ADD_FAILURE() << run.key << ": tableau " << FirstDifference(found->second, run.hashes)
                    << " differs from the recorded trail";
    }
  }
}

class GeneratedTrail : public ::testing::TestWithParam<Family> {};

TEST_P(GeneratedTrail, SameTableauxAsRecorded) {
  // The family name is also the file name, so renaming a family means renaming its trail.
  CheckTrail(GetParam().name, GeneratedProblems(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Lp, GeneratedTrail, ::testing::ValuesIn(Families()),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return std::string(info.param.name);
                         });

TEST(NamedTrail, SameTableauxAsRecorded) {
  std::vector<Problem> problems;
  for (const NamedProblem& named : NamedProblems()) {
    problems.push_back(named.problem);
    // Make leaves origin empty; without a name here the problems would share the same keys.
    problems.back().origin = named.name;
  }
  CheckTrail("named", problems);
}

}  // namespace
}  // namespace lp
}  // namespace tablaris
