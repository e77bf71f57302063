/*
 * Carries a script's calls to the shared tableau, to the control's windows and to tableau files. A
 * count is only stored when it is set; InitTableau and prmShow then take the counts together, each
 * with its own check, before they set anything up. The texts work differently and are applied and
 * redrawn at once. Calls that change the model end by restarting the shared history, and a call
 * that fails returns its message before that restart.
 */
#include "control/dispatch.h"

#include "control/varoctrl.h"
#include "engine/common_steps.h"
#include "engine/control_lifecycle.h"
#include "engine/count_bounds.h"
#include "engine/history.h"
#include "engine/problem_setup.h"
#include "engine/script_counts.h"
#include "engine/tableau_file.h"
#include "numbers/number_text.h"

namespace tablaris {
namespace {

// Only kFailed gives the script a text. Every other status comes back as no error, so a caller
// that must tell them apart has to look at the FileResult itself.
DispatchError FileError(const FileResult& result) {
  if (result.status == FileResult::Status::kFailed) return result.description;
  return std::nullopt;
}

// A script that changes the model sets the lesson up; its calls are no steps of the learner's,
// whose trail starts after them.
void SetUpByScript() {
  SharedHistory().Restart();
}

// A count is held alone: the tableau follows it at the next show.
DispatchError SetCount(Tableau& t, std::int16_t ProblemCounts::*count, std::int16_t value) {
  // A refused count returns before the restart, so a failed call leaves the learner's trail alone.
  if (auto problem = SetScriptCount(t, count, value)) return problem;
  SetUpByScript();
  return std::nullopt;
}

// The restart comes last, after everything the text changes in the tableau and on the screen.
void SetText(EngineContext& context, ParameterText which, const std::string& text) {
  ApplyParameterText(context.tableau, context.control, which, text);
  Redraw(context);
  SetUpByScript();
}

}  // namespace

void VaroctrlDispatch::ShowAboutBox() {
  control_.ShowAboutBox();
}

void VaroctrlDispatch::ShowfrmMelding() {
  control_.ShowfrmMelding();
}

void VaroctrlDispatch::ShowfrmFoutmelding() {
  control_.ShowfrmFoutmelding();
}

void VaroctrlDispatch::ShowfrmPivotelement() {
  control_.ShowfrmPivotelement();
}

DispatchError VaroctrlDispatch::InitTableau() {
  if (auto problem = TakeScriptCounts(control_.Model(), CountsProblem)) return problem;
  // The qualified name is needed: inside the class a bare InitTableau finds this method, which
  // takes no argument.
  tablaris::InitTableau(control_.Model());
  SetUpByScript();
  return std::nullopt;
}

DispatchError VaroctrlDispatch::SchrijfTableau(std::string& strFile) {
  return FileError(tablaris::SchrijfTableau(control_.Model(), strFile));
}

DispatchError VaroctrlDispatch::LeesTableau(std::string& strFile) {
  const FileResult result = control_.OpenTableauFile(strFile);
  // The trail restarts for every status but kFailed, so a failed read leaves the learner's steps
  // undoable.
  if (result.status != FileResult::Status::kFailed) SetUpByScript();
  return FileError(result);
}

void VaroctrlDispatch::strSoortGetal(bool& blnBRK, double& dblX, std::string& strX) {
  tablaris::strSoortGetal(blnBRK ? kTrue : kFalse, dblX, strX);
}

DispatchError VaroctrlDispatch::prmNrBeslisVar(std::int16_t value) {
  // The pointer to member names the count to set, so the four count properties share one check and
  // one restart.
  return SetCount(control_.Model(), &ProblemCounts::NrBeslisVar, value);
}

DispatchError VaroctrlDispatch::prmNrKleinerGelijkVglen(std::int16_t value) {
  return SetCount(control_.Model(), &ProblemCounts::NrKleinerGelijkVglen, value);
}

DispatchError VaroctrlDispatch::prmNrGroterGelijkVglen(std::int16_t value) {
  return SetCount(control_.Model(), &ProblemCounts::NrGroterGelijkVglen, value);
}

DispatchError VaroctrlDispatch::prmNrGelijkVglen(std::int16_t value) {
  return SetCount(control_.Model(), &ProblemCounts::NrGelijkVglen, value);
}

void VaroctrlDispatch::prmBigM(std::int16_t value) {
  SetScriptBigM(control_.Model(), value);
  SetUpByScript();
}

DispatchError VaroctrlDispatch::prmShow(bool value) {
  // False is accepted and does nothing: it neither hides the control nor restarts the trail.
  if (!value) return std::nullopt;
  // The check differs from the one InitTableau passes, so counts refused by one of the two calls
  // need not be refused by the other.
  if (auto problem = TakeScriptCounts(control_.Model(), CountsProblemOnceDerived)) {
    return problem;
  }
  InitialiseControl(control_.Context());
  ShowControl(control_.Context());
  SetUpByScript();
  return std::nullopt;
}

void VaroctrlDispatch::prmDLfunctie(const std::string& text) {
  SetText(control_.Context(), ParameterText::kDLfunctie, text);
}

void VaroctrlDispatch::prmKleinerGelijkVglen(const std::string& text) {
  SetText(control_.Context(), ParameterText::kKleinerGelijkVglen, text);
}

void VaroctrlDispatch::prmGroterGelijkVglen(const std::string& text) {
  SetText(control_.Context(), ParameterText::kGroterGelijkVglen, text);
}

void VaroctrlDispatch::prmGelijkVglen(const std::string& text) {
  SetText(control_.Context(), ParameterText::kGelijkVglen, text);
}

void VaroctrlDispatch::prmRL(const std::string& text) {
  SetText(control_.Context(), ParameterText::kRL, text);
}

}  // namespace tablaris
