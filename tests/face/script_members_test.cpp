// The control's scripting interface as every face meets it: its members in the interface's
// order, the values each kind takes and the Dutch refusal of every other, and each call on an
// engine context, with a face that records what the engine asks of it.
#include "face/script_members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/commands/tableau_file.h"
#include "engine/history/history.h"
#include "support/tableau_differences.h"
#include "tests/engine/problems.h"
#include "tests/engine/temp_folder.h"

namespace tablaris {
namespace {

using Kind = ScriptValue::Kind;

// Drives the control's scripting interface as a face would, from the member table down to the
// engine. The first tests check the table's order and the conversion of script values, where a
// value is either taken or refused with a Dutch sentence. The dispatch tests then find a member by
// name and run it through CallScriptMember on a fixture's context. A ScriptedCall supplies the
// arguments and records reads, writes and what happened during a modal window, while the fixture's
// face records the engine's requests. A call that succeeds returns nullopt, and a refused one
// returns its text.
ScriptValue Of(Kind kind, bool truth = false) {
  ScriptValue value;
  value.kind = kind;
  value.truth = truth;
  return value;
}

// The JavaScript text travels with the number because refusals quote it and parameter texts take
// it over: 1e21 becomes "1e+21", not a spelling made here. Cases in which the text plays no part
// pass an empty one.
ScriptValue Number(double number, const char* asJavaScript) {
  return ScriptValue::Number(number, asJavaScript);
}

ScriptValue Text(const std::string& text) {
  return ScriptValue::Text(text);
}

// The interface as a container's type library lists it.
TEST(ScriptMembers, AreTheInterfacesInItsOrderEachOfItsKind) {
  // The order of the rows is part of the check, since they are compared by index. A setter has one
  // argument without a name, written here as an empty text.
  const struct {
    const char* name;
    MemberKind kind;
    std::vector<std::string> arguments;
  } expected[] = {
      {"ShowAboutBox", MemberKind::kMethod, {}},
      {"ShowfrmMelding", MemberKind::kMethod, {}},
      {"ShowfrmFoutmelding", MemberKind::kMethod, {}},
      {"ShowfrmPivotelement", MemberKind::kMethod, {}},
      {"InitTableau", MemberKind::kMethod, {}},
      {"SchrijfTableau", MemberKind::kByReference, {"strFile"}},
      {"LeesTableau", MemberKind::kByReference, {"strFile"}},
      {"strSoortGetal", MemberKind::kByReference, {"blnBRK", "dblX", "strX"}},
      {"prmNrBeslisVar", MemberKind::kSetter, {""}},
      {"prmNrKleinerGelijkVglen", MemberKind::kSetter, {""}},
      {"prmNrGroterGelijkVglen", MemberKind::kSetter, {""}},
      {"prmNrGelijkVglen", MemberKind::kSetter, {""}},
      {"prmBigM", MemberKind::kSetter, {""}},
      {"prmShow", MemberKind::kSetter, {""}},
      {"prmDLfunctie", MemberKind::kSetter, {""}},
      {"prmKleinerGelijkVglen", MemberKind::kSetter, {""}},
      {"prmGroterGelijkVglen", MemberKind::kSetter, {""}},
      {"prmGelijkVglen", MemberKind::kSetter, {""}},
      {"prmRL", MemberKind::kSetter, {""}},
  };
  // An assertion rather than an expectation, because the loop below uses one index for both
  // tables.
  ASSERT_EQ(std::size(kScriptMembers), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ScriptMember& member = kScriptMembers[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(member.name, expected[i].name);
    EXPECT_EQ(member.kind, expected[i].kind);
    std::vector<std::string> arguments;
    // An argument without a name may hold a null pointer, from which a std::string must not be
    // built, so it is turned into an empty text first.
    for (int a = 0; a < member.count; ++a)
      arguments.push_back(member.arguments[a].name ? member.arguments[a].name : "");
    EXPECT_EQ(arguments, expected[i].arguments);
    // Comparing addresses shows that the lookup hands out the table's own entry and that no
    // earlier entry has the same name.
    EXPECT_EQ(FindScriptMember(expected[i].name), &member);
  }
  // Names must match exactly: a difference in case or a blank at the end already makes a member
  // unknown.
  for (const char* lacking : {"", "Foo", "prmSTR_RL", "showaboutbox", "ShowAboutBox "})
    EXPECT_EQ(FindScriptMember(lacking), nullptr) << lacking;
}

// Each rule's values, the ones it takes with what it makes of them, the others with their
// refusal.
TEST(ScriptValues, EachRuleTakesItsKindsOfValueAndRefusesEveryOther) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // One character over the limit of 60, so the refusal quotes 60 of them and adds the dots.
  const std::string sixtyOne(61, 'a');
  // The emoji takes two UTF-16 units, the 60th and the 61st, so the cut falls between its halves.
  // The half that remains is shown as a question mark instead of a broken character.
  const std::string cutInAPair = std::string(59, 'b') + "\xF0\x9F\x98\x80";  // U+1F600 at 59
  const struct {
    ValueRule rule;
    ScriptValue value;
    const char* taken;  // what it makes of a value taken, as text; nullptr when refused
    std::string refusal;
  } cases[] = {
      // Counts and M: a number, or a text that holds one; rounded, halves to even.
      {ValueRule::kCount, Number(2.5, "2.5"), "2", ""},
      {ValueRule::kCount, Text(" 3.5 "), "4", ""},
      {ValueRule::kCount, Text("\t250 "), "250", ""},
      {ValueRule::kCount, Number(-32768, "-32768"), "-32768", ""},
      {ValueRule::kCount, Text("3abc"), nullptr, "lid: \"3abc\" is geen getal."},
      {ValueRule::kCount, Number(nan, "NaN"), nullptr, "lid: NaN is geen getal."},
      {ValueRule::kCount, Number(70000, "70000"), nullptr,
       "lid: 70000 past niet in een geheel getal van 16 bits."},
      {ValueRule::kCount, Of(Kind::kBoolean, true), nullptr,
       "lid moet een getal zijn, niet de waarheidswaarde true."},
      {ValueRule::kCount, Of(Kind::kNull), nullptr, "lid moet een getal zijn, niet null."},
      {ValueRule::kCount, Of(Kind::kUndefined), nullptr,
       "lid moet een getal zijn, niet undefined."},
      {ValueRule::kCount, Of(Kind::kObject), nullptr, "lid moet een getal zijn, niet een object."},
      {ValueRule::kCount, Of(Kind::kList), nullptr, "lid moet een getal zijn, niet een lijst."},
      {ValueRule::kCount, Of(Kind::kFunction), nullptr,
       "lid moet een getal zijn, niet een functie."},
      {ValueRule::kCount, Of(Kind::kOther), nullptr,
       "lid moet een getal zijn, niet een waarde van een andere soort."},
      // A text quoted in a refusal: control characters named, cut after 60 UTF-16 units.
      {ValueRule::kCount, Text("a\nb"), nullptr, "lid: \"a<teken 10>b\" is geen getal."},
      {ValueRule::kCount, Text(sixtyOne), nullptr,
       "lid: \"" + std::string(60, 'a') + "...\" is geen getal."},
      {ValueRule::kCount, Text(cutInAPair), nullptr,
       "lid: \"" + std::string(59, 'b') + "?...\" is geen getal."},

      // Truth: true or false, or a number.
      {ValueRule::kTruth, Of(Kind::kBoolean, false), "0", ""},
      {ValueRule::kTruth, Number(-2, "-2"), "1", ""},
      {ValueRule::kTruth, Number(0, "0"), "0", ""},
      {ValueRule::kTruth, Text("false"), nullptr,
       "lid moet true, false of een getal zijn, niet de tekst \"false\"."},
      {ValueRule::kTruth, Of(Kind::kNull), nullptr,
       "lid moet true, false of een getal zijn, niet null."},
      {ValueRule::kTruth, Of(Kind::kObject), nullptr,
       "lid moet true, false of een getal zijn, niet een object."},
      {ValueRule::kTruth, Number(nan, "NaN"), nullptr, "lid: NaN is geen getal."},

      // Parameter texts: a text, or a number as its JavaScript text.
      {ValueRule::kParameterText, Number(5, "5"), "5", ""},
      {ValueRule::kParameterText, Number(1e21, "1e+21"), "1e+21", ""},
      {ValueRule::kParameterText, Text(" 1, 2"), " 1, 2", ""},
      {ValueRule::kParameterText, Of(Kind::kNull), nullptr,
       "lid moet een tekst of een getal zijn, niet null."},
      {ValueRule::kParameterText, Of(Kind::kBoolean, false), nullptr,
       "lid moet een tekst of een getal zijn, niet de waarheidswaarde false."},
      {ValueRule::kParameterText, Of(Kind::kList), nullptr,
       "lid moet een tekst of een getal zijn, niet een lijst."},

      // File names: a text alone.
      {ValueRule::kFileName, Text("les.tbl"), "les.tbl", ""},
      {ValueRule::kFileName, Number(5, "5"), nullptr, "lid moet een tekst zijn, niet het getal 5."},
      {ValueRule::kFileName, Of(Kind::kUndefined), nullptr,
       "lid moet een tekst zijn, niet undefined."},

      // Finite numbers, or one in a text.
      {ValueRule::kFinite, Text(" 0.75 "), "0.75", ""},
      {ValueRule::kFinite, Number(-infinity, "-Infinity"), nullptr,
       "lid: -Infinity is geen eindig getal."},
      {ValueRule::kFinite, Text("half"), nullptr, "lid: \"half\" is geen eindig getal."},
      {ValueRule::kFinite, Text("1e999"), nullptr, "lid: \"1e999\" is geen eindig getal."},
      {ValueRule::kFinite, Of(Kind::kUndefined), nullptr,
       "lid moet een eindig getal zijn, niet undefined."},
  };
  for (const auto& c : cases) {
    // A case without a refusal must have a taken text, as this line then builds the trace from it;
    // the null pointers stand in cases that do have a refusal.
    SCOPED_TRACE(c.refusal.empty() ? c.taken : c.refusal);
    std::string taken;
    std::string refusal;
    // The rules give results of different types, so each branch turns its own into text and the
    // two comparisons after the switch serve them all.
    switch (c.rule) {
      case ValueRule::kCount: {
        const auto v = CountValue("lid", c.value);
        // A refused value leaves the optional empty, so taken stays empty too.
        if (v.value) taken = std::to_string(*v.value);
        refusal = v.refusal;
        break;
      }
      case ValueRule::kTruth: {
        const auto v = TruthValue("lid", c.value);
        if (v.value) taken = *v.value ? "1" : "0";
        refusal = v.refusal;
        break;
      }
      case ValueRule::kParameterText:
      case ValueRule::kFileName: {
        // Both functions yield a text, so the two rules can share a branch; they differ in that a
        // number is a valid parameter text but not a valid file name.
        const auto v = c.rule == ValueRule::kFileName ? FileNameValue("lid", c.value)
                                                      : ParameterTextValue("lid", c.value);
        if (v.value) taken = *v.value;
        refusal = v.refusal;
        break;
      }
      case ValueRule::kFinite: {
        const auto v = FiniteValue("lid", c.value);
        // std::to_string writes six decimals, so 0.75 comes out as 0.750000 and its first four
        // characters are compared.
        if (v.value) taken = std::to_string(*v.value).substr(0, 4);
        refusal = v.refusal;
        break;
      }
      default:
        // Ends the test at a rule without a branch, which would otherwise be compared with two
        // empty texts.
        FAIL();
    }
    // A refused case expects an empty text here, so a value handed out along with a refusal fails
    // the test.
    EXPECT_EQ(taken, c.taken ? c.taken : "");
    EXPECT_EQ(refusal, c.refusal);
  }
}

// One call as a face hands it over: the arguments it reads, what it writes back (or would
// not take), the files its page may name, and what the engine asked of the face while a
// modal window was held open.
class ScriptedCall : public ScriptCall {
 public:
  // The face is kept by reference and must outlive the call; the arguments and the folder are the
  // call's own.
  ScriptedCall(RecordingFace& face, std::vector<ScriptValue> arguments, std::string folder)
      : face_(face), arguments_(std::move(arguments)), folder_(std::move(folder)) {}

