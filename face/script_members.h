#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "face/dispatch.h"
#include "face/script_values.h"

namespace tablaris {

// What a face does for one call of page code: reads and writes the call's arguments in its
// own script engine, finds the file a script names, and shows a modal window.
class ScriptCall {
 public:
  virtual ~ScriptCall() = default;

  // Argument `index` as given; of a by-reference argument, its value.
  virtual ScriptValue Read(int index) = 0;
  // Writes a result into by-reference argument `index`; false when it would not take it.
  virtual bool Write(int index, const ScriptValue& value) = 0;
  // The path of the file a script names, or why the script may not use it (Dutch); the path
  // is empty when refused.
  struct File {
    std::string path;
    std::string refusal;
  };
  virtual File FileNamed(const std::string& name) = 0;
  // Shows a modal window of the control; its time is the learner's, not the code's.
  virtual void Modal(const std::function<void()>& show) { show(); }
};

enum class MemberKind {
  kMethod,       // no arguments
  kByReference,  // a method whose arguments are all by reference
  kSetter,       // a property that can only be set
};

// The value rule an argument is converted by (script_values.h).
enum class ValueRule { kNone, kCount, kTruth, kParameterText, kFileName, kFinite, kResultText };

enum class Passing {
  kValue,     // a setter's value
  kRead,      // by reference, only read
  kReadBack,  // by reference, read, and written back when given as the kind it is written as
  kResult,    // by reference, only written
};

inline constexpr int kMostScriptArguments = 3;

struct ScriptArgument {
  const char* name = nullptr;  // nullptr: a setter's value, named as its member
  ValueRule rule = ValueRule::kNone;
  Passing passing = Passing::kValue;
};

// The arguments as the engine takes them, by index; the call leaves its results in them.
struct TakenArgument {
  std::int16_t count = 0;
  bool truth = false;
  double number = 0;
  std::string text;
};
using TakenArguments = std::array<TakenArgument, kMostScriptArguments>;

struct ScriptMember {
  const char* name;
  MemberKind kind;
  int count;  // of arguments
  std::array<ScriptArgument, kMostScriptArguments> arguments;
  bool opensModal;
  DispatchError (*call)(VaroctrlDispatch& dispatch, TakenArguments& taken);
};

// How the table's entries call the engine.
namespace script_members {

using Taken = TakenArguments;
using Call = DispatchError (*)(VaroctrlDispatch&, Taken&);
using D = VaroctrlDispatch;

template <void (D::*show)()>
DispatchError Show(D& d, Taken&) {
  (d.*show)();
  return std::nullopt;
}

template <DispatchError (D::*method)()>
DispatchError Plain(D& d, Taken&) {
  return (d.*method)();
}

template <DispatchError (D::*method)(std::string&)>
DispatchError WithFile(D& d, Taken& a) {
  return (d.*method)(a[0].text);
}

inline DispatchError SoortGetal(D& d, Taken& a) {
  d.strSoortGetal(a[0].truth, a[1].number, a[2].text);
  return std::nullopt;
}

template <DispatchError (D::*set)(std::int16_t)>
DispatchError SetCount(D& d, Taken& a) {
  return (d.*set)(a[0].count);
}

inline DispatchError SetBigM(D& d, Taken& a) {
  d.prmBigM(a[0].count);
  return std::nullopt;
}

inline DispatchError SetShow(D& d, Taken& a) {
  return d.prmShow(a[0].truth);
}

template <void (D::*set)(const std::string&)>
DispatchError SetText(D& d, Taken& a) {
  (d.*set)(a[0].text);
  return std::nullopt;
}

constexpr ScriptMember Method(const char* name, bool opensModal, Call call) {
  return {name, MemberKind::kMethod, 0, {}, opensModal, call};
}

constexpr ScriptMember ByFile(const char* name, Call call) {
  return {name,  MemberKind::kByReference,
          1,     {{{"strFile", ValueRule::kFileName, Passing::kRead}}},
          false, call};
}

constexpr ScriptMember Setter(const char* name, ValueRule rule, Call call) {
  return {name, MemberKind::kSetter, 1, {{{nullptr, rule, Passing::kValue}}}, false, call};
}

}  // namespace script_members

// Every member of the control's scripting interface, in the interface's order.
inline constexpr ScriptMember kScriptMembers[] = {
    script_members::Method("ShowAboutBox", true,
                           &script_members::Show<&VaroctrlDispatch::ShowAboutBox>),
    script_members::Method("ShowfrmMelding", true,
                           &script_members::Show<&VaroctrlDispatch::ShowfrmMelding>),
    script_members::Method("ShowfrmFoutmelding", true,
                           &script_members::Show<&VaroctrlDispatch::ShowfrmFoutmelding>),
    script_members::Method("ShowfrmPivotelement", true,
                           &script_members::Show<&VaroctrlDispatch::ShowfrmPivotelement>),
    script_members::Method("InitTableau", false,
                           &script_members::Plain<&VaroctrlDispatch::InitTableau>),
    script_members::ByFile("SchrijfTableau",
                           &script_members::WithFile<&VaroctrlDispatch::SchrijfTableau>),
    script_members::ByFile("LeesTableau",
                           &script_members::WithFile<&VaroctrlDispatch::LeesTableau>),
    {"strSoortGetal",
     MemberKind::kByReference,
     3,
     {{{"blnBRK", ValueRule::kTruth, Passing::kRead},
       {"dblX", ValueRule::kFinite, Passing::kReadBack},
       {"strX", ValueRule::kResultText, Passing::kResult}}},
     false,
     &script_members::SoortGetal},
    script_members::Setter("prmNrBeslisVar", ValueRule::kCount,
                           &script_members::SetCount<&VaroctrlDispatch::prmNrBeslisVar>),
    script_members::Setter("prmNrKleinerGelijkVglen", ValueRule::kCount,
                           &script_members::SetCount<&VaroctrlDispatch::prmNrKleinerGelijkVglen>),
    script_members::Setter("prmNrGroterGelijkVglen", ValueRule::kCount,
                           &script_members::SetCount<&VaroctrlDispatch::prmNrGroterGelijkVglen>),
    script_members::Setter("prmNrGelijkVglen", ValueRule::kCount,
                           &script_members::SetCount<&VaroctrlDispatch::prmNrGelijkVglen>),
    script_members::Setter("prmBigM", ValueRule::kCount, &script_members::SetBigM),
    script_members::Setter("prmShow", ValueRule::kTruth, &script_members::SetShow),
    script_members::Setter("prmDLfunctie", ValueRule::kParameterText,
                           &script_members::SetText<&VaroctrlDispatch::prmDLfunctie>),
    script_members::Setter("prmKleinerGelijkVglen", ValueRule::kParameterText,
                           &script_members::SetText<&VaroctrlDispatch::prmKleinerGelijkVglen>),
    script_members::Setter("prmGroterGelijkVglen", ValueRule::kParameterText,
                           &script_members::SetText<&VaroctrlDispatch::prmGroterGelijkVglen>),
    script_members::Setter("prmGelijkVglen", ValueRule::kParameterText,
                           &script_members::SetText<&VaroctrlDispatch::prmGelijkVglen>),
    script_members::Setter("prmRL", ValueRule::kParameterText,
                           &script_members::SetText<&VaroctrlDispatch::prmRL>),
};

// The member of that name; nullptr when the interface has none.
TABLARIS_EXPORT const ScriptMember* FindScriptMember(std::string_view name);

// Calls the member on the context with the call's arguments: each argument read and converted
// by its rule in turn, the first refused one ending the call with nothing changed; then the
// engine's call; then the results written back. The Dutch refusal, or nullopt.
TABLARIS_EXPORT DispatchError CallScriptMember(const ScriptMember& member, EngineContext& context,
                                               ScriptCall& call);

}  // namespace tablaris
