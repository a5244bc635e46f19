/*
 * Checks the arithmetic of the week's end: the handicap from an average, the clearing of last
 * week's scores, the posting of a team's week and the points for each pair of lanes. The tests
 * write straight into the league's figures, where slot 0 of a team is the team's own row and the
 * higher slots are bowlers and subs. commitTeamWeek adds the typed games to the season totals and
 * returns sub lines to the roster. awardPoints then compares the team rows of two neighbouring
 * lanes, so it needs their games, series and handicaps filled in.
 */
#include "weekly/weekly_update.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"
#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

using testing::enterGames;
using testing::handicapLeague;

TEST(BowlerHandicapTest, TruncatesTheSinglePrecisionProduct) {
  struct Case {
    int base;
    float percent;
    float average;
    float expected;
  };
  // The handicap is (base - average) * percent with the fraction cut off: (210 - 177) * 0.9 = 29.7
  // gives 29. It is 0 at or above the base, and also for an average of 0, which means no average
  // yet and not the largest possible handicap.
  const Case cases[] = {
      {200, 0.8f, 150, 40},  {200, 0.8f, 175, 20}, {200, 0.8f, 199, 0},   // 0.8 truncated
      {200, 0.8f, 200, 0},   {200, 0.8f, 201, 0},  {200, 0.8f, 260, 0},   //
      {200, 0.8f, 0, 0},     {210, 0.9f, 177, 29}, {210, 0.9f, 100, 99},  //
      {200, 0.65f, 20, 117},  // 117.0 kept whole only by the 0.001
      {0, 0.0f, 150, 0},      // scratch and manual-team-handicap leagues
  };
  for (const Case& c : cases) {
    League league;
    league.handicapBase = c.base;
    league.handicapPercent = c.percent;
    const float h = bowlerHandicap(league, c.average);
    EXPECT_EQ(h, c.expected) << "base " << c.base << " percent " << c.percent << " average "
                             << c.average;
    // Zero and negative zero compare equal, so the comparison above cannot tell them apart; only
    // the sign bit can.
    EXPECT_FALSE(std::signbit(h)) << c.average;  // never a negative zero
  }
}

TEST(ClearWeekScoresTest, ClearsOnlyTheWeeksGamesAndSeries) {
  League league = handicapLeague(2, 3);
  league.subCount = 2;
  // Row 3 lies beyond the league's two teams. It is filled as well, so that a loop running one
  // team too far would show.
  for (int t = 0; t <= 3; ++t) {
    for (int s = 0; s <= league::maxSlot; ++s) league.figures[t][s].fill(7);
  }
  for (int s = 0; s <= league::maxSubs; ++s) league.subFigures[s].fill(7);

  clearWeekScores(league);

  for (int t = 1; t <= 2; ++t) {
    for (int s = 1; s <= league::maxSlot; ++s) {
      for (int i = 0; i <= league::maxItem; ++i) {
        // Items 1 to 4 are the three games and the series. The fill value 7 marks everything that
        // must survive.
        EXPECT_EQ(league.figures[t][s][i], (i >= 1 && i <= 4) ? 0 : 7) << t << "/" << s << "/" << i;
      }
    }
    // The team's own row is not cleared here, not even its games.
    for (int i = 0; i <= league::maxItem; ++i) EXPECT_EQ(league.figures[t][0][i], 7);
  }
  EXPECT_EQ(league.figures[3][1][1], 7);  // beyond teamCount
  EXPECT_EQ(league.subFigures[2][4], 0);
  EXPECT_EQ(league.subFigures[2][5], 7);
  EXPECT_EQ(league.subFigures[3][1], 7);  // beyond subCount
}

TEST(CommitTeamWeekTest, AverageIsTruncatedNotRounded) {
  struct Case {
    float priorPins;
    float expectedAverage;
    float expectedHandicap;
  };
  // 700 + 300 = 1000 pins in 6 games: 166.67; 699 + 300 = 999: 166.5.
  for (const Case c : {Case{700, 166, 27}, Case{699, 166, 27}}) {
    // A fresh league for each case, because commitTeamWeek adds to the totals and a second run
    // would start from the first one's sums.
    League league = handicapLeague();
    auto& line = league.figures[1][1];
    line[item::totalPins] = c.priorPins;
    line[item::gamesBowled] = 3;
    enterGames(league, 1, 1, 100, 100, 100);
    commitTeamWeek(league, 1);
    EXPECT_EQ(line[item::gamesBowled], 6);
    EXPECT_EQ(line[item::totalPins], c.priorPins + 300);
    EXPECT_EQ(line[item::average], c.expectedAverage) << c.priorPins;
    EXPECT_EQ(line[item::handicapNextWeek], c.expectedHandicap);  // (200 - 166) * 0.8 = 27.2
  }
}

