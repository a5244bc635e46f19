#include "shell/command_hooks.h"

#include "editors/bowler_editor.h"
#include "editors/record_pickers.h"
#include "editors/sub_editor.h"
#include "editors/team_editor.h"
#include "league/screens/bowler_names.h"
#include "league/screens/data_directory.h"
#include "league/screens/league_setup.h"
#include "league/screens/load_league.h"
#include "league/screens/save_league.h"
#include "league/screens/sub_roster.h"
#include "league/screens/team_names.h"
#include "reports/screens/print_invoice_file.h"
#include "reports/screens/print_recap.h"
#include "reports/screens/print_standings.h"
#include "weekly/screens/high_score_editor.h"
#include "weekly/screens/sub_swap.h"
#include "weekly/screens/weekly_processing.h"

namespace tallix::shell {

CommandHooks standardCommands() {
  CommandHooks hooks;
  hooks.runWeeklyProcessing = weekly::runWeeklyProcessing;
  hooks.editHighScores = weekly::editHighScores;
  hooks.loadLeague = league::loadLeague;
  hooks.saveLeagueCommand = league::saveLeagueCommand;
  hooks.chooseDataDirectory = league::chooseDataDirectory;
  hooks.editLeagueSetup = league::editLeagueSetup;
  hooks.enterTeamNames = league::enterTeamNames;
  hooks.enterBowlerNames = league::enterBowlerNames;
  hooks.enterSubRoster = league::enterSubRoster;
  hooks.editTeam = editors::editTeam;
  hooks.pickTeam = editors::pickTeam;
  hooks.pickBowler = editors::pickBowler;
  hooks.editBowler = editors::editBowler;
  hooks.editSub = editors::editSub;
  hooks.printStandings = reports::printStandings;
  hooks.printRecap = reports::printRecap;
  hooks.printInvoiceFile = reports::printInvoiceFile;
  hooks.swapSubAndBowler = weekly::swapSubAndBowler;
  return hooks;
}

}  // namespace tallix::shell
