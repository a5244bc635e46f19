/*
 * Lets a team's night be worked on as a TeamSheet apart from the league, then writes it back.
 * sheetOfTeam and newTeamSheet read it out, setGame, markAbsent and putSubOnLine change the copy,
 * and putLines stores it. Regular places come first and subs after them, so line n belongs to sub
 * n - bowlersPerTeam, and the line count must equal bowlers plus subs. A sub with rosterSub 0 is
 * new: his name and record live on the sheet until putLines gives him a roster number, counting
 * from firstNewSub.
 */
#include "weekly/team_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "weekly/sheet_fillings.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::Figures;
using league::League;
using league::SheetLine;
using league::SheetSub;
using league::TeamSheet;
namespace item = league::item;
namespace teamItem = league::teamItem;

// Each call comes before the change it guards, so a refused sheet leaves the league and the sheet
// as they were.
[[noreturn]] void notASheet(const std::string& problem) {
  throw platform::RunTimeError(platform::error::illegalFunctionCall, "score sheet: " + problem);
}

// everyLine drops the handicap of a line without pins while writing; asTheSheetIs writes the
// handicaps as they stand.
enum class Totalled { everyLine, asTheSheetIs };

void putLines(League& league, const TeamSheet& sheet, int firstNewSub, Totalled totalled) {
  // Must stay first: everything below indexes by the sheet's numbers and overwrites the league.
  checkTeamSheet(league, sheet, firstNewSub);
  const int team = sheet.team;
  const int bowlers = league.bowlersPerTeam;
  auto& names = league.bowlerNames[team];
  auto& figures = league.figures[team];

  // No sub line is left from another night or an earlier attempt.
  league.subUsed.fill(0);
  for (int slot = bowlers + 1; slot <= league::maxSlot; ++slot) {
    names[slot].clear();
    figures[slot].fill(0);
  }
  int nextNew = firstNewSub;
  for (std::size_t k = 1; k <= sheet.subs.size(); ++k) {
    const SheetSub& chosen = sheet.subs[k - 1];
    int sub = chosen.rosterSub;
    if (sub == 0) {
      // New subs are numbered in sheet order: with firstNewSub 12, two of them become 12 and 13.
      // Putting the sheet again with the same firstNewSub reuses those numbers instead of adding
      // the subs twice.
      sub = nextNew++;
      league.subNames[sub] = chosen.name;
      for (int i = 1; i <= league::maxItem; ++i) league.subFigures[sub][i] = chosen.record[i];
    }
    const int slot = bowlers + static_cast<int>(k);
    // Read from the roster after a new sub has been written there, so new and known subs take the
    // same path.
    names[slot] = league.subNames[sub];
    for (int i = 1; i <= league::maxItem; ++i) figures[slot][i] = league.subFigures[sub][i];
    league.subUsed[k] = sub;
  }

  for (std::size_t n = 1; n <= sheet.lines.size(); ++n) {
    SheetLine line = sheet.lines[n - 1];
    if (totalled == Totalled::everyLine) {
      // The line is a copy and `held` is fresh for each one, so a handicap dropped here is still
      // on the sheet.
      std::optional<float> held;
      totalSheetLine(league, line, held);
    }
    auto& on = figures[n];
    on[item::handicapThisWeek] = line.handicap;
    for (int g = 1; g <= 3; ++g) on[g] = line.games[g];
    on[item::series] = seriesOf(line);
  }
  // The sheet's empty lines may still carry a handicap, but gameHandicap adds none for a game of
  // 0, so the totals agree with the lines written.
  setTeamTotals(figures[0], sheetTotals(league, sheet));
}

}  // namespace

void checkTeamSheet(const League& league, const TeamSheet& sheet, int firstNewSub) {
  if (sheet.team < 1 || sheet.team > league.teamCount) {
    notASheet("team " + std::to_string(sheet.team));
  }
  const int bowlers = league.bowlersPerTeam;
  const auto subs = static_cast<int>(sheet.subs.size());
  // Five regular places and two subs need exactly seven lines.
  if (bowlers < 0 || subs > league::maxSlot - bowlers ||
      static_cast<int>(sheet.lines.size()) != bowlers + subs) {
    notASheet(std::to_string(sheet.lines.size()) + " lines for " + std::to_string(subs) + " subs");
  }
  const int news = newSubsOf(sheet);
  // The last number given is firstNewSub + news - 1, so three new subs from 12 end at 14. Without
  // new subs firstNewSub is not looked at.
  if (news > 0 && (firstNewSub < 1 || firstNewSub + news - 1 > league::maxSubs)) {
    notASheet("no room on the roster for " + std::to_string(news) + " new subs");
  }
  for (const SheetSub& sub : sheet.subs) {
    if (sub.rosterSub < 0 || sub.rosterSub > league::maxSubs) {
      notASheet("sub " + std::to_string(sub.rosterSub));
    }
  }
}