TEST(CommitTeamWeekTest, KeptAverageGivesWayAtAverageGames) {
  League league = handicapLeague();
  auto& line = league.figures[1][1];
  // Mode 2 holds the entered average until enough games are bowled. The weeks bring the count to
  // 3, 6 and 9; at 9 the mode turns to 1 and the average becomes 1350 / 9 = 150, with a handicap
  // of (200 - 150) * 0.8 = 40.
  line[item::averageMode] = 2;
  line[item::average] = 180;
  line[item::handicapThisWeek] = 16;

  enterGames(league, 1, 1, 150, 150, 150);
  commitTeamWeek(league, 1);
  enterGames(league, 1, 1, 150, 150, 150);
  commitTeamWeek(league, 1);
  EXPECT_EQ(line[item::gamesBowled], 6);
  EXPECT_EQ(line[item::averageMode], 2);
  EXPECT_EQ(line[item::average], 180);
  EXPECT_EQ(line[item::handicapNextWeek], 16);

  enterGames(league, 1, 1, 150, 150, 150);  // the ninth game
  commitTeamWeek(league, 1);
  EXPECT_EQ(line[item::averageMode], 1);
  EXPECT_EQ(line[item::average], 150);
  EXPECT_EQ(line[item::handicapNextWeek], 40);
}

TEST(CommitTeamWeekTest, KeptAverageStaysWhenAverageGamesIsZero) {
  League league = handicapLeague();
  // Zero means there is no number of games at which the kept average ends, so even 63 games leave
  // it at 180. A plain "games >= averageGames" test would drop it at once.
  league.averageGames = 0;
  auto& line = league.figures[1][1];
  line[item::averageMode] = 2;
  line[item::average] = 180;
  line[item::gamesBowled] = 60;
  enterGames(league, 1, 1, 100, 100, 100);
  commitTeamWeek(league, 1);
  EXPECT_EQ(line[item::averageMode], 2);
  EXPECT_EQ(line[item::average], 180);
}

TEST(CommitTeamWeekTest, AbsenteeScoreCountsForTheTeamOnly) {
  League league = handicapLeague(2, 2);
  league.figures[1][1][item::highGame] = 140;
  league.figures[1][1][item::handicapThisWeek] = 20;
  // The minus sign marks a game scored in absence. The team gets 150 pins, while the bowler's own
  // game becomes 0 and is left out of his series, game count and average: 330 pins in 2 games give
  // 165.
  enterGames(league, 1, 1, -150, 160, 170);
  enterGames(league, 1, 2, 100, 110, 120);
  // The sheet's team handicap: the absent game still adds the handicap.
  auto& team = league.figures[1][0];
  team[teamItem::handicapGame1] = 20;
  team[teamItem::handicapGame2] = 20;
  team[teamItem::handicapGame3] = 20;
  team[teamItem::seriesHandicap] = 60;
  team[teamItem::totalPins] = 1000;

  commitTeamWeek(league, 1);

  const auto& line = league.figures[1][1];
  EXPECT_EQ(line[item::game1], 0);
  EXPECT_EQ(line[item::game2], 160);
  EXPECT_EQ(line[item::series], 330);
  EXPECT_EQ(line[item::gamesBowled], 2);
  EXPECT_EQ(line[item::totalPins], 330);
  EXPECT_EQ(line[item::average], 165);
  EXPECT_EQ(line[item::highGame], 170);
  EXPECT_EQ(line[item::highSeries], 330);
  // The absent game still carries its handicap: 3 * 20 = 60, although only two games count as
  // bowled.
  EXPECT_EQ(line[item::seriesHandicap], 60);

  EXPECT_EQ(team[teamItem::game1], 250);
  EXPECT_EQ(team[teamItem::game2], 270);
  EXPECT_EQ(team[teamItem::game3], 290);
  EXPECT_EQ(team[teamItem::series], 810);
  // The team's total includes handicap, and so do its highs: the best game is 290 + 20 = 310 and
  // the series 810 + 60 = 870.
  EXPECT_EQ(team[teamItem::totalPins], 1000 + 810 + 60);
  EXPECT_EQ(team[teamItem::highGame], 310);
  EXPECT_EQ(team[teamItem::highSeries], 870);
}

