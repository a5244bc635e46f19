// Scores and rosters from a file through the whole program: a night taken
// from a lane system's file and a new league's roster from a spreadsheet,
// each checked on the usual screens and saved, the saved file equal byte for
// byte to the same night or league typed by hand.
//
// The night is the handicap night of the league night tests (lanes 3-1 and
// 4-2), with Vic Ames a new sub whose average is calculated (handicap 40
// typed for his line, which has no average). The file has "Ivy Coles" for
// Ivy Cole (a close match), Vic as a new sub, Jo Park's absentee scores and
// a wrong game 2 of Ed Moss (106 for 160), mended on the Pin Pals' sheet.

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "e2e/night_file.h"
#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "support/golden_text.h"

namespace tallix::shell {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

const std::string lanes = "{Enter}3{Enter}1{Enter}4{Enter}2{Enter}" + yes;
// A filled sheet, shown, then its totals (Esc) and the confirmation.
const std::string confirmed = "{Esc}" + yes;
// The teams that matched exactly not confirmed together: every sheet opens.
const std::string openEverySheet = "N{Enter}";

class ImportTest : public ProgramTest {
 protected:
  // Runs the keys from the start and gives the bytes of the week it saved;
  // beforeKey runs before every key is taken.
  std::string savedNight(const std::string& keys, std::function<void(Session&)> beforeKey = {}) {
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
    Session run;
    run.app->league.helpPanelOn = 0;
    if (beforeKey) run.console.beforeKey = [&run, beforeKey] { beforeKey(run); };
    run.start(std::string(pastTitle) + loadAndStartTheNight + keys + noView + saveAs("tue01"));
    EXPECT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    const std::string bytes = readBytes(dir.path() / "05Tue01.TLX");
    std::filesystem::remove(dir.path() / "05Tue01.TLX");
    return bytes;
  }
};

TEST_F(ImportTest, ANightFromAFileIsSavedAsTheSameNightTyped) {
  const std::string typed = savedNight(
      lanes +
      // Strikers: Sue from the roster.
      "1{Enter}{Right}{Enter}" + games(0, 0, 0) + games(170, 180, 160) + games(150, 140, 160) +
      games(150, 160, 140) + yes +
      // Alley Cats.
      noSubs + games(160, 150, 170) + games(180, 190, 170) + games(146, 160, 170) + yes +
      // Gutter Kings: Vic a new sub, his average calculated; his handicap typed.
      "1{Enter}{Enter}vic ames{Enter}1{Enter}" + games(-145, -145, -145) + games(190, 200, 180) +
      games(120, 130, 110) + "40{Enter}" + games(150, 150, 150) + yes +
      // Pin Pals.
      noSubs + games(140, 150, 130) + games(170, 160, 180) + games(180, 190, 170) + yes);
  ASSERT_FALSE(typed.empty());
  // Kept as a fixture for the terminal test, which types the imported night.
  const std::string fixture = fixtures + "night_imported_after.TLX";
  if (testing::regenerating()) std::ofstream(fixture, std::ios::binary) << typed;
  EXPECT_EQ(typed, readBytes(fixture)) << testing::firstDifference(readBytes(fixture), typed);

  dir.write("NIGHT.CSV", nightFile);
  dir.write("SCHEDULE.CSV", "Week,Lane,Team,Team name\r\n");
  // The lane system writes the file again while the night is entered: the
  // night keeps what was read.
  const auto fileChangedOnTheFirstSheet = [this](Session& run) {
    if (run.shows("[ Strikers ]")) dir.write("NIGHT.CSV", "Team,Bowler,G1,G2,G3\r\n");
  };
  const std::string imported = savedNight(
      // The file, its report, and its scores taken, every sheet to be opened
      // (the Alley Cats and the Pin Pals matched exactly: N); the lanes from
      // its Lane column, from the starting lane it gives (1), confirmed.
      "Y{Enter}{Enter}{Esc}" + yes + openEverySheet + "{Enter}" + yes +
          // Every sheet shown filled; the Pin Pals' Ed Moss mended in game 2.
          confirmed + confirmed + confirmed + "{Enter}{Enter}{Enter}{Enter}160{Enter}" + confirmed,
      fileChangedOnTheFirstSheet);
  EXPECT_EQ(imported, typed);
  EXPECT_EQ(readBytes(dir.path() / "NIGHT.CSV"), "Team,Bowler,G1,G2,G3\r\n");
}

// An imported night whose file had a wrong game, every sheet taken as it
// was filled, then the team corrected from the League menu, in the same run
// and after the program was ended from outside and started again: the same
// week as the night typed right. The Gutter Kings are corrected, so that the
// night worked again makes their new sub from the file once more.
TEST_F(ImportTest, AnImportedNightCorrectedSavesTheNightTypedRight) {
  std::string wrongFile = nightFile;
  const std::string kit = "Kit Bell,190,";
  wrongFile.replace(wrongFile.find(kit), kit.size(), "Kit Bell,290,");
  const std::string night = std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}{Esc}" +
                            yes + openEverySheet + "{Enter}" + yes + confirmed + confirmed +
                            confirmed + "{Enter}{Enter}{Enter}{Enter}160{Enter}" + confirmed;
  // League, Correct a team: the Gutter Kings (the fourth by number), Jo's
  // line kept, Kit's first game typed right.
  const std::string correction =
      "C{Enter}{Down}{Down}{Down}{Enter}{Enter}{Enter}{Enter}190{Enter}" + confirmed + "x";
  const std::string right = readBytes(fixtures + "night_imported_after.TLX");
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
    dir.write("NIGHT.CSV", wrongFile);
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
    std::string keys = night + noView + correction;
    if (restarted) {
      Session first;
      first.app->league.helpPanelOn = 0;
      first.console.beforeKey = [&first] {
        if (first.shows("View the standings"))
          throw platform::EndRequested("ended by Terminated", SIGTERM);
      };
      EXPECT_THROW(first.start(night), platform::EndRequested);
      // The recovery copy taken with Enter, then League.
      keys = std::string(pastTitle) + "{Enter}L" + correction;
    }
    Session run;
    run.app->league.helpPanelOn = 0;
    run.start(keys + saveAs("tue01"));
    ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    const std::string corrected = readBytes(dir.path() / "05Tue01.TLX");
    EXPECT_EQ(corrected, right) << testing::firstDifference(right, corrected);
    std::filesystem::remove(dir.path() / "05Tue01.TLX");
  }
}

