#include "shell/command_table.h"

#include "platform/errors.h"
#include "shell/app.h"
#include "shell/colour_settings.h"
#include "shell/run_program.h"
#include "shell/shared_prompts.h"
#include "shell/start_files.h"
#include "textwin/choice_field.h"
#include "textwin/help_viewer.h"

namespace tallix::shell {
namespace {

constexpr int esc = 27;

// The No/Yes question of the main loop, in the pull-down colours; true for Yes.
bool askNoYes(App& app, int col, std::string_view prompt) {
  auto& league = app.league;
  const auto& colours = app.menus.menuColours;
  league.choiceResult = 0;
  textwin::choiceField(app.tk, 15, col, 0, prompt, league.choiceResult, colours[4], colours[5], 1,
                       1);
  return league.choiceResult == 1;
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
  return app.league.lastKey == esc;
}

void run(const CommandHooks::Step& step, App& app) {
  if (step) step(app);
}

AfterCommand loadCommand(App& app) {
  if (!continueAnyway(app)) return AfterCommand::withoutResets;
  if (!app.hooks.loadLeague) return AfterCommand::menuFile;
  auto& league = app.league;
  const std::string fileName = app.hooks.loadLeague(app);
  if (league.lastKey == 0) {
    league.leagueFileName = leagueBaseName(fileName);
    league.leagueLoaded = "T";
  } else if (league.lastKey != esc) {
    messageBox(app.prompts, "No data files found, Change directory or select Input startup");
  }
  return AfterCommand::menuFile;
}

void newLeague(App& app) {
  auto& hooks = app.hooks;
  if (!hooks.editLeagueSetup) return;
  auto& league = app.league;
  // Each step only while none before it ended with Esc.
  bool stopped = false;
  for (const auto* step : {&hooks.editLeagueSetup, &hooks.enterTeamNames, &hooks.enterBowlerNames,
                           &hooks.enterSubRoster}) {
    run(*step, app);
    stopped = endedWithEsc(app);
    if (stopped) break;
  }
  if (stopped) return;
  if (league.midSeasonAnswer == "Y") run(hooks.editHighScores, app);
  league.leagueLoaded = "T";
}

void editBowlerCommand(App& app) {
  auto& league = app.league;
  auto& hooks = app.hooks;
  if (!hooks.pickTeam) return;
  hooks.pickTeam(app);
  if (league.currentTeam == 0) return;
  run(hooks.pickBowler, app);
  if (league.currentSlot == 0) return;
  run(hooks.editBowler, app);
}

void showChoiceHelp(App& app) {
  int topic = 49;
  auto& settings = app.tk.helpSettings;
  settings.helpMode = 1;
  textwin::showHelp(app.tk, topic, settings);
}

// A command that needs a league in memory: without one, back to the menu at once.
template <typename Command>
AfterCommand withLeague(App& app, Command command, AfterCommand after = AfterCommand::mainLoop) {
  if (!app.league.present()) return AfterCommand::withoutResets;
  command();
  return after;
}

void toggleOptions(App& app, int choice) {
  auto& league = app.league;
  switch (choice) {
    case 503:
      league.snowCheck = league.snowCheck == 1 ? 0 : 1;
      break;
    case 504:
      league.recapFormFeed = league.recapFormFeed == "N" ? "Y" : "N";
      break;
    case 505:
      league.nameCase = "P";
      break;
    case 506:
      league.nameCase = "U";
      break;
    case 507:
      league.nameCase = "N";
      break;
    case 508:
      league.soundMode = league.soundMode == 0 ? 1 : 0;
      break;
    case 509:
      league.helpPanelOn = league.helpPanelOn == 0 ? 1 : 0;
      break;
    default:
      break;
  }
}

}  // namespace

std::string leagueBaseName(std::string_view fileName) {
  const auto stem = fileName.substr(0, fileName.find('.'));
  return std::string(stem.size() > 5 ? stem.substr(stem.size() - 5) : stem);
}

AfterCommand runCommand(App& app, int choice) {
  auto& league = app.league;
  auto& hooks = app.hooks;
  switch (choice) {
    case 0:
    case 105:
      confirmExit(app);
      return AfterCommand::mainLoop;
    case 100:
      errorTone(app.prompts);
      return AfterCommand::mainLoop;
    case 101:
      return loadCommand(app);
    case 102:
      league.helpTopic = 2;
      return withLeague(
          app, [&] { run(hooks.saveLeagueCommand, app); }, AfterCommand::menuFile);
    case 103:
      run(hooks.chooseDataDirectory, app);
      return AfterCommand::mainLoop;
    case 201:
      if (!continueAnyway(app)) return AfterCommand::withoutResets;
      run(hooks.runWeeklyProcessing, app);
      return AfterCommand::mainLoop;
    case 202:
      newLeague(app);
      return AfterCommand::mainLoop;
    case 203:
      showChoiceHelp(app);
      return AfterCommand::mainLoop;
    case 301:
      return withLeague(app, [&] { run(hooks.editTeam, app); });
    case 302:
      return withLeague(app, [&] { editBowlerCommand(app); });
    case 303:
      return withLeague(app, [&] {
        app.tk.toolkitHelpTopic = 34;
        run(hooks.editSub, app);
      });
    case 304:
      return withLeague(app, [&] { run(hooks.editHighScores, app); });
    case 305:
      if (hooks.editLeagueSetup) {
        hooks.editLeagueSetup(app);
        if (!endedWithEsc(app)) league.leagueLoaded = "T";
      }
      return AfterCommand::mainLoop;
    case 306:
      if (!league.present()) return AfterCommand::withoutResets;
      if (hooks.swapSubAndBowler && !hooks.swapSubAndBowler(app)) {
        return AfterCommand::withoutResets;
      }
      return AfterCommand::mainLoop;
    case 401:
      return withLeague(app, [&] { run(hooks.printStandings, app); });
    case 402:
      return withLeague(app, [&] { run(hooks.printRecap, app); });
    case 403:
      run(hooks.printInvoiceFile, app);
      return AfterCommand::mainLoop;
    case 501:
      setMenuColours(app.prompts, app.league.homeDir + menuFileName);
      return endedWithEsc(app) ? AfterCommand::withoutResets : AfterCommand::mainLoop;
    case 502:
      setDialogColours(app.prompts);
      return AfterCommand::mainLoop;
    default:
      toggleOptions(app, choice);
      return AfterCommand::mainLoop;
  }
}

void confirmExit(App& app) {
  const bool unsaved = app.league.dataChanged == "T";
  const bool yes = unsaved ? askNoYes(app, 20, "Data has not been saved, End anyway?")
                           : askNoYes(app, 27, "End program?");
  if (!yes) return;
  changeToHomeDir(app);
  endProgram(app);
}

}  // namespace tallix::shell
