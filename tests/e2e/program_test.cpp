// The whole program from start-up, through the headless machine, in a fresh
// start directory holding the shipped menu and help files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "screens/editors/team_editor.h"
#include "screens/league/data_directory.h"
#include "screens/league/save_league.h"
#include "screens/printing/print_invoice_file.h"
#include "screens/printing/print_standings.h"
#include "shell/start_files.h"
#include "textwin/default_resources.h"

namespace tallix::shell {
namespace {

TEST_F(ProgramTest, MissingStartFilesAreWrittenOnce) {
  EXPECT_EQ(messages.str(), "tallix: wrote the default TALLIX.MNU into " + dir.path().string() +
                                "/\ntallix: wrote the default TALLIX.HLP into " +
                                dir.path().string() + "/\n");
  std::ostringstream again;
  provideStartFiles(dir.path().string() + "/", again, files);
  EXPECT_EQ(again.str(), "");
}

TEST_F(ProgramTest, StartsAtTheMenuBarWithTheStatusLine) {
  Session run;
  run.start(pastTitle);
  EXPECT_FALSE(run.ended);
  // The desktop with the menu bar, the help panel and the status line.
  testing::expectGoldenScreen(run.console.lastPresented(), "start_up_menu_bar");
  EXPECT_EQ(run.app->league.homeDir, dir.path().string() + "/");
}

TEST(MenuFile, AskedForUntilItLoads) {
  testing::ScratchDirectory dir;
  dir.write("TALLIX.MNU", textwin::defaultMenuFile());
  Session run;
  // The menu file is there but cannot be read.
  run.files.failEvery(testing::FileCall::open, EACCES);
  int keys = 0;
  bool explained = false;
  run.console.beforeKey = [&] {
    explained = explained || run.shows("TALLIX.MNU cannot be read (access denied).");
    // The user mends the directory while the second request is on the screen.
    if (++keys == 4) run.files.heal();
  };
  run.start(std::string(pastTitle) + "xx");
  EXPECT_EQ(keys, 5);
  EXPECT_TRUE(explained);
  EXPECT_EQ(run.shown(2), menuBar);
  const auto& sounds = run.console.sounds();
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                          [](const platform::Sound& s) { return s.hertz == 3500; }),
            2);  // two requests, each with its error tone
}

TEST(MenuFile, AMissingOneIsWrittenAtOnce) {
  testing::ScratchDirectory empty;
  Session run;
  run.start(std::string(pastTitle));
  EXPECT_EQ(run.shown(2), menuBar);
  const auto shipped = textwin::defaultMenuFile();
  EXPECT_EQ(empty.read("TALLIX.MNU"), std::vector<std::uint8_t>(shipped.begin(), shipped.end()));
  EXPECT_FALSE(run.app->builtInMenus);
}

// A read-only start directory without the program's files: the built-in
// menu and help, and the colours chosen say why they cannot be kept.
TEST(MenuFile, AStartDirectoryThatCannotBeWrittenRunsOnTheBuiltInMenuAndHelp) {
  testing::ScratchDirectory readOnly;
  Session run;
  run.files.makeReadOnly();
  const auto colours = [&] { return run.app->menus.menuColours; };
  std::optional<textwin::MenuColours> before;
  bool help = false;
  run.console.beforeKey = [&] {
    if (!before && run.shows("Load a league")) before = colours();
    help = help || run.shows("The File menu");
  };
  run.start(std::string(pastTitle) + "{F1}{Esc}O{Enter}" +
            "{F3}{Enter}{F3}{Enter}{F3}{Enter}{F3}{Enter}{F3}{Enter}{F3}{Enter}");
  EXPECT_TRUE(run.app->builtInMenus);
  EXPECT_TRUE(help);
  EXPECT_EQ(run.shown(11),
            messageBoxLine("Colours not saved: TALLIX.MNU cannot be written (permission denied)"));
  ASSERT_TRUE(before);
  EXPECT_EQ(colours(), *before);
  EXPECT_TRUE(std::filesystem::is_empty(readOnly.path()));

  Session ending;
  ending.files.makeReadOnly();
  ending.start(std::string(pastTitle) + std::string(endProgramKeys));
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.exitStatus, 0);
}