  std::vector<int> read;
  std::map<int, ScriptValue> written;
  // No argument has index -1, so writes are accepted unless a test sets another index.
  int refusesWrite = -1;
  std::vector<std::string> whileModal;

  // The index is recorded before the argument is looked up, so a read past the end of the list is
  // recorded too and yields a default value.
  ScriptValue Read(int index) override {
    read.push_back(index);
    return index < static_cast<int>(arguments_.size()) ? arguments_[index] : ScriptValue{};
  }
  // A write that is refused leaves no trace in written, so the map holds what really reached the
  // arguments.
  bool Write(int index, const ScriptValue& value) override {
    if (index == refusesWrite) return false;
    written[index] = value;
    return true;
  }
  // Plays the face's rule for file names: "les.tbl" becomes a path in the temporary folder, while
  // "../les.tbl" contains a slash and comes back with a refusal and an empty path.
  File FileNamed(const std::string& name) override {
    if (name.find('/') != std::string::npos) return {{}, "Niet buiten de map: " + name};
    return {folder_ + "/" + name, {}};
  }
  void Modal(const std::function<void()>& show) override {
    // The face's list only grows while show runs, so everything after this count was asked during
    // the modal window. Clearing the list inside show would leave the count pointing past its end.
    const std::size_t before = face_.calls.size();
    show();
    whileModal.assign(face_.calls.begin() + static_cast<std::ptrdiff_t>(before), face_.calls.end());
  }