TEST_F(ImportTest, WithoutLanesInTheFileTheScheduleGivesThem) {
  dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  dir.write("NIGHT.CSV", "Team,Bowler,G1,G2,G3\r\n1,Ann Lee,160,150,170\r\n");
  dir.write("SCHEDULE.CSV",
            "Week,Lane,Team,Team name\r\n5,1,3,Strikers\r\n5,2,1,Alley Cats\r\n"
            "5,3,4,Gutter Kings\r\n5,4,2,Pin Pals\r\n");
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}{Esc}" + yes +
            "{Enter}");
  EXPECT_TRUE(run.shows("Is this correct (Y/N)?"));
  EXPECT_EQ(run.app->league.laneOrder, (std::array<int, 37>{0, 3, 1, 4, 2}));
}

TEST_F(ImportTest, TheReportSaysHowTheFileMatched) {
  dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  dir.write("NIGHT.CSV", nightFile);
  // The schedule has the Alley Cats on lane 1, where the file has the Strikers.
  dir.write("SCHEDULE.CSV",
            "Week,Lane,Team,Team name\r\n5,1,1,Alley Cats\r\n5,2,3,Strikers\r\n"
            "5,3,4,Gutter Kings\r\n5,4,2,Pin Pals\r\n");
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}");
  EXPECT_TRUE(run.shows("How NIGHT.CSV matches the league"));
  EXPECT_EQ(run.shown(2, 1, 56), "║Line Team                 Name in the file     Taken as");
  EXPECT_EQ(run.shown(5, 1, 70),
            "║   4 Strikers             Ivy Coles            Ivy Cole (close match)");
  EXPECT_EQ(run.shown(13, 1, 55), "║  12 Gutter Kings         VIC AMES             new sub");
  EXPECT_TRUE(run.shows("14 rows: 12 matched, 2 to look at (close matches, new subs, games or"));
  EXPECT_TRUE(run.shows("Lanes 1 to 4 from the file."));
  EXPECT_TRUE(run.shows("SCHEDULE.CSV has other lanes for week 5 (lane 1: Strikers in the file,"))
      << platform::screenDump(run.console.lastPresented());
}

TEST_F(ImportTest, AFileFarLargerThanANightIsRefusedWithItsName) {
  dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  dir.write("HUGE.CSV");
  std::filesystem::resize_file(dir.path() / "HUGE.CSV", std::uintmax_t{50} << 20);
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}");
  EXPECT_EQ(run.shown(11), messageBoxLine("HUGE.CSV is too large"));
}

// The new season of the new-league tests: a mixed handicap league of 2
// teams of 2, not in mid season, today's date and week 5; its roster typed
// or taken from a spreadsheet's file.
const std::string setUp = newLeagueSetUp + "{Enter}{Enter}{Enter}";

