#include "reports/recap_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "reports/report_page.h"
#include "reports/rules_line.h"
#include "reports/standings_report.h"
#include "weekly/night_correction.h"

namespace tallix::reports {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

// The values fill RecapLine's fields by position, and nearly all of those are floats, so a swapped
// pair would still compile and would print under the wrong heading.
RecapLine recapLine(const std::string& name, const league::Figures& f, PersonId id) {
  return {name,
          f[item::handicapThisWeek],
          f[item::game1],
          f[item::game2],
          f[item::game3],
          f[item::series],
          f[item::totalPins],
          f[item::gamesBowled],
          f[item::average],
          id};
}

RecapTeam recapTeam(const League& league, int team) {
  // Slot 0 holds the team's own figures, read with teamItem; the slots from 1 up hold bowlers,
  // read with item. Handicap is added here: a game of 800 with a handicap of 95 is shown as 895.
  const auto& f = league.figures[team][0];
  RecapTeam recap{league.teamNames[team],
                  f[teamItem::game1] + f[teamItem::handicapGame1],
                  f[teamItem::game2] + f[teamItem::handicapGame2],
                  f[teamItem::game3] + f[teamItem::handicapGame3],
                  f[teamItem::series] + f[teamItem::seriesHandicap],
                  f[teamItem::totalPins],
                  f[teamItem::gamesBowled],
                  teamAverageSum(league, team),
                  {},
                  team};
  for (int b = 1; b <= league.bowlersPerTeam; ++b) {
    // Bowlers who did not bowl this week are left out.
    if (league.figures[team][b][item::series] > 0) {
      recap.bowlers.push_back(
          recapLine(league.bowlerNames[team][b], league.figures[team][b], {team, b, 0}));
    }
  }
  return recap;
}

using Games = std::array<long, 3>;

Games gamesOf(const league::Figures& f, int firstGame) {
  Games games{};
  for (int g = 0; g < 3; ++g) games[g] = std::lround(std::fabs(f[firstGame + g]));
  return games;
}

using SubTeams = std::array<int, league::maxSubs + 1>;

// Which team each sub bowled for, from the night's confirmed sheets: a
// roster sub by his number, the new subs numbered on from the night's
// start in the order their teams were confirmed.
SubTeams subTeamsOfNight(const League& league) {
  SubTeams team{};
  int newSub = league.night.subsAtStart;
  for (const league::TeamSheet& sheet : league.night.sheets) {
    for (const league::SheetSub& sub : sheet.subs) {
      const int number = sub.rosterSub != 0 ? sub.rosterSub : ++newSub;
      if (number >= 1 && number <= league::maxSubs) team[number] = sheet.team;
    }
  }
  return team;
}

// Which team each sub bowled for, as a week file's figures tell it. A
// team's games are the pins of its bowlers and its subs, so what they hold
// beyond its own bowlers' is its subs' (and its absentees', whose scores the
// bowlers' lines no longer hold). A sub goes with the team when his games,
// alone or with other subs', are the one set of the week's subs that makes
// up what the team holds beyond its bowlers, and no other team takes him
// too; otherwise his team is not known (0).
SubTeams subTeamsOfWeek(const League& league) {
  std::vector<int> bowled;
  for (int s = 1; s <= std::min(league.subCount, league::maxSubs); ++s) {
    if (gamesOf(league.subFigures[s], item::game1) != Games{}) bowled.push_back(s);
  }
  SubTeams team{};
  SubTeams claims{};
  const auto sets = static_cast<unsigned>(1U << bowled.size());
  for (int t = 1; t <= league.teamCount; ++t) {
    Games beyond = gamesOf(league.figures[t][0], teamItem::game1);
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      const Games own = gamesOf(league.figures[t][b], item::game1);
      for (int g = 0; g < 3; ++g) beyond[g] -= own[g];
    }
    if (beyond == Games{}) continue;
    unsigned fits = 0;
    int found = 0;
    for (unsigned set = 1; set < sets && found < 2; ++set) {
      Games sum{};
      for (std::size_t k = 0; k < bowled.size(); ++k) {
        if ((set & (1U << k)) == 0) continue;
        const Games games = gamesOf(league.subFigures[bowled[k]], item::game1);
        for (int g = 0; g < 3; ++g) sum[g] += games[g];
      }
      if (sum == beyond) {
        fits = set;
        ++found;
      }
    }
    if (found != 1) continue;
    for (std::size_t k = 0; k < bowled.size(); ++k) {
      if ((fits & (1U << k)) == 0) continue;
      team[bowled[k]] = t;
      ++claims[bowled[k]];
    }
  }
  for (int s = 1; s <= league::maxSubs; ++s) {
    if (claims[s] != 1) team[s] = 0;
  }
  return team;
}

