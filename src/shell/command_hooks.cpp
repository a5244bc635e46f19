/*
 * Builds the table through which the shell reaches the screens: standardCommands() stores one
 * screen function in each member of a CommandHooks and returns it by value. No screen runs while
 * the table is filled. App initialises its hooks member from this call, so each App holds a table
 * of its own, and a hook replaced in one leaves the others as they were.
 */
#include "shell/command_hooks.h"

#include "screens/editors/bowler_editor.h"
#include "screens/editors/record_pickers.h"
#include "screens/editors/sub_editor.h"
#include "screens/editors/team_editor.h"
#include "screens/league/bowler_names.h"
#include "screens/league/data_directory.h"
#include "screens/league/league_setup.h"
#include "screens/league/load_league.h"
#include "screens/league/save_league.h"
#include "screens/league/sub_roster.h"
#include "screens/league/team_names.h"
#include "screens/printing/print_invoice_file.h"
#include "screens/printing/print_recap.h"
#include "screens/printing/print_standings.h"
#include "screens/printing/season_view.h"
#include "screens/printing/view_report.h"
#include "screens/weekly/high_score_editor.h"
#include "screens/weekly/make_schedule.h"
#include "screens/weekly/sub_swap.h"
#include "screens/weekly/team_correction.h"
#include "screens/weekly/weekly_processing.h"

namespace tallix::shell {

CommandHooks standardCommands() {
  // Every member starts as an empty std::function, and calling one throws std::bad_function_call,
  // so a hook added to the struct needs its line here before it does anything.
  CommandHooks hooks;
  hooks.runWeeklyProcessing = screens::runWeeklyProcessing;
  hooks.correctTeam = screens::correctTeam;
  hooks.makeSchedule = screens::makeScheduleCommand;
  hooks.editHighScores = screens::editHighScores;
  hooks.loadLeague = screens::loadLeague;
  hooks.saveLeagueCommand = screens::saveLeagueCommand;
  hooks.chooseDataDirectory = screens::chooseDataDirectory;
  hooks.editLeagueSetup = screens::editLeagueSetup;
  hooks.enterTeamNames = screens::enterTeamNames;
  hooks.enterBowlerNames = screens::enterBowlerNames;
  hooks.enterSubRoster = screens::enterSubRoster;
  hooks.editTeam = screens::editTeam;
  hooks.pickTeam = screens::pickTeam;
  hooks.pickBowler = screens::pickBowler;
  hooks.editBowler = screens::editBowler;
  hooks.editSub = screens::editSub;
  hooks.printStandings = screens::printStandings;
  hooks.printRecap = screens::printRecap;
  hooks.printInvoiceFile = screens::printInvoiceFile;
  hooks.viewStandings = screens::viewStandings;
  hooks.viewRecap = screens::viewRecap;
  hooks.viewSeason = screens::viewSeason;
  // Unlike the Step hooks this one hands back a bool, which a Step would discard.
  hooks.swapSubAndBowler = screens::swapSubAndBowler;
  return hooks;
}

}  // namespace tallix::shell
