#pragma once
// What every screen works on: the toolkit over the machine, the one league,
// the menu tables and the calculator's tape. The shell makes one for the run
// and hands it to every command; each test makes a fresh one.

#include "league/league.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::forms {

struct ScreenContext {
  textwin::Toolkit& tk;
  league::League& league;
  textwin::MenuTables& menus;
  textwin::CalculatorState& calculator;
};

}  // namespace tallix::forms