// The night's sheets while they are the league's (until the week is saved,
// and when nothing was edited since); the week's figures otherwise.
SubTeams subTeams(const League& league) {
  return weekly::nightCorrection(league) == weekly::NightCorrection::ready ? subTeamsOfNight(league)
                                                                           : subTeamsOfWeek(league);
}

void header(ReportPage& page, const ReportWeek& week) {
  page.at(18, "League Name     : ");
  page.append(week.leagueName);
  page.endLine();
  page.at(59, "DATE :");
  page.endLine();
  page.at(59, week.weekDate);
  page.endLine();
  rulesUnderHeading(page, week);
  page.headingLine({{1, "BOWLER"},
                    {23, "HNDCP"},
                    {30, "G1"},
                    {35, "G2"},
                    {40, "G3"},
                    {45, "TOTAL"},
                    {55, "GTOTAL"},
                    {65, "GAMES"},
                    {72, "AVERAGE"}});
  // Every team goes on under it, and the subs, in the same columns.
  page.repeatOnLaterSheets(2);
}

// Leaves the line open, so that recapPage can mark it before ending it. The four-digit masks start
// one column left of personLine's three-digit ones so that both end in the same column: 29 to 32
// and 30 to 32.
void teamLine(ReportPage& page, const RecapTeam& team) {
  page.at(1, team.name);
  page.number(29, team.game1, "####");
  page.number(34, team.game2, "####");
  page.number(39, team.game3, "####");
  page.number(45, team.series, "####");
  page.number(55, team.totalPins, "#####");
  page.number(65, team.games, "##");
  page.number(74, team.averageSum, "####");
}

// A bowler's or sub's week and season.
void personLine(ReportPage& page, const RecapLine& person) {
  page.at(1, person.name);
  page.number(25, person.handicap, "###");
  page.number(30, person.game1, "###");
  page.number(35, person.game2, "###");
  page.number(40, person.game3, "###");
  page.number(45, person.series, "####");
  page.number(55, person.totalPins, "#####");
  page.number(65, person.games, "##");
  page.number(75, person.average, "###");
}

}  // namespace

RecapReport recapReport(const League& league) {
  RecapReport report;
  report.week = reportWeek(league);
  for (int t = 1; t <= league.teamCount; ++t) report.teams.push_back(recapTeam(league, t));
  const auto teams = subTeams(league);
  for (int s = 1; s <= league.subCount; ++s) {
    const auto& f = league.subFigures[s];
    // A sub is listed only when the sub bowled this week.
    if (f[item::game1] + f[item::game2] + f[item::game3] > 0) {
      report.subs.push_back(recapLine(league.subNames[s], f, {0, 0, s}));
      if (s <= league::maxSubs) report.subs.back().bowledFor = teams[s];
    }
  }
  return report;
}

ReportPage recapPage(const RecapReport& report) {
  ReportPage page;
  header(page, report.week);
  for (const RecapTeam& team : report.teams) {
    teamLine(page, team);
    for (const RecapLine& bowler : team.bowlers) {
      // Marks and ends the line before this bowler, the team's or the previous bowler's. The
      // block's last line stays unmarked, so a sheet may end after it.
      page.keepWithNext();
      page.endLine();
      personLine(page, bowler);
    }
    // The first call ends the block's last line, the second adds the empty line between teams.
    page.endLine();
    page.endLine();
  }
  page.ruleLine();
  // The rule's line has already ended, so this marks the rule; the next call marks the SUBS line
  // while it is still open.
  page.keepWithNext();
  page.at(38, "SUBS");
  page.keepWithNext();
  page.endLine();
  for (const RecapLine& sub : report.subs) {
    personLine(page, sub);
    page.endLine();
  }
  page.close(report.week.formFeed);
  return page;
}

ReportPage recapPage(const League& league) {
  return recapPage(recapReport(league));
}

}  // namespace tallix::reports
