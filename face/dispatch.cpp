/*
 * Carries the calls of a page script to the engine's commands on the shared tableau and hands
 * failures back as text. The counts are only held when they are set; InitTableau and prmShow take
 * them over, each with a check of its own, before they build anything. The equation texts and the
 * big M go to the tableau at once. A call that sets up the model ends by restarting the history,
 * while a refused one returns before that point.
 */
#include "face/dispatch.h"

#include "engine/commands/common_steps.h"
#include "engine/commands/control_lifecycle.h"
#include "engine/commands/tableau_file.h"
#include "engine/history/history.h"
#include "engine/model/count_bounds.h"
#include "engine/model/problem_setup.h"
#include "engine/model/script_counts.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

// Only kFailed becomes an error; every other status comes back as nullopt.
DispatchError FileError(const FileResult& result) {
  if (result.status == FileResult::Status::kFailed) return result.description;
  return std::nullopt;
}

// A script that changes the model sets the lesson up; its calls are no steps of the learner's,
// whose trail starts after them.
void SetUpByScript(EngineContext& context) {
  // A context may come without a history, and then there is no trail to restart.
  if (context.history) context.history->Restart();
}

// A count is held alone: the tableau follows it at the next show.
DispatchError SetCount(EngineContext& context, std::int16_t ProblemCounts::*count,
                       std::int16_t value) {
  // The member pointer says which count is meant, so the four count setters share this one path. A
  // refused value leaves the learner's trail standing.
  if (auto problem = SetScriptCount(context.tableau, count, value)) return problem;
  SetUpByScript(context);
  return std::nullopt;
}

// The text is applied before the redraw, so that the redraw shows it. Nothing is returned, so the
// script hears of no problem from here.
void SetText(EngineContext& context, ParameterText which, const std::string& text) {
  ApplyParameterText(context.tableau, context.control, which, text);
  Redraw(context);
  SetUpByScript(context);
}

}  // namespace

void VaroctrlDispatch::ShowAboutBox() {
  context_.face.ShowAboutBox();
}

void VaroctrlDispatch::ShowfrmMelding() {
  context_.face.ShowfrmMelding();
}

void VaroctrlDispatch::ShowfrmFoutmelding() {
  context_.face.ShowfrmFoutmelding();
}

void VaroctrlDispatch::ShowfrmPivotelement() {
  context_.face.ShowfrmPivotelement();
}

DispatchError VaroctrlDispatch::InitTableau() {
  if (auto problem = TakeScriptCounts(context_.tableau, CountsProblem)) return problem;
  // Qualified, because a plain InitTableau would find this member function first. The same holds
  // for SchrijfTableau and strSoortGetal below.
  tablaris::InitTableau(context_.tableau);
  SetUpByScript(context_);
  return std::nullopt;
}

DispatchError VaroctrlDispatch::SchrijfTableau(std::string& strFile) {
  // Saving leaves the history alone, so the learner's steps can still be undone afterwards.
  return FileError(tablaris::SchrijfTableau(context_.tableau, strFile));
}

DispatchError VaroctrlDispatch::LeesTableau(std::string& strFile) {
  const FileResult result = OpenTableauFile(context_, strFile);
  // After a failed read the trail stays; any other outcome restarts it.
  if (result.status != FileResult::Status::kFailed) SetUpByScript(context_);
  return FileError(result);
}

void VaroctrlDispatch::strSoortGetal(bool& blnBRK, double& dblX, std::string& strX) {
  // The flag is converted to a temporary value, so the caller's blnBRK stays as it was although it
  // comes in by reference.
  tablaris::strSoortGetal(blnBRK ? kTrue : kFalse, dblX, strX);
}

DispatchError VaroctrlDispatch::prmNrBeslisVar(std::int16_t value) {
  return SetCount(context_, &ProblemCounts::NrBeslisVar, value);
}

DispatchError VaroctrlDispatch::prmNrKleinerGelijkVglen(std::int16_t value) {
  return SetCount(context_, &ProblemCounts::NrKleinerGelijkVglen, value);
}

DispatchError VaroctrlDispatch::prmNrGroterGelijkVglen(std::int16_t value) {
  return SetCount(context_, &ProblemCounts::NrGroterGelijkVglen, value);
}

DispatchError VaroctrlDispatch::prmNrGelijkVglen(std::int16_t value) {
  return SetCount(context_, &ProblemCounts::NrGelijkVglen, value);
}

void VaroctrlDispatch::prmBigM(std::int16_t value) {
  SetScriptBigM(context_.tableau, value);
  SetUpByScript(context_);
}

DispatchError VaroctrlDispatch::prmShow(bool value) {
  // False neither hides the control nor touches the held counts or the history.
  if (!value) return std::nullopt;
  // The counts must be in the model before InitialiseControl runs; on a refusal nothing is
  // initialised or shown.
  if (auto problem = TakeScriptCounts(context_.tableau, CountsProblemOnceDerived)) {
    return problem;
  }
  InitialiseControl(context_);
  ShowControl(context_);
  SetUpByScript(context_);
  return std::nullopt;
}

void VaroctrlDispatch::prmDLfunctie(const std::string& text) {
  SetText(context_, ParameterText::kDLfunctie, text);
}

void VaroctrlDispatch::prmKleinerGelijkVglen(const std::string& text) {
  SetText(context_, ParameterText::kKleinerGelijkVglen, text);
}

void VaroctrlDispatch::prmGroterGelijkVglen(const std::string& text) {
  SetText(context_, ParameterText::kGroterGelijkVglen, text);
}

void VaroctrlDispatch::prmGelijkVglen(const std::string& text) {
  SetText(context_, ParameterText::kGelijkVglen, text);
}

void VaroctrlDispatch::prmRL(const std::string& text) {
  SetText(context_, ParameterText::kRL, text);
}

}  // namespace tablaris
