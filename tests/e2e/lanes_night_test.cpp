// A league night from the lanes in minutes, through the whole program: a
// full league's night from each form of a scores file, its teams that
// matched exactly confirmed together, saved as the same night typed; the
// keys it takes; and on the handicap night of the import tests, which teams
// open their sheets and which are committed as filled, and in what order.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/night_file.h"
#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "league/league_file.h"
#include "support/full_night.h"
#include "support/golden_text.h"
#include "support/sample_leagues.h"

namespace tallix::shell {
namespace {

using testing::FullNightForm;

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

// The keys a script types: a {Name} is one key, any other character one.
int keysIn(const std::string& script) {
  int keys = 0;
  for (std::size_t i = 0; i < script.size(); ++i, ++keys) {
    if (script[i] == '{') i = script.find('}', i);
  }
  return keys;
}

class LanesNightTest : public ProgramTest {
 protected:
  // Runs the keys on the week before and gives the bytes of the week saved.
  std::string savedWeek(const std::string& before, const std::string& keys,
                        const std::string& saved) {
    dir.write("03FULL1.TLX", before);
    Session run;
    run.app->league.helpPanelOn = 0;
    run.start(std::string(pastTitle) + keys);
    EXPECT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    const std::string bytes = readBytes(dir.path() / saved);
    std::filesystem::remove(dir.path() / saved);
    std::filesystem::remove(dir.path() / "03FULL1.TLX");
    return bytes;
  }
};

// The full night typed, lane by lane, then from each form of file with its
// teams confirmed together: the same week, byte for byte, in at most 40
// keys from League, Weekly processing to the saved week, beyond the date
// and the file's name.
TEST_F(LanesNightTest, AFullNightFromEachFormOfFileIsTheNightTypedInFewKeys) {
  league::League league = testing::namedFullLeague();
  league.weekNumber = 3;
  const std::string before = league::formatLeagueFile(league);
  const std::string load = "F{Enter}{Enter}{Esc}";
  const std::string date = "{Enter}";
  const std::string name = "full1{Enter}";
  const std::string save = "{Esc}F{Down}{Enter}";
  const std::string end = "{Esc}{Esc}y";

  std::string typed = "L{Enter}" + date + "{Enter}{Enter}";  // the week, the starting lane
  for (int lane = 1; lane <= league.teamCount; ++lane)
    typed += std::to_string(37 - lane) + "{Enter}";
  typed += yes;
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    typed += testing::subsQuestionKeys(testing::fullNightSub(team));
    const int lines = league.bowlersPerTeam + (testing::fullNightSub(team) != 0 ? 1 : 0);
    for (int line = 1; line <= lines; ++line) {
      typed += games(testing::fullNightGame(team, line, 1), testing::fullNightGame(team, line, 2),
                     testing::fullNightGame(team, line, 3));
    }
    typed += yes;
  }
  const std::string typedWeek =
      savedWeek(before, load + typed + noView + save + name + end, "04Full1.TLX");
  ASSERT_FALSE(typedWeek.empty());

