// A team of a full league night corrected (36 teams of 6 bowlers, 10 subs;
// the first three lanes take a roster sub): the first lane's sheet replaced,
// so that the whole night is worked again from its start, against the same
// night's arithmetic alone (the night begun, 36 sheets committed, the points
// and high scores). And what opening the correction costs: finding that the
// league is still the night's (the night worked again and both leagues laid
// out as their files).

#include <benchmark/benchmark.h>

#include <vector>

#include "league/league.h"
#include "ratio_reporter.h"
#include "support/sample_leagues.h"
#include "weekly/league_night.h"
#include "weekly/night_correction.h"
#include "weekly/weekly_update.h"

namespace {

using tallix::league::League;
using tallix::league::TeamSheet;
namespace item = tallix::league::item;
namespace weekly = tallix::weekly;

League nightStart() {
  League league = tallix::testing::fullLeague();
  weekly::clearWeekScores(league);
  return league;
}

std::vector<TeamSheet> nightSheets(const League& start, int shift) {
  std::vector<TeamSheet> sheets;
  for (int lane = 1; lane <= start.teamCount; ++lane) {
    const int team = start.laneOrder[lane];
    TeamSheet sheet{.team = team};
    if (lane <= 3) sheet.subs.push_back({.rosterSub = lane});
    for (int n = 1; n <= start.bowlersPerTeam + static_cast<int>(sheet.subs.size()); ++n) {
      const auto& figures = n <= start.bowlersPerTeam ? start.figures[team][n]
                                                      : start.subFigures[sheet.subs[0].rosterSub];
      tallix::league::SheetLine line{.handicap = figures[item::handicapNextWeek]};
      for (int g = 1; g <= 3; ++g) {
        line.games[g] = static_cast<float>(120 + (team * 7 + n * 13 + g * 29 + shift) % 150);
      }
      sheet.lines.push_back(line);
    }
    sheets.push_back(sheet);
  }
  return sheets;
}

League wholeNight(const League& start, const std::vector<TeamSheet>& sheets) {
  League league = start;
  weekly::beginNight(league);
  for (const TeamSheet& sheet : sheets) weekly::confirmTeamSheet(league, sheet);
  weekly::endNightEntry(league);
  weekly::finishNight(league);
  return league;
}

void BM_NightArithmetic(benchmark::State& state) {
  const League start = nightStart();
  const std::vector<TeamSheet> sheets = nightSheets(start, 0);
  for (auto _ : state) {
    League league = wholeNight(start, sheets);
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_NightArithmetic);

void BM_CorrectFirstTeam(benchmark::State& state) {
  const League start = nightStart();
  const League night = wholeNight(start, nightSheets(start, 0));
  const TeamSheet corrected = nightSheets(start, 1)[0];
  for (auto _ : state) {
    League league = night;
    if (!weekly::correctNight(league, 1, corrected)) state.SkipWithError("not corrected");
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_CorrectFirstTeam);

void BM_OpenTheCorrection(benchmark::State& state) {
  const League start = nightStart();
  const League night = wholeNight(start, nightSheets(start, 0));
  for (auto _ : state) {
    const auto ready = weekly::nightCorrection(night);
    if (ready != weekly::NightCorrection::ready) state.SkipWithError("not ready");
    benchmark::DoNotOptimize(ready);
  }
}
BENCHMARK(BM_OpenTheCorrection);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    reporter.printRatio("correcting lane 1 / the night's arithmetic", "BM_CorrectFirstTeam",
                        "BM_NightArithmetic");
    reporter.printRatio("opening the correction / the night's arithmetic", "BM_OpenTheCorrection",
                        "BM_NightArithmetic");
  });
}
