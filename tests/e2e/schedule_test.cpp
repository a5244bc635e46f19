// The schedule through the whole program: made from the League menu for a
// week loaded from the list and kept as SCHEDULE.CSV; the next night's lane
// step filled from it and taken with Y, the week saved with the scheduled
// lanes (its points settled between the scheduled pairs, as the league-night
// model has them); and a damaged SCHEDULE.CSV said with its line, the lanes
// then typed.

#include "weekly/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/session.h"
#include "league/league_file.h"
#include "reports/schedule_documents.h"
#include "support/season_model.h"

namespace tallix::shell {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";
const std::string lastWeek = "04TUE01.TLX";  // 4 teams of 3 bowlers, week 4

// Load the week from the list, then League, Schedule (its letter, then
// Enter) with the weeks and the first lane as offered (one round, from lane
// 1), and the viewer closed.
const std::string loadAndSchedule = "F{Enter}{Enter}{Esc}LS{Enter}{Enter}{Enter}{Esc}";

// Each bowler's games of the night: every line a game of its own.
int gameOf(int team, int line, int g) {
  return 120 + 17 * team + 11 * line + 7 * g;
}

class ScheduleScenarioTest : public ProgramTest {
 protected:
  ScheduleScenarioTest() { dir.write(lastWeek, readBytes(fixtures + "night_handicap_before.TLX")); }

  league::League loaded() const {
    league::League league;
    platform::SystemFileSystem system;
    league::loadLeagueFile(dir.file(lastWeek), league, system);
    return league;
  }
};

TEST_F(ScheduleScenarioTest, MadeFromTheMenuThenFillsTheNextNightsLanes) {
  Session making;
  bool shown = false;  // the viewer showed the schedule
  making.app->league.helpPanelOn = 0;
  making.console.beforeKey = [&] {
    if (making.shows("Schedule, weeks 5 to 7, lanes 1 to 4, kept in SCHEDULE.CSV")) shown = true;
  };
  making.start(std::string(pastTitle) + loadAndSchedule + "{Esc}" + std::string(endProgramKeys));
  EXPECT_TRUE(making.ended) << platform::screenDump(making.console.lastPresented());
  EXPECT_TRUE(shown);
  const league::League before = loaded();
  const weekly::Schedule schedule = weekly::makeSchedule({4, 5, 3, 1});
  // Behind the UTF-8 byte-order mark, for a spreadsheet; the lane step below
  // reads it all the same.
  EXPECT_EQ(readBytes(dir.path() / "SCHEDULE.CSV"),
            std::string(reports::utf8ByteOrderMark) +
                reports::scheduleCsv(reports::scheduleReport(before, schedule)));

  // The next night: the lanes of week 5 filled, taken with Y; every team in
  // the scheduled order, then the week saved.
  const std::vector<int>& lanes = schedule.weeks.front().lanes;
  std::string night = "F{Enter}{Enter}{Esc}L{Enter}{Enter}{Enter}{Enter}Y{Enter}";
  testing::Night model{"", 5, lanes, {}};
  for (const int team : lanes) {
    testing::NightTeam sheet{team, {}, {}, {-1, -1, -1}, 0};
    night += "{Enter}";  // no subs
    for (int line = 1; line <= 3; ++line) {
      sheet.games.push_back({gameOf(team, line, 1), gameOf(team, line, 2), gameOf(team, line, 3)});
      for (int g = 1; g <= 3; ++g) night += std::to_string(gameOf(team, line, g)) + "{Enter}";
    }
    night += "Y{Enter}";
    model.teams.push_back(sheet);
  }
  // The standings offered at the end of the night: not now. Then the save.
  night += "N{Enter}{Esc}F{Down}{Enter}tue01{Enter}{Esc}{Esc}y";
  Session bowling;
  bowling.app->league.helpPanelOn = 0;
  bowling.start(std::string(pastTitle) + night);
  ASSERT_TRUE(bowling.ended) << platform::screenDump(bowling.console.lastPresented());
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(bowling.app->league.laneOrder[n], lanes[n - 1]) << n;
  EXPECT_NE(lanes, (std::vector<int>{1, 2, 3, 4}));

  league::League expected = before;
  model.date = bowling.app->league.weekDate;
  testing::playNight(expected, model);
  EXPECT_EQ(readBytes(dir.path() / "05Tue01.TLX"), league::formatLeagueFile(expected));
}

TEST_F(ScheduleScenarioTest, ADamagedScheduleIsSaidAndTheLanesAreTyped) {
  dir.write("SCHEDULE.CSV",
            "Week,Lane,Team,Team name\r\n5,1,4,x\r\n5,2,2,x\r\n5,3,9,x\r\n5,4,1,x\r\n");
  const std::string toTheLanes =
      std::string(pastTitle) + "F{Enter}{Enter}{Esc}L{Enter}{Enter}{Enter}";
  Session said;
  said.app->league.helpPanelOn = 0;
  said.start(toTheLanes);
  EXPECT_TRUE(said.shows("SCHEDULE.CSV is not used for week 5:"));
  EXPECT_TRUE(said.shows("line 4: the team \"9\" is not a team of the league (1 to 4)"));
  EXPECT_TRUE(said.shows("Type the team of every lane."));

  Session typed;
  typed.app->league.helpPanelOn = 0;
  typed.start(toTheLanes + "{Space}{Enter}");  // the notice, then the starting lane
  EXPECT_TRUE(typed.shows("What team bowled on lane   1 :  :"));
}

}  // namespace
}  // namespace tallix::shell
