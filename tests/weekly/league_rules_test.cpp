#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "league/unearned_points.h"
#include "support/sample_leagues.h"
#include "weekly/earned_points.h"
#include "weekly/league_night.h"
#include "weekly/sheet_fillings.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::AbsenteeScore;
using league::EarningRule;
using league::League;
using league::LeagueRules;
namespace item = league::item;
namespace teamItem = league::teamItem;
using testing::enterGames;

// A handicap league of 90 % of 220, 2 points a game and 1 for the series.
League leagueOf(int teams, int bowlers) {
  League league = testing::handicapLeague(teams, bowlers);
  league.handicapBase = 220;
  league.handicapPercent = 0.9f;
  return league;
}

// A regular bowler with an average and the handicap it gives.
void placeBowler(League& league, int team, int slot, const char* name, float average) {
  league.bowlerNames[team][slot] = name;
  auto& line = league.figures[team][slot];
  line[item::average] = average;
  line[item::averageMode] = 2;
  line[item::handicapNextWeek] = bowlerHandicap(league, average);
}

// The sheet of the team's `lines` lines totalled as the score sheet leaves
// it, its basis for the earning rule taken, and the team committed.
EarningBasis commitSheet(League& league, int team, int lines) {
  for (int n = 1; n <= lines; ++n) totalSheetLine(league, league.figures[team][n]);
  totalTeamSheet(league, team, lines);
  const EarningBasis basis = earningBasis(league, team, lines);
  commitTeamWeek(league, team);
  return basis;
}

TEST(RulesHandicapTest, CapNegativeRuleAndTheWholePart) {
  struct Case {
    int base;
    float percent;
    float average;
    std::optional<int> cap;
    bool negative;
    float expected;
  };
  const Case cases[] = {
      {220, 0.9f, 171, {}, false, 44},  // 44.1
      {220, 1.0f, 230, {}, true, -10},  // below 0 kept
      {220, 1.0f, 230, {}, false, 0},   // today: below 0 is 0
      {220, 0.9f, 232, {}, true, -10},  // -10.8: its size made whole, as above 0
      {220, 0.9f, 221, {}, true, 0},    // -0.9: no pins, and never a -0
      {220, 1.0f, 0, {}, true, 0},      // no average, no handicap
      {220, 0.9f, 150, 51, false, 51},  // 63 capped
      {220, 0.9f, 163, 51, false, 51},  // 51.3: at the cap
      {220, 0.9f, 164, 51, false, 50},  // 50.4: under it
      {220, 1.0f, 230, 0, true, -10},   // the cap does not lift a negative one
      {200, 0.65f, 20, {}, true, 117},  // 117.0 kept whole only by the 0.001
  };
  for (const Case& c : cases) {
    League league;
    league.handicapBase = c.base;
    league.handicapPercent = c.percent;
    league.side.rules.handicapCap = c.cap;
    league.side.rules.negativeHandicap = c.negative;
    const float h = bowlerHandicap(league, c.average);
    EXPECT_EQ(h, c.expected) << c.base << " " << c.percent << " " << c.average << " cap "
                             << c.cap.value_or(-1) << " negative " << c.negative;
    EXPECT_FALSE(std::signbit(h) && h == 0) << c.average;
  }
}

TEST(RulesHandicapTest, TheCommitKeepsANegativeHandicapForTheSeries) {
  for (const bool negative : {true, false}) {
    League league = leagueOf(2, 1);
    league.handicapPercent = 1.0f;
    league.side.rules.negativeHandicap = negative;
    placeBowler(league, 1, 1, "Hi Roller", 230);
    startTeamWeek(league, 1);
    enterGames(league, 1, 1, 230, 230, 230);
    commitSheet(league, 1, 1);
    const auto& line = league.figures[1][1];
    EXPECT_EQ(line[item::handicapThisWeek], negative ? -10 : 0);
    EXPECT_EQ(line[item::seriesHandicap], negative ? -30 : 0);
    EXPECT_EQ(line[item::handicapNextWeek], negative ? -10 : 0);
    EXPECT_EQ(league.figures[1][0][teamItem::seriesHandicap], negative ? -30 : 0);
  }
}