// The text on a row of the menu-file message's explanation box, without
// the blanks around it.
std::string troubleText(const Session& run, int row) {
  const std::string inside = run.shown(row, 6, 75);
  const auto first = inside.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return inside.substr(first, inside.find_last_not_of(' ') - first + 1);
}

TEST(MenuFile, EscInTheRequestEndsTheProgram) {
  testing::ScratchDirectory empty;
  std::filesystem::create_directory(empty.path() / "TALLIX.MNU");
  Session run;
  run.start(std::string(pastTitle) + "x");
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.shown(11, 21, 58), "║ Please insert disk with TALLIX.MNU ║");
  const std::string path = (empty.path() / "TALLIX.MNU").string();
  const std::string shownPath = path.size() <= 40 ? path : "..." + path.substr(path.size() - 37);
  EXPECT_EQ(troubleText(run, 15), shownPath + " is a directory.");
  EXPECT_EQ(troubleText(run, 16), "Remove it, and the shipped menu file is written again.");
  EXPECT_EQ(troubleText(run, 17), "Esc ends TALLIX; any other key tries again.");

  // An end for a fault: a failure status and the reason.
  Session ending;
  ending.start(std::string(pastTitle) + "{Esc}");
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.app->tk.windows.windowCount(), 0);
  EXPECT_EQ(ending.exitStatus, 1);
  EXPECT_EQ(ending.endReason, "ended without a menu file: " + path + " is a directory.");
}

TEST(MenuFile, AnEmptyOrCutFileIsAskedForAndRemovingItMendsIt) {
  const auto shipped = textwin::defaultMenuFile();
  for (const std::size_t length : {std::size_t{0}, std::size_t{92}, shipped.size() / 2}) {
    testing::ScratchDirectory dir;
    dir.write("TALLIX.MNU", shipped.first(length));
    Session run;
    run.start(std::string(pastTitle));
    EXPECT_EQ(run.shown(11, 21, 58), "║ Please insert disk with TALLIX.MNU ║") << length;
    EXPECT_NE(run.shown(15).find(" lacks menus TALLIX needs."), std::string::npos) << length;

    // Removed while the message is shown: the next key writes the shipped one.
    Session mended;
    mended.console.beforeKey = [&] {
      if (mended.shows("Please insert disk")) std::filesystem::remove(dir.path() / "TALLIX.MNU");
    };
    mended.start(std::string(pastTitle) + "x");
    EXPECT_EQ(mended.shown(2), menuBar) << length;
    EXPECT_EQ(dir.read("TALLIX.MNU"), std::vector<std::uint8_t>(shipped.begin(), shipped.end()));
  }
}

TEST_F(ProgramTest, EscOnTheBarAsksToEndAndYesEnds) {
  Session run;
  run.start(std::string(pastTitle) + "{Esc}");
  EXPECT_EQ(run.shown(16, 27, 51), "│ End program?          │");

  Session ending;
  ending.start(std::string(pastTitle) + std::string(endProgramKeys));
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.app->tk.windows.windowCount(), 0);
}

