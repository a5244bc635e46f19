#include "weekly/team_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "basics/csv_reader.h"
#include "platform/errors.h"
#include "support/error_number.h"
#include "support/sample_leagues.h"
#include "weekly/roster_import.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::League;
using league::SheetLine;
using league::SheetSub;
using league::TeamSheet;
namespace item = league::item;
namespace teamItem = league::teamItem;

// Team 1 of three bowlers (base 200 at 80 %): Ann with games typed before,
// and a roster of two subs, Gus (average 160, this week 32) having bowled
// for an earlier team tonight.
League sheetLeague() {
  League league = testing::handicapLeague(2, 3);
  const char* names[] = {"", "Ann Lee", "Bob Ray", "Cy Hart"};
  for (int b = 1; b <= 3; ++b) league.bowlerNames[1][b] = names[b];
  auto& ann = league.figures[1][1];
  ann[item::average] = 150;
  ann[item::handicapThisWeek] = 40;
  ann[item::game1] = 180;
  league.subCount = 2;
  league.subNames[1] = "Gus Hill";
  league.subNames[2] = "Hal Iver";
  auto& gus = league.subFigures[1];
  gus[item::average] = 160;
  gus[item::handicapThisWeek] = 32;
  gus[item::game1] = 200;
  gus[item::game2] = 190;
  return league;
}

SheetSub newSub(const char* name, float average) {
  SheetSub sub{.name = name};
  sub.record[item::average] = average;
  sub.record[item::handicapThisWeek] = 8;
  return sub;
}

TEST(TeamSheetRules, SubsGoOnTheirLinesFromTheirRecordsAndComeOffTogether) {
  const League league = sheetLeague();
  TeamSheet sheet = newTeamSheet(league, 1);
  ASSERT_EQ(sheet.lines.size(), 3u);
  EXPECT_EQ(sheet.lines[0], (SheetLine{.handicap = 40, .games = {0, 180, 0, 0}}));

  putSubOnLine(league, sheet, {.rosterSub = 1});
  putSubOnLine(league, sheet, newSub("Ike Jones", 150));
  ASSERT_EQ(sheet.lines.size(), 5u);
  // Each line starts from its bowler's record: the handicap and games it holds.
  EXPECT_EQ(sheet.lines[3], (SheetLine{.handicap = 32, .games = {0, 200, 190, 0}}));
  EXPECT_EQ(sheet.lines[4], (SheetLine{.handicap = 8}));

  struct Line {
    int n;
    const char* name;
    float average;
  };
  for (const Line& l : {Line{1, "Ann Lee", 150}, Line{3, "Cy Hart", 0}, Line{4, "Gus Hill", 160},
                        Line{5, "Ike Jones", 150}}) {
    EXPECT_EQ(nameOnLine(league, sheet, l.n), l.name) << l.n;
    EXPECT_EQ(recordOnLine(league, sheet, l.n)[item::average], l.average) << l.n;
  }
  EXPECT_TRUE(subOnSheet(sheet, 1));
  EXPECT_FALSE(subOnSheet(sheet, 2));
  EXPECT_FALSE(subOnSheet(sheet, 0));  // a new sub is no roster record

  sheet.lines[0].games[2] = 170;
  clearSubLines(league, sheet);
  EXPECT_TRUE(sheet.subs.empty());
  ASSERT_EQ(sheet.lines.size(), 3u);
  EXPECT_EQ(sheet.lines[0].games[2], 170);  // the regular bowlers' lines stay
  EXPECT_FALSE(subOnSheet(sheet, 1));
}

