#include "weekly/season_halves.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "league/side_file.h"
#include "league/unearned_points.h"
#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

using league::HalfRules;
using league::League;
using league::PositionRounds;
namespace teamItem = league::teamItem;
namespace item = league::item;

HalfRules rulesOf(std::vector<int> starts, int lastWeek,
                  PositionRounds rounds = PositionRounds::none, std::vector<int> listed = {}) {
  return {std::move(starts), lastWeek, rounds, std::move(listed)};
}

TEST(HalvesTest, TheWeeksOfEachHalfAndItsPositionRounds) {
  struct Case {
    const char* what;
    HalfRules rules;
    std::vector<int> halfOfWeeks1To6;
    std::vector<int> lastWeeks;  // of each half
    std::vector<int> positionRounds;
  };
  const Case cases[] = {
      {"not in halves",
       rulesOf({}, 0, PositionRounds::lastWeekOfHalf),
       {1, 1, 1, 1, 1, 1},
       {0},
       {}},
      {"one start is no halves",
       rulesOf({1}, 6, PositionRounds::lastWeekOfHalf),
       {1, 1, 1, 1, 1, 1},
       {6},
       {6}},
      {"halves of 3",
       rulesOf({1, 4}, 6, PositionRounds::lastWeekOfHalf),
       {1, 1, 1, 2, 2, 2},
       {3, 6},
       {3, 6}},
      {"the last week not known",
       rulesOf({1, 4}, 0, PositionRounds::lastWeekOfHalf),
       {1, 1, 1, 2, 2, 2},
       {3, 0},
       {3}},
      {"a last week before the last half",
       rulesOf({1, 4}, 2, PositionRounds::lastWeekOfHalf),
       {1, 1, 1, 2, 2, 2},
       {3, 0},
       {3}},
      {"a half of one week",
       rulesOf({1, 2, 5}, 6, PositionRounds::listed, {3}),
       {1, 2, 2, 2, 3, 3},
       {1, 4, 6},
       {3}},
      {"weeks before the first start are the first half",
       rulesOf({3, 5}, 0),
       {1, 1, 1, 1, 2, 2},
       {4, 0},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> halves;
    for (int week = 1; week <= 6; ++week) halves.push_back(halfOfWeek(c.rules, week));
    EXPECT_EQ(halves, c.halfOfWeeks1To6);
    std::vector<int> lasts;
    for (int half = 1; half <= halfCount(c.rules); ++half) {
      lasts.push_back(halfLastWeek(c.rules, half));
    }
    EXPECT_EQ(lasts, c.lastWeeks);
    EXPECT_EQ(positionRoundWeeks(c.rules), c.positionRounds);
    for (int week = 1; week <= 6; ++week) {
      EXPECT_EQ(isPositionRound(c.rules, week),
                std::find(c.positionRounds.begin(), c.positionRounds.end(), week) !=
                    c.positionRounds.end());
    }
  }
}

// A league of four teams over nights worked without a screen: each night
// adds a team's points won, pins and 3 games, as the commit and the points
// leave them, and keeps what the week keeps for its half.
class HalvesNights : public ::testing::Test {
 protected:
  HalvesNights() : league(testing::handicapLeague(4, 1)) {
    league.pointsPerGame = 2;
    league.pointsPerSeries = 1;  // 7 points a week
    league.figures[1][1][item::average] = 150;
  }

  void night(int week, std::array<float, 4> won, std::array<float, 4> pins) {
    const league::SavedLeague before = league;
    const league::WeekKey weekBefore = league::weekKeyOf(league);
    league.weekNumber = week;
    league.weekDate = "Week " + std::to_string(week) + " of 2027";
    for (int t = 1; t <= 4; ++t) {
      auto& f = league.figures[t][0];
      f[teamItem::gamesWon] += won[static_cast<std::size_t>(t - 1)];
      f[teamItem::totalPins] += pins[static_cast<std::size_t>(t - 1)];
      f[teamItem::gamesBowled] += 3;
    }
    keepHalfWeek(league.side, before, weekBefore, league);
  }

  WeekHalf half() const { return keptWeekHalf(league.side, league::weekKeyOf(league)); }
  TeamHalf team(int t) const { return teamHalf(league, half(), t, 0); }

  League league;
};

TEST_F(HalvesNights, PointsStartAgainInTheHalfsFirstWeekAndItsWinnerIsKept) {
  league.side.halves.rules = rulesOf({1, 3}, 4);
  night(1, {7, 0, 5, 2}, {600, 500, 550, 520});
  EXPECT_TRUE(league.side.halves.weeks.empty());  // a first-half week with nothing to keep
  EXPECT_EQ(team(1).won, 7);
  EXPECT_EQ(half().half, 1);

  night(2, {0, 7, 3, 4}, {500, 650, 560, 530});  // the first half's last week
  ASSERT_EQ(league.side.halves.weeks.size(), 1u);
  EXPECT_EQ(half().winners, (std::map<int, int>{{1, 3}}));  // 8 points and 1110 pins, not 1's 7

  night(3, {2, 5, 7, 0}, {520, 580, 610, 480});
  const WeekHalf third = half();
  EXPECT_EQ(third.half, 2);
  EXPECT_EQ(third.firstWeek, 3);
  EXPECT_EQ(third.winners, (std::map<int, int>{{1, 3}}));
  EXPECT_EQ(team(1).won, 2);
  EXPECT_EQ(team(1).pins, 520);  // this half's only
  EXPECT_EQ(team(1).games, 3);
  EXPECT_EQ(team(1).lost, 5);
  EXPECT_EQ(league.figures[1][0][teamItem::gamesWon], 9);  // the season goes on
  EXPECT_EQ(league.figures[1][1][item::average], 150);     // and so do the averages
  EXPECT_EQ(teamsInStandingsOrder(league, third, {}), (std::vector<int>{3, 2, 1, 4}));

  night(4, {5, 2, 0, 7}, {590, 540, 500, 600});                     // the season's last week
  EXPECT_EQ(half().winners, (std::map<int, int>{{1, 3}, {2, 2}}));  // 7 points, 1120 pins
  EXPECT_EQ(team(4).won, 7);
  EXPECT_EQ(team(4).pins, 1080);

  // The same weeks through the side file: what the standings of week 4 read.
  const league::LeagueSide read = league::parseSideFile(league::formatSideFile(league.side));
  EXPECT_EQ(teamHalf(league, keptWeekHalf(read, league::weekKeyOf(league)), 2, 0).won, 7);
}

TEST_F(HalvesNights, AHalfOfOneWeek) {
  league.side.halves.rules = rulesOf({1, 2}, 0);
  night(1, {0, 7, 3, 4}, {500, 650, 560, 530});
  EXPECT_EQ(half().winners, (std::map<int, int>{{1, 2}}));
  night(2, {7, 0, 4, 3}, {600, 500, 530, 560});
  EXPECT_EQ(half().half, 2);
  EXPECT_EQ(team(1).won, 7);
  EXPECT_EQ(team(2).won, 0);
  EXPECT_EQ(team(2).pins, 500);
  EXPECT_EQ(half().winners, (std::map<int, int>{{1, 2}}));  // the last half has no known end
}

TEST_F(HalvesNights, AHalfWhoseStartIsNotKeptCountsTheSeason) {
  league.side.halves.rules = rulesOf({1, 2}, 0);
  league.weekNumber = 3;  // a league that came to week 3 without its nights kept
  league.weekDate = "Week 3 of 2027";
  league.figures[1][0][teamItem::gamesWon] = 12;
  night(4, {7, 0, 0, 0}, {600, 500, 500, 500});
  EXPECT_TRUE(league.side.halves.weeks.empty());
  EXPECT_FALSE(half().startKnown);
  EXPECT_EQ(team(1).won, 19);
}

TEST_F(HalvesNights, LastSeasonsWeeksAreNotTheNewSeasons) {
  league.side.halves.rules = rulesOf({1, 2}, 0);
  league.side.halves.weeks = {{.week = {5, "Week 5 of 2026"}, .half = 2, .winners = {{1, 4}}}};
  league.weekNumber = 5;
  league.weekDate = "Week 5 of 2026";
  night(1, {0, 7, 3, 4}, {500, 650, 560, 530});  // a new season's first night after it
  EXPECT_EQ(half().winners, (std::map<int, int>{{1, 2}}));
}

TEST(PositionRoundTest, FirstBowlsSecondFromTheStandingsBeforeTheWeek) {
  League league = testing::handicapLeague(6, 1);
  const float won[] = {0, 10, 10, 12, 3, 10, 5};
  const float pins[] = {0, 3000, 3000, 2000, 4000, 2900, 3500};
  for (int t = 1; t <= 6; ++t) {
    league.figures[t][0][teamItem::gamesWon] = won[t];
    league.figures[t][0][teamItem::totalPins] = pins[t];
  }
  // 3 leads; 1 and 2 are level on points and pins, and 3 passing 1 puts 2
  // before 1, as the standings rank them; 5 has their points and fewer pins.
  EXPECT_EQ(positionRoundLanes(league, league.side, league::weekKeyOf(league)),
            (std::vector<int>{3, 2, 1, 5, 6, 4}));
  // In a half, from the half's standings before the week.
  league.weekNumber = 8;
  league.weekDate = "Week 8";
  league.side.halves.rules = rulesOf({1, 6}, 0);
  league.side.halves.weeks = {
      {.week = league::weekKeyOf(league),
       .half = 2,
       .teams = {{4, {.won = 3, .pins = 4000}}, {6, {.won = 5, .pins = 3000}}}}};
  EXPECT_EQ(positionRoundLanes(league, league.side, league::weekKeyOf(league)),
            (std::vector<int>{3, 2, 1, 5, 6, 4}));
  // 3 last in the half: nothing passes 1, and 1 stays before 2.
  league.side.halves.weeks[0].teams = {{3, {.won = 12, .pins = 2000}}};
  EXPECT_EQ(positionRoundLanes(league, league.side, league::weekKeyOf(league)),
            (std::vector<int>{1, 2, 5, 6, 4, 3}));
}

}  // namespace
}  // namespace tallix::weekly