TEST_F(ImportTest, ARosterFromAFileIsSavedAsTheSameLeagueTyped) {
  Session typedRun;
  typedRun.start(std::string(pastTitle) + setUp + newSeasonRoster + saveAsMar02);
  ASSERT_TRUE(typedRun.ended);
  const std::string typed = readBytes(dir.path() / "04MAR02.TLX");
  std::filesystem::remove(dir.path() / "04MAR02.TLX");

  dir.write("ROSTER.CSV",
            "Team;Bowler;Average;Sex\r\n"
            "PIN PALS;\"smith, jr., bob\";150;M\r\n"
            "Pin Pals;ann kovacs;;F\r\n"
            "gutter kings;CARL MACK;180;M\r\n"
            "Gutter Kings;dora macdonald;120.5;F\r\n");
  Session importedRun;
  importedRun.start(std::string(pastTitle) + setUp +
                    // The file, its report and the roster taken.
                    "Y{Enter}{Enter}{Esc}" + yes +
                    // Every name and question shows what the file gave: Enter keeps it.
                    "{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}{Enter}"
                    "{Enter}{Enter}{Enter}{Enter}" +
                    saveAsMar02);
  ASSERT_TRUE(importedRun.ended) << platform::screenDump(importedRun.console.lastPresented());
  EXPECT_EQ(readBytes(dir.path() / "04MAR02.TLX"), typed);
}

// After a report with nothing refused and nothing to look at, Enter takes
// the scores; after one with something to look at, Enter types the night.
TEST_F(ImportTest, UseTheseScoresOffersYOnlyAfterACleanReport) {
  struct Case {
    std::string row;
    std::string offered;
  };
  const std::vector<Case> cases = {{"1,Ann Lee,160,150,170", "Y"},
                                   {"1,Ann Lea,160,150,170", "N"}};  // a close match
  for (const auto& c : cases) {
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
    dir.write("NIGHT.CSV", "Team,Bowler,G1,G2,G3\r\n" + c.row + "\r\n");
    Session run;
    run.app->league.helpPanelOn = 0;
    run.start(std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}{Esc}");
    ASSERT_TRUE(run.shows("Use these scores (Y/N)? :" + c.offered + ":"))
        << platform::screenDump(run.console.lastPresented());
    std::filesystem::remove(dir.path() / "TALLIX.RCV");
  }
}

// A roster's names as the file spells them when it mixes cases, through
// every roster step taken with Enter; Enter takes the clean roster too.
TEST_F(ImportTest, ARosterKeepsTheFilesSpellingThroughTheRosterSteps) {
  dir.write("ROSTER.CSV",
            "Team;Bowler;Average;Sex\r\n"
            "USBC Stars;Zo\xC3\xAB O'Brien;150;M\r\n"
            "USBC Stars;ann kovacs;;F\r\n"
            "gutter kings;P\xC3\xA9rez-N\xC3\xBA\xC3\xB1"
            "ez;180;M\r\n"
            "Gutter Kings;Di McNeil-Smith;120,5;F\r\n");
  Session run;
  run.start(std::string(pastTitle) + setUp + "Y{Enter}{Enter}{Esc}{Enter}" +
            "{Enter}{Enter}"
            "{Enter}{Enter}{Enter}{Enter}"
            "{Enter}{Enter}{Enter}"
            "{Enter}{Enter}{Enter}{Enter}"
            "{Enter}{Enter}{Enter}{Enter}");
  EXPECT_TRUE(run.shows("New league")) << platform::screenDump(run.console.lastPresented());
  const auto& league = run.app->league;
  EXPECT_EQ(league.teamNames[1], "USBC Stars");
  EXPECT_EQ(league.teamNames[2], "Gutter Kings");
  EXPECT_EQ(league.bowlerNames[1][1], "Zo\x89 O'Brien");
  EXPECT_EQ(league.bowlerNames[1][2], "Ann Kovacs");
  EXPECT_EQ(league.bowlerNames[2][1],
            "P\x82rez-N\xA3\xA4"
            "ez");
  EXPECT_EQ(league.bowlerNames[2][2], "Di McNeil-Smith");
  EXPECT_EQ(league.figures[2][2][league::item::average], 120);
}

TEST_F(ImportTest, ARosterThatDoesNotFitIsNotTaken) {
  dir.write("ROSTER.CSV", "Team,Bowler\n1,Al\n1,Bo\n1,Cy\n");
  Session report;
  report.start(std::string(pastTitle) + setUp + "Y{Enter}{Enter}");
  EXPECT_EQ(report.shown(5),
            "║   4 1                    Cy                   refused: more than 2 bowlers on║");
  EXPECT_EQ(report.shown(6),
            "║                                               the team, as the set-up has    ║");
  EXPECT_TRUE(report.shows("3 rows: 1 cannot be taken, and so none is."));
  // Straight on to the team names, typed (the first run's recovery copy
  // put aside, so that the second starts as the first did).
  std::filesystem::remove(dir.path() / "TALLIX.RCV");
  Session after;
  after.start(std::string(pastTitle) + setUp + "Y{Enter}{Enter}{Esc}");
  EXPECT_TRUE(after.shows("Enter Team Names"))
      << platform::screenDump(after.console.lastPresented());
  EXPECT_EQ(after.app->league.teamNames[1], "");
}

}  // namespace
}  // namespace tallix::shell