TEST(AbsenteeRuleTest, ScoreFromTheAverage) {
  struct Case {
    AbsenteeScore rule;
    int amount;
    float average;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {AbsenteeScore::typed, 0, 171, {}},
      {AbsenteeScore::averageLess, 10, 171, 161},
      {AbsenteeScore::averageLess, 0, 171, 171},
      {AbsenteeScore::averageLess, 10, 10, {}},         // no pins left to bowl
      {AbsenteeScore::averageLess, 10, 0, {}},          // no average to work from
      {AbsenteeScore::percentOfAverage, 90, 171, 153},  // 153.9
      {AbsenteeScore::percentOfAverage, 100, 300, 300},
      {AbsenteeScore::percentOfAverage, 90, 0, {}},
  };
  for (const Case& c : cases) {
    LeagueRules rules;
    rules.absenteeScore = c.rule;
    rules.absenteePins = c.amount;
    rules.absenteePercent = c.amount;
    EXPECT_EQ(absenteeScore(rules, c.average), c.expected)
        << static_cast<int>(c.rule) << " " << c.amount << " " << c.average;
  }
}

TEST(AbsenteeRuleTest, AnAbsentBowlerCountsForTheTeamOnly) {
  for (const bool ownHandicap : {true, false}) {
    League league = leagueOf(2, 2);
    league.side.rules.absenteeScore = AbsenteeScore::averageLess;
    league.side.rules.absenteeHandicap = ownHandicap;
    placeBowler(league, 1, 1, "Away- Al", 171);   // handicap 44
    placeBowler(league, 1, 2, "Here- Hal", 180);  // handicap 36
    auto& absent = league.figures[1][1];
    absent[item::totalPins] = 171 * 9;
    absent[item::gamesBowled] = 9;
    startTeamWeek(league, 1);
    for (int g = 1; g <= 3; ++g) ASSERT_TRUE(markAbsent(league, absent, g));
    enterGames(league, 1, 2, 170, 180, 190);

    commitSheet(league, 1, 2);
    const auto& team = league.figures[1][0];
    EXPECT_EQ(team[teamItem::game1], 161 + 170);
    EXPECT_EQ(team[teamItem::series], 3 * 161 + 540);
    EXPECT_EQ(team[teamItem::handicapGame1], (ownHandicap ? 44 : 0) + 36) << ownHandicap;
    EXPECT_EQ(team[teamItem::seriesHandicap], 3 * ((ownHandicap ? 44 : 0) + 36));
    // Nothing of the absentee score is the bowler's.
    EXPECT_EQ(absent[item::game1], 0);
    EXPECT_EQ(absent[item::gamesBowled], 9);
    EXPECT_EQ(absent[item::totalPins], 171 * 9);
    EXPECT_EQ(absent[item::average], 171);
  }

  League typed = leagueOf(2, 1);
  placeBowler(typed, 1, 1, "Away- Al", 171);
  EXPECT_FALSE(markAbsent(typed, typed.figures[1][1], 1));  // today's rule: it is typed
  EXPECT_EQ(typed.figures[1][1][item::game1], 0);
}

TEST(VacancyRuleTest, WhichPlacesAreVacant) {
  League league = leagueOf(4, 3);
  league.side.rules.vacancyScore = 120;
  league.side.rules.byeTeam = 4;
  league.bowlerNames[1][1] = "Ann Lee";
  league.bowlerNames[1][2] = "   ";
  struct Case {
    int team, slot;
    bool vacant;
  };
  for (const Case& c : {Case{1, 1, false}, Case{1, 2, true}, Case{1, 3, true},
                        Case{1, 4, false},  // a sub line, not a regular place
                        Case{4, 1, false},  // the bye has no places to fill
                        Case{5, 1, false}}) {
    EXPECT_EQ(isVacantPlace(league, c.team, c.slot), c.vacant) << c.team << "/" << c.slot;
  }
  league.side.rules.vacancyScore = 0;  // today: a place with no bowler is typed
  EXPECT_FALSE(isVacantPlace(league, 1, 2));
  EXPECT_FALSE(fillVacancy(league, 1, 2));
}

TEST(VacancyRuleTest, AVacantPlaceBowlsTheScoreForTheTeam) {
  League league = leagueOf(2, 3);
  league.side.rules.vacancyScore = 120;
  league.side.rules.absenteeHandicap = false;  // a vacancy's handicap is its own rule's
  placeBowler(league, 1, 1, "Ann Lee", 150);   // 63
  placeBowler(league, 1, 2, "Bob Ray", 160);   // 54
  startTeamWeek(league, 1);
  enterGames(league, 1, 1, 150, 150, 150);
  enterGames(league, 1, 2, 160, 160, 160);
  for (const int handicap : {0, 7}) {
    league.side.rules.vacancyHandicap = handicap;
    ASSERT_TRUE(fillVacancy(league, 1, 3));
    EXPECT_EQ(league.figures[1][3][item::game2], -120);
    totalTeamSheet(league, 1, 3);
    EXPECT_EQ(league.figures[1][0][teamItem::series], 3 * (150 + 160 + 120));
    EXPECT_EQ(league.figures[1][0][teamItem::handicapGame3], 63 + 54 + handicap);
  }
  commitSheet(league, 1, 3);
  const auto& place = league.figures[1][3];
  EXPECT_EQ(place[item::gamesBowled], 0);
  EXPECT_EQ(place[item::totalPins], 0);
  EXPECT_EQ(place[item::highGame], 0);
  EXPECT_EQ(place[item::average], 0);
}

