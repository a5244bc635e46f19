#pragma once
// What every screen works on: the toolkit over the machine, the one league,
// the screens' shared state, the menu tables, the calculator's tape and the
// run's directory locks. The
// shell makes one for the run and hands it to every command; each test makes
// a fresh one.

#include <functional>

#include "forms/screen_state.h"
#include "league/league.h"
#include "platform/directory_lock.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::forms {

struct ScreenContext {
  textwin::Toolkit& tk;
  league::League& league;
  ScreenState& state;
  textwin::MenuTables& menus;
  textwin::CalculatorState& calculator;
  // Keeps what the league holds now, in case the program is ended before it
  // is saved: called where a step of work is done (each confirmed team of a
  // night). Nothing when it is not set.
  std::function<void()> checkpoint{};
  // The locks of the run: the data directory's moves with the data
  // directory, and a screen that keeps a file there may ask whether it is
  // held. None in a test that leaves them out.
  platform::RunLocks* locks = nullptr;
};

inline void keepCheckpoint(ScreenContext& ctx) {
  if (ctx.checkpoint) ctx.checkpoint();
}

}  // namespace tallix::forms
