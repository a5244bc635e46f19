// The season's honours: the highs as the weekly tables count them, with the
// week each place was taken in, and the achievements at their thresholds.

#include "season/honours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "league/league_file.h"
#include "league/unearned_points.h"
#include "reports/standings_report.h"
#include "season/season_fixture.h"
#include "support/readers.h"
#include "support/sample_leagues.h"

namespace tallix::season {
namespace {

using league::League;
using reports::HighScoreBlock;
using reports::highScoreBlocks;
using reports::HighScorePlace;
using testing::SeasonDirectory;

// In a season that began with empty tables the honours are the tables of
// its latest week, but for the order of scores level within one week (the
// files do not keep the lanes that ordered them); each place was taken in
// the week whose file first shows it in that category.
TEST(Honours, SeasonHighsAreTheTablesTheWeeksMade) {
  const SeasonDirectory dir;
  const Season season = dir.read();
  const Honours honours = seasonHonours(season, {});
  const std::vector<HighScoreBlock> table = highScoreBlocks(dir.week(dir.weeks() - 1));
  ASSERT_EQ(honours.highs.size(), table.size());
  const auto holds = [&](std::size_t w, std::size_t b, std::size_t c, const SeasonHighPlace& p) {
    const std::vector<HighScoreBlock> blocks = highScoreBlocks(dir.week(w));
    for (const HighScorePlace& place : blocks[b].categories[c].places) {
      if (place.name == p.name && place.score == p.score) return true;
    }
    return false;
  };
  int levelInAWeek = 0;
  for (std::size_t b = 0; b < table.size(); ++b) {
    ASSERT_EQ(honours.highs[b].categories.size(), table[b].categories.size());
    for (std::size_t c = 0; c < table[b].categories.size(); ++c) {
      const auto& highs = honours.highs[b].categories[c].places;
      for (std::size_t p = 0; p < 3; ++p) {
        const SeasonHighPlace& high = highs[p];
        const HighScorePlace& expected = table[b].categories[c].places[p];
        SCOPED_TRACE(std::string(table[b].holders) + " " + std::string(expected.name));
        EXPECT_EQ(high.score, expected.score);
        if (high.name != expected.name) {
          // Level with the place beside it, bowled in the same week.
          const std::size_t other = p > 0 && highs[p - 1].name == expected.name ? p - 1 : p + 1;
          ASSERT_LT(other, 3u);
          EXPECT_EQ(highs[other].name, expected.name);
          EXPECT_EQ(highs[other].score, high.score);
          EXPECT_EQ(highs[other].weekNumber, high.weekNumber);
          ++levelInAWeek;
        }
        // Week 2 is the first night; the set-up's tables are empty.
        ASSERT_GE(high.weekNumber, 2);
        const std::size_t w = static_cast<std::size_t>(high.weekNumber - 2);
        EXPECT_TRUE(holds(w, b, c, high));
        if (w > 0) {
          EXPECT_FALSE(holds(w - 1, b, c, high));
        }
      }
    }
  }
  EXPECT_LE(levelInAWeek, 2);
}

// Two weeks of a small league: the first gives the averages, the second the
// games. Bowler 1 of team 1 (average 180) bowls 210 300 290; bowler 2 (150)
// 250 140 160; team 2's bowler 1 (200) 299 200 201; sub 1 (160) 200 210
// 220; sub 2, new this week without an average, 250 100 100.
Season twoWeeks() {
  using testing::Person;
  League league = testing::handicapLeague(2, 2);
  league.leagueName = "Tuesday";
  league.weekNumber = 1;
  league.subCount = 1;
  testing::setBowler(league, 1, 1, {"Al", 16, 1620, 9, 180, {}});
  testing::setBowler(league, 1, 2, {"Bo", 40, 1350, 9, 150, {}});
  testing::setBowler(league, 2, 1, {"Cy", 0, 1800, 9, 200, {}});
  testing::setBowler(league, 2, 2, {"Di", 40, 1350, 9, 150, {}});
  testing::setSub(league, 1, {"Ed", 32, 480, 3, 160, {}});
  const std::string week1 = league::formatLeagueFile(league);
  league.weekNumber = 2;
  league.subCount = 2;
  testing::setBowler(league, 1, 1, {"Al", 16, 2420, 12, 201, {210, 300, 290, 16}});
  testing::setBowler(league, 1, 2, {"Bo", 40, 1900, 12, 158, {250, 140, 160, 40}});
  testing::setBowler(league, 2, 1, {"Cy", 0, 2500, 12, 208, {299, 200, 201, 0}});
  testing::setBowler(league, 2, 2, {"Di", 40, 1350, 9, 150, {}});
  testing::setSub(league, 1, {"Ed", 32, 1110, 6, 185, {200, 210, 220, 32}});
  testing::setSub(league, 2, {"Fay", 0, 450, 3, 150, {250, 100, 100, 0}});
  return buildSeason({{"01TUE.TLX", week1, 1}, {"02TUE.TLX", league::formatLeagueFile(league), 2}});
}

TEST(Honours, AchievementsAtOrAboveTheirThresholds) {
  using K = AchievementKind;
  using Row = std::tuple<std::string, K, int, float>;  // name, kind, game, score
  struct Case {
    const char* what;
    HonourThresholds thresholds;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"the defaults",
       {},
       {{"Al", K::game, 2, 300},
        {"Al", K::gameOverAverage, 2, 300},
        {"Al", K::gameOverAverage, 3, 290},
        {"Al", K::series, 0, 800},
        {"Al", K::seriesOverAverage, 0, 800},
        {"Bo", K::gameOverAverage, 1, 250},
        {"Ed", K::seriesOverAverage, 0, 630}}},
      {"lower, some left out",
       {299, 0, 0, 151},
       {{"Al", K::game, 2, 300}, {"Al", K::seriesOverAverage, 0, 800}, {"Cy", K::game, 1, 299}}},
      {"a new sub's game counts, but not above an average there was not",
       {250, 0, 60, 0},
       {{"Al", K::game, 2, 300},
        {"Al", K::gameOverAverage, 2, 300},
        {"Al", K::game, 3, 290},
        {"Al", K::gameOverAverage, 3, 290},
        {"Bo", K::game, 1, 250},
        {"Bo", K::gameOverAverage, 1, 250},
        {"Cy", K::game, 1, 299},
        {"Cy", K::gameOverAverage, 1, 299},
        {"Ed", K::gameOverAverage, 3, 220},
        {"Fay", K::game, 1, 250}}},
      {"none", {0, 0, 0, 0}, {}},
  };
  const Season season = twoWeeks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Honours honours = seasonHonours(season, c.thresholds);
    std::vector<Row> rows;
    for (const Achievement& a : honours.achievements) {
      EXPECT_EQ(a.week, 1u);
      rows.emplace_back(season.people[a.person].name, a.kind, a.gameNumber, a.score);
    }
    EXPECT_EQ(rows, c.rows);
  }
  const Honours honours = seasonHonours(season, {});
  const std::string texts[] = {"300 game", "300 game, 120 over a 180 average",
                               "290 game, 110 over a 180 average", "800 series",
                               "800 series, 260 over three times a 180 average"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(achievementText(honours.achievements[i]), texts[i]);
  }
  // On the screen: the highs with their weeks, then the achievements week by week.
  const std::vector<std::string> lines = honoursLines(season, honours);
  const std::vector<std::string> expected = {"Achievements", "  Week 2, ",
                                             "    Al (team 1): 300 game",
                                             "    Al (team 1): 300 game, 120 over a 180 average"};
  const auto achievements = std::find(lines.begin(), lines.end(), "Achievements");
  ASSERT_NE(achievements, lines.end());
  EXPECT_EQ(std::vector<std::string>(achievements, achievements + 4), expected);
  EXPECT_EQ(lines.back(), "    Ed (sub): 630 series, 150 over three times a 160 average");
  const auto bowlers = std::find(lines.begin(), lines.end(), "Bowlers: High Scratch Game");
  ASSERT_NE(bowlers, lines.end());
  EXPECT_EQ(*(bowlers + 1), "  1.   300  Al                              week 2");
}