TEST(TeamSheetRules, NoSubGoesPastTheTenthLine) {
  League league = sheetLeague();
  league.bowlersPerTeam = 6;
  TeamSheet sheet = newTeamSheet(league, 1);
  for (int k = 1; k <= 4; ++k) putSubOnLine(league, sheet, newSub("Sam", 0));
  EXPECT_EQ(testing::errorNumberOf([&] { putSubOnLine(league, sheet, {.rosterSub = 2}); }),
            platform::error::illegalFunctionCall);
  EXPECT_EQ(sheet.lines.size(), 10u);
  TeamSheet other = newTeamSheet(league, 1);
  EXPECT_EQ(testing::errorNumberOf([&] { putSubOnLine(league, other, {.rosterSub = 11}); }),
            platform::error::illegalFunctionCall);
}

TEST(TeamSheetRules, ALineWithoutPinsHoldsItsHandicapUntilItHasPins) {
  struct Case {
    const char* what;
    const char* scratch;
    const char* manual;
    SheetLine line;
    std::optional<float> held;
    float pins;
    float handicap;  // after
    std::optional<float> heldAfter;
  };
  const Case cases[] = {
      {"an absentee's scores count as pins",
       "N",
       "N",
       {40, {0, -150, -150, -150}},
       {},
       450,
       40,
       {}},
      {"no pins: no handicap, the one it had held", "N", "N", {40}, {}, 0, 0, 40},
      {"no pins again: the first one stays held", "N", "N", {0}, 40, 0, 0, 40},
      {"pins after all: the handicap is back", "N", "N", {0, {0, 0, 120, 0}}, 40, 120, 40, {}},
      {"a manual team handicap leaves the line alone", "N", "Y", {40}, {}, 0, 40, {}},
      {"a scratch league leaves the line alone", "Y", "N", {40}, {}, 0, 40, {}},
  };
  for (const Case& c : cases) {
    League league = testing::handicapLeague();
    league.scratchLeague = c.scratch;
    league.manualTeamHandicap = c.manual;
    SheetLine line = c.line;
    std::optional<float> held = c.held;
    EXPECT_EQ(totalSheetLine(league, line, held), c.pins) << c.what;
    EXPECT_EQ(line.handicap, c.handicap) << c.what;
    EXPECT_EQ(held, c.heldAfter) << c.what;
  }
  EXPECT_EQ(seriesOf({0, {0, 180, -150, 0}}), 180);  // only the games bowled
}