TEST(CommitTeamWeekTest, TeamHighsKeepTheBetterOldValue) {
  League league = handicapLeague(2, 1);
  auto& team = league.figures[1][0];
  team[teamItem::highGame] = 500;
  team[teamItem::highSeries] = 1500;
  enterGames(league, 1, 1, 200, 200, 200);
  commitTeamWeek(league, 1);
  EXPECT_EQ(team[teamItem::highGame], 500);
  EXPECT_EQ(team[teamItem::highSeries], 1500);
}

TEST(CommitTeamWeekTest, SubLineGoesBackToTheRosterAndIsEmptied) {
  League league = handicapLeague(2, 3);
  league.subCount = 3;
  league.subNames[2] = "Old Name";
  const int slot = 4;  // the first sub line
  league.bowlerNames[1][slot] = "Jane Doe";
  auto& line = league.figures[1][slot];
  line[item::totalPins] = 450;
  line[item::gamesBowled] = 3;
  line[item::sex] = 2;
  line[item::handicapThisWeek] = 35;
  enterGames(league, 1, slot, 160, 150, 140);
  // Indexed by sub line, counted from 1 after the regular slots; the value is the roster record
  // that the line is copied to. The name is copied too and replaces the old one there.
  league.subUsed[1] = 2;
  // The second sub line goes to the roster record named second, not first;
  // its absentee game counts for the team only.
  league.bowlerNames[1][slot + 1] = "Ray Roe";
  enterGames(league, 1, slot + 1, 0, -120, 130);
  league.subUsed[2] = 1;

  commitTeamWeek(league, 1);

  EXPECT_EQ(league.subNames[2], "Jane Doe");
  const auto& sub = league.subFigures[2];
  EXPECT_EQ(sub[item::game1], 160);
  EXPECT_EQ(sub[item::series], 450);
  // The line's 450 earlier pins plus this week's 450 make 900 in 6 games, hence the average of 150
  // and next week's 40. The series handicap uses this week's figure: 3 * 35 = 105.
  EXPECT_EQ(sub[item::totalPins], 900);
  EXPECT_EQ(sub[item::gamesBowled], 6);
  EXPECT_EQ(sub[item::average], 150);
  EXPECT_EQ(sub[item::sex], 2);
  EXPECT_EQ(sub[item::handicapThisWeek], 35);
  EXPECT_EQ(sub[item::handicapNextWeek], 40);
  EXPECT_EQ(sub[item::seriesHandicap], 105);
  EXPECT_EQ(league.bowlerNames[1][slot], "");
  // The line must be left empty, or the next sub put on it would inherit these pins and games.
  for (int i = 1; i <= league::maxItem; ++i) EXPECT_EQ(line[i], 0) << i;
  EXPECT_EQ(league.figures[1][0][teamItem::game1], 160);  // the sub counted for the team

  EXPECT_EQ(league.subNames[1], "Ray Roe");
  const auto& second = league.subFigures[1];
  EXPECT_EQ(second[item::game2], 0);
  EXPECT_EQ(second[item::game3], 130);
  EXPECT_EQ(second[item::series], 130);
  // Of 0, -120 and 130 only the last counts as bowled: a zero is no game, and a negative one goes
  // to the team alone.
  EXPECT_EQ(second[item::gamesBowled], 1);
  EXPECT_EQ(league.bowlerNames[1][slot + 1], "");
  EXPECT_EQ(league.figures[1][0][teamItem::game2], 150 + 120);
}

TEST(CommitTeamWeekTest, RefusesATeamOutsideTheLeague) {
  League league = handicapLeague(2, 3);
  // Team 3 is one past the league's two, and 0 is the unused row. Both rows exist in the figures
  // array, so the refusal has to rest on the team count.
  EXPECT_THROW(commitTeamWeek(league, 3), platform::RunTimeError);
  EXPECT_THROW(commitTeamWeek(league, 0), platform::RunTimeError);
}

struct PairResult {
  float wonA;
  float wonB;
};

// Teams 1 and 2 bowl against each other with these handicapped games.
PairResult playPair(League& league, const float (&a)[3], const float (&b)[3]) {
  auto& teamA = league.figures[1][0];
  auto& teamB = league.figures[2][0];
  // The series and its handicap are summed up in the loop below, so they must start from 0.
  teamA[teamItem::series] = 0;
  teamB[teamItem::series] = 0;
  teamA[teamItem::seriesHandicap] = 0;
  teamB[teamItem::seriesHandicap] = 0;
  for (int g = 0; g < 3; ++g) {
    // Split each game into scratch pins and a handicap of 50 for A.
    teamA[1 + g] = a[g] == 0 ? 0 : a[g] - 50;
    // A game of 0 gets no handicap either, so that a team without scores really has 0 pins and
    // counts as a dummy.
    teamA[teamItem::handicapGame1 + g] = a[g] == 0 ? 0 : 50;
    teamB[1 + g] = b[g];
    teamB[teamItem::handicapGame1 + g] = 0;
    teamA[teamItem::series] += teamA[1 + g];
    teamA[teamItem::seriesHandicap] += teamA[teamItem::handicapGame1 + g];
    teamB[teamItem::series] += b[g];
  }
  awardPoints(league);
  return {teamA[teamItem::gamesWon], teamB[teamItem::gamesWon]};
}