SheetLine sheetLineOf(const Figures& figures) {
  SheetLine line{.handicap = figures[item::handicapThisWeek]};
  for (int g = 1; g <= 3; ++g) line.games[g] = figures[g];
  return line;
}

TeamSheet newTeamSheet(const League& league, int team) {
  // Asking for the regular lines alone leaves no subs to read, so the firstNewSub of 1 has no
  // effect.
  TeamSheet sheet = sheetOfTeam(league, team, league.bowlersPerTeam, 1);
  for (int n = 1; n <= static_cast<int>(sheet.lines.size()); ++n) {
    SheetLine& line = sheet.lines[static_cast<std::size_t>(n - 1)];
    if (pinsOf(line) != 0) continue;  // typed before the night was cut short
    if (const auto vacancy = vacancyLine(league, team, n)) line = *vacancy;
  }
  return sheet;
}

bool isVacantLine(const League& league, const TeamSheet& sheet, int n) {
  return n <= league.bowlersPerTeam && isVacantPlace(league, sheet.team, n);
}

void setGame(const League& league, TeamSheet& sheet, int n, int game, float value) {
  if (n < 1 || n > static_cast<int>(sheet.lines.size()) || game < item::game1 ||
      game > item::game3) {
    notASheet("no game " + std::to_string(game) + " on line " + std::to_string(n));
  }
  // Pins on a vacant place are stored negative whatever sign is given, 130 becoming -130. On other
  // lines the caller's sign decides, a negative one meaning absent.
  sheet.lines[static_cast<std::size_t>(n - 1)].games[game] =
      isVacantLine(league, sheet, n) ? -std::fabs(value) : value;
}

bool markAbsent(const League& league, TeamSheet& sheet, int n, int game) {
  // Subs are left out: only a regular bowler can be marked absent. False leaves the sheet
  // unchanged.
  if (n < 1 || n > std::min(league.bowlersPerTeam, static_cast<int>(sheet.lines.size())) ||
      game < item::game1 || game > item::game3 || isVacantLine(league, sheet, n)) {
    return false;
  }
  const auto score =
      absenteeScore(league.side.rules, recordOnLine(league, sheet, n)[item::average]);
  if (!score) return false;
  sheet.lines[static_cast<std::size_t>(n - 1)].games[game] = -*score;
  return true;
}

// The reverse of putLines. subUsed is one list for the whole league, refilled at each put, so sub
// lines come out right only for the team put last.
TeamSheet sheetOfTeam(const League& league, int team, int lines, int firstNewSub) {
  TeamSheet sheet{.team = team};
  if (team < 1 || team > league.teamCount) return sheet;
  lines = std::clamp(lines, 0, league::maxSlot);
  const auto& figures = league.figures[team];
  for (int k = 1; k <= lines - league.bowlersPerTeam; ++k) {
    const int sub = league.subUsed[k];
    // A sub numbered from firstNewSub on is turned back into a new one with his name and record,
    // so a later put can number him again. With firstNewSub 12, sub 4 stays a roster sub and sub
    // 12 becomes new.
    if (sub >= firstNewSub && sub >= 1 && sub <= league::maxSubs) {
      SheetSub made{.name = league.subNames[sub], .record = league.subFigures[sub]};
      made.record[0] = 0;
      sheet.subs.push_back(std::move(made));
    } else {
      sheet.subs.push_back({.rosterSub = sub});
    }
  }
  for (int n = 1; n <= lines; ++n) sheet.lines.push_back(sheetLineOf(figures[n]));
  // Game 1 speaks for all three, since sheetTotals gives each game the same team handicap.
  if (teamHandicapOnSheet(league)) sheet.teamHandicap = figures[0][teamItem::handicapGame1];
  return sheet;
}

int newSubsOf(const TeamSheet& sheet) {
  return static_cast<int>(std::ranges::count(sheet.subs, 0, &SheetSub::rosterSub));
}

// Subs and their lines go together, which keeps the line count that checkTeamSheet demands.
void clearSubLines(const League& league, TeamSheet& sheet) {
  sheet.subs.clear();
  sheet.lines.resize(
      static_cast<std::size_t>(std::clamp(league.bowlersPerTeam, 0, league::maxSlot)));
}

void putSubOnLine(const League& league, TeamSheet& sheet, SheetSub sub) {
  if (sheet.lines.size() >= static_cast<std::size_t>(league::maxSlot) || sub.rosterSub < 0 ||
      sub.rosterSub > league::maxSubs) {
    notASheet("no line for sub " + std::to_string(sub.rosterSub));
  }
  // The line is made before the sub is moved from, as it may read his record. Both lists grow by
  // one, keeping them in step.
  sheet.lines.push_back(
      sheetLineOf(sub.rosterSub == 0 ? sub.record : league.subFigures[sub.rosterSub]));
  sheet.subs.push_back(std::move(sub));
}