TEST(TeamSheetRules, TheTeamTotalsAndHandicapOfEachKindOfLeague) {
  // Ann bowls, Bob is absent (his average counts), Cy misses game 2.
  TeamSheet sheet{
      .team = 1,
      .lines = {{40, {0, 180, 170, 160}}, {20, {0, -175, -175, -175}}, {30, {0, 120, 0, 130}}},
      .teamHandicap = 12};
  struct Case {
    const char* what;
    const char* scratch;
    const char* manual;
    std::array<float, 4> handicap;
    float seriesHandicap;
  };
  const Case cases[] = {
      {"computed from the lines that bowled each game", "N", "N", {0, 90, 60, 90}, 240},
      {"typed by hand for each game", "N", "Y", {0, 12, 12, 12}, 36},
      {"none in a scratch league", "Y", "N", {0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    League league = testing::handicapLeague();
    league.scratchLeague = c.scratch;
    league.manualTeamHandicap = c.manual;
    const SheetTotals totals = sheetTotals(league, sheet);
    EXPECT_EQ(totals.games, (std::array<float, 4>{0, 475, 345, 465})) << c.what;
    EXPECT_EQ(totals.series, 1285) << c.what;
    EXPECT_EQ(totals.handicap, c.handicap) << c.what;
    EXPECT_EQ(totals.seriesHandicap, c.seriesHandicap) << c.what;

    league::Figures team{};
    team[teamItem::totalPins] = 5000;
    setTeamTotals(team, totals);
    EXPECT_EQ(team[teamItem::series], 1285) << c.what;
    EXPECT_EQ(team[teamItem::handicapGame2], c.handicap[2]) << c.what;
    EXPECT_EQ(team[teamItem::seriesHandicap], c.seriesHandicap) << c.what;
    EXPECT_EQ(team[teamItem::totalPins], 5000) << c.what;
  }
}

TEST(TeamSheetRules, AMinusSignTypedForTheTeamHandicapIsDropped) {
  for (const auto& [typed, kept] :
       {std::pair{-12.0, 12.0f}, std::pair{12.5, 12.5f}, std::pair{0.0, 0.0f}}) {
    TeamSheet sheet;
    setTeamHandicap(sheet, typed);
    EXPECT_EQ(sheet.teamHandicap, kept) << typed;
  }
}

TEST(TeamSheetRules, AnEnteredAverageIsKeptAndGivesTheHandicap) {
  struct Case {
    const char* what;
    bool nightOpen;
    float average;
    float nextWeek;
    float thisWeek;  // from 7 before
    float series;
  };
  const Case cases[] = {
      // A roster before the night: this week's handicap is the night's to take.
      {"before the night", false, 150, 40, 7, 21},
      {"before the night, above the base", false, 210, 0, 7, 21},
      // A sub made during the night bowls on it this week already.
      {"during the night", true, 150, 40, 40, 120},
      {"during the night, above the base", true, 210, 0, 0, 0},
  };
  for (const Case& c : cases) {
    League league = testing::handicapLeague();
    league.night.open = c.nightOpen;
    league::Figures figures{};
    figures[item::averageMode] = 1;
    figures[item::handicapThisWeek] = 7;
    keepEnteredAverage(league, figures, c.average);
    EXPECT_EQ(figures[item::averageMode], 2) << c.what;
    EXPECT_EQ(figures[item::average], c.average) << c.what;
    EXPECT_EQ(figures[item::handicapNextWeek], c.nextWeek) << c.what;
    EXPECT_EQ(figures[item::handicapThisWeek], c.thisWeek) << c.what;
    EXPECT_EQ(figures[item::seriesHandicap], c.series) << c.what;
  }
}

TEST(TeamSheetRules, ASheetCutShortIsLeftAsTypedAndAConfirmedOneTotalled) {
  // Cy's line is not reached yet: the sheet left as it stands keeps his
  // handicap; put as confirmed, a line without pins has none.
  League start = sheetLeague();
  start.figures[1][3][item::handicapThisWeek] = 30;
  TeamSheet sheet = newTeamSheet(start, 1);
  putSubOnLine(start, sheet, newSub("Ike Jones", 150));
  sheet.lines[1].games = {0, 150, 150, 150};

  for (const bool confirmed : {false, true}) {
    League league = start;
    if (confirmed) {
      putTeamSheet(league, sheet, 3);
    } else {
      leaveTeamSheet(league, sheet, 3);
    }
    EXPECT_EQ(league.figures[1][3][item::handicapThisWeek], confirmed ? 0 : 30) << confirmed;
    EXPECT_EQ(league.figures[1][2][item::series], 450) << confirmed;
    EXPECT_EQ(league.figures[1][1][item::game1], 180) << confirmed;
    EXPECT_EQ(league.subNames[3], "Ike Jones") << confirmed;
    EXPECT_EQ(league.bowlerNames[1][4], "Ike Jones") << confirmed;
    EXPECT_EQ(league.subUsed[1], 3) << confirmed;
    EXPECT_EQ(league.figures[1][0][teamItem::series], 630) << confirmed;
    EXPECT_EQ(league.figures[1][0][teamItem::handicapGame1], 40 + 0 + 0) << confirmed;
  }
}

// What changes the league marks it changed, so that a load or the end of
// the program asks first and the recovery copy keeps it.
TEST(LeagueChanged, TheNightsStepsTheRosterImportAndTheSwapMarkTheLeague) {
  const std::pair<const char*, std::function<void(League&)>> operations[] = {
      {"the week's scores cleared", [](League& l) { clearWeekScores(l); }},
      {"a team committed", [](League& l) { commitTeamSheet(l, newTeamSheet(l, 1), 3); }},
      {"a roster from a file",
       [](League& l) {
         fillRoster(l, readRoster(l, basics::readCsv("Team,Bowler\n1,Ann Lee\n")));
       }},
      {"a sub and a bowler swapped", [](League& l) { league::swapSubAndBowler(l, 1, 1, 2); }},
  };
  for (const auto& [what, operation] : operations) {
    League league = sheetLeague();
    operation(league);
    EXPECT_EQ(league.dataChanged, "T") << what;
  }
}

}  // namespace
}  // namespace tallix::weekly

