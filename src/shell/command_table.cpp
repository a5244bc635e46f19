#include "shell/command_table.h"

#include <algorithm>
#include <array>

#include "forms/prompts.h"
#include "league/league.h"
#include "screens/weekly/weekly_processing.h"
#include "shell/app.h"
#include "shell/colour_settings.h"
#include "shell/recovery_copy_keeper.h"
#include "shell/run_program.h"
#include "shell/start_files.h"
#include "textwin/choice_field.h"
#include "textwin/help_viewer.h"

namespace tallix::shell {
namespace {

constexpr int choiceHelpTopic = 49;
constexpr int editSubHelpTopic = 34;

// The No/Yes question of the main loop, in the pull-down colours; true for Yes.
bool askNoYes(App& app, int col, std::string_view prompt) {
  const auto& colours = app.menus.menuColours;
  int choice = 0;  // No is offered
  textwin::choiceField(app.tk, 15, col, 0, prompt, choice, colours[textwin::menuColour::pullDown],
                       colours[textwin::menuColour::itemHighlight], 1, 1);
  return choice == 1;
}

// Load and weekly processing first ask when the league in memory is unsaved.
bool continueAnyway(App& app) {
  if (app.league.dataChanged != "T") return true;
  return askNoYes(app, 10, "Data has not been saved, Continue anyway?");
}

void changeToHomeDir(App& app) {
  std::string dir = app.league.homeDir;
  if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (!dir.empty()) app.tk.dos.changeDir(dir);
}

bool endedWithEsc(const App& app) {
  return app.tk.lastKey == textwin::endKey::esc;
}

void run(const CommandHooks::Step& step, App& app) {
  if (step) step(app.screen);
}

// Each command below runs one choice to its end and returns true, or false
// when it stopped early in the way that skips the end-of-command resets (a
// declined "Continue anyway?", the sub swap's early exits, Esc in the menu
// colours).

bool exitCommand(App& app) {
  confirmExit(app);
  return true;
}

bool errorToneCommand(App& app) {
  forms::errorTone(app.screen);
  return true;
}

bool loadCommand(App& app) {
  if (!continueAnyway(app)) return false;
  if (!app.hooks.loadLeague) return true;
  auto& league = app.league;
  const std::string fileName = app.hooks.loadLeague(app.screen);
  if (app.tk.lastKey == 0) {
    league.leagueFileName = leagueBaseName(fileName);
    league.leagueLoaded = "T";
    league.night = {};
  } else if (app.tk.lastKey != textwin::endKey::esc) {
    forms::messageBox(app.screen, "No data files found, Change directory or select Input startup");
  }
  return true;
}

// A night cut short is not saved as a week: its points are not awarded and
// its new subs not on the roster yet, and a week file cannot say where it
// stopped.
bool saveCommand(App& app) {
  if (!app.league.present()) return false;
  if (app.league.night.open) {
    forms::messageBox(app.screen, "Finish the night first: League, Weekly processing goes on");
    return true;
  }
  run(app.hooks.saveLeagueCommand, app);
  return true;
}

// Going on with a night cut short loses nothing: no question then.
bool weeklyCommand(App& app) {
  if (!screens::nightCanGoOn(app.league) && !continueAnyway(app)) return false;
  run(app.hooks.runWeeklyProcessing, app);
  return true;
}

// A new league typed over one in memory: left with Esc in its set-up form
// (a New league chosen by mistake), the league comes back as it was; once
// the form is done, last season's figures are cleared so that none of them
// counts in the new season.
bool newLeagueCommand(App& app) {
  auto& hooks = app.hooks;
  if (!hooks.editLeagueSetup) return true;
  auto& league = app.league;
  const bool replacing = league.present();
  const league::SavedLeague before = league;
  const std::string changedBefore = league.dataChanged;
  run(hooks.editLeagueSetup, app);
  if (endedWithEsc(app)) {
    if (replacing) {
      static_cast<league::SavedLeague&>(league) = before;
      league.dataChanged = changedBefore;
    }
    return true;
  }
  league::clearSeasonFigures(league);
  league.night = {};
  // Each roster step only while none before it ended with Esc; what each
  // step entered is kept in the recovery copy before the next one.
  for (const auto* step : {&hooks.enterTeamNames, &hooks.enterBowlerNames, &hooks.enterSubRoster}) {
    keepRecoveryCopy(app, false);
    run(*step, app);
    if (endedWithEsc(app)) return true;
  }
  if (app.state.midSeasonAnswer == "Y") run(hooks.editHighScores, app);
  league.leagueLoaded = "T";
  return true;
}

bool choiceHelpCommand(App& app) {
  int topic = choiceHelpTopic;
  auto& settings = app.tk.helpSettings;
  settings.helpMode = 1;
  textwin::showHelp(app.tk, topic, settings);
  return true;
}

bool editBowlerCommand(App& app) {
  const auto& chosen = app.state;
  auto& hooks = app.hooks;
  if (!hooks.pickTeam) return true;
  hooks.pickTeam(app.screen);
  if (chosen.currentTeam == 0) return true;
  run(hooks.pickBowler, app);
  if (chosen.currentSlot == 0) return true;
  run(hooks.editBowler, app);
  return true;
}

bool editSubCommand(App& app) {
  app.tk.toolkitHelpTopic = editSubHelpTopic;
  run(app.hooks.editSub, app);
  return true;
}

bool leagueSettingsCommand(App& app) {
  if (!app.hooks.editLeagueSetup) return true;
  app.hooks.editLeagueSetup(app.screen);
  if (!endedWithEsc(app)) app.league.leagueLoaded = "T";
  return true;
}

bool subSwapCommand(App& app) {
  return !app.hooks.swapSubAndBowler || app.hooks.swapSubAndBowler(app.screen);
}

bool menuColoursCommand(App& app) {
  setMenuColours(app.screen, app.league.homeDir + menuFileName);
  return !endedWithEsc(app);
}

bool dialogColoursCommand(App& app) {
  setDialogColours(app.screen);
  return true;
}

bool toggleSnowCheck(App& app) {
  app.league.snowCheck = app.league.snowCheck == 1 ? 0 : 1;
  return true;
}

bool toggleRecapFormFeed(App& app) {
  app.league.recapFormFeed = app.league.recapFormFeed == "N" ? "Y" : "N";
  return true;
}

bool properCaseNames(App& app) {
  app.league.nameCase = "P";
  return true;
}

bool upperCaseNames(App& app) {
  app.league.nameCase = "U";
  return true;
}

bool namesAsTyped(App& app) {
  app.league.nameCase = "N";
  return true;
}

bool toggleSound(App& app) {
  app.league.soundMode = app.league.soundMode == 0 ? 1 : 0;
  return true;
}

bool toggleHelpPanel(App& app) {
  app.league.helpPanelOn = app.league.helpPanelOn == 0 ? 1 : 0;
  return true;
}

// A choice runs either a command of its own or one hook as it is.
struct Command {
  int choice;
  bool needsLeague;  // without a league in memory: straight back to the menu
  bool (*run)(App&);
  CommandHooks::Step CommandHooks::*hook;
  AfterCommand after;  // where the loop goes when the command ran to its end
};

using After = AfterCommand;

// Every other choice (104, 200, 300, 404, ...) does nothing.
constexpr std::array<Command, 32> commandTable{{
    {0, false, exitCommand, nullptr, After::mainLoop},
    {100, false, errorToneCommand, nullptr, After::mainLoop},
    {101, false, loadCommand, nullptr, After::menuFile},
    {102, false, saveCommand, nullptr, After::menuFile},  // tests for a league itself
    {103, false, nullptr, &CommandHooks::chooseDataDirectory, After::mainLoop},
    {105, false, exitCommand, nullptr, After::mainLoop},
    {201, false, weeklyCommand, nullptr, After::mainLoop},
    {202, false, newLeagueCommand, nullptr, After::mainLoop},
    {203, false, choiceHelpCommand, nullptr, After::mainLoop},
    {204, true, nullptr, &CommandHooks::correctTeam, After::mainLoop},
    {205, true, nullptr, &CommandHooks::makeSchedule, After::mainLoop},
    {301, true, nullptr, &CommandHooks::editTeam, After::mainLoop},
    {302, true, editBowlerCommand, nullptr, After::mainLoop},
    {303, true, editSubCommand, nullptr, After::mainLoop},
    {304, true, nullptr, &CommandHooks::editHighScores, After::mainLoop},
    {305, false, leagueSettingsCommand, nullptr, After::mainLoop},
    {306, true, subSwapCommand, nullptr, After::mainLoop},
    {401, true, nullptr, &CommandHooks::printStandings, After::mainLoop},
    {402, true, nullptr, &CommandHooks::printRecap, After::mainLoop},
    {403, false, nullptr, &CommandHooks::printInvoiceFile, After::mainLoop},
    {405, true, nullptr, &CommandHooks::viewStandings, After::mainLoop},
    {406, true, nullptr, &CommandHooks::viewRecap, After::mainLoop},
    {407, false, nullptr, &CommandHooks::viewSeason, After::mainLoop},
    {501, false, menuColoursCommand, nullptr, After::mainLoop},
    {502, false, dialogColoursCommand, nullptr, After::mainLoop},
    {503, false, toggleSnowCheck, nullptr, After::mainLoop},
    {504, false, toggleRecapFormFeed, nullptr, After::mainLoop},
    {505, false, properCaseNames, nullptr, After::mainLoop},
    {506, false, upperCaseNames, nullptr, After::mainLoop},
    {507, false, namesAsTyped, nullptr, After::mainLoop},
    {508, false, toggleSound, nullptr, After::mainLoop},
    {509, false, toggleHelpPanel, nullptr, After::mainLoop},
}};

}  // namespace

std::string leagueBaseName(std::string_view fileName) {
  const auto stem = fileName.substr(0, fileName.find('.'));
  return std::string(stem.size() > 5 ? stem.substr(stem.size() - 5) : stem);
}

AfterCommand runCommand(App& app, int choice) {
  const auto found = std::ranges::find(commandTable, choice, &Command::choice);
  if (found == commandTable.end()) return AfterCommand::mainLoop;
  if (found->needsLeague && !app.league.present()) return AfterCommand::withoutResets;
  if (found->hook != nullptr) {
    run(app.hooks.*(found->hook), app);
    return found->after;
  }
  return found->run(app) ? found->after : AfterCommand::withoutResets;
}

void confirmExit(App& app) {
  const bool unsaved = app.league.dataChanged == "T";
  const bool yes = unsaved ? askNoYes(app, 20, "Data has not been saved, End anyway?")
                           : askNoYes(app, 27, "End program?");
  if (!yes) return;
  endInStartDirectory(app);
}

void endInStartDirectory(App& app) {
  changeToHomeDir(app);
  endProgram(app);
}

bool menusHoldEveryCommand(const textwin::MenuTables& menus) {
  return std::ranges::all_of(commandTable, [&](const Command& command) {
    const int menu = command.choice / 100;
    const int item = command.choice % 100;
    if (menu == 0) return true;
    if (menu > menus.barMenuCount) return false;
    if (item == 0) return true;
    if (item > menus.menuShape[menu].lastItem) return false;
    const std::uint8_t kind = menus.menuItemInfo[menu][item].itemKind;
    return kind == textwin::itemKinds::normal || kind == textwin::itemKinds::marked ||
           kind == textwin::itemKinds::inactive;
  });
}

}  // namespace tallix::shell
