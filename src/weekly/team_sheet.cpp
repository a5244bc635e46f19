/*
 * Moves a team's score sheet into and out of the league's figures. sheetOfTeam reads the current
 * lines out, and putTeamSheet checks a sheet, replaces the team's sub lines, writes handicaps and
 * games, and then totals them. commitTeamSheet does the same and goes on to commit the team's
 * week. Callers pass firstNewSub, the roster number at which new subs start, so that putting a
 * corrected sheet again reuses the same numbers.
 */
#include "weekly/team_sheet.h"

#include <algorithm>
#include <string>

#include "platform/errors.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::League;
using league::TeamSheet;
namespace item = league::item;
namespace teamItem = league::teamItem;

[[noreturn]] void notASheet(const std::string& problem) {
  throw platform::RunTimeError(platform::error::illegalFunctionCall, "score sheet: " + problem);
}

// Throws on a sheet that does not fit the league. putTeamSheet calls it before its first write, so
// a rejected sheet leaves the league as it was.
void checkSheet(const League& league, const TeamSheet& sheet, int firstNewSub) {
  if (sheet.team < 1 || sheet.team > league.teamCount) {
    notASheet("team " + std::to_string(sheet.team));
  }
  const int bowlers = league.bowlersPerTeam;
  const auto subs = static_cast<int>(sheet.subs.size());
  if (bowlers < 0 || subs > league::maxSlot - bowlers ||
      static_cast<int>(sheet.lines.size()) != bowlers + subs) {
    notASheet(std::to_string(sheet.lines.size()) + " lines for " + std::to_string(subs) + " subs");
  }
  const int news = newSubsOf(sheet);
  // New subs take consecutive numbers: two starting at 9 need 9 and 10, so the last one is
  // firstNewSub + news - 1.
  if (news > 0 && (firstNewSub < 1 || firstNewSub + news - 1 > league::maxSubs)) {
    notASheet("no room on the roster for " + std::to_string(news) + " new subs");
  }
  for (const league::SheetSub& sub : sheet.subs) {
    if (sub.rosterSub < 0 || sub.rosterSub > league::maxSubs) {
      notASheet("sub " + std::to_string(sub.rosterSub));
    }
  }
}

}  // namespace

TeamSheet sheetOfTeam(const League& league, int team, int lines, int firstNewSub) {
  TeamSheet sheet{.team = team};
  if (team < 1 || team > league.teamCount) return sheet;
  lines = std::clamp(lines, 0, league::maxSlot);
  const auto& figures = league.figures[team];
  for (int k = 1; k <= lines - league.bowlersPerTeam; ++k) {
    const int sub = league.subUsed[k];
    // A sub numbered from firstNewSub on was added by this entry, so he goes back as a new sub
    // with name and record, and putTeamSheet can number him again.
    if (sub >= firstNewSub && sub >= 1 && sub <= league::maxSubs) {
      league::SheetSub made{.name = league.subNames[sub], .record = league.subFigures[sub]};
      made.record[0] = 0;
      sheet.subs.push_back(std::move(made));
    } else {
      sheet.subs.push_back({.rosterSub = sub});
    }
  }
  for (int n = 1; n <= lines; ++n) {
    league::SheetLine line{.handicap = figures[n][item::handicapThisWeek]};
    for (int g = 1; g <= 3; ++g) line.games[g] = figures[n][g];
    sheet.lines.push_back(line);
  }
  if (teamHandicapOnSheet(league)) sheet.teamHandicap = figures[0][teamItem::handicapGame1];
  return sheet;
}

// A sub whose rosterSub is 0 is a new one.
int newSubsOf(const TeamSheet& sheet) {
  return static_cast<int>(std::ranges::count(sheet.subs, 0, &league::SheetSub::rosterSub));
}

void putTeamSheet(League& league, const TeamSheet& sheet, int firstNewSub) {
  checkSheet(league, sheet, firstNewSub);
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
    const league::SheetSub& chosen = sheet.subs[k - 1];
    int sub = chosen.rosterSub;
    if (sub == 0) {
      sub = nextNew++;
      league.subNames[sub] = chosen.name;
      for (int i = 1; i <= league::maxItem; ++i) league.subFigures[sub][i] = chosen.record[i];
    }
    const int slot = bowlers + static_cast<int>(k);
    names[slot] = league.subNames[sub];
    // The sub's whole record is copied first; the loop over the lines then writes tonight's
    // handicap and games over it.
    for (int i = 1; i <= league::maxItem; ++i) figures[slot][i] = league.subFigures[sub][i];
    league.subUsed[k] = sub;
  }

  const int lines = static_cast<int>(sheet.lines.size());
  for (int n = 1; n <= lines; ++n) {
    const league::SheetLine& line = sheet.lines[static_cast<std::size_t>(n - 1)];
    figures[n][item::handicapThisWeek] = line.handicap;
    for (int g = 1; g <= 3; ++g) figures[n][g] = line.games[g];
    totalSheetLine(league, figures[n]);
  }
  if (teamHandicapOnSheet(league)) {
    const float h = sheet.teamHandicap;
    auto& total = figures[0];
    // The sheet holds one team handicap, used for each game: 20 gives 20, 20, 20 and a series of
    // 60.
    total[teamItem::handicapGame1] = h;
    total[teamItem::handicapGame2] = h;
    total[teamItem::handicapGame3] = h;
    total[teamItem::seriesHandicap] = h + h + h;
  }
  // Comes last because the team's totals rest on the lines and team handicap written above.
  totalTeamSheet(league, team, lines);
}

void commitTeamSheet(League& league, const TeamSheet& sheet, int firstNewSub) {
  putTeamSheet(league, sheet, firstNewSub);
  commitTeamWeek(league, sheet.team);
}

}  // namespace tallix::weekly