TEST(Honours, ThresholdsFromTheCommandLine) {
  struct Case {
    const char* text;
    HonourThresholds expected;
    const char* problem;
  };
  const Case cases[] = {
      {"", {}, ""},
      {"game=290", {290, 800, 100, 150}, ""},
      {"series-over=140,game=299,game-over=0,series=750", {299, 750, 0, 140}, ""},
      {"games=290", {}, "--honours takes game=, series=, game-over= and series-over="},
      {"game", {}, "--honours takes"},
      {"game=", {}, "--honours: game needs a whole number from 0 to 9999, not ''"},
      {"game=-5", {}, "--honours: game needs a whole number"},
      {"game=300,series=8OO", {}, "--honours: series needs a whole number"},
  };
  for (const Case& c : cases) {
    HonourThresholds thresholds;
    const std::string problem = parseHonourThresholds(c.text, thresholds);
    EXPECT_TRUE(problem.starts_with(c.problem)) << c.text << ": " << problem;
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(std::tie(thresholds.game, thresholds.series, thresholds.gameOverAverage,
                         thresholds.seriesOverAverage),
                std::tie(c.expected.game, c.expected.series, c.expected.gameOverAverage,
                         c.expected.seriesOverAverage))
          << c.text;
    } else {
      EXPECT_EQ(thresholds.game, 300) << "a refused text changes nothing: " << c.text;
    }
  }
}

