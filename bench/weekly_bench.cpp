// The week of a full league (36 teams of 6 bowlers, 10 subs): the weekly
// update from clearing the scores to the high-score tables, and building the
// two report pages. Prints each timing and the ratios that compare them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "league/league.h"
#include "ratio_reporter.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"
#include "support/sample_leagues.h"
#include "weekly/high_scores.h"
#include "weekly/weekly_update.h"

namespace {

using tallix::league::League;
namespace item = tallix::league::item;
namespace teamItem = tallix::league::teamItem;

using tallix::testing::fullLeague;

// The whole week as the weekly command runs it, with the score sheets filled
// the way score entry leaves them. Teams 1 to 10 each take one sub.
void bowlWeek(League& league) {
  using namespace tallix::weekly;
  // Last week's scores go first; the handicaps read further down come from what earlier commits
  // left.
  clearWeekScores(league);
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int t = league.laneOrder[lane];
    // Team t takes sub number t, so no sub bowls for two teams: team 4 has sub 4 in slot 7, team
    // 11 has none.
    const int subs = t <= league.subCount ? 1 : 0;
    // The list holds one team's subs at a time, so it is emptied before each team and must stay as
    // set until commitTeamWeek has run.
    league.subUsed.fill(0);
    if (subs == 1) {
      const int slot = league.bowlersPerTeam + 1;
      league.subUsed[1] = t;
      league.bowlerNames[t][slot] = league.subNames[t];
      for (int i = 1; i <= tallix::league::maxItem; ++i) {
        league.figures[t][slot][i] = league.subFigures[t][i];
      }
    }
    auto& team = league.figures[t][0];
    // These totals are built with += below, so without the zeroing last week's handicaps would
    // stay in them.
    for (int h = teamItem::handicapGame1; h <= teamItem::seriesHandicap; ++h) team[h] = 0;
    for (int b = 1; b <= league.bowlersPerTeam + subs; ++b) {
      auto& f = league.figures[t][b];
      // The handicap worked out for the coming week becomes this week's, and must be taken over
      // before the commit.
      f[item::handicapThisWeek] = f[item::handicapNextWeek];
      f[item::series] = 0;
      for (int g = 1; g <= 3; ++g) {
        // Fixed scores from 120 to 269, alike in every run: team 1, bowler 1 gets 169, 198 and
        // 227, a series of 594.
        f[g] = static_cast<float>(120 + (t * 7 + b * 13 + g * 29) % 150);
        f[item::series] += f[g];
        team[teamItem::handicapGame1 + g - 1] += f[item::handicapThisWeek];
      }
    }
    team[teamItem::seriesHandicap] = team[teamItem::handicapGame1] + team[teamItem::handicapGame2] +
                                     team[teamItem::handicapGame3];
    commitTeamWeek(league, t);
  }
  // Points and high scores wait until every team on the lanes is committed.
  awardPoints(league);
  updateHighScores(league);
}

void BM_LeagueCopy(benchmark::State& state) {
  const League start = fullLeague();
  for (auto _ : state) {
    League league = start;
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_LeagueCopy);

void BM_WeeklyUpdate(benchmark::State& state) {
  const League start = fullLeague();
  for (auto _ : state) {
    // Each pass starts from the same league. This copy is timed too, so BM_LeagueCopy shows how
    // much of the figure is copying.
    League league = start;
    bowlWeek(league);
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_WeeklyUpdate);

League bowledLeague() {
  League league = fullLeague();
  // Five weeks in a row give the pages a league with results carried from week to week.
  for (int week = 0; week < 5; ++week) bowlWeek(league);
  return league;
}

void BM_StandingsPage(benchmark::State& state) {
  League league = bowledLeague();
  for (auto _ : state) {
    // Preparing is timed along with the page, and works on the same league in every pass.
    tallix::reports::prepareStandings(league);
    std::string page = tallix::reports::standingsPage(league).text();
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_StandingsPage);

void BM_RecapPage(benchmark::State& state) {
  const League league = bowledLeague();
  for (auto _ : state) {
    std::string page = tallix::reports::recapPage(league).text();
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_RecapPage);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    reporter.printRatio("weekly update / copying the league", "BM_WeeklyUpdate", "BM_LeagueCopy");
    reporter.printRatio("standings page / recap page", "BM_StandingsPage", "BM_RecapPage");
  });
}