bool subOnSheet(const TeamSheet& sheet, int rosterSub) {
  // Every new sub has number 0, so 0 would match a different new sub.
  return rosterSub != 0 && std::ranges::count(sheet.subs, rosterSub, &SheetSub::rosterSub) > 0;
}

const std::string& nameOnLine(const League& league, const TeamSheet& sheet, int n) {
  const int k = n - league.bowlersPerTeam;
  if (k < 1) return league.bowlerNames[sheet.team][n];
  const SheetSub& sub = sheet.subs[static_cast<std::size_t>(k - 1)];
  return sub.rosterSub == 0 ? sub.name : league.subNames[sub.rosterSub];
}

const Figures& recordOnLine(const League& league, const TeamSheet& sheet, int n) {
  const int k = n - league.bowlersPerTeam;
  if (k < 1) return league.figures[sheet.team][n];
  const SheetSub& sub = sheet.subs[static_cast<std::size_t>(k - 1)];
  return sub.rosterSub == 0 ? sub.record : league.subFigures[sub.rosterSub];
}

void setTeamHandicap(TeamSheet& sheet, double typed) {
  sheet.teamHandicap = static_cast<float>(std::fabs(typed));
}

// Absentee and vacancy pins count here but not in seriesOf: games of 180, -166 and 200 give 546
// pins and a series of 380.
float pinsOf(const SheetLine& line) {
  float pins = 0;
  for (int g = 1; g <= 3; ++g) pins += std::fabs(line.games[g]);
  return pins;
}

float seriesOf(const SheetLine& line) {
  float series = 0;
  for (int g = 1; g <= 3; ++g) {
    if (line.games[g] > 0) series += line.games[g];
  }
  return series;
}

// The caller must pass the same `held` for a line each time. Erasing all games of a line with
// handicap 25 moves the 25 into `held` and shows 0; the next pins typed bring it back.
float totalSheetLine(const League& league, SheetLine& line, std::optional<float>& held) {
  const float pins = pinsOf(line);
  if (!bowlerHandicapOnSheet(league)) return pins;
  if (pins == 0) {
    // A second call on a line still empty must not replace the held handicap with the 0 now on the
    // line.
    if (!held) held = line.handicap;
    line.handicap = 0;
  } else if (held) {
    line.handicap = *held;
    held.reset();
  }
  return pins;
}

SheetTotals sheetTotals(const League& league, const TeamSheet& sheet) {
  SheetTotals totals;
  for (int g = 1; g <= 3; ++g) {
    for (const SheetLine& line : sheet.lines) totals.games[g] += std::fabs(line.games[g]);
    totals.series += totals.games[g];
  }
  if (league.scratchLeague == "Y") return totals;
  if (teamHandicapOnSheet(league)) {
    const float h = sheet.teamHandicap;
    // Index 0 is unused, as games are numbered from 1. A team handicap of 40 makes 120 for the
    // series.
    totals.handicap = {0, h, h, h};
  } else {
    for (std::size_t n = 1; n <= sheet.lines.size(); ++n) {
      const SheetLine& line = sheet.lines[n - 1];
      for (int g = 1; g <= 3; ++g) {
        totals.handicap[g] +=
            gameHandicap(league, sheet.team, static_cast<int>(n), line.games[g], line.handicap);
      }
    }
  }
  totals.seriesHandicap = totals.handicap[1] + totals.handicap[2] + totals.handicap[3];
  return totals;
}

void setTeamTotals(Figures& team, const SheetTotals& totals) {
  team[teamItem::series] = totals.series;
  team[teamItem::handicapGame1] = totals.handicap[1];
  team[teamItem::handicapGame2] = totals.handicap[2];
  team[teamItem::handicapGame3] = totals.handicap[3];
  team[teamItem::seriesHandicap] = totals.seriesHandicap;
}

// The order matters: next week's handicap comes from the average, this week's follows it only
// while the night is open, and the series handicap is three times this week's. A new handicap of
// 30 on an open night gives 90; on a closed one the series keeps to the old figure.
void keepEnteredAverage(const League& league, Figures& figures, float average) {
  figures[item::averageMode] = 2;
  figures[item::average] = average;
  figures[item::handicapNextWeek] = bowlerHandicap(league, average);
  if (league.night.open) figures[item::handicapThisWeek] = figures[item::handicapNextWeek];
  figures[item::seriesHandicap] = 3 * figures[item::handicapThisWeek];
}

void putTeamSheet(League& league, const TeamSheet& sheet, int firstNewSub) {
  putLines(league, sheet, firstNewSub, Totalled::everyLine);
}

void leaveTeamSheet(League& league, const TeamSheet& sheet, int firstNewSub) {
  putLines(league, sheet, firstNewSub, Totalled::asTheSheetIs);
}

void commitTeamSheet(League& league, const TeamSheet& sheet, int firstNewSub) {
  putTeamSheet(league, sheet, firstNewSub);
  // commitTeamWeek is told only the team, so the sheet must already be in the league.
  commitTeamWeek(league, sheet.team);
}

}  // namespace tallix::weekly