// The CSV of the honours, read back by a strict reader: the highs with their
// places, then the achievements; a sub's row has no team.
TEST(Honours, CsvIsOneTableForASpreadsheet) {
  const Season season = twoWeeks();
  const Honours honours = seasonHonours(season, {});
  const testing::ScratchDirectory dir;
  std::ofstream(dir.file("honours.csv"), std::ios::binary) << honoursCsv(season, honours);
  const testing::CommandOutput read = testing::runCommand(testing::readerCommand("csv_rows.py") +
                                                          "'" + dir.file("honours.csv") + "'");
  ASSERT_EQ(read.status, 0);
  std::vector<std::string> rows;
  std::string row;
  for (const char c : read.text) {
    if (c != '\n') {
      row += c;
      continue;
    }
    rows.push_back(row);
    row.clear();
  }
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "Honour\tPlace\tName\tTeam\tWeek\tDate\tGame\tScore\tAverage\tOver");
  EXPECT_EQ(rows[1], "Bowlers: High Scratch Game\t1\tAl\t\t2\t\t\t300\t\t");
  EXPECT_EQ(rows.back(),
            "Series 150 or more over three times average\t\tEd\t\t2\t\t\t630\t160\t150");
}

// The halves won, as the side file keeps them for the latest week, with the
// weeks of each half and the winner's name as that week has it.
TEST(Honours, TheHalvesWon) {
  const SeasonDirectory dir;
  Season season = dir.read();
  league::League& latest = season.weeks.back().league;
  EXPECT_TRUE(seasonHonours(season, {}).halves.empty());
  latest.side.halves.rules.halfStarts = {1, 4};
  latest.side.halves.rules.lastWeek = latest.weekNumber;
  latest.side.halves.weeks = {
      {.week = league::weekKeyOf(latest), .half = 2, .winners = {{1, 3}, {2, 5}}}};
  const Honours honours = seasonHonours(season, {});
  ASSERT_EQ(honours.halves.size(), 2u);
  EXPECT_EQ(halfText(honours.halves[0]), "Half 1, weeks 1 to 3");
  EXPECT_EQ(honours.halves[0].team, latest.teamNames[3]);
  EXPECT_EQ(halfText(honours.halves[1]), "Half 2, weeks 4 to 6");
  const std::vector<std::string> lines = honoursLines(season, honours);
  const auto halves = std::find(lines.begin(), lines.end(), "Halves");
  ASSERT_NE(halves, lines.end());
  EXPECT_EQ(*(halves + 1), "  Half 1, weeks 1 to 3: " + latest.teamNames[3]);
  EXPECT_EQ(*(halves + 2), "  Half 2, weeks 4 to 6: " + latest.teamNames[5]);
  const std::string csv = honoursCsv(season, honours);
  EXPECT_NE(csv.find("\"Half 2, weeks 4 to 6: winner\",1," + latest.teamNames[5] + "," +
                     latest.teamNames[5] + ",6,"),
            std::string::npos);
  latest.side.halves.rules.lastWeek = 0;
  EXPECT_EQ(halfText(seasonHonours(season, {}).halves[1]), "Half 2, from week 4");
}

}  // namespace
}  // namespace tallix::season
