#pragma once
// The commands of the main menu that the subsystems supply, each run on the
// screen context. The command table (command_table.cpp) decides when each
// runs: the league test, the "Continue anyway?" question, the order of the
// new-league steps and what follows them. A hook that is not set makes its
// command do nothing.
//
// Hooks report as the widgets do, through the toolkit's lastKey: 27 when the step
// ended with Esc.

#include <functional>
#include <string>

#include "forms/screen_context.h"

namespace tallix::shell {

struct CommandHooks {
  using Step = std::function<void(forms::ScreenContext&)>;

  // 101: the file list and the read; returns the chosen file's name.
  // lastKey 0 after a load, 27 after Esc in the list, anything else when no
  // file was found or the list failed.
  std::function<std::string(forms::ScreenContext&)> loadLeague;
  Step saveLeagueCommand;    // 102
  Step chooseDataDirectory;  // 103
  Step runWeeklyProcessing;  // 201
  Step correctTeam;          // 204
  Step makeSchedule;         // 205
  // 202 runs these in turn while none ends with Esc; 305 runs editLeagueSetup.
  Step editLeagueSetup;
  Step enterTeamNames;
  Step enterBowlerNames;
  Step enterSubRoster;
  Step editHighScores;  // also 304
  Step editTeam;        // 301
  // 302: pickTeam, then pickBowler when currentTeam is not 0, then editBowler
  // when currentSlot is not 0.
  Step pickTeam;
  Step pickBowler;
  Step editBowler;
  Step editSub;  // 303
  // 306: false when the swap stopped early (no end-of-command resets then).
  std::function<bool(forms::ScreenContext&)> swapSubAndBowler;
  Step printStandings;    // 401
  Step printRecap;        // 402
  Step printInvoiceFile;  // 403
  Step viewStandings;     // 405
  Step viewRecap;         // 406
  Step viewSeason;        // 407: the week files of the data directory, no league needed
};

// The program's own commands; each subsystem's screens are wired in here.
CommandHooks standardCommands();

}  // namespace tallix::shell
