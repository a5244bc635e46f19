/*
 * Checks how averages pass from one season to the next. The first test picks an entering average
 * out of bare figures, with no league around them. The other two begin from finalWeek, a finished
 * season with non-zero data in it: one resets that league and compares the people's figures whole,
 * the other keeps a copy from before the reset and follows last season's averages as they move
 * from week to week under a week key. A change to finalWeek's numbers therefore shifts the
 * expected values of both.
 */
#include "weekly/new_season.h"

#include <gtest/gtest.h>

#include <optional>

#include "league/unearned_points.h"
#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

using league::Figures;
using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

// Value-initialising f leaves the other items at 0, so two results can be compared whole. The
// average is given apart from games and pins, which lets a case hold an entered average that
// disagrees with pins over games.
Figures lastSeason(float games, float pins, float mode, float average) {
  Figures f{};
  f[item::gamesBowled] = games;
  f[item::totalPins] = pins;
  f[item::averageMode] = mode;
  f[item::average] = average;
  return f;
}

// Games and pins decide first, and the stored average counts only below the least number of games.
// With a least of 3, 450 pins in 3 games give 150 although 170 was entered; with a least of 21,
// 3300 pins in 20 games give the entered 160 and not 165.
TEST(NewSeasonTest, TheEnteringAverageFromLastSeason) {
  struct Case {
    const char* what;
    Figures last;
    NewSeasonChoices choices;
    std::optional<float> expected;
  };
  // The number is the least games for a calculated average. The flag says whether a bowler with
  // fewer games keeps the average entered for him, marked by mode 2.
  const NewSeasonChoices keep{21, true};
  const NewSeasonChoices none{21, false};
  const Case cases[] = {
      {"pins over games", lastSeason(63, 10790, 1, 171), keep, 171},    // 171.27
      {"the least games", lastSeason(21, 3149, 1, 149), keep, 149},     // 149.95
      {"a fraction dropped", lastSeason(24, 3996, 1, 166), keep, 166},  // 166.5
      {"a 300 average", lastSeason(63, 18900, 1, 300), keep, 300},
      {"just under 300", lastSeason(63, 18899, 1, 299), keep, 299},
      {"fewer games keep last season's entered average", lastSeason(20, 3300, 2, 160), keep, 160},
      {"fewer games, none asked for", lastSeason(20, 3300, 2, 160), none, std::nullopt},
      {"fewer games with no entered average", lastSeason(20, 3300, 1, 165), keep, std::nullopt},
      {"no games with an entered average", lastSeason(0, 0, 2, 140), keep, 140},
      {"no games and no average", lastSeason(0, 0, 0, 0), keep, std::nullopt},
      {"a least of 0 games is not pins over no games",
       lastSeason(0, 0, 1, 0),
       {0, true},
       std::nullopt},
      {"a least of 3", lastSeason(3, 450, 2, 170), {3, true}, 150},
  };
  // An absent average and an average of 0 are different results here, since the comparison is
  // between optionals.
  for (const Case& c : cases) {
    EXPECT_EQ(enteringAverage(c.last, c.choices), c.expected) << c.what;
  }
}

// The last week of a season of two teams of two and two subs.
League finalWeek() {
  League league = testing::handicapLeague(2, 2);  // 80 % of 200, averages kept for 9 games
  league.subCount = 2;
  // Gives a person non-zero weekly and season figures, so that one surviving the reset makes the
  // whole-figure comparison fail.
  const auto person = [&](Figures& f, float games, float pins, float mode, float average,
                          float sex) {
    // This assignment replaces the whole of f, so it has to come before the single items below.
    f = lastSeason(games, pins, mode, average);
    f[item::sex] = sex;
    f[item::highGame] = 240;
    f[item::highSeries] = 610;
    f[item::handicapThisWeek] = 20;
    f[item::handicapNextWeek] = 21;
    f[item::seriesHandicap] = 60;
    f[item::game1] = 150;
  };
  league.bowlerNames[1][1] = "Ann Lee";
  person(league.figures[1][1], 63, 10790, 1, 171, 2);
  league.bowlerNames[1][2] = "Bob Ray";
  // 1900 pins in 12 games make 158, far from the 180 entered. The entering average takes the 180,
  // while the record of last season's averages holds the 158.
  person(league.figures[1][2], 12, 1900, 2, 180, 1);  // fewer games, an entered average
  league.bowlerNames[2][1] = "Cy Hart";
  person(league.figures[2][1], 0, 0, 1, 0, 1);  // never bowled, no average
  league.bowlerNames[2][2] = "Dee Fox";
  person(league.figures[2][2], 60, 18000, 1, 300, 2);
  league.subNames[1] = "Ed Moss";
  person(league.subFigures[1], 30, 4500, 1, 150, 1);
  league.subNames[2] = "Flo Gray";
  // Six games are too few for an entering average when 21 are asked for, and mode 1 offers no
  // entered one. She starts without an average, yet last season's record still lists her.
  person(league.subFigures[2], 6, 900, 1, 150, 2);  // fewer games, calculated
  // Slot 0 of a team's row holds the team's own figures; the bowlers start at slot 1.
  league.figures[1][0][teamItem::gamesWon] = 60;
  league.figures[1][0][teamItem::totalPins] = 60000;
  league.highNames[13] = "Dee Fox";
  league.highScores[13] = 300;
  league.weekNumber = 30;
  league.weekDate = "April 20 2027";
  // Starts as F so that the T seen after the reset must come from startNewSeason.
  league.dataChanged = "F";
  return league;
}

