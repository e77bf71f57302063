#pragma once

#include <array>
#include <string>

#include "engine/model/menu_state.h"
#include "numbers/bool16.h"

namespace tablaris {

// Positions 1..100 of the parameter buffer are used: 10 rows of 10 decision variables.
constexpr int kParameterBufferSize = 300;
constexpr int kParameterFieldsUsed = 100;

// The maxima the scroll bars were last given; their minimum is always 1.
struct ScrollRanges {
  int horizontal = 1;
  int vertical = 1;
};

// The members of one control instance that the engine's commands use.
struct ControlState {
  Bool16 blnInvullen = kTrue;
  Bool16 blnScrollen = kFalse;  // False until the first range setting of the first show
  Bool16 blnEersteKeer = kTrue;
  ScrollRanges scrollRanges;
  MenuState menus;

  std::string prmSTR_DLfunctie;
  std::string prmSTR_KleinerGelijkVglen;
  std::string prmSTR_GroterGelijkVglen;
  std::string prmSTR_GelijkVglen;
  std::string prmSTR_RL;

  std::array<std::string, kParameterBufferSize + 1> strPrmWaarden{};
};

}  // namespace tablaris
