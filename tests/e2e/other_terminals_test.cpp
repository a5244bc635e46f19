// The key scripts of the golden screens on terminals of 80x24 and 132x43:
// at every key wait the cursor and the top window are in sight, and the
// terminal shows the screen's rows as they are (centred on the larger one,
// the margin blank in the desktop's background); the screen itself is the
// golden one, the same on every terminal.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "e2e/session.h"
#include "forms/prompts_fixture.h"
#include "platform/terminal_style.h"
#include "screens/league/bowler_names.h"
#include "screens/league/league_setup.h"
#include "screens/league/save_league.h"
#include "screens/league/team_names.h"
#include "screens/printing/prepare_printer.h"
#include "screens/weekly/score_entry.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"
#include "support/screen_snapshot.h"

namespace tallix {
namespace {

using platform::CellScreen;
using platform::HeadlessConsole;
using platform::TerminalSize;

// Runs each golden screen's key script on a 24-row and a 43-row terminal, checking the display at
// every key wait and the finished screen at the end. A row of the script table sets up a fresh
// machine, queues keys, runs one screen and picks which presented screen to compare. The console's
// key hook calls the sight check, so a wait is judged before its key is taken. Two further tests
// cover the start-up screen and catch golden files that have no script.
constexpr TerminalSize terminals[] = {{24, 80}, {43, 132}};

// The sizes are built rows first but named columns first: {24, 80} gives "80x24".
std::string sizeName(TerminalSize size) {
  return std::to_string(size.cols) + "x" + std::to_string(size.rows);
}

// At a key wait, on the console's terminal.
void expectInSight(const HeadlessConsole& console, const textwin::WindowStack& windows,
                   const std::string& step) {
  SCOPED_TRACE(step);
  const CellScreen& screen = console.lastPresented();
  const platform::ScreenView& view = console.view();
  const bool cursorShown = screen.cursorShape() != platform::CursorShape::hidden;
  if (cursorShown) {
    // A terminal row of 0 means that the view leaves this screen row out.
    EXPECT_NE(view.terminalRow(screen.cursorRow()), 0) << "the cursor";
  }
  if (windows.windowCount() > 0) {
    const platform::RowSpan top = windows.rowsInSight(windows.windowCount());
    // The window's span is clamped to the screen, so rows beyond its edges are not demanded of the
    // view.
    const int first = std::max(top.first, 1);
    const int last = std::min(top.last, platform::screenRows);
    // The span counts both ends: rows 1 to 25 make 25, too many for a 24-row terminal, so not
    // every row can be demanded. With the cursor shown, such a window only has to keep the
    // cursor's row in sight.
    if (last - first + 1 <= view.shownRows) {
      for (int row = first; row <= last; ++row) {
        EXPECT_NE(view.terminalRow(row), 0) << "row " << row << " of the top window";
      }
    } else if (!cursorShown) {
      EXPECT_EQ(view.firstRow, first) << "a window taller than the terminal, from its top";
    }
  }
  const platform::TerminalPicture& picture = console.picture();
  // The mask keeps the background bits alone: 0x1F becomes 0x10, a blank with foreground 0.
  const platform::Cell margin = platform::makeCell(' ', console.sight().margin & 0x70);
  for (int row = 1; row <= picture.size().rows; ++row) {
    const int shown = view.programRow(row);
    for (int col = 1; col <= picture.size().cols; ++col) {
      // With view.left at 27, terminal column 27 is screen column 1 and column 106 is column 80,
      // while column 26 gives 0 and belongs to the margin.
      const int screenCol = col - view.left + 1;
      const bool onScreen = shown != 0 && screenCol >= 1 && screenCol <= platform::screenCols;
      // The screen is read only when both coordinates lie on it; a margin row has shown = 0, which
      // is no valid row to ask for.
      const platform::Cell want =
          onScreen ? platform::shownCell(screen.at(shown, screenCol)) : margin;
      if (picture.at(row, col) != want) {
        ADD_FAILURE() << "terminal row " << row << " column " << col << " shows "
                      << platform::rowText(picture, row, 1, picture.size().cols);
        // One wrong cell ends the check, as a picture shifted by a row would otherwise report
        // thousands of failures.
        return;
      }
    }
  }
}

// What each golden screen's test sets up, types and runs, on a machine over
// a terminal of another size.
struct ScreenMachine : forms::PromptsMachine {
  // The hook holds this machine's address, so the machine must stay where it was built while keys
  // are read.
  explicit ScreenMachine(TerminalSize size) : PromptsMachine(size) {
    console.beforeKey = [this] {
      expectInSight(console, tk.windows, "key wait " + std::to_string(console.shown.size()));
    };
  }
  testing::ScratchDirectory dir;
};

using GoldenScreen = std::function<const CellScreen&(const ScreenMachine&)>;

// The fields are used in order: setUp, keys, run, then screen. The reference that screen returns
// points into the machine's console, so it must be used before the machine goes.
struct GoldenScript {
  const char* golden;
  std::function<void(ScreenMachine&)> setUp;
  std::string keys;
  std::function<void(forms::ScreenContext&)> run;
  GoldenScreen screen;  // which of the screens shown is the golden one
};

const CellScreen& lastShown(const ScreenMachine& m) {
  return m.console.lastPresented();
}
GoldenScreen keyWait(std::size_t n) {
  // The return type is spelled out because the lambda would otherwise return a copy, leaving the
  // reference dangling. Waits count from 0, and at() throws if the script had fewer.
  return [n](const ScreenMachine& m) -> const CellScreen& { return m.console.shown.at(n); };
}
// The first key wait that shows the text.
GoldenScreen firstShowing(std::string text) {
  return [text](const ScreenMachine& m) -> const CellScreen& {
    for (const CellScreen& screen : m.console.shown) {
      // The earliest match wins; the score sheet script answers Y twice, and its golden screen is
      // the first to show the question.
      if (platform::screenDump(screen).find(text) != std::string::npos) return screen;
    }
    throw std::runtime_error("no key wait showed " + text);
  };
}

std::string games(int g1, int g2, int g3) {
  return std::to_string(g1) + "{Enter}" + std::to_string(g2) + "{Enter}" + std::to_string(g3) +
         "{Enter}";
}

// The form colours of the league screens' tests, and their dialogs.
void formColours(ScreenMachine& m) {
  m.state.mainFg = 14;
  m.state.mainBg = 1;
}
void printerColours(ScreenMachine& m) {
  m.state.dialogFg = 15;
  m.state.dialogBg = 4;
  m.league.homeDir = m.dir.dir();
}

std::string thirtySixTeamsKeys() {
  std::string keys = "{Enter}{Enter}{Enter}";
  // The loop adds 18 {Down} keys, for t = 1 to 18.
  for (int t = 1; t < 19; ++t) keys += "{Down}";
  return keys + "{Up}Eighteen{Up}{Up}{Esc}";
}

const GoldenScript goldenScripts[] = {
    {"score_sheet_handicap",
     [](ScreenMachine& m) {
       // Assigning through the base reference replaces just that part of the machine's league.
       // Single fields are set afterwards, so that the assignment cannot overwrite them.
       static_cast<league::League&>(m.league) = testing::scoreSheetLeague(3);
       m.league.soundMode = 0;
     },
     "{Enter}" + games(180, 170, 160) + games(-175, -175, -175) + "30{Enter}" + games(120, 0, 130) +
         "Y{Enter}" + "{Enter}" + games(150, 150, 150) + games(0, 0, 0) + "25{Enter}" +
         games(100, 100, 100) + "Y{Enter}",
     [](forms::ScreenContext& ctx) { screens::enterWeekScores(ctx); },
     firstShowing("Is this correct")},
    {"printer_prompt", printerColours, "{Esc}",
     [](forms::ScreenContext& ctx) { screens::preparePrinter(ctx); }, keyWait(0)},
    {"printer_not_ready",
     [](ScreenMachine& m) {
       printerColours(m);
       // The status is set before the screen runs, so the first attempt already meets it; the
       // golden screen is the second key wait.
       m.printer.setStatus(208);
     },
     "{Enter}a{Enter}", [](forms::ScreenContext& ctx) { screens::preparePrinter(ctx); },
     keyWait(1)},
    {"save_dialogue",
     [](ScreenMachine& m) {
       formColours(m);
       static_cast<league::SavedLeague&>(m.league) = testing::distinctLeague(2, 3, 1, 1, 1);
       m.league.weekNumber = 5;
       m.league.leagueFileName = "MAR02";
       m.league.dataChanged = "T";
       m.league.soundMode = 0;
     },
     "{Esc}", [](forms::ScreenContext& ctx) { screens::saveLeagueCommand(ctx); }, lastShown},
    {"league_setup_form",
     [](ScreenMachine& m) {
       formColours(m);
       static_cast<league::SavedLeague&>(m.league) = testing::setupFormLeague();
     },
     "{Esc}", [](forms::ScreenContext& ctx) { screens::editLeagueSetup(ctx); }, lastShown},
    {"team_names_36",
     [](ScreenMachine& m) {
       formColours(m);
       testing::setRosterLeague(m.league);
       m.league.teamCount = 36;
       for (int t = 1; t <= 36; ++t) m.league.teamNames[t] = "Team " + std::to_string(t);
     },
     thirtySixTeamsKeys(), [](forms::ScreenContext& ctx) { screens::enterTeamNames(ctx); },
     lastShown},
    {"bowler_names",
     [](ScreenMachine& m) {
       formColours(m);
       testing::setRosterLeague(m.league);
       m.league.averageGames = 0;
       m.league.mixedLeague = "N";
       m.league.bowlerNames[2][3] = "Carl";
     },
     "{PgUp}{PgDn}{Up}{Esc}", [](forms::ScreenContext& ctx) { screens::enterBowlerNames(ctx); },
     lastShown},
};

TEST(OtherTerminals, TheGoldenScreensScriptsKeepWhatTheUserWorksOnInSight) {
  for (const GoldenScript& script : goldenScripts) {
    for (const TerminalSize size : terminals) {
      SCOPED_TRACE(std::string(script.golden) + " on " + sizeName(size));
      // A new machine for every script and size keeps one run's league, colours and windows out of
      // the next.
      ScreenMachine m(size);
      script.setUp(m);
      m.type(script.keys);
      script.run(m.screen);
      // Leftover keys mean the screen ended earlier than the script expects.
      EXPECT_EQ(m.console.keysLeft(), 0u);
      testing::expectGoldenScreen(script.screen(m), script.golden);
    }
  }
}

// The whole program from its start to the menu bar, the golden screen of the
// scenario tests.
// A golden screen added later gets its script in the table.
TEST(OtherTerminals, EveryGoldenScreenHasItsScriptHere) {
  // The start-up screen has no row in the table; the test below runs it through the whole program.
  std::set<std::string> scripted{"start_up_menu_bar"};
  for (const GoldenScript& script : goldenScripts) scripted.insert(script.golden);
  const auto dir = std::filesystem::path(TALLIX_SOURCE_DIR) / "tests/golden";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    // The stem is the golden name: save_dialogue.txt is looked up as save_dialogue. A script
    // without a golden file is not noticed here.
    EXPECT_TRUE(scripted.contains(entry.path().stem().string())) << entry.path();
  }
}

using shell::ProgramTest;

TEST_F(ProgramTest, TheStartUpScriptKeepsWhatTheUserWorksOnInSight) {
  for (const TerminalSize size : terminals) {
    SCOPED_TRACE(sizeName(size));
    shell::Session run;
    // The size is set before the start, so the title is already checked on this terminal.
    run.console.resize(size);
    int waits = 0;
    run.console.beforeKey = [&] {
      expectInSight(run.console, run.app->tk.windows, "key wait " + std::to_string(waits++));
    };
    run.start(shell::pastTitle);
    // Two keys pass the title, and the third wait is the menu bar's, where the script runs out.
    // The count also proves that the hook ran.
    EXPECT_EQ(waits, 3);
    testing::expectGoldenScreen(run.console.lastPresented(), "start_up_menu_bar");
  }
}

}  // namespace
}  // namespace tallix