TEST(VacancyRuleTest, AWomansPlaceInAMixedLeague) {
  League league = leagueOf(2, 2);
  league.side.rules.vacancyScore = 130;
  league.side.rules.vacancyScoreWomen = 110;
  league::Figures place{};
  place[item::sex] = 2;
  EXPECT_EQ(vacancyScore(league, place), 130);  // not a mixed league
  league.mixedLeague = "Y";
  EXPECT_EQ(vacancyScore(league, place), 110);
  place[item::sex] = 1;
  EXPECT_EQ(vacancyScore(league, place), 130);
  league.side.rules.vacancyScoreWomen = 0;  // one score for all
  place[item::sex] = 2;
  EXPECT_EQ(vacancyScore(league, place), 130);
}

TEST(EarningRuleTest, ABowlerBelowAverageLessTenEarnsNothingAgainstTheBye) {
  // One bowler a team: team 1's bowler is the team; team 2 is the bye.
  League league = leagueOf(2, 1);
  league.weekNumber = 3;
  league.weekDate = "Jan 14 2027";
  league.side.rules.byeTeam = 2;
  league.side.rules.earning = EarningRule::averageLessTen;
  placeBowler(league, 1, 1, "Ann Lee", 171);  // 44: earns from 171 + 44 - 10 = 205
  startTeamWeek(league, 1);
  startTeamWeek(league, 2);
  enterGames(league, 1, 1, 160, 161, 200);  // 204, 205, 244; series 653 of 615
  EarningBases bases;
  bases[1] = commitSheet(league, 1, 1);
  bases[2] = commitSheet(league, 2, 1);

  const league::TeamPoints unearned = awardPoints(league, bases);
  const auto& team = league.figures[1][0];
  EXPECT_EQ(team[teamItem::gamesWon], 2 + 2 + 1);
  EXPECT_EQ(unearned[1], 2);
  EXPECT_EQ(league.figures[2][0][teamItem::gamesWon], 0);  // not the bye's either
  EXPECT_EQ(unearned[2], 0);
  const float lost = pointsLost(league, 1, unearned[1]);
  EXPECT_EQ(lost, 0);
  EXPECT_FLOAT_EQ(shareWon(team[teamItem::gamesWon], lost, unearned[1]), 5.0f / 7);

  // The season's points not earned go on from the week before's, this
  // season's: last season's week 3 stays apart.
  league::LeagueSide& side = league.side;
  league::keepUnearned(side, {2, "Jan 7 2027"}, {0, 3});
  league::keepUnearned(side, {3, "Jan 15 2026"}, {0, 9});
  const league::TeamPoints season = seasonUnearned(side, {2, "Jan 7 2027"}, unearned);
  league::keepUnearned(side, league::weekKeyOf(league), season);
  EXPECT_EQ(league::unearnedUpTo(side, league::weekKeyOf(league))[1], 5);
  EXPECT_EQ(league::unearnedUpTo(side, {3, "Jan 15 2026"})[1], 9);
}