TEST(AwardPointsTest, GamesAndSeriesOnHandicappedPins) {
  League league = handicapLeague();
  league.pointsPerSeries = 0;
  PairResult r = playPair(league, {800, 790, 850}, {800, 820, 700});
  // At 2 points a game, a tie at 800 gives 1 each, then each team wins one game: 1 + 0 + 2 against
  // 1 + 2 + 0.
  EXPECT_EQ(r.wonA, 3);
  EXPECT_EQ(r.wonB, 3);
  EXPECT_EQ(league.figures[1][0][teamItem::gamesBowled], 3);
  EXPECT_EQ(league.figures[2][0][teamItem::gamesBowled], 3);

  // Starts over with a new league, so that the points of the first pairing are not carried into
  // the second.
  league = handicapLeague();
  league.pointsPerSeries = 3;
  r = playPair(league, {800, 790, 850}, {800, 820, 700});  // series 2440 to 2320
  EXPECT_EQ(r.wonA, 6);
  EXPECT_EQ(r.wonB, 3);
}

TEST(AwardPointsTest, TiesShareHalves) {
  League league = handicapLeague();
  league.pointsPerGame = 1;
  league.pointsPerSeries = 1;
  PairResult r = playPair(league, {200, 210, 190}, {200, 190, 200});
  // The terms are the three games and then the series, which team A takes by 600 to 590. In the
  // second pairing the series is level at 600, so its point is halved too.
  EXPECT_EQ(r.wonA, 0.5f + 1 + 0 + 1);
  EXPECT_EQ(r.wonB, 0.5f + 0 + 1 + 0);

  league = handicapLeague();
  league.pointsPerGame = 1;
  league.pointsPerSeries = 1;
  r = playPair(league, {200, 210, 190}, {200, 190, 210});  // series 600 to 600
  EXPECT_EQ(r.wonA, 0.5f + 1 + 0 + 0.5f);
  EXPECT_EQ(r.wonB, 0.5f + 0 + 1 + 0.5f);
}

TEST(AwardPointsTest, DummyTeamLosesEverythingButCountsGames) {
  League league = handicapLeague();
  const PairResult r = playPair(league, {0, 0, 0}, {150, 160, 170});
  EXPECT_EQ(r.wonA, 0);
  // Three games at 2 points plus 1 for the series.
  EXPECT_EQ(r.wonB, 2 * 3 + 1);
  EXPECT_EQ(league.figures[1][0][teamItem::gamesBowled], 3);
  EXPECT_EQ(league.figures[2][0][teamItem::gamesBowled], 3);
}

TEST(AwardPointsTest, PairThatDidNotBowlIsLeftAlone) {
  League league = handicapLeague(4, 3);
  // Lanes are paired in this order: teams 3 and 1 on the first two, teams 4 and 2 on the next two.
  // The pairing follows the lanes and not the team numbers.
  league.laneOrder = {0, 3, 1, 4, 2};
  auto& t3 = league.figures[3][0];
  t3[teamItem::handicapGame1] = 30;  // a handicap alone does not make a pair bowl
  t3[teamItem::seriesHandicap] = 30;
  league.figures[4][0][teamItem::game1] = 300;
  league.figures[4][0][teamItem::series] = 300;
  awardPoints(league);
  EXPECT_EQ(t3[teamItem::gamesBowled], 0);
  EXPECT_EQ(t3[teamItem::gamesWon], 0);
  EXPECT_EQ(league.figures[1][0][teamItem::gamesWon], 0);
  // Lanes 3 and 4 hold teams 4 and 2: 300 against a dummy's 0 in game 1, ties
  // at 0 in games 2 and 3, the series to team 4.
  EXPECT_EQ(league.figures[4][0][teamItem::gamesWon], 2 + 1 + 1 + 1);
  // Team 2 has no pins, yet it gets half of games 2 and 3, because team 4 has none there either.
  // Both teams are credited with three games because the pair as a whole did bowl.
  EXPECT_EQ(league.figures[2][0][teamItem::gamesWon], 1 + 1);
  EXPECT_EQ(league.figures[2][0][teamItem::gamesBowled], 3);
}

}  // namespace
}  // namespace tallix::weekly
