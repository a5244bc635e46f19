#pragma once
// The program's context for one run: the machine, the one league, the
// toolkit drawn over the machine, the menu tables, the calculator's tape and
// the commands the other parts of the program supply. The toolkit's lastKey, snowCheck and
// soundMode are the league's own variables. main creates one App; each
// scenario test creates a fresh one over a headless machine.

#include "league/league.h"
#include "platform/platform.h"
#include "shell/command_hooks.h"
#include "shell/shared_prompts.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::shell {

struct App {
  explicit App(platform::Platform& machine) : pc(machine) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  platform::Platform& pc;
  league::League league;
  textwin::Toolkit tk{pc, {league.lastKey, league.snowCheck, league.soundMode}};
  textwin::MenuTables menus;
  textwin::CalculatorState calculator;
  Prompts prompts{tk, league, menus, calculator};
  CommandHooks hooks = standardCommands();
};

}  // namespace tallix::shell