TEST_F(ProgramTest, UnsavedDataAsksAgainAndNoKeepsTheLeague) {
  Session run;
  auto& league = run.app->league;
  league.dataChanged = "T";
  league.teamCount = 6;
  league.leagueName = "Tuesday Mixed";
  run.start(std::string(pastTitle) + "{Esc}");
  EXPECT_EQ(run.shown(16, 20, 59), "│ Data has not been saved, End anyway? │");

  Session declined;
  declined.app->league.dataChanged = "T";
  declined.app->league.teamCount = 6;
  declined.start(std::string(pastTitle) + "{Esc}n");
  EXPECT_FALSE(declined.ended);
  EXPECT_FALSE(declined.shows("End anyway?"));
  EXPECT_EQ(declined.shown(2), menuBar);
  EXPECT_EQ(declined.app->league.dataChanged, "T");
  EXPECT_EQ(declined.app->league.teamCount, 6);

  Session ending;
  ending.app->league.dataChanged = "T";
  ending.start(std::string(pastTitle) + "{Esc}n{Esc}y");
  EXPECT_TRUE(ending.ended);
}

TEST_F(ProgramTest, TheEndGoesBackToTheStartDirectory) {
  std::filesystem::create_directory(dir.path() / "LEAGUE");
  Session run;
  run.app->hooks.replace(screens::chooseDataDirectory,
                         [](forms::ScreenContext& app) { app.tk.dos.changeDir("LEAGUE"); });
  run.start(std::string(pastTitle) + "FD{Enter}" + "{Esc}{Esc}y");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(std::filesystem::current_path(), dir.path());
}

TEST_F(ProgramTest, LeagueCommandsDoNothingWithoutALeague) {
  Session run;
  int calls = 0;
  auto count = [&calls](forms::ScreenContext&) { ++calls; };
  auto& hooks = run.app->hooks;
  hooks.replace(screens::editTeam, count);
  hooks.replace(screens::printStandings, count);
  hooks.replace(screens::saveLeagueCommand, count);
  run.app->league.helpPanelOn = 0;
  // Edit has only inactive items: Enter chooses its first (301); Print's
  // first item is the standings (401); File's second is the save (102).
  run.start(std::string(pastTitle) + "E{Enter}{Esc}P{Enter}{Esc}F{Down}{Enter}{Esc}");
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(run.app->league.leagueLoaded, "F");
  EXPECT_TRUE(run.console.sounds().empty());
  EXPECT_EQ(run.shown(2), menuBar);
}

struct AfterCommandCase {
  const char* keys;
  const char* midSeasonAnswer;
};

TEST_F(ProgramTest, CommandsEndWithTheResetsButTheDeclinedOnesDoNot) {
  const AfterCommandCase cases[] = {
      {"F{Enter}n", "Y"},                         // Load, "Continue anyway?" No
      {"F{Enter}n{Down}{Down}{Enter}{Esc}", ""},  // then Data directory, left with Esc
      {"E{Enter}", "Y"},                          // Teams without a league
      {"F{Down}{Enter}", "Y"},                    // Save without a league
      {"OM{Enter}{Esc}", "Y"},                    // Esc in the menu colours
      {"OD{Enter}{Esc}", ""},                     // Esc in the dialog colours
  };
  for (const auto& c : cases) {
    Session run;
    auto& league = run.app->league;
    league.helpPanelOn = 0;
    league.dataChanged = "T";
    run.app->state.midSeasonAnswer = "Y";
    run.start(std::string(pastTitle) + c.keys);
    EXPECT_FALSE(run.ended) << c.keys;
    EXPECT_EQ(run.app->state.midSeasonAnswer, c.midSeasonAnswer) << c.keys;
  }
}

TEST_F(ProgramTest, WindowSoundTogglesAndItsMarkFollows) {
  Session once(1);
  once.app->league.helpPanelOn = 0;
  once.start(std::string(pastTitle) + "OW{Enter}");
  EXPECT_EQ(once.app->league.soundMode, 0);
  const int soundRow = 3 + 8;  // item 8 of the Options pull-down
  EXPECT_EQ(once.shown(soundRow, 30, 55), "│  Window sound          │");

  Session twice(1);
  twice.app->league.helpPanelOn = 0;
  twice.start(std::string(pastTitle) + "OW{Enter}{Enter}");
  EXPECT_EQ(twice.app->league.soundMode, 1);
  EXPECT_EQ(twice.shown(soundRow, 30, 55), "│ √Window sound          │");
}

