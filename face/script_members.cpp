#include "face/script_members.h"

namespace tablaris {

namespace {

using Kind = ScriptValue::Kind;

// Converts one argument by its rule into `taken`; the refusal, or the empty text.
std::string Take(const ScriptArgument& argument, const std::string& name, const ScriptValue& given,
                 ScriptCall& call, TakenArgument& taken) {
  switch (argument.rule) {
    case ValueRule::kCount: {
      const Conversion<std::int16_t> count = CountValue(name, given);
      if (count.value) taken.count = *count.value;
      return count.refusal;
    }
    case ValueRule::kTruth: {
      const Conversion<bool> truth = TruthValue(name, given);
      if (truth.value) taken.truth = *truth.value;
      return truth.refusal;
    }
    case ValueRule::kParameterText: {
      const Conversion<std::string> text = ParameterTextValue(name, given);
      if (text.value) taken.text = *text.value;
      return text.refusal;
    }
    // The script names the file; what is read or written is the file the face allows.
    case ValueRule::kFileName: {
      const Conversion<std::string> fileName = FileNameValue(name, given);
      if (!fileName.value) return fileName.refusal;
      ScriptCall::File file = call.FileNamed(*fileName.value);
      taken.text = std::move(file.path);
      return file.refusal;
    }
    case ValueRule::kFinite: {
      const Conversion<double> number = FiniteValue(name, given);
      if (number.value) taken.number = *number.value;
      return number.refusal;
    }
    case ValueRule::kNone:
    case ValueRule::kResultText:
      break;
  }
  return {};
}

// What the engine left in an argument, as it is written back.
ScriptValue Result(const ScriptArgument& argument, const TakenArgument& taken) {
  if (argument.rule == ValueRule::kFinite) return ScriptValue::Number(taken.number, {});
  return ScriptValue::Text(taken.text);
}

}  // namespace

const ScriptMember* FindScriptMember(std::string_view name) {
  for (const ScriptMember& member : kScriptMembers) {
    if (name == member.name) return &member;
  }
  return nullptr;
}

// A by-reference argument given as another kind than its result's is a copy, as a call by
// value is: the result is not written back.
DispatchError CallScriptMember(const ScriptMember& member, EngineContext& context,
                               ScriptCall& call) {
  TakenArguments taken;
  std::array<Kind, kMostScriptArguments> given{};
  for (int i = 0; i < member.count; ++i) {
    const ScriptArgument& argument = member.arguments[i];
    if (argument.passing == Passing::kResult) continue;
    const std::string name = MemberName(member.name, argument.name);
    const ScriptValue value = call.Read(i);
    if (value.kind == Kind::kUnreadable) return UnreadableRefusal(name);
    given[i] = value.kind;
    std::string refusal = Take(argument, name, value, call, taken[i]);
    if (!refusal.empty()) return refusal;
  }

  VaroctrlDispatch dispatch(context);
  DispatchError problem;
  if (member.opensModal) {
    call.Modal([&] { problem = member.call(dispatch, taken); });
  } else {
    problem = member.call(dispatch, taken);
  }
  // A count refused by its bounds is named as a value of another kind is.
  if (problem && member.kind == MemberKind::kSetter &&
      member.arguments[0].rule == ValueRule::kCount) {
    return MemberName(member.name) + ": " + *problem;
  }
  if (problem) return problem;

  for (int i = 0; i < member.count; ++i) {
    const ScriptArgument& argument = member.arguments[i];
    const ScriptValue result = Result(argument, taken[i]);
    const bool back = argument.passing == Passing::kResult ||
                      (argument.passing == Passing::kReadBack && given[i] == result.kind);
    if (back && !call.Write(i, result)) {
      return UnwritableRefusal(MemberName(member.name, argument.name));
    }
  }
  return std::nullopt;
}

}  // namespace tablaris