namespace tallix::weekly {
namespace {

// By the league's rules: a vacant place's line starts filled (one typed
// before a night was cut short keeps what was typed), and A marks a regular
// bowler's game absent with his average less the rule's pins; a line of no
// regular bowler, a bowler without an average, or a typed rule takes none.
TEST(TeamSheetRules, VacantPlacesAndAbsenteesByTheLeaguesRules) {
  League league = sheetLeague();
  league.bowlerNames[1][3] = "";
  auto& rules = league.side.rules;
  rules.vacancyScore = 120;
  rules.vacancyHandicap = 5;
  rules.absenteeScore = league::AbsenteeScore::averageLess;
  league.figures[1][2][item::average] = 171;

  TeamSheet sheet = newTeamSheet(league, 1);
  EXPECT_EQ(sheet.lines[2], (SheetLine{.handicap = 5, .games = {0, -120, -120, -120}}));
  EXPECT_TRUE(isVacantLine(league, sheet, 3));
  EXPECT_FALSE(isVacantLine(league, sheet, 2));
  league.figures[1][3][item::game2] = 130;  // typed before the night was cut short
  EXPECT_EQ(newTeamSheet(league, 1).lines[2].games, (std::array<float, 4>{0, 0, 130, 0}));

  putSubOnLine(league, sheet, {.rosterSub = 1});
  struct Case {
    const char* what;
    int line, game;
    bool marked;
  };
  for (const Case& c : {Case{"Bob, game 2", 2, 2, true}, Case{"no game 4", 2, 4, false},
                        Case{"the vacant place", 3, 1, false}, Case{"a sub", 4, 1, false},
                        Case{"past the lines", 5, 1, false}}) {
    TeamSheet marked = sheet;
    EXPECT_EQ(markAbsent(league, marked, c.line, c.game), c.marked) << c.what;
    if (c.marked) {
      EXPECT_EQ(marked.lines[1].games[2], -161) << c.what;
    } else {
      EXPECT_TRUE(marked == sheet) << c.what;
    }
  }
  league.figures[1][2][item::average] = 0;  // no average: typed
  EXPECT_FALSE(markAbsent(league, sheet, 2, 1));
  league.figures[1][2][item::average] = 171;
  rules.absenteeScore = league::AbsenteeScore::typed;
  EXPECT_FALSE(markAbsent(league, sheet, 2, 1));
}

// New rules give every regular bowler and roster sub next week's handicap
// by them; the league is changed only when one changes.
TEST(TeamSheetRules, NextWeeksHandicapsFollowNewRules) {
  League league = sheetLeague();  // Ann 150 at 80 % of 200: 40
  league.figures[1][1][item::handicapNextWeek] = 40;
  league.subFigures[1][item::handicapNextWeek] = 32;
  league.dataChanged = "F";
  EXPECT_FALSE(followRules(league));
  EXPECT_EQ(league.dataChanged, "F");
  league.side.rules.handicapCap = 35;
  EXPECT_TRUE(followRules(league));
  EXPECT_EQ(league.figures[1][1][item::handicapNextWeek], 35);
  EXPECT_EQ(league.subFigures[1][item::handicapNextWeek], 32);
  EXPECT_EQ(league.figures[1][1][item::handicapThisWeek], 40);  // this week's stays
  EXPECT_EQ(league.dataChanged, "T");
}

}  // namespace
}  // namespace tallix::weekly