TEST(EarningRuleTest, AgainstAVacancyTheGameMustReachTheAverageLessTen) {
  struct Case {
    EarningRule rule;
    bool vacancy;  // the other team's third place is vacant
    float won;
    float unearned;
  };
  const Case cases[] = {
      {EarningRule::averageLessTen, true, 2 + 2 + 1, 2},
      {EarningRule::averageLessTen, false, 2 + 2 + 2 + 1, 0},  // a whole team: every point
      {EarningRule::everyPoint, true, 2 + 2 + 2 + 1, 0},       // today's rule
  };
  for (const Case& c : cases) {
    League league = leagueOf(2, 3);
    league.side.rules.vacancyScore = 120;
    league.side.rules.earning = c.rule;
    // Team 1: averages and handicaps 150 + 63, 160 + 54, 170 + 45 = 642,
    // so against one vacancy a game earns from 632.
    placeBowler(league, 1, 1, "Ann Lee", 150);
    placeBowler(league, 1, 2, "Bob Ray", 160);
    placeBowler(league, 1, 3, "Cy Fox", 170);
    placeBowler(league, 2, 1, "Di Orr", 140);
    placeBowler(league, 2, 2, "Ed Pym", 140);
    if (!c.vacancy) placeBowler(league, 2, 3, "Flo Tan", 140);
    startTeamWeek(league, 1);
    startTeamWeek(league, 2);
    enterGames(league, 1, 1, 150, 150, 160);  // 469 + 162 = 631: one pin short
    enterGames(league, 1, 2, 160, 160, 170);  // 470 + 162 = 632: earned
    enterGames(league, 1, 3, 159, 160, 170);  // 500 + 162 = 662; series 1925 of 1896
    enterGames(league, 2, 1, 100, 100, 100);
    enterGames(league, 2, 2, 100, 100, 100);
    if (c.vacancy) {
      ASSERT_TRUE(fillVacancy(league, 2, 3));
    } else {
      enterGames(league, 2, 3, 100, 100, 100);
    }
    EarningBases bases;
    bases[1] = commitSheet(league, 1, 3);
    bases[2] = commitSheet(league, 2, 3);
    EXPECT_EQ(bases[2]->vacantPlaces, c.vacancy ? 1 : 0);
    EXPECT_EQ(bases[1]->averageGame[1], 642);

    const league::TeamPoints unearned = awardPoints(league, bases);
    EXPECT_EQ(league.figures[1][0][teamItem::gamesWon], c.won)
        << static_cast<int>(c.rule) << " vacancy " << c.vacancy;
    EXPECT_EQ(unearned[1], c.unearned);
    EXPECT_EQ(league.figures[2][0][teamItem::gamesWon], 0);
    EXPECT_EQ(unearned[2], 0);
  }
}

TEST(EarningRuleTest, PairPointsSplitWhatIsWonFromWhatIsEarned) {
  PairSide a{.games = {0, 200, 190, 210}, .series = 600, .earnsFrom = {{0, 205, 195, 195}}};
  PairSide b{.games = {0, 200, 180, 220}, .series = 600};
  const auto [pa, pb] = pairPoints(2, 2, a, b);
  // A: a tie below its mark and a win below it, unearned; the series tie earned.
  EXPECT_EQ(pa.games, 0);
  EXPECT_EQ(pa.unearned, 1 + 2);
  EXPECT_EQ(pa.series, 1);
  // B is not held to a mark.
  EXPECT_EQ(pb.games, 1 + 2);
  EXPECT_EQ(pb.series, 1);
  EXPECT_EQ(pb.unearned, 0);
}

}  // namespace
}  // namespace tallix::weekly

namespace tallix::weekly {
namespace {

// A night keeps the week before it only where the league keeps unearned
// points, so that a league with the program's own rules keeps the night it
// always kept; the season's unearned points then go on from that week's.
TEST(EarningRuleTest, TheNightKeepsTheWeekBeforeWhereUnearnedPointsAreKept) {
  League league = leagueOf(2, 1);
  league.weekNumber = 3;
  league.weekDate = "14 Jan 2027";
  placeBowler(league, 1, 1, "Al Bo", 171);
  prepareNight(league);
  EXPECT_FALSE(league.night.weekBefore);
  EXPECT_TRUE(league.night == league::NightProgress{});

  league.side.rules.earning = EarningRule::averageLessTen;
  league.side.rules.byeTeam = 2;
  league.side.unearned = {{{3, "14 Jan 2027"}, {{1, 2.0f}}}};
  prepareNight(league);
  ASSERT_TRUE(league.night.weekBefore);
  EXPECT_EQ(*league.night.weekBefore, (league::WeekKey{3, "14 Jan 2027"}));
  league.weekNumber = 4;
  league.weekDate = "21 Jan 2027";
  beginNight(league);
  EXPECT_TRUE(league.night.weekBefore);  // the entry keeps it

  // Team 1 against the bye, its bowler 10 pins under his average: nothing
  // earned, all 7 points unearned, on top of week 3's 2.
  startTeamWeek(league, 1);
  confirmTeamSheet(league, {.team = 1, .lines = {{.handicap = 44, .games = {0, 150, 150, 150}}}});
  confirmTeamSheet(league, {.team = 2, .lines = {{}}});
  endNightEntry(league);
  finishNight(league);
  EXPECT_EQ(league.figures[1][0][teamItem::gamesWon], 0);
  EXPECT_EQ(league::unearnedUpTo(league.side, {4, "21 Jan 2027"})[1], 9);
  EXPECT_EQ(league::unearnedUpTo(league.side, {3, "14 Jan 2027"})[1], 2);
}

}  // namespace
}  // namespace tallix::weekly
