#pragma once
// The program's context for one run: the machine, the one league, the
// toolkit drawn over the machine, the screens' shared state, the menu tables,
// the calculator's tape, the screen context every command works on and the
// hooks through which the commands run their screens. The toolkit's snowCheck and soundMode are
// the league's own settings. main creates one App; each scenario test creates
// a fresh one over a headless machine.

#include <functional>

#include "forms/screen_context.h"
#include "league/league.h"
#include "platform/directory_lock.h"
#include "platform/platform.h"
#include "shell/command_hooks.h"
#include "shell/recovery_copy_keeper.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::shell {

struct App {
  explicit App(platform::Platform& machine) : pc(machine) {
    screen.checkpoint = [this] { keepRecoveryCopy(*this, true); };
    screen.locks = &locks;
  }
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  platform::Platform& pc;
  league::League league;
  textwin::Toolkit tk{pc, {league.snowCheck, league.soundMode}};
  forms::ScreenState state;
  textwin::MenuTables menus;
  textwin::CalculatorState calculator;
  forms::ScreenContext screen{tk, league, state, menus, calculator};
  CommandHooks hooks;
  // The start directory's lock and the data directory's: no second copy
  // works in either while this one runs.
  platform::RunLocks locks{pc.files};
  RecoveryCopyState recoveryCopy;
  // The menus came from the program itself: the start directory has no menu
  // file and none could be written there, so colours cannot be saved.
  bool builtInMenus = false;
  // Told at the top of every pass of the main loop, once the command before
  // it has ended or been recovered from: its choice and the error number the
  // recovery showed (0 when none). Scenario tests check the program there.
  std::function<void(int choice, int errorNumber)> commandEnded;
};

}  // namespace tallix::shell
