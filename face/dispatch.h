#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/commands/engine_context.h"
#include "numbers/exported.h"

namespace tablaris {

// A call that failed, described in Dutch for the caller (a page script throws it); nullopt
// when the call did what it was asked.
using DispatchError = std::optional<std::string>;

// The scripting interface of one control, in the order of its interface. Properties can only
// be set. By-reference arguments are references. File names are used as given: a container
// that lets untrusted scripts call these restricts them first. A redraw, where a call makes
// one, reaches every control of the thread, since they all show the one tableau. The modal
// windows are the calling control's face's.
class TABLARIS_EXPORT VaroctrlDispatch {
 public:
  explicit VaroctrlDispatch(EngineContext& context) : context_(context) {}

  void ShowAboutBox();
  void ShowfrmMelding();
  void ShowfrmFoutmelding();
  void ShowfrmPivotelement();
  // Builds the starting tableau of the counts set by script (engine/model/script_counts.h);
  // refused, with the tableau as it was, when they do not fit it.
  DispatchError InitTableau();
  DispatchError SchrijfTableau(std::string& strFile);
  // Shows what it read, as the Open command does: the page would otherwise show a stale grid
  // of the tableau it computes with.
  DispatchError LeesTableau(std::string& strFile);
  void strSoortGetal(bool& blnBRK, double& dblX, std::string& strX);

  // Each count is held for the next prmShow = True or InitTableau, and must lie in 0..10
  // alone; a refused value leaves the previous one. Until then the tableau keeps its own
  // counts, and a save writes it with them.
  DispatchError prmNrBeslisVar(std::int16_t value);
  DispatchError prmNrKleinerGelijkVglen(std::int16_t value);
  DispatchError prmNrGroterGelijkVglen(std::int16_t value);
  DispatchError prmNrGelijkVglen(std::int16_t value);
  void prmBigM(std::int16_t value);
  // True: initialise and show; refused, with the model as it was, when the counts together
  // need more rows or columns than the tableau has.
  DispatchError prmShow(bool value);
  void prmDLfunctie(const std::string& text);
  void prmKleinerGelijkVglen(const std::string& text);
  void prmGroterGelijkVglen(const std::string& text);
  void prmGelijkVglen(const std::string& text);
  void prmRL(const std::string& text);

 private:
  EngineContext& context_;
};

}  // namespace tablaris