 private:
  RecordingFace& face_;
  std::vector<ScriptValue> arguments_;
  std::string folder_;
};

class ScriptDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The calls are cleared last, so what the set-up asks of the face does not count in a test.
    // The history is attached after the problem is set up and before any member is called.
    SetUpProblem(f_, WorkedExample());
    f_.context.history = &history_;
    f_.face.calls.clear();
  }

  DispatchError Call(const char* member, ScriptedCall& call) {
    const ScriptMember* found = FindScriptMember(member);
    // Since nullopt also means success, a misspelt name would pass for a call that went well if no
    // failure were added here.
    if (!found) {
      ADD_FAILURE() << member;
      return std::nullopt;
    }
    return CallScriptMember(*found, f_.context, call);
  }
  // Ties the call to the fixture's own face, so that whileModal is cut from the same list the
  // engine's requests go into.
  ScriptedCall With(std::vector<ScriptValue> arguments) {
    return ScriptedCall(f_.face, std::move(arguments), folder_.path().string());
  }

  EngineFixture f_;
  History history_;
  TempFolder folder_;
};

// The lesson's set-up is no step of the learner's: a call that changes the model starts the
// trail anew, one that is refused or changes nothing leaves it.
TEST_F(ScriptDispatchTest, ACallThatSetsTheLessonUpStartsTheTrailAnew) {
  // The cases run in turn on the same tableau, so a later one starts from what the earlier ones
  // left. The 11 is refused and a prmShow of false changes nothing, so both must leave the trail
  // as it is.
  const struct {
    const char* member;
    std::vector<ScriptValue> arguments;
    bool restarts;
  } cases[] = {
      {"prmRL", {Text(" 1, 2")}, true},
      {"prmNrBeslisVar", {Number(3, "3")}, true},
      {"prmShow", {Of(Kind::kBoolean, true)}, true},
      {"InitTableau", {}, true},
      {"prmNrBeslisVar", {Number(11, "11")}, false},
      {"prmShow", {Of(Kind::kBoolean, false)}, false},
      {"strSoortGetal", {Number(1, "1"), Number(0.5, "0.5"), Text("")}, false},
      {"ShowfrmPivotelement", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    // An empty step is enough to make CanUndo true; after the call it is false only if the trail
    // was started anew.
    history_.Record(DoneStep{});
    ScriptedCall call = With(c.arguments);
    // The refusal is not looked at, because one case expects to be refused and the trail alone
    // counts here.
    Call(c.member, call);
    EXPECT_EQ(history_.CanUndo(), !c.restarts);
    // Drops a step that survived its case, so that the next case starts from one recorded step
    // again.
    history_.Restart();
  }
}

TEST_F(ScriptDispatchTest, TheWindowsOpenThroughTheFaceWhileTheCallHoldsAModalWindow) {
  f_.tableau.strFoutmelding = "Bestand bestaat niet";
  const struct {
    const char* member;
    std::vector<std::string> shown;
  } cases[] = {{"ShowAboutBox", {"AboutBox"}},
               {"ShowfrmFoutmelding", {"Foutmelding Bestand bestaat niet"}},
               {"ShowfrmPivotelement", {"Pivotelement 0 0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    f_.face.calls.clear();
    ScriptedCall call = With({});
    EXPECT_EQ(Call(c.member, call), std::nullopt);
    // The two comparisons belong together: what was shown came during the modal window, and the
    // face was asked nothing outside it.
    EXPECT_EQ(call.whileModal, c.shown);
    EXPECT_EQ(f_.face.calls, c.shown);
  }
  ScriptedCall melding = With({});
  EXPECT_EQ(Call("ShowfrmMelding", melding), std::nullopt);
  // One request during the modal window is enough here; what it says is left open.
  EXPECT_EQ(melding.whileModal.size(), 1u);

  ScriptedCall init = With({});
  f_.face.calls.clear();
  EXPECT_EQ(Call("InitTableau", init), std::nullopt);
  EXPECT_TRUE(init.whileModal.empty()) << "no modal window, the code's own time";
}

TEST_F(ScriptDispatchTest, SettersConvertTheirValueAndNameTheirRefusals) {
  // Kept from before the refusals, so that every refused call is compared with the same untouched
  // state.
  const Tableau before = f_.tableau;
  const struct {
    const char* member;
    ScriptValue value;
    DispatchError refusal;
  } refused[] = {
      {"prmNrBeslisVar", Number(11, "11"),
       "prmNrBeslisVar: Een aantal ligt tussen 0 en 10, niet 11."},
      {"prmBigM", Text("veel"), "prmBigM: \"veel\" is geen getal."},
      {"prmShow", Text("true"),
       "prmShow moet true, false of een getal zijn, niet de tekst \"true\"."},
      {"prmRL", Of(Kind::kNull), "prmRL moet een tekst of een getal zijn, niet null."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.member);
    ScriptedCall call = With({c.value});
    EXPECT_EQ(Call(c.member, call), c.refusal);
    EXPECT_EQ(Differences(before, f_.tableau), std::vector<std::string>{}) << "nothing changed";
    EXPECT_TRUE(f_.face.calls.empty());
  }

  // Counts held, then shown: 6 and 5 rows do not fit, and that refusal is the show's own.
  for (const char* member : {"prmNrKleinerGelijkVglen", "prmNrGroterGelijkVglen"}) {
    // Each count lies between 0 and 10 and is accepted by itself; their sum of 11 comes up when
    // the tableau is to be shown.
    ScriptedCall call =
        With({Number(std::string(member) == "prmNrKleinerGelijkVglen" ? 6 : 5, "")});
    EXPECT_EQ(Call(member, call), std::nullopt);
  }
  ScriptedCall show = With({Of(Kind::kBoolean, true)});
  EXPECT_EQ(Call("prmShow", show),
            "Het tableau heeft 11 vergelijkingen; er passen er ten hoogste 10.");
  // The refused show leaves the tableau with the two constraints it had, although the setters
  // already hold 6 and 5.
  EXPECT_EQ(f_.tableau.NrVglen(), 2);

  ScriptedCall rl = With({Number(7, "7")});
  EXPECT_EQ(Call("prmRL", rl), std::nullopt);
  // The number arrives as its JavaScript text, and the first right-hand side belongs to row 1.
  EXPECT_EQ(f_.tableau.strRL[1], "7");
  // The face's list is not cleared in between, so this single redraw also tells that the two
  // counts and the refused show caused none.
  EXPECT_EQ(f_.face.CallsStartingWith("RefreshTableau").size(), 1u) << "a text redraws";
}

TEST_F(ScriptDispatchTest, SoortGetalReadsItsArgumentsInTurnAndWritesBackItsResults) {
  // Index 0 is blnBRK, 1 is dblX and 2 is strX. A dblX given as a number is written back before
  // strX, and one given as a text is not written back. So when the write of index 1 is refused,
  // nothing is written at all, not even strX.
  const struct {
    std::vector<ScriptValue> arguments;
    int refusesWrite;
    DispatchError refusal;
    std::vector<int> read;
    std::map<int, std::string> written;  // a number written as its value, "=x"
  } cases[] = {
      {{Number(1, "1"), Text(" 0.75 "), Text("")}, -1, std::nullopt, {0, 1}, {{2, " 3/4"}}},
      {{Of(Kind::kBoolean, true), Number(1.0 / 3 + 1e-12, ""), Of(Kind::kUndefined)},
       -1,
       std::nullopt,
       {0, 1},
       {{1, "=0.333333"}, {2, " 1/3"}}},
      {{Of(Kind::kBoolean, false), Number(0.5, "0.5"), Of(Kind::kObject)},
       -1,
       std::nullopt,
       {0, 1},
       {{1, "=0.500000"}, {2, " 0.5"}}},
      {{Of(Kind::kUnreadable), Number(1, "1")},
       -1,
       "strSoortGetal (blnBRK): het argument kon niet worden gelezen.",
       {0},
       {}},
      {{Of(Kind::kNull), Number(1, "1")},
       -1,
       "strSoortGetal (blnBRK) moet true, false of een getal zijn, niet null.",
       {0},
       {}},
      {{Of(Kind::kBoolean, true), Text("half")},
       -1,
       "strSoortGetal (dblX): \"half\" is geen eindig getal.",
       {0, 1},
       {}},
      {{Of(Kind::kBoolean, true), Number(1, "1"), Of(Kind::kObject)},
       1,
       "strSoortGetal (dblX): het resultaat kon niet in het argument worden geschreven.",
       {0, 1},
       {}},
      {{Of(Kind::kBoolean, true), Text("1"), Of(Kind::kObject)},
       2,
       "strSoortGetal (strX): het resultaat kon niet in het argument worden geschreven.",
       {0, 1},
       {}},
  };
  for (const auto& c : cases) {
    ScriptedCall call = With(c.arguments);
    call.refusesWrite = c.refusesWrite;
    EXPECT_EQ(Call("strSoortGetal", call), c.refusal);
    // Reading stops at the first argument that is refused: an unreadable blnBRK leaves {0}, a
    // wrong dblX {0, 1}.
    EXPECT_EQ(call.read, c.read) << "strX is only written";
    std::map<int, std::string> written;
    for (const auto& [index, value] : call.written) {
      // The equals sign keeps a number apart from a text with the same digits, so writing back the
      // wrong kind of value is noticed.
      written[index] =
          value.kind == Kind::kNumber ? "=" + std::to_string(value.number) : value.text;
    }
    EXPECT_EQ(written, c.written);
  }
}

TEST_F(ScriptDispatchTest, TheFilesAreTheOnesTheFaceAllows) {
  ScriptedCall save = With({Text("les.tbl")});
  EXPECT_EQ(Call("SchrijfTableau", save), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "les.tbl"));
  EXPECT_TRUE(save.written.empty()) << "the name is only read";

  // The face's refusal comes back word for word, without the member's name in front.
  ScriptedCall outside = With({Text("../les.tbl")});
  EXPECT_EQ(Call("LeesTableau", outside), "Niet buiten de map: ../les.tbl");
  ScriptedCall number = With({Number(5, "5")});
  EXPECT_EQ(Call("SchrijfTableau", number),
            "SchrijfTableau (strFile) moet een tekst zijn, niet het getal 5.");

  const Tableau saved = f_.tableau;
  // Gives the file something to restore. If this call failed, the right-hand side would still
  // equal the saved one and the check after opening would prove nothing, hence the assertion.
  ScriptedCall rl = With({Text(" 9, 9")});
  ASSERT_EQ(Call("prmRL", rl), std::nullopt);
  // The changed text has redrawn the tableau itself; without clearing, that redraw would pass for
  // the one opening the file must cause.
  f_.face.calls.clear();
  ScriptedCall open = With({Text("les.tbl")});
  EXPECT_EQ(Call("LeesTableau", open), std::nullopt);
  EXPECT_EQ(f_.tableau.strRL[1], saved.strRL[1]) << "the tableau that was saved";
  EXPECT_FALSE(f_.face.CallsStartingWith("RefreshTableau").empty()) << "and shown";
}

}  // namespace
}  // namespace tablaris
