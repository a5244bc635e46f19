/*
 * Runs menu choices on a headless machine and checks which screens they call, in what order, what
 * runCommand returns and what has changed in the league. The screens are replaced by hooks that
 * add their name to calls and, where a command depends on it, set the last key or a field of the
 * state, so a test steers a command by setting the fixture's fields before the run. Keys for the
 * questions are typed ahead. The tests at the end compare the rows with menu tables and check how
 * the menus change with and without a league.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/headless_platform.h"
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
#include "screens/printing/view_report.h"
#include "screens/weekly/high_score_editor.h"
#include "screens/weekly/sub_swap.h"
#include "screens/weekly/team_correction.h"
#include "screens/weekly/weekly_processing.h"
#include "shell/app.h"
#include "shell/command_table_check.h"
#include "textwin/byte_source.h"
#include "textwin/default_resources.h"
#include "textwin/menu_file.h"

namespace tallix::shell {
namespace {

// An App on a headless machine with the desktop open and every hook recording
// its call.
class CommandTableTest : public ::testing::Test {
 protected:
  CommandTableTest() {
    app.league.soundMode = 0;
    // This desktop window stays open, so a later window count of 1 means that a command has closed
    // all it opened.
    app.tk.windows.openWindow(1, 1, 25, 80, 0x1F, 0, 0, 0);
    // Builds a hook that notes its name and ends with the given key. Name and key are copied into
    // it, since the hook is called long after this function has returned.
    auto record = [this](std::string name, int endKey = 0) {
      return [this, name, endKey](forms::ScreenContext& a) {
        calls.push_back(name);
        a.tk.lastKey = endKey;
      };
    };
    auto& h = app.hooks;
    // Unlike the hooks made by record, this one reads its end key when it is called, so a test can
    // still change loadEndKey afterwards. The set-up hook does the same with setupEndKey.
    h.replace(screens::loadLeague, [this](forms::ScreenContext& a) {
      calls.push_back("loadLeague");
      a.tk.lastKey = loadEndKey;
      return std::string("05MAR02.TLX");
    });
    h.replace(screens::saveLeagueCommand, record("saveLeagueCommand"));
    h.replace(screens::chooseDataDirectory, record("chooseDataDirectory"));
    h.replace(screens::runWeeklyProcessing, record("runWeeklyProcessing"));
    h.replace(screens::editLeagueSetup, [this](forms::ScreenContext& a) {
      calls.push_back("editLeagueSetup");
      a.tk.lastKey = setupEndKey;
    });
    h.replace(screens::enterTeamNames, record("enterTeamNames"));
    h.replace(screens::enterBowlerNames, record("enterBowlerNames"));
    h.replace(screens::enterSubRoster, [this](forms::ScreenContext& a) {
      calls.push_back("enterSubRoster");
      // The roster screen hands its answer on through the state; the new league command goes by it
      // after the call.
      a.state.midSeasonAnswer = midSeason;
      a.tk.lastKey = 0;
    });
    h.replace(screens::editHighScores, record("editHighScores"));
    h.replace(screens::editTeam, record("editTeam"));
    // The pickers return nothing: the choice is left in the state, and 0 means that none was made.
    h.replace(screens::pickTeam, [this](forms::ScreenContext& a) {
      calls.push_back("pickTeam");
      a.state.currentTeam = pickedTeam;
    });
    h.replace(screens::pickBowler, [this](forms::ScreenContext& a) {
      calls.push_back("pickBowler");
      a.state.currentSlot = pickedSlot;
    });
    h.replace(screens::editBowler, record("editBowler"));
    h.replace(screens::editSub, record("editSub"));
    // The result tells whether the swap was carried through; false is the early exit.
    h.replace(screens::swapSubAndBowler, [this](forms::ScreenContext&) {
      calls.push_back("swapSubAndBowler");
      return true;
    });
    h.replace(screens::printStandings, record("printStandings"));
    h.replace(screens::printRecap, record("printRecap"));
    h.replace(screens::printInvoiceFile, record("printInvoiceFile"));
    h.replace(screens::correctTeam, record("correctTeam"));
    // The viewers end with Esc, which must not be taken for a command broken off.
    h.replace(screens::viewStandings, record("viewStandings", 27));
    h.replace(screens::viewRecap, record("viewRecap", 27));
  }

  // These two counts are enough for the commands that need a league to run. leagueLoaded is left
  // as it was.
  void giveLeague() {
    app.league.teamCount = 4;
    app.league.bowlersPerTeam = 3;
  }

  platform::HeadlessPlatform machine;
  // Members are built in the order of their declaration, so machine has to stand before app, which
  // is given its pc.
  App app{machine.pc};
  std::vector<std::string> calls;
  int loadEndKey = 0;
  int setupEndKey = 0;
  std::string midSeason;
  int pickedTeam = 2;
  int pickedSlot = 1;
};

TEST_F(CommandTableTest, LeagueCommandsDoNothingWithoutALeague) {
  // A copy of the screen, to show afterwards that the refused commands drew nothing, not even for
  // a moment that left traces.
  const platform::CellScreen before = machine.pc.screen;
  for (int choice : {102, 204, 301, 302, 303, 304, 306, 401, 402, 405, 406}) {
    EXPECT_EQ(runCommand(app, choice), AfterCommand::withoutResets) << choice;
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(app.tk.windows.windowCount(), 1);
  EXPECT_TRUE(std::ranges::equal(machine.pc.screen.cells(), before.cells()));
  EXPECT_TRUE(machine.console.sounds().empty());
}

TEST_F(CommandTableTest, LeagueCommandsRunWithALeague) {
  giveLeague();
  // Run on its own because it returns another value than the commands in the loop.
  EXPECT_EQ(runCommand(app, 102), AfterCommand::menuFile);
  // The order here is the order of the expected calls. The fourteen commands of this test give
  // sixteen calls, since 302 alone makes three: pick a team, pick a bowler, edit.
  for (int choice : {301, 302, 303, 304, 306, 401, 402, 403, 103, 201, 204, 405, 406}) {
    EXPECT_EQ(runCommand(app, choice), AfterCommand::mainLoop) << choice;
  }
  EXPECT_EQ(app.tk.toolkitHelpTopic, 34);
  const std::vector<std::string> expected{
      "saveLeagueCommand",   "editTeam",    "pickTeam",         "pickBowler",
      "editBowler",          "editSub",     "editHighScores",   "swapSubAndBowler",
      "printStandings",      "printRecap",  "printInvoiceFile", "chooseDataDirectory",
      "runWeeklyProcessing", "correctTeam", "viewStandings",    "viewRecap"};
  EXPECT_EQ(calls, expected);
}

TEST_F(CommandTableTest, BowlerEditorNeedsATeamAndABowler) {
  giveLeague();
  // Without a team the command must stop before it asks for a bowler.
  pickedTeam = 0;
  runCommand(app, 302);
  pickedTeam = 3;
  // A team but no bowler: both questions are asked and the editor stays shut.
  pickedSlot = 0;
  runCommand(app, 302);
  // Both runs together, as calls is not cleared between them: one call from the first and two from
  // the second.
  const std::vector<std::string> expected{"pickTeam", "pickTeam", "pickBowler"};
  EXPECT_EQ(calls, expected);
}

TEST_F(CommandTableTest, AnEarlyExitOfTheSwapSkipsTheResets) {
  giveLeague();
  // Takes the place of the hook set in the constructor.
  app.hooks.replace(screens::swapSubAndBowler, [](forms::ScreenContext&) { return false; });
  EXPECT_EQ(runCommand(app, 306), AfterCommand::withoutResets);
}

TEST_F(CommandTableTest, UnsavedDataAsksBeforeLoadAndWeeklyProcessing) {
  app.league.dataChanged = "T";
  // One key for each of the two commands below. Both the letter n and Esc count as a refusal.
  machine.console.type("n{Esc}");
  EXPECT_EQ(runCommand(app, 101), AfterCommand::withoutResets);
  EXPECT_EQ(runCommand(app, 201), AfterCommand::withoutResets);
  EXPECT_TRUE(calls.empty());
  // The columns are inclusive: 12 to 52 are 41 places, exactly the length of the question.
  EXPECT_EQ(platform::rowText(machine.console.lastPresented(), 16, 12, 52),
            "Data has not been saved, Continue anyway?");
  machine.console.type("y");
  EXPECT_EQ(runCommand(app, 201), AfterCommand::mainLoop);
  EXPECT_EQ(calls, std::vector<std::string>{"runWeeklyProcessing"});
  EXPECT_EQ(app.tk.windows.windowCount(), 1);
}

TEST_F(CommandTableTest, LoadKeepsTheBaseNameOfTheChosenFile) {
  EXPECT_EQ(runCommand(app, 101), AfterCommand::menuFile);
  // The base name is the last five characters before the extension, or all of them if there are
  // fewer. 05MAR02 gives MAR02 and 12ABCDEF gives BCDEF, while 5ABC stays whole, so it is not a
  // matter of dropping two digits.
  EXPECT_EQ(app.league.leagueFileName, "MAR02");
  EXPECT_EQ(app.league.leagueLoaded, "T");
  for (const auto& [name, base] : {std::pair{"05MAR02.TLX", "MAR02"}, std::pair{"5ABC.TLX", "5ABC"},
                                   std::pair{"12ABCDEF", "BCDEF"}, std::pair{"", ""}}) {
    EXPECT_EQ(leagueBaseName(name), base) << name;
  }
}

TEST_F(CommandTableTest, LoadWithoutFilesSaysSo) {
  // The end key that brings up the message, in contrast to the Esc further down.
  loadEndKey = -18;
  // Typed ahead for the message, which is on the screen while runCommand is still running.
  machine.console.type("x");
  EXPECT_EQ(runCommand(app, 101), AfterCommand::menuFile);
  EXPECT_NE(platform::rowText(machine.console.lastPresented(), 11)
                .find("No data files found, Change directory or select Input startup"),
            std::string::npos);
  // The hook returned a file name all the same, so it is the end key and not the name that decides
  // whether a league counts as loaded.
  EXPECT_EQ(app.league.leagueLoaded, "F");
  loadEndKey = 27;  // Esc in the file list: no message
  EXPECT_EQ(runCommand(app, 101), AfterCommand::menuFile);
  EXPECT_EQ(app.league.leagueLoaded, "F");
}

TEST_F(CommandTableTest, NewLeagueStopsAtTheFirstEsc) {
  // Esc in the first form: none of the later steps may be called and no league is loaded.
  setupEndKey = 27;
  runCommand(app, 202);
  EXPECT_EQ(calls, std::vector<std::string>{"editLeagueSetup"});
  EXPECT_EQ(app.league.leagueLoaded, "F");

  calls.clear();
  setupEndKey = 0;
  // With this answer the steps go on to the high scores after the sub roster.
  midSeason = "Y";
  runCommand(app, 202);
  const std::vector<std::string> expected{"editLeagueSetup", "enterTeamNames", "enterBowlerNames",
                                          "enterSubRoster", "editHighScores"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(app.league.leagueLoaded, "T");
}

// Last season in memory: a team's points and pins, a bowler's games, a sub's
// average and a high score.
void lastSeason(league::League& l) {
  l.teamCount = 4;
  l.bowlersPerTeam = 3;
  l.subCount = 1;
  l.leagueName = "Last Season";
  l.teamNames[2] = "Pin Pals";
  l.bowlerNames[2][3] = "Ann Kovacs";
  l.subNames[1] = "Ed Norton";
  l.figures[2][0][league::teamItem::gamesWon] = 41.5f;
  l.figures[2][0][league::teamItem::totalPins] = 60210;
  l.figures[2][3][league::item::gamesBowled] = 87;
  l.figures[2][3][league::item::totalPins] = 13572;
  l.subFigures[1][league::item::average] = 151;
  l.highNames[13] = "Ann Kovacs";
  l.highScores[13] = 279;
  // Marked as saved, so that a test can see whether a form that was given up leaves the flag
  // changed.
  l.dataChanged = "F";
}

TEST_F(CommandTableTest, ANewLeagueStartsWithoutLastSeasonsFigures) {
  auto& league = app.league;
  lastSeason(league);
  league::League seen;
  // The league is copied in the second step: the set-up form is done by then and nothing has been
  // typed into the rosters, so this is what the user would be offered.
  app.hooks.replace(screens::enterTeamNames, [&seen](forms::ScreenContext& a) {
    seen = a.league;
    a.tk.lastKey = 0;
  });
  runCommand(app, 202);
  // The counts of teams and bowlers were the same before and after, so the figures must be cleared
  // even when the league keeps its size.
  EXPECT_EQ(seen.figures[2][0][league::teamItem::gamesWon], 0);
  EXPECT_EQ(seen.figures[2][0][league::teamItem::totalPins], 0);
  EXPECT_EQ(seen.figures[2][3][league::item::gamesBowled], 0);
  EXPECT_EQ(seen.figures[2][3][league::item::totalPins], 0);
  EXPECT_EQ(seen.subFigures[1][league::item::average], 0);
  EXPECT_EQ(seen.highNames[13], "");
  EXPECT_EQ(seen.highScores[13], 0);
  // The names are offered again.
  EXPECT_EQ(seen.leagueName, "Last Season");
  EXPECT_EQ(seen.teamNames[2], "Pin Pals");
  EXPECT_EQ(seen.bowlerNames[2][3], "Ann Kovacs");
  EXPECT_EQ(seen.subNames[1], "Ed Norton");
  EXPECT_EQ(league.leagueLoaded, "T");
}

TEST_F(CommandTableTest, ANewLeagueLeftInItsSetUpFormLosesNothing) {
  auto& league = app.league;
  lastSeason(league);
  const league::League before = league;
  auto& h = app.hooks;
  // The form writes straight into the league before it is left, so the command has to put the old
  // contents back itself.
  h.replace(screens::editLeagueSetup, [](forms::ScreenContext& a) {
    a.league.teamCount = 6;  // typed before the Esc
    a.league.leagueName = "By Mistake";
    a.league.dataChanged = "T";
    a.tk.lastKey = 27;
  });
  runCommand(app, 202);
  // Compared as SavedLeague, so just the fields of that type take part; the flag for unsaved
  // changes is checked by itself.
  EXPECT_TRUE(static_cast<const league::SavedLeague&>(league) == before);
  EXPECT_EQ(league.dataChanged, "F");

  // With no league in memory there is nothing to lose: what was typed stays.
  league = league::League();
  // A default League has no teams, which is how the command tells that there is nothing to
  // restore.
  runCommand(app, 202);
  EXPECT_EQ(league.leagueName, "By Mistake");
  EXPECT_EQ(league.dataChanged, "T");

  // Esc in a roster step keeps what the new league has so far.
  league = league::League();
  lastSeason(league);
  h.replace(screens::editLeagueSetup, [](forms::ScreenContext& a) {
    a.league.leagueName = "New Season";
    a.tk.lastKey = 0;
  });
  h.replace(screens::enterTeamNames, [](forms::ScreenContext& a) { a.tk.lastKey = 27; });
  // Once the set-up form is accepted there is no way back: the new name stays and last season's
  // pins are gone, yet leagueLoaded is F because the steps were not finished.
  runCommand(app, 202);
  EXPECT_EQ(league.leagueName, "New Season");
  EXPECT_EQ(league.figures[2][3][league::item::totalPins], 0);
  EXPECT_EQ(league.leagueLoaded, "F");
}

TEST_F(CommandTableTest, LeagueSettingsLoadTheLeagueUnlessLeftWithEsc) {
  // The settings run without a league in memory, and finishing them is what makes one count as
  // loaded.
  setupEndKey = 27;
  runCommand(app, 305);
  EXPECT_EQ(app.league.leagueLoaded, "F");
  setupEndKey = 0;
  runCommand(app, 305);
  EXPECT_EQ(app.league.leagueLoaded, "T");
}

TEST_F(CommandTableTest, OptionToggles) {
  auto& league = app.league;
  league.soundMode = 1;
  runCommand(app, 508);
  EXPECT_EQ(league.soundMode, 0);
  runCommand(app, 508);
  EXPECT_EQ(league.soundMode, 1);
  // Any mode other than 0 counts as on, so 2 and 3 are switched to 0 and not to 1.
  for (int mode : {2, 3}) {
    league.soundMode = mode;
    runCommand(app, 508);
    EXPECT_EQ(league.soundMode, 0) << mode;
  }
  // Here only 1 counts as on: the stray value 5 becomes 1 first and then 0, the reverse of the
  // sound mode.
  league.snowCheck = 5;
  runCommand(app, 503);
  EXPECT_EQ(league.snowCheck, 1);
  runCommand(app, 503);
  EXPECT_EQ(league.snowCheck, 0);
  // Anything but N is turned into N, and N into Y.
  league.recapFormFeed = "?";
  runCommand(app, 504);
  EXPECT_EQ(league.recapFormFeed, "N");
  runCommand(app, 504);
  EXPECT_EQ(league.recapFormFeed, "Y");
  // These three set a value instead of switching between two, so each gives the same result
  // whatever was there before.
  for (const auto& [choice, nameCase] :
       {std::pair{506, "U"}, std::pair{507, "N"}, std::pair{505, "P"}}) {
    runCommand(app, choice);
    EXPECT_EQ(league.nameCase, nameCase);
  }
  // Like the sound mode: 7 counts as on and goes to 0, then to 1.
  league.helpPanelOn = 7;
  runCommand(app, 509);
  EXPECT_EQ(league.helpPanelOn, 0);
  runCommand(app, 509);
  EXPECT_EQ(league.helpPanelOn, 1);
  EXPECT_EQ(league.dataChanged, "F");  // options are not league data
}

TEST_F(CommandTableTest, UnusedChoicesAndTheErrorTone) {
  // Choices that run nothing still return as a finished command. 404 belongs to a separator line
  // of the menu.
  for (int choice : {104, 200, 300, 400, 404, 500, 510, 999}) {
    EXPECT_EQ(runCommand(app, choice), AfterCommand::mainLoop);
  }
  EXPECT_TRUE(machine.console.sounds().empty());
  // Choice 100 is the one that sounds the tone; the silence after the loop shows that the others
  // do not.
  runCommand(app, 100);
  EXPECT_FALSE(machine.console.sounds().empty());
  EXPECT_TRUE(calls.empty());
}

TEST_F(CommandTableTest, DeclinedExitReturns) {
  // One key for each of the next two calls; a refused exit simply returns.
  machine.console.type("n{Esc}");
  confirmExit(app);
  EXPECT_EQ(platform::rowText(machine.console.lastPresented(), 16, 29, 40), "End program?");
  confirmExit(app);
  app.league.dataChanged = "T";
  machine.console.type("{Enter}");  // No is highlighted first
  confirmExit(app);
  EXPECT_EQ(platform::rowText(machine.console.lastPresented(), 16, 22, 57),
            "Data has not been saved, End anyway?");
  // The question's window is closed again after each refusal, leaving the desktop alone.
  EXPECT_EQ(app.tk.windows.windowCount(), 1);
  machine.console.type("y");
  // An agreed exit does not return: it leaves through an exception, after the windows have been
  // closed and the cursor set to the start of the last row.
  EXPECT_THROW(confirmExit(app), platform::ProgramEnd);
  EXPECT_EQ(app.tk.windows.windowCount(), 0);
  EXPECT_EQ(machine.pc.screen.cursorRow(), 25);
  EXPECT_EQ(machine.pc.screen.cursorCol(), 1);
}

// Reads the menus from given bytes, so that an old file and the shipped one go through the same
// reader.
textwin::MenuTables menusOf(std::span<const std::uint8_t> bytes) {
  textwin::MenuTables menus;
  textwin::ListColours listColours{};
  textwin::HelpSettings helpSettings;
  textwin::MemorySource file(bytes);
  textwin::readMenuFile(file, menus, listColours, helpSettings);
  return menus;
}

// A file of the first version gains exactly the rows marked as added: it
// holds the line of every other row as the row says it.
TEST(MenuCommandsTest, TheRowsAddedAreThoseTheFirstVersionLacks) {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/menu_first_version.MNU",
                   std::ios::binary);
  // Stream buffer iterators take every byte; formatted reading would skip blanks and line ends.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  // A file that cannot be opened gives no bytes, and the comparison below would then say nothing
  // of use.
  ASSERT_FALSE(bytes.empty());
  const textwin::MenuTables first = menusOf(bytes);
  for (const MenuCommand& row : menuCommands()) {
    // Such a row has no line in the menu that a file could hold.
    if (row.line == MenuLine::none) continue;
    EXPECT_EQ(holdsLineOf(first, row), !row.added) << row.choice;
  }
}

// Until a league is loaded the commands that need one lose their hot
// letters or go inactive; with a league the inactive ones come back.
TEST(MenuCommandsTest, WithoutALeagueItemsLoseTheirHotLettersOrGoInactive) {
  // Kept unchanged, as the measure for both kind and hot letter after the copy has been altered.
  const textwin::MenuTables shipped = menusOf(textwin::defaultMenuFile());
  textwin::MenuTables menus = shipped;
  disableLeagueMenus(menus);
  // The items that stay selectable but lose their letter.
  const std::vector<int> noHotLetter{102, 201, 204, 401, 402, 405, 406, 409};
  for (int menu = 1; menu <= shipped.barMenuCount; ++menu) {
    for (int item = 1; item <= shipped.menuShape[menu].lastItem; ++item) {
      // Menus and items both count from 1: menu 2 item 4 is choice 204.
      const int choice = menu * 100 + item;
      const auto& was = shipped.menuItemInfo[menu][item];
      const auto& is = menus.menuItemInfo[menu][item];
      // Menu 3 goes inactive as a whole; in the other menus no item changes its kind.
      EXPECT_EQ(is.itemKind, menu == 3 ? textwin::itemKinds::inactive : was.itemKind) << choice;
      // A blank stands for no hot letter.
      EXPECT_EQ(is.hotLetter, std::ranges::count(noHotLetter, choice) ? ' ' : was.hotLetter)
          << choice;
      EXPECT_EQ(menus.menuText[menu][item], shipped.menuText[menu][item]) << choice;
    }
  }
  // Applied to the menus just disabled, so the items of menu 3 must come back from inactive.
  enableLeagueMenus(menus);
  for (int item = 1; item <= 6; ++item) {
    EXPECT_EQ(menus.menuItemInfo[3][item].itemKind, textwin::itemKinds::normal) << item;
  }
}

}  // namespace
}  // namespace tallix::shell
