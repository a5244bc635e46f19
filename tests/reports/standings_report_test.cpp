/*
 * Checks how the standings are worked out and how they come out as lines, CSV, a text page and
 * HTML. Each test fills a League by hand, has the standings code rank it or build a report from
 * it, and compares the result with figures worked out beforehand. Teams, bowlers and subs count
 * from 1, and a team's own totals sit in slot 0 of its figures. When the side data holds a record
 * for the league's week, the half's figures are the season's less those carried in from before, so
 * the week must be set before its key is taken.
 */
#include "reports/standings_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/unearned_points.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "weekly/season_halves.h"

namespace tallix::reports {
namespace {

using league::League;
namespace teamItem = league::teamItem;

struct TeamRow {
  const char* name;
  float won;
  float pins;
};

// Returns the team names from first place to last. Team t is filled from teams[t - 1], since the
// league counts from 1; after prepareStandings the index into standNames is a place, no longer a
// team number.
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

// Points and pins weigh against each other in one key, so points alone do not decide. C is half a
// point behind B but has 60000 more pins, over the 50000 that half a point is worth, and passes
// it; A has only 40000 more and stays behind.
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
  // Three games and the series at one point each make the 4 points a week behind the lost column.
  league.pointsPerGame = 1;
  league.pointsPerSeries = 1;
  auto& team = league.figures[1][0];
  team[teamItem::gamesWon] = 7;
  team[teamItem::gamesBowled] = 9;
  team[teamItem::totalPins] = 5000;
  team[teamItem::highGame] = 600;
  team[teamItem::highSeries] = 1700;
  // The team's average is the sum of its bowlers' averages: 150 + 160 + 171 = 481. Slot 4 lies
  // past bowlersPerTeam and must not be added.
  league.figures[1][1][league::item::average] = 150;
  league.figures[1][2][league::item::average] = 160;
  league.figures[1][3][league::item::average] = 171;
  league.figures[1][4][league::item::average] = 999;  // a sub line is not a bowler
  prepareStandings(league);
  // Row 1 is first place, which team 1 takes because team 2 has no points or pins.
  const auto& row = league.standFigures[1];
  EXPECT_EQ(row[standColumn::won], 7);
  EXPECT_EQ(row[standColumn::lost], 5);  // 4 points a week for 3 weeks, less 7
  EXPECT_EQ(row[standColumn::pins], 5000);
  EXPECT_EQ(row[standColumn::games], 9);
  EXPECT_EQ(row[standColumn::average], 481);
  EXPECT_EQ(row[standColumn::highGame], 600);
  EXPECT_EQ(row[standColumn::highSeries], 1700);
}

// Teams level on points and pins stand in the same order on the standings
// and in a position round's lanes, half or season.
TEST(PrepareStandingsTest, APositionRoundPairsTheTeamsAsTheStandingsRankThem) {
  League league;
  league.teamCount = 6;
  league.bowlersPerTeam = 1;
  league.weekNumber = 8;
  league.weekDate = "Week 8";
  // Index 0 is padding, so that the index is the team number. Teams 1 and 2 are level on both
  // points and pins.
  const float won[] = {0, 10, 10, 12, 3, 10, 5};
  const float pins[] = {0, 3000, 3000, 2000, 4000, 2900, 3500};
  for (int t = 1; t <= 6; ++t) {
    league.teamNames[t] = std::string(1, static_cast<char>('A' + t - 1));
    league.figures[t][0][teamItem::gamesWon] = won[t];
    league.figures[t][0][teamItem::totalPins] = pins[t];
  }
  // Holds the league by reference, so the second call sees the half set up in between. It returns
  // the order as well, because two equal lists could still both be wrong.
  const auto agree = [&] {
    std::vector<int> ranked;
    for (const TeamStanding& team : rankedStandings(league)) ranked.push_back(team.team);
    EXPECT_EQ(ranked, weekly::positionRoundLanes(league, league.side, league::weekKeyOf(league)));
    return ranked;
  };
  // The level pair comes out as 2, 1 here but as 1, 2 in the half below: a tie does not simply
  // follow team numbers.
  EXPECT_EQ(agree(), (std::vector<int>{3, 2, 1, 5, 6, 4}));
  league.side.halves.rules.halfStarts = {1, 6};
  league.side.halves.weeks = {
      {.week = league::weekKeyOf(league), .half = 2, .teams = {{3, {.won = 12, .pins = 2000}}}}};
  // Team 3 brought all its 12 points and 2000 pins into the half, which leaves it 0 and 0 and
  // drops it from first to last.
  EXPECT_EQ(agree(), (std::vector<int>{1, 2, 5, 6, 4, 3}));
}

TEST(PrepareStandingsTest, TheSeasonsPointsAndLastSeasonsAveragesInTheTables) {
  League league;
  league.teamCount = 2;
  league.bowlersPerTeam = 1;
  league.subCount = 1;
  league.pointsPerGame = 1;
  league.weekNumber = 2;
  league.weekDate = "Week 2";
  league.teamNames = {"", "Aces", "Kings"};
  league.bowlerNames[1][1] = "Ann";
  league.bowlerNames[2][1] = "Bob";
  league.subNames[1] = "Sue";
  league.figures[1][0][teamItem::gamesWon] = 5;
  league.figures[1][0][teamItem::gamesBowled] = 6;
  league.figures[2][0][teamItem::gamesWon] = 1;
  league.figures[2][0][teamItem::gamesBowled] = 6;
  league.side.halves.rules.halfStarts = {1, 2};
  // The teams' figures here are those at the end of half 1. Aces have 5 - 3 = 2 points in this
  // half from 6 - 3 = 3 games, and so lose 1 of the 3 points played for.
  league.side.halves.weeks = {{.week = league::weekKeyOf(league),
                               .half = 2,
                               .teams = {{1, {.won = 3, .games = 3}}, {2, {.won = 0, .games = 3}}},
                               .winners = {{1, 1}}}};
  // Ann is left out on purpose: her last season cell must be blank, not 0.
  league.side.lastSeason = {{league::weekKeyOf(league), {{"Bob", {171, 60}}, {"Sue", {99, 3}}}}};
  const StandingsReport report = standingsReport(league);
  // Stops the test here if there is no half, since the next line dereferences it.
  ASSERT_TRUE(report.half);
  EXPECT_EQ(standingsHalfLines(*report.half),
            (std::vector<std::string>{"Half 2, from week 2", "Half 1 won by Aces"}));
  EXPECT_EQ(csvTeams(report),
            "Place,Team,Season,Won,Lost,Pins,Games,Average,High Game,High Series\r\n"
            "1,Aces,5.0,2.0,1.0,0,3,0,0,0\r\n"
            "2,Kings,1.0,1.0,2.0,0,3,0,0,0\r\n");
  EXPECT_EQ(csvBowlers(report),
            "Team,Bowler,Games,Pins,Average,Handicap,High Game,High Series,Last Season\r\n"
            "Aces,Ann,0,0,0,0,0,0,\r\n"
            "Kings,Bob,0,0,0,0,0,0,171\r\n"
            ",Sue,0,0,0,0,0,0,99\r\n");
  // With unearned points as well, the season's points close up the name.
  {
    // A copy, so that the unearned points and the long name stay out of the report used for the
    // HTML below.
    League earning = league;
    earning.side.rules.earning = league::EarningRule::averageLessTen;
    earning.teamNames[1] = "Alley Cats of Tuesday";
    const std::string page = standingsPage(standingsReport(earning)).text();
    EXPECT_NE(page.find("Place Team Name     Season   Won  Lost Unearned   Pct   Pins Gms  Ave "
                        "Hi G Hi S\r\n"),
              std::string::npos)
        << page;
    // The name is cut to 13 characters to make room for the Season column, and the percentage is 2
    // won of 3, or 66.7.
    EXPECT_NE(page.find("   1  Alley Cats of    5.0   2.0   1.0      0.0  66.7      0   3    0"),
              std::string::npos)
        << page;
  }
  const std::string html = htmlDocument(report);
  EXPECT_NE(html.find("<p class=\"half\">Half 1 won by Aces</p>"), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"col\" class=\"n\">Season</th>"), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"col\" class=\"n\">Last season</th>"), std::string::npos);
}

}  // namespace
}  // namespace tallix::reports
