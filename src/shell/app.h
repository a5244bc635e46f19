#pragma once
// The program's context for one run: the machine, the one league and the
// toolkit drawn over the machine. The toolkit's lastKey, snowCheck and
// soundMode are the league's own variables. main creates one App; each
// scenario test creates a fresh one over a headless machine.

#include "league/league.h"
#include "platform/platform.h"
#include "textwin/toolkit.h"

namespace tallix::shell {

struct App {
  explicit App(platform::Platform& machine) : pc(machine) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  platform::Platform& pc;
  league::League league;
  textwin::Toolkit tk{pc, {league.lastKey, league.snowCheck, league.soundMode}};
};

}  // namespace tallix::shell
