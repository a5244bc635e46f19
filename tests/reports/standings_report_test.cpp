/*
 * Checks how prepareStandings turns the teams' figures into the standings, which it leaves in the
 * league itself as standNames and standFigures. Both are indexed by place from 1, not by team
 * number. One test ranks small sets of teams through a helper that returns only the names in
 * order; the other follows one team's figures into every column it checks.
 */
#include "reports/standings_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::reports {
namespace {

using league::League;
namespace teamItem = league::teamItem;

struct TeamRow {
  const char* name;
  float won;
  float pins;
};

// Teams count from 1 and the vector from 0; index 0 of a team's figures holds the team's own
// totals, with its bowlers after it.
std::vector<std::string> ranking(const std::vector<TeamRow>& teams) {
  League league;
  league.teamCount = static_cast<int>(teams.size());
  league.bowlersPerTeam = 1;
  for (int t = 1; t <= league.teamCount; ++t) {
    league.teamNames[t] = teams[t - 1].name;
    league.figures[t][0][teamItem::gamesWon] = teams[t - 1].won;
    league.figures[t][0][teamItem::totalPins] = teams[t - 1].pins;
  }
  prepareStandings(league);
  std::vector<std::string> names;
  for (int t = 1; t <= league.teamCount; ++t) names.push_back(league.standNames[t]);
  return names;
}

// The first case fits a key of 100000 a point plus pins: C has 1070000, B 1060000 and A 1050000,
// so C passes B with half a point less.
TEST(PrepareStandingsTest, PointsWinThenPins) {
  // Half a point outweighs up to 50000 pins.
  EXPECT_EQ(ranking({{"A", 9.5f, 100000}, {"B", 10, 60000}, {"C", 9.5f, 120000}}),
            (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(ranking({{"Low", 7, 4000}, {"High", 7, 4100}}),
            (std::vector<std::string>{"High", "Low"}));
  // Equal keys keep their order; points beyond single precision still rank.
  EXPECT_EQ(ranking({{"First", 7, 4000}, {"Second", 7, 4000}, {"Big", 300, 3}, {"Bigger", 300, 4}}),
            (std::vector<std::string>{"Bigger", "Big", "First", "Second"}));
}

TEST(PrepareStandingsTest, LostAndAverageColumns) {
  League league;
  league.teamCount = 2;
  league.bowlersPerTeam = 3;
  league.pointsPerGame = 1;
  league.pointsPerSeries = 1;
  auto& team = league.figures[1][0];
  team[teamItem::gamesWon] = 7;
  // At three games a week, nine games are the three weeks from which the lost points are worked
  // out.
  team[teamItem::gamesBowled] = 9;
  team[teamItem::totalPins] = 5000;
  team[teamItem::highGame] = 600;
  team[teamItem::highSeries] = 1700;
  league.figures[1][1][league::item::average] = 150;
  league.figures[1][2][league::item::average] = 160;
  league.figures[1][3][league::item::average] = 171;
  league.figures[1][4][league::item::average] = 999;  // a sub line is not a bowler
  prepareStandings(league);
  // Team 2 has no points or pins, so team 1 takes the first row.
  const auto& row = league.standFigures[1];
  EXPECT_EQ(row[standColumn::won], 7);
  EXPECT_EQ(row[standColumn::lost], 5);  // 4 points a week for 3 weeks, less 7
  EXPECT_EQ(row[standColumn::pins], 5000);
  EXPECT_EQ(row[standColumn::games], 9);
  // The sum of the three bowlers' averages, 150 + 160 + 171, not the team's pins divided by its
  // games.
  EXPECT_EQ(row[standColumn::average], 481);
  EXPECT_EQ(row[standColumn::highGame], 600);
  EXPECT_EQ(row[standColumn::highSeries], 1700);
}

}  // namespace
}  // namespace tallix::reports
