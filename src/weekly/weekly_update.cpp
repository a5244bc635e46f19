/*
 * Carries one team's week through the league's figures in place: handicaps are set at the start,
 * lines and team are totalled, and the commit turns the result into season totals, averages, highs
 * and next week's handicap. startSubsWeek and startTeamWeek copy the handicap that the last
 * followAverage left, so they belong before any commit of the night. commitTeamWeek relies on each
 * line's series and the team's handicap items being filled already, by totalTeamSheet or its sheet
 * counterpart. bowlerHandicap is the one source of next week's handicap, reached through
 * followAverage after games and through followRules after a rule change.
 */
#include "weekly/weekly_update.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "weekly/earned_points.h"
#include "weekly/sheet_fillings.h"

namespace tallix::weekly {
namespace {

using league::Figures;
using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

// Averages and handicaps are made whole by adding 0.001 and dropping the
// fraction, never by rounding; the sum stays in single precision.
float wholePart(float value) {
  // The small addition rescues a result that single precision leaves just under a whole number:
  // 44.9999 becomes 45.0009 and gives 45, while 44.99 still gives 44.
  return std::trunc(value + 0.001f);
}

// The number of sub lines on the team's sheet this week: subUsed entries 1 up
// to the first 0, never more than the slots after the regular bowlers.
int subLineCount(const League& league) {
  const int room = league::maxSlot - league.bowlersPerTeam;
  int count = 0;
  while (count < room && count < league::maxSubs) {
    const int sub = league.subUsed[count + 1];
    // An entry outside the roster ends the list as a 0 does, so commitTeamWeek can use every
    // counted entry as an index into the sub records.
    if (sub < 1 || sub > league::maxSubs) break;
    ++count;
  }
  return count;
}

// Expects the line's series to be totalled already. With games 180, -150 and 200 and series 380,
// two games and 380 pins are added, and the -150 becomes 0.
void commitLine(League& league, Figures& line) {
  for (int g = item::game1; g <= item::game3; ++g) {
    if (line[g] > line[item::highGame]) line[item::highGame] = line[g];
    if (line[g] > 0) line[item::gamesBowled] += 1;
    if (line[g] < 0) line[g] = 0;  // an absentee score counts only for the team
  }
  if (line[item::series] > line[item::highSeries]) line[item::highSeries] = line[item::series];
  line[item::totalPins] += line[item::series];
  // The week's games and pins must both be added before this, or the average would lag a week. It
  // writes next week's handicap only, so this week's is still there for the series handicap below.
  followAverage(league, line);
  const float seriesHandicap = 3 * line[item::handicapThisWeek];
  const bool below = seriesHandicap < 0 && !league.side.rules.negativeHandicap;
  line[item::seriesHandicap] = below ? 0 : seriesHandicap;
}

// Copies sub line `slot` back to the roster record `sub` and empties the line.
void returnSubLine(League& league, int team, int slot, int sub) {
  // Runs after commitLine, so the roster receives the committed record, and the emptied slot
  // leaves that record in one place only.
  Figures& line = league.figures[team][slot];
  league.subNames[sub] = league.bowlerNames[team][slot];
  league.bowlerNames[team][slot].clear();
  for (int i = 1; i <= league::maxItem; ++i) {
    league.subFigures[sub][i] = line[i];
    line[i] = 0;
  }
}

bool validTeam(const League& league, int team) {
  return team >= 1 && team <= league.teamCount;
}

}  // namespace

// With base 200, average 155 and a factor of 0.9 the product is 40.5 and the handicap 40; a cap of
// 35 makes it 35. The cap limits only the upper end.
float bowlerHandicap(const League& league, float average) {
  const league::LeagueRules& rules = league.side.rules;
  // Average 0 stands for no average; without this return such a bowler would get the percentage of
  // the whole base.
  if (average == 0) return 0;
  const float base = static_cast<float>(league.handicapBase);
  const float product = (base - average) * league.handicapPercent;
  // A handicap below 0 is made whole as one above it is, by its size:
  // 10 pins over the base at 100 % is -10, not the -9 of -9.999 cut short.
  float h = product >= 0 ? wholePart(product) : -wholePart(-product);
  if (rules.handicapCap && h > static_cast<float>(*rules.handicapCap)) {
    h = static_cast<float>(*rules.handicapCap);
  }
  // Dropping the fraction of a small value leaves -0, which would print as
  // "-0": a handicap of no pins is a plain 0.
  if (h == 0 || (h < 0 && !rules.negativeHandicap)) return 0;
  return h;
}

float calculatedAverage(float pins, float games) {
  return games == 0 ? 0 : wholePart(pins / games);
}

// The mode is settled first, so the call that reaches averageGames already replaces the kept
// average: with 9 required, 6 games plus tonight's 3 switch it to pins over games. With
// averageGames 0 a kept average stays. Without games the average is left alone, but the handicap
// is still worked from it.
void followAverage(const League& league, Figures& figures) {
  if (league.averageGames > 0 && figures[item::gamesBowled] >= league.averageGames) {
    figures[item::averageMode] = 1;  // a kept average gives way once enough games are bowled
  }
  if (figures[item::averageMode] != 2 && figures[item::gamesBowled] != 0) {
    figures[item::average] =
        calculatedAverage(figures[item::totalPins], figures[item::gamesBowled]);
  }
  figures[item::handicapNextWeek] = bowlerHandicap(league, figures[item::average]);
}

bool followRules(League& league) {
  bool changed = false;
  const auto follow = [&](Figures& figures) {
    const float handicap = bowlerHandicap(league, figures[item::average]);
    // Only a real difference is written, so a rule change that alters no handicap leaves the
    // league unmarked.
    if (handicap == figures[item::handicapNextWeek]) return;
    figures[item::handicapNextWeek] = handicap;
    changed = true;
  };
  for (int team = 1; team <= std::min(league.teamCount, league::maxTeams); ++team) {
    for (int slot = 1; slot <= std::min(league.bowlersPerTeam, league::maxBowlersPerTeam); ++slot) {
      follow(league.figures[team][slot]);
    }
  }
  for (int sub = 1; sub <= std::min(league.subCount, league::maxSubs); ++sub) {
    follow(league.subFigures[sub]);
  }
  if (changed) league.markChanged();
  return changed;
}

void clearWeekScores(League& league) {
  league.markChanged();
  for (int team = 1; team <= league.teamCount; ++team) {
    // Starts at slot 1: the team's own totals in slot 0 are not cleared here.
    for (int slot = 1; slot <= league::maxSlot; ++slot) {
      for (int i = item::game1; i <= item::series; ++i) league.figures[team][slot][i] = 0;
    }
  }
  for (int sub = 1; sub <= league.subCount; ++sub) {
    for (int i = item::game1; i <= item::series; ++i) league.subFigures[sub][i] = 0;
  }
}

// A second run after a commit would replace this week's handicap of a sub who has bowled with the
// one his new average gives.
void startSubsWeek(League& league) {
  for (int sub = 1; sub <= std::min(league.subCount, league::maxSubs); ++sub) {
    auto& f = league.subFigures[sub];
    f[item::handicapThisWeek] = f[item::handicapNextWeek];
  }
}

void startTeamWeek(League& league, int team) {
  if (!validTeam(league, team)) return;
  for (int slot = 1; slot <= std::min(league.bowlersPerTeam, league::maxBowlersPerTeam); ++slot) {
    auto& f = league.figures[team][slot];
    f[item::handicapThisWeek] = f[item::handicapNextWeek];
  }
}

// Neither this nor teamHandicapOnSheet holds in a scratch league, and they are never both true.
// Any setting other than "Y" counts as no.
bool bowlerHandicapOnSheet(const League& league) {
  return league.scratchLeague != "Y" && league.manualTeamHandicap != "Y";
}

bool teamHandicapOnSheet(const League& league) {
  return league.scratchLeague != "Y" && league.manualTeamHandicap == "Y";
}

float totalSheetLine(const League& league, Figures& line) {
  league::SheetLine sheetLine = sheetLineOf(line);
  // The handicap set aside is dropped on return, so a line that loses it here does not get it back
  // from a later call.
  std::optional<float> held;
  const float pins = totalSheetLine(league, sheetLine, held);
  line[item::series] = seriesOf(sheetLine);
  line[item::handicapThisWeek] = sheetLine.handicap;
  return pins;
}

SheetTotals totalTeamSheet(League& league, int team, int lines) {
  if (!validTeam(league, team)) return {};
  auto& figures = league.figures[team];
  Figures& total = figures[0];
  league::TeamSheet sheet{.team = team, .teamHandicap = total[teamItem::handicapGame1]};
  for (int n = 1; n <= std::clamp(lines, 0, league::maxSlot); ++n) {
    sheet.lines.push_back(sheetLineOf(figures[n]));
  }
  const SheetTotals totals = sheetTotals(league, sheet);
  // A handicap entered by hand stays as it is in the team's line; only the series is written,
  // since setTeamTotals would also write the handicap items.
  if (teamHandicapOnSheet(league)) {
    total[teamItem::series] = totals.series;
  } else {
    setTeamTotals(total, totals);
  }
  return totals;
}

void clearSubRecord(League& league, int sub) {
  if (sub < 1 || sub > league::maxSubs) return;
  league.subNames[sub].clear();
  for (int i = 1; i <= league::maxItem; ++i) league.subFigures[sub][i] = 0;
}

// Adds to running totals, so it must run once for a sheet. A bad team number raises before
// anything is changed.
void commitTeamWeek(League& league, int team) {
  if (!validTeam(league, team)) {
    throw platform::RunTimeError(platform::error::illegalFunctionCall,
                                 "commitTeamWeek: team " + std::to_string(team));
  }
  league.markChanged();
  const int subs = subLineCount(league);
  const int lines = league.bowlersPerTeam + subs;
  auto& sheet = league.figures[team];
  Figures& total = sheet[0];

  // Absentee scores are negative and count here by their size. This has to come before the loop
  // that commits the lines, which zeroes them and empties the sub lines.
  for (int g = teamItem::game1; g <= teamItem::game3; ++g) {
    float sum = 0;
    for (int n = 1; n <= lines; ++n) sum += std::fabs(sheet[n][g]);
    total[g] = sum;
  }
  total[teamItem::series] =
      total[teamItem::game1] + total[teamItem::game2] + total[teamItem::game3];
  // The team's total pins include handicap, unlike a bowler's: a 2400 series with 300 handicap
  // adds 2700.
  total[teamItem::totalPins] =
      total[teamItem::totalPins] + total[teamItem::series] + total[teamItem::seriesHandicap];

  for (int n = 1; n <= lines; ++n) {
    commitLine(league, sheet[n]);
    if (n > league.bowlersPerTeam) {
      const int k = n - league.bowlersPerTeam;
      returnSubLine(league, team, n, league.subUsed[k]);
    }
  }

  for (int g = teamItem::game1; g <= teamItem::game3; ++g) {
    // The offset pairs each game with its own handicap item, game 2 with the second. Team highs
    // include handicap, so 812 with 95 competes as 907.
    const float game = total[g] + total[teamItem::handicapGame1 + g - 1];
    if (game > total[teamItem::highGame]) total[teamItem::highGame] = game;
  }
  const float series = total[teamItem::series] + total[teamItem::seriesHandicap];
  if (series > total[teamItem::highSeries]) total[teamItem::highSeries] = series;
}

void awardPoints(League& league) {
  awardPoints(league, EarningBases{});
}

}  // namespace tallix::weekly
