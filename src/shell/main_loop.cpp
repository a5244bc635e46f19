#include "shell/main_loop.h"

#include <array>
#include <utility>

#include "forms/prompts.h"
#include "shell/app.h"
#include "shell/command_table.h"
#include "shell/error_recovery.h"
#include "shell/start_files.h"
#include "textwin/attributes.h"
#include "textwin/help_viewer.h"
#include "textwin/menu_file.h"
#include "textwin/screen_primitives.h"

namespace tallix::shell {
namespace {

constexpr int helpPanelTopic = 46;

// Menu items as (menu, item).
using Item = std::pair<int, int>;

// The items that need a league: 1.2, 2.1, 2.3, 3.1 to 3.6 and 4.1 to 4.3.
constexpr Item leagueItems[] = {{1, 2}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3},
                                {3, 4}, {3, 5}, {3, 6}, {4, 1}, {4, 2}, {4, 3}};

void setItem(textwin::MenuTables& menus, Item item, int code) {
  textwin::setMenuItem(menus, item.first, item.second, code, "");
}

// Until a league is in memory its commands lose their hot letters or are
// made inactive.
void disableLeagueMenus(textwin::MenuTables& menus) {
  for (const Item& item : {Item{1, 2}, Item{2, 1}, Item{4, 1}, Item{4, 2}}) setItem(menus, item, 5);
  for (int item = 1; item <= 6; ++item) setItem(menus, {3, item}, 0);
  setItem(menus, {4, 3}, 1);
}

// Loads the menu file, asking for the disk until it loads.
void loadMenus(App& app) {
  auto& league = app.league;
  const std::string menuFile = league.homeDir + menuFileName;
  for (;;) {
    league.lastKey = 0;
    textwin::clearMenus(app.menus, 1);
    textwin::loadMenuFile(app.tk, app.menus, menuFile);
    if (league.lastKey == 0) break;
    forms::messageBox(app.screen, "Please insert disk with TALLIX.MNU");
  }
  if (league.leagueLoaded == "F") disableLeagueMenus(app.menus);
}

void setOptionMarks(App& app) {
  const auto& league = app.league;
  const std::array<bool, 7> marked{
      league.snowCheck == 1,   league.recapFormFeed == "Y", league.nameCase == "P",
      league.nameCase == "U",  league.nameCase == "N",      league.soundMode == 1,
      league.helpPanelOn == 1,
  };
  for (int k = 0; k < 7; ++k) setItem(app.menus, {5, 3 + k}, marked[k] ? 2 : 1);
}

// The help panel stays open while the menu is; returns how many windows it opened.
int showHelpPanel(App& app) {
  if (app.league.helpPanelOn != 1) return 0;
  auto& windows = app.tk.windows;
  const int before = windows.windowCount();
  auto& settings = app.tk.helpSettings;
  settings.helpMode = 2;
  int topic = helpPanelTopic;
  textwin::showHelp(app.tk, topic, settings);
  settings.helpMode = 1;
  return windows.windowCount() - before;
}

void setListColours(App& app) {
  auto& list = app.tk.listColours;
  list[textwin::listColour::window] = app.menus.menuColours[textwin::menuColour::bar];
  list[textwin::listColour::highlight] = app.menus.menuColours[textwin::menuColour::barHighlight];
  list[textwin::listColour::border] = 16;
  list[textwin::listColour::pointer] = 0;
  list[textwin::listColour::shadow] = 1;
  list[textwin::listColour::opening] = 1;
}

// One pass of the main loop: returns where the loop goes on.
AfterCommand mainLoopPass(App& app, int& choice) {
  auto& league = app.league;
  auto& pc = app.tk.pc;
  textwin::splitAttr(app.menus.menuColours[textwin::menuColour::bar], league.mainFg, league.mainBg);
  pc.screen.setCursor(1, 1);
  pc.screen.setCursorShape(platform::CursorShape::hidden);
  if (league.leagueLoaded == "T") enableLeagueMenus(app.menus);
  setOptionMarks(app);
  const int panelWindows = showHelpPanel(app);
  setListColours(app);

  pc.keyboard.discardKeys();
  textwin::putText(pc.screen, 25, 40, forms::mainAttr(league),
                   "Press F1 for help F2 for Calculator");
  textwin::pullDownMenu(app.tk, app.menus, choice, app.menus.menuColours);
  for (int k = 0; k < panelWindows; ++k) app.tk.windows.closeWindow();

  const AfterCommand after = runCommand(app, choice);
  if (after != AfterCommand::withoutResets) {
    league.midSeasonAnswer.clear();
    league.displayPass = 0;
    league.helpTopic = 0;
  }
  return after;
}

}  // namespace

void enableLeagueMenus(textwin::MenuTables& menus) {
  for (const Item& item : leagueItems) setItem(menus, item, 1);
}

void runMainLoop(App& app) {
  int choice = 0;
  bool reloadMenus = true;
  for (;;) {
    try {
      if (reloadMenus) {
        loadMenus(app);
        reloadMenus = false;
      }
      reloadMenus = mainLoopPass(app, choice) == AfterCommand::menuFile;
    } catch (...) {
      recoverFromError(app.screen, errorNumberOfCurrentException());
    }
  }
}

}  // namespace tallix::shell
