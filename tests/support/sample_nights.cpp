/*
 * Plays one known league night through the weekly code: a starting league, its typed sheets in
 * lane order, and a run that can stop after any lane.
 */
#include "support/sample_nights.h"

#include "support/sample_leagues.h"
#include "weekly/league_night.h"
#include "weekly/weekly_update.h"

namespace tallix::testing {

namespace item = league::item;

league::League thursdayNightStart() {
  league::League league = thursdayMixed();
  league.handicapBase = 200;
  league.handicapPercent = 0.8f;
  league.weekNumber = 11;
  // Index 0 belongs to no lane; lanes 1 to 4 hold teams 2, 1, 4 and 3, the order of the sheets in
  // thursdaySheets.
  league.laneOrder = {0, 2, 1, 4, 3};
  weekly::clearWeekScores(league);
  league.dataChanged = "T";
  return league;
}

league::SheetLine sheetLine(float handicap, float g1, float g2, float g3) {
  return {.handicap = handicap, .games = {0, g1, g2, g3}};
}

league::SheetSub madeSub(const char* name, float average) {
  league::SheetSub sub{.name = name};
  sub.record[item::averageMode] = 2;
  sub.record[item::average] = average;
  // Average 150 gives 50 * 0.8 = 40, as on Lu Lam's line; an average above 200 would turn
  // negative.
  sub.record[item::handicapNextWeek] = (200 - average) * 0.8f;
  sub.record[item::handicapThisWeek] = sub.record[item::handicapNextWeek];
  sub.record[item::seriesHandicap] = 3 * sub.record[item::handicapThisWeek];
  return sub;
}

// Hal's absence is entered as his average made negative. Game 1 ties because the Spares have 210 +
// 130 + 140 + 100 handicap and the Strikers 280 + 260 + 40.
Sheets thursdaySheets() {
  return {
      {.team = 2, .lines = {sheetLine(16, 200, 190, 210), sheetLine(48, 130, 150, 140)}},
      {.team = 1,
       .subs = {madeSub("Lu Lam", 150)},
       .lines = {sheetLine(24, 170, 180, 160), sheetLine(40, 150, 140, 160),
                 sheetLine(40, 150, 150, 150)}},
      {.team = 4,
       .subs = {{.rosterSub = 1}},
       .lines = {sheetLine(0, 210, 220, 200), sheetLine(56, -130, -130, -130),
                 sheetLine(44, 140, 150, 145)}},
      {.team = 3, .lines = {sheetLine(8, 280, 290, 190), sheetLine(32, 260, 269, 150)}},
  };
}

league::League runThursdayNight(const Sheets& sheets, int lanes) {
  league::League league = thursdayNightStart();
  weekly::beginNight(league);
  // Lanes count from 1 and sheets from 0, so lanes must not exceed the number of sheets.
  for (int lane = 1; lane <= lanes; ++lane) weekly::confirmTeamSheet(league, sheets[lane - 1]);
  if (lanes == league.teamCount) {
    weekly::endNightEntry(league);
    weekly::finishNight(league);
  } else {
    league.subCount = league.night.subsAtStart + league.night.newSubs;
  }
  return league;
}

}  // namespace tallix::testing