TEST(NewSeasonTest, EveryFigureClearedAndTheAveragesEntered) {
  League league = finalWeek();
  startNewSeason(league, {21, true});
  // The figures are held by reference into the league, so it must outlive the table.
  struct Expected {
    const Figures& f;
    float average, mode, handicap, sex;
  };
  // Handicaps drop the fraction: 29 x 0.8 is 23.2 and gives 23. An average of 300 lies above the
  // base of 200 and gives 0, not a negative number. A person left without an average also gets 0,
  // not 80 % of the full 200.
  const Expected people[] = {
      {league.figures[1][1], 171, 2, 23, 2},  // (200 - 171) x 80 %
      {league.figures[1][2], 180, 2, 16, 1}, {league.figures[2][1], 0, 1, 0, 1},
      {league.figures[2][2], 300, 2, 0, 2},  {league.subFigures[1], 150, 2, 40, 1},
      {league.subFigures[2], 0, 1, 0, 2},
  };
  for (const Expected& e : people) {
    Figures expected{};
    expected[item::average] = e.average;
    expected[item::averageMode] = e.mode;
    expected[item::handicapNextWeek] = e.handicap;
    expected[item::sex] = e.sex;
    EXPECT_EQ(e.f, expected);
  }
  EXPECT_EQ(league.figures[1][0], Figures{});
  EXPECT_EQ(league.highNames[13], "");
  EXPECT_EQ(league.highScores[13], 0);
  EXPECT_EQ(league.bowlerNames[1][1], "Ann Lee");  // the names stay, and the settings
  EXPECT_EQ(league.subCount, 2);
  EXPECT_EQ(league.averageGames, 9);
  EXPECT_EQ(league.dataChanged, "T");
}

TEST(NewSeasonTest, LastSeasonsAveragesStayUntilTheEnteringAverageGivesWay) {
  // The untouched copy is needed because startNewSeason clears the games and pins from which last
  // season's averages are worked out.
  const League last = finalWeek();
  League league = last;
  league.averageGames = 3;
  startNewSeason(league, {21, true});
  league.weekNumber = 0;
  league.weekDate = "September 8 2027";
  // The key is made from the week number and date, so both must be set before it is taken.
  const league::WeekKey setUp = league::weekKeyOf(league);
  league.side.lastSeason.push_back(lastSeasonAverages(last, setUp));
  // Everyone who bowled last season, by name; Cy Hart never did.
  EXPECT_EQ(league.side.lastSeason[0].people,
            (std::map<std::string, league::LastSeasonAverage>{{"Ann Lee", {171, 63}},
                                                              {"Bob Ray", {158, 12}},
                                                              {"Dee Fox", {300, 60}},
                                                              {"Ed Moss", {150, 30}},
                                                              {"Flo Gray", {150, 6}}}));

  // Before the first night Dee and Ann change teams; then Dee and Ed bowl
  // their three games, Bob two, Ann none.
  std::swap(league.bowlerNames[1][1], league.bowlerNames[2][2]);
  // The figures move together with the names. Otherwise the games set below would count for the
  // wrong bowler.
  std::swap(league.figures[1][1], league.figures[2][2]);
  // Three games reach averageGames, which ends the use of last season's average. Bob's two do not.
  league.figures[1][1][item::gamesBowled] = 3;
  league.subFigures[1][item::gamesBowled] = 3;
  league.figures[1][2][item::gamesBowled] = 2;
  league.weekNumber = 1;
  league.weekDate = "September 15 2027";
  // Carries the record from the set-up's week to the league's present week, so the new number and
  // date have to be in place first.
  keepLastSeason(league.side, setUp, league);
  const league::WeekKey first = league::weekKeyOf(league);
  EXPECT_EQ(lastSeasonAverage(league.side, first, "Bob Ray"), (league::LastSeasonAverage{158, 12}));
  EXPECT_EQ(lastSeasonAverage(league.side, first, "Ann Lee"),
            (league::LastSeasonAverage{171, 63}));                            // on her new team
  EXPECT_EQ(lastSeasonAverage(league.side, first, "Dee Fox"), std::nullopt);  // three games
  EXPECT_EQ(lastSeasonAverage(league.side, first, "Ed Moss"), std::nullopt);
  EXPECT_EQ(lastSeasonAverage(league.side, first, "Flo Gray"), (league::LastSeasonAverage{150, 6}));
  EXPECT_EQ(lastSeasonAverage(league.side, setUp, "Dee Fox"),
            (league::LastSeasonAverage{300, 60}));  // the set-up's week keeps its own

  // A league that keeps the entering average all season keeps them all.
  league.averageGames = 0;
  // Starting again from the set-up's record brings back Dee and Ed, who were dropped from this
  // week's a moment ago.
  keepLastSeason(league.side, setUp, league);
  EXPECT_EQ(league.side.lastSeason.back().people.size(), 5u);
  // Once no one is still to bowl those games, the week keeps none.
  league.averageGames = 1;
  // Together with Dee and Ed, these three complete the five people on record. Cy Hart still has no
  // games, but he has no average from last season to wait for.
  league.figures[1][2][item::gamesBowled] = 3;
  league.figures[2][2][item::gamesBowled] = 3;
  league.subFigures[2][item::gamesBowled] = 3;
  keepLastSeason(league.side, setUp, league);
  EXPECT_EQ(league.side.lastSeason.size(), 1u);
  // A week before that kept none (last season's) keeps none tonight.
  keepLastSeason(league.side, league::WeekKey{30, "April 20 2027"}, league);
  EXPECT_EQ(league.side.lastSeason.size(), 1u);
}

}  // namespace
}  // namespace tallix::weekly