TEST_F(ProgramTest, HelpPanelComesAndGoes) {
  Session withPanel;
  withPanel.start(std::string(pastTitle));
  EXPECT_EQ(withPanel.app->tk.windows.windowCount(), 3);  // desktop, panel, bar

  Session without;
  without.start(std::string(pastTitle) + "OH{Enter}{Esc}");
  EXPECT_EQ(without.app->league.helpPanelOn, 0);
  EXPECT_EQ(without.app->tk.windows.windowCount(), 2);  // desktop and bar
  // Below the bar the panel covers part of the desktop; without it the
  // desktop shows whole.
  bool covered = false;
  for (int row = 4; row <= 24; ++row) {
    if (withPanel.shown(row) != without.shown(row)) covered = true;
    const bool starRow = row == 4 || row == 10 || row == 16 || row == 22;
    EXPECT_EQ(without.shown(row).substr(9, 1), starRow ? "*" : " ") << row;
  }
  EXPECT_TRUE(covered);

  Session again;
  again.start(std::string(pastTitle) + "OH{Enter}{Enter}{Esc}");
  EXPECT_EQ(again.app->league.helpPanelOn, 1);
  EXPECT_EQ(again.app->tk.windows.windowCount(), 3);
}

TEST_F(ProgramTest, RecolouredMenuSurvivesARestart) {
  const std::string allSix = "OM{Enter}{F3}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  Session first;
  first.start(std::string(pastTitle) + allSix + "{Esc}{Esc}y");
  EXPECT_TRUE(first.ended);
  const int bar = first.app->menus.menuColours[0];
  EXPECT_EQ(bar, 0x18);  // bright white on blue with the foreground stepped on once
  EXPECT_EQ(static_cast<unsigned char>(readBytes(dir.path() / "TALLIX.MNU")[70]), 0x18);

  Session second;
  second.start(std::string(pastTitle));
  EXPECT_EQ(second.app->menus.menuColours[0], 0x18);
  EXPECT_EQ(second.shownAttr(2, 79), 0x18);
  EXPECT_EQ(second.shownAttr(25, 40), 0x18);  // the status line in the main colours
}