  // The file, its report, its scores and its exact teams taken with what is
  // offered; the lanes it gives confirmed.
  const std::string imported = "L{Enter}" + date +
                               "{Enter}"    // the week
                               "Y{Enter}"   // a file
                               "{Enter}"    // the first in the list
                               "{Esc}"      // its report
                               "{Enter}"    // Use these scores: Y
                               "{Enter}"    // Confirm the 36 teams: Y
                               "{Enter}" +  // the starting lane the file gives
                               yes +
                               noView + save;
  EXPECT_LE(keysIn(imported) - keysIn(date), 40);
  struct Form {
    FullNightForm form;
    const char* file;
  };
  for (const Form& f :
       {Form{FullNightForm::perBowler, "NIGHT.CSV"}, Form{FullNightForm::perGame, "GAMES.CSV"},
        Form{FullNightForm::laneExport, "EXPORT.TXT"}}) {
    SCOPED_TRACE(f.file);
    dir.write(f.file, testing::fullNightFile(league, f.form, 4));
    const std::string week = savedWeek(before, load + imported + name + end, "04Full1.TLX");
    EXPECT_EQ(week, typedWeek) << testing::firstDifference(typedWeek, week);
    std::filesystem::remove(dir.path() / f.file);
  }
}

const std::string cleanNight = nightFileRight();

// The file, its report, its scores and its two exact teams taken as
// offered, the file's lanes confirmed.
const std::string importedNight = std::string(pastTitle) + loadAndStartTheNight +
                                  "Y{Enter}{Enter}{Esc}" + yes + "{Enter}{Enter}" + yes;

// The import tests' night with Ed Moss's game right in the file: the
// Alley Cats and the Pin Pals matched exactly and are committed as filled
// when their lanes come, without a sheet; the Strikers (a close match) and
// the Gutter Kings (a new sub) open theirs, in lane order. The week is the
// night typed.
TEST_F(LanesNightTest, OnlyTheTeamsThatMatchedExactlyAreConfirmedTogether) {
  dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  dir.write("NIGHT.CSV", cleanNight);
  Session run;
  run.app->league.helpPanelOn = 0;
  std::vector<std::string> opened;
  std::vector<int> confirmedBefore;
  bool asked = false;
  run.console.beforeKey = [&] {
    asked = asked || run.shows("Confirm the 2 teams that matched exactly (Y/N)? :Y:");
    for (const char* team :
         {"[ Strikers ]", "[ Alley Cats ]", "[ Gutter Kings ]", "[ Pin Pals ]"}) {
      if (run.shows(team) && (opened.empty() || opened.back() != team)) {
        opened.push_back(team);
        confirmedBefore.push_back(run.app->league.night.teamsConfirmed);
      }
    }
  };
  // The file, its report, its scores, the two teams with Y as offered, the
  // lanes; the two sheets that open shown and confirmed.
  run.start(importedNight + "{Esc}" + yes + "{Esc}" + yes + noView + saveAs("tue01"));
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_TRUE(asked);
  EXPECT_EQ(opened, (std::vector<std::string>{"[ Strikers ]", "[ Gutter Kings ]"}));
  // The Gutter Kings open once the Alley Cats on lane 2 are committed.
  EXPECT_EQ(confirmedBefore, (std::vector<int>{0, 2}));
  const std::string typed = readBytes(fixtures + "night_imported_after.TLX");
  const std::string week = readBytes(dir.path() / "05Tue01.TLX");
  EXPECT_EQ(week, typed) << testing::firstDifference(typed, week);
}

// The night ended from outside on the Gutter Kings' sheet, after the
// Strikers were confirmed and the Alley Cats committed together with the
// Pin Pals: taken back from the recovery copy, it goes on from the Gutter
// Kings, filled from the same file again, and commits the Pin Pals as the
// secretary confirmed them. The week is the night typed. A file changed
// since, or gone, is said, and the teams left are typed.
TEST_F(LanesNightTest, AnImportedNightGoesOnFromTheSameFileAfterARestart) {
  const std::string typed = readBytes(fixtures + "night_imported_after.TLX");
  const std::string typedRest = "1{Enter}{Enter}vic ames{Enter}1{Enter}" + games(-145, -145, -145) +
                                games(190, 200, 180) + games(120, 130, 110) + "40{Enter}" +
                                games(150, 150, 150) + yes + noSubs + games(140, 150, 130) +
                                games(170, 160, 180) + games(180, 190, 170) + yes;
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    std::string said;
    std::string rest;
  };
  const std::vector<Case> cases = {
      {"the same file", [] {}, "", "{Esc}" + yes},
      {"the file changed", [&] { dir.write("NIGHT.CSV", cleanNight + "\r\n"); },
       "NIGHT.CSV has changed: the teams left are typed", "{Enter}" + typedRest},
      {"the file gone", [&] { std::filesystem::remove(dir.path() / "NIGHT.CSV"); },
       "NIGHT.CSV is gone: the teams left are typed", "{Enter}" + typedRest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
    dir.write("NIGHT.CSV", cleanNight);
    {
      Session first;
      first.app->league.helpPanelOn = 0;
      first.console.beforeKey = [&first] {
        if (first.shows("[ Gutter Kings ]")) {
          throw platform::EndRequested("ended by Terminated", SIGTERM);
        }
      };
      EXPECT_THROW(first.start(importedNight + "{Esc}" + yes), platform::EndRequested);
      EXPECT_EQ(first.app->league.night.teamsConfirmed, 2);
    }
    c.meanwhile();
    Session run;
    run.app->league.helpPanelOn = 0;
    bool said = false;
    bool subsAsked = false;  // a typed sheet's first question
    run.console.beforeKey = [&] {
      said = said || (!c.said.empty() && run.shows(c.said));
      subsAsked = subsAsked || run.shows("Enter the number of subs for this team.");
    };
    // The recovery copy taken, then League, Weekly processing: Go on.
    run.start(std::string(pastTitle) + "{Enter}L{Enter}{Enter}" + c.rest + noView +
              saveAs("tue01"));
    ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    EXPECT_EQ(said, !c.said.empty());
    EXPECT_EQ(subsAsked, !c.said.empty());
    const std::string week = readBytes(dir.path() / "05Tue01.TLX");
    EXPECT_EQ(week, typed) << testing::firstDifference(typed, week);
    std::filesystem::remove(dir.path() / "05Tue01.TLX");
  }
}

// A new league's roster from a file with an ID column: the numbers are kept
// in LEAGUE.TXT with their bowlers, and a night's file that gives a
// bowler's number under another spelling of his name finds him by it.
TEST_F(LanesNightTest, BowlerNumbersFromARosterFindTheirBowlersInANightsFile) {
  dir.write("ROSTER.CSV",
            "Team;Bowler;Average;Sex;ID\r\n"
            "PIN PALS;\"smith, jr., bob\";150;M;8142-12345\r\n"
            "Pin Pals;ann kovacs;;F;\r\n"
            "gutter kings;CARL MACK;180;M;0077\r\n"
            "Gutter Kings;dora macdonald;120.5;F;\r\n");
  Session newLeague;
  // The set-up, the roster from the file, every name and question kept.
  newLeague.start(std::string(pastTitle) + newLeagueSetUp + "{Enter}{Enter}{Enter}" +
                  "Y{Enter}{Enter}{Esc}" + yes +
                  "{Enter}{Enter}"                  // the team names
                  "{Enter}{Enter}{Enter}{Enter}"    // Bob: his mode, average and sex
                  "{Enter}{Enter}{Enter}"           // Ann: her mode and sex
                  "{Enter}{Enter}{Enter}{Enter}"    // Carl
                  "{Enter}{Enter}{Enter}{Enter}" +  // Dora
                  saveAsMar02);
  ASSERT_TRUE(newLeague.ended) << platform::screenDump(newLeague.console.lastPresented());
  EXPECT_NE(dir.text("LEAGUE.TXT")
                .find("[bowler numbers]\n"
                      "team 1 place 1 \"Smith- Jr.- Bob\" = 8142-12345\n"
                      "team 2 place 1 \"Carl Mack\" = 0077\n"),
            std::string::npos)
      << dir.text("LEAGUE.TXT");

  std::filesystem::remove(dir.path() / "ROSTER.CSV");
  dir.write("NIGHT.CSV",
            "Team,Bowler,Member,G1,G2,G3\r\n1,Robert Smith,8142-12345,150,160,170\r\n");
  Session night;
  night.start(std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}");
  EXPECT_TRUE(night.shows("How NIGHT.CSV matches the league"));
  EXPECT_TRUE(night.shows("Robert Smith         Smith- Jr.- Bob; by number"))
      << platform::screenDump(night.console.lastPresented());
  EXPECT_TRUE(night.shows("8142-12345; the name is not the"));
}

}  // namespace
}  // namespace tallix::shell