TEST_F(ProgramTest, ColourSettingsLeaveTheMenuItemsOfTheFileAsTheyWere) {
  // Without a league the menu runs with items inactive and hot letters taken
  // away; Enter at every step keeps every colour, and so the whole file.
  const std::string before = readBytes(dir.path() / "TALLIX.MNU");
  Session run;
  run.start(std::string(pastTitle) + "OM{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  EXPECT_EQ(readBytes(dir.path() / "TALLIX.MNU"), before);
}

TEST_F(ProgramTest, AReadOnlyMenuFileIsNotReplaced) {
  const std::filesystem::path menuFile = dir.path() / "TALLIX.MNU";
  const std::string before = readBytes(menuFile);
  std::filesystem::permissions(menuFile, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + "OM{Enter}{F3}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  EXPECT_EQ(run.shown(11), messageBoxLine("Write protected Disk/ Permission Denided"));
  EXPECT_EQ(readBytes(menuFile), before);
  EXPECT_EQ(run.app->menus.menuColours[0], 0x1F);  // the colours stay as they were
}

TEST_F(ProgramTest, EscAtTheLastColourStepChangesNothing) {
  const std::string before = readBytes(dir.path() / "TALLIX.MNU");
  Session run;
  run.start(std::string(pastTitle) + "OM{Enter}" + "{F3}{Enter}{F3}{Enter}{F3}{Enter}" +
            "{F3}{Enter}{F3}{Enter}{F3}{Esc}");
  EXPECT_FALSE(run.ended);
  Session fresh;
  fresh.start(std::string(pastTitle));
  EXPECT_EQ(run.app->menus.menuColours, fresh.app->menus.menuColours);
  EXPECT_EQ(readBytes(dir.path() / "TALLIX.MNU"), before);
}

struct Failure {
  std::function<void()> raise;
  const char* message;
};

TEST_F(ProgramTest, FailuresInACommandEndInTheRecovery) {
  const Failure failures[] = {
      {[] {
         throw platform::RunTimeError(platform::error::fileNotFound, "INVOICE.TXT", "INVOICE.TXT");
       },
       "INVOICE.TXT Not Found"},
      {[] { throw platform::RunTimeError(platform::error::permissionDenied, "x"); },
       "Write protected Disk/ Permission Denided"},
      {[] { throw platform::RunTimeError(platform::error::diskFull, "x"); }, "Disk full"},
      {[] { throw platform::RunTimeError(platform::error::pathNotFound, "x"); }, "Path Not Found"},
      {[] { throw platform::RunTimeError(6, "x"); }, "An error--6 Trying to recover"},
      {[] { throw std::bad_alloc(); }, "Out Of Memory"},
  };
  for (const auto& failure : failures) {
    for (bool pressed : {false, true}) {
      Session run;
      run.app->league.helpPanelOn = 0;
      run.app->hooks.replace(screens::printInvoiceFile, [&failure](forms::ScreenContext& app) {
        app.state.midSeasonAnswer = "Y";
        app.tk.windows.openWindow(5, 10, 10, 40, 0x70, 2, 1, 1);
        app.tk.windows.openWindow(8, 20, 5, 30, 0x4F, 1, 1, 1);
        failure.raise();
      });
      run.start(std::string(pastTitle) + "PI{Enter}" + (pressed ? "x" : ""));
      if (!pressed) {
        EXPECT_EQ(run.shown(11), messageBoxLine(failure.message));
        // The desktop, the message box and "Press any key".
        EXPECT_EQ(run.app->tk.windows.windowCount(), 3) << failure.message;
        continue;
      }
      // The menu is back on the failed choice, the desktop intact under it.
      EXPECT_EQ(run.app->tk.windows.windowCount(), 3) << failure.message;
      EXPECT_EQ(run.shown(2), menuBar);
      EXPECT_EQ(run.shown(6, 23, 42), "│ Invoice          │");
      EXPECT_EQ(run.shown(16).substr(9, 1), "*");
      EXPECT_EQ(run.app->state.midSeasonAnswer, "Y");  // no end-of-command resets
    }
  }
}

// A file message names the file of its own failure: a screen that reads a
// file without telling anyone first, after the invoice was not found.
TEST_F(ProgramTest, AFileMessageNamesTheFileOfItsOwnFailure) {
  Session run;
  run.app->league.helpPanelOn = 0;
  run.app->hooks.replace(screens::chooseDataDirectory, [](forms::ScreenContext& app) {
    platform::readWholeFile(app.tk.pc.files, app.league.homeDir + "ROSTER.CSV");
  });
  std::vector<std::string> messages;
  run.console.beforeKey = [&] { messages.push_back(run.shown(11)); };
  run.start(std::string(pastTitle) + "PI{Enter}{Enter}x" + "{Esc}FD{Enter}");
  EXPECT_NE(std::ranges::find(messages, messageBoxLine("INVOICE.TXT Not Found")), messages.end());
  EXPECT_EQ(run.shown(11), messageBoxLine("ROSTER.CSV Not Found"));
}

TEST_F(ProgramTest, AMenuFileThatCannotBeWrittenIsReported) {
  Session run;
  run.app->league.helpPanelOn = 0;
  run.app->hooks.replace(screens::chooseDataDirectory,
                         [](forms::ScreenContext& app) { app.league.homeDir = "/no/such/dir/"; });
  run.start(std::string(pastTitle) + "FD{Enter}{Esc}" +
            "OM{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  EXPECT_EQ(run.shown(11), messageBoxLine("Path Not Found"));
}

}  // namespace
}  // namespace tallix::shell
