// A full league's night from a file (36 teams of 6 bowlers, the first ten
// teams with a roster sub each):
// - from a CSV file with a Lane column and every seventh name a letter off:
//   matching every row and putting every team's sheet on its lines as the
//   file fills it, against reading the file alone (its bytes and its CSV
//   records). Both copy the league first, so that the ratio is what the
//   matching and filling add to the reading of the file.
// - from a lane system's tab-separated league export (a row per bowler and
//   game, the team rows among them): reading its records and matching every
//   bowler, against reading its bytes alone. The ratio is what reading and
//   matching the export cost over getting its bytes from the disk.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "league/league.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "ratio_reporter.h"
#include "support/full_night.h"
#include "support/scratch_directory.h"
#include "weekly/import_file.h"
#include "weekly/score_import.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace {

using tallix::league::League;
using tallix::testing::FullNightForm;

struct Night {
  tallix::testing::ScratchDirectory directory;
  League league = tallix::testing::namedFullLeague();
  tallix::platform::SystemFileSystem files;
  Night() {
    std::ofstream("NIGHT.CSV", std::ios::binary)
        << tallix::testing::fullNightFile(league, FullNightForm::perBowler, 1, true);
    std::ofstream("EXPORT.TXT", std::ios::binary)
        << tallix::testing::fullNightFile(league, FullNightForm::laneExport, 1);
  }
};

void BM_ReadTheFile(benchmark::State& state) {
  Night night;
  for (auto _ : state) {
    League league = night.league;
    auto table = tallix::weekly::readImportFile(night.files, "NIGHT.CSV");
    benchmark::DoNotOptimize(league);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_ReadTheFile);

void BM_MatchAndFillTheNight(benchmark::State& state) {
  using namespace tallix::weekly;
  Night night;
  for (auto _ : state) {
    League league = night.league;
    const ScoreImport import = matchScores(league, readImportFile(night.files, "NIGHT.CSV"));
    if (import.status() != 3) state.SkipWithError("the night did not match as it should");
    startSubsWeek(league);
    for (int lane = 1; lane <= league.teamCount; ++lane) {
      const int team = import.laneOrder[lane];
      startTeamWeek(league, team);
      // Every sub of the night is on the roster.
      putTeamSheet(league, sheetFromFile(league, team, import.teams[team]).sheet,
                   league.subCount + 1);
    }
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_MatchAndFillTheNight);

void BM_ReadTheExportsBytes(benchmark::State& state) {
  Night night;
  for (auto _ : state) {
    auto bytes = tallix::platform::readWholeFile(night.files, "EXPORT.TXT");
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadTheExportsBytes);

void BM_ReadAndMatchTheExport(benchmark::State& state) {
  using namespace tallix::weekly;
  Night night;
  for (auto _ : state) {
    const ScoreImport import = matchScores(night.league, readImportFile(night.files, "EXPORT.TXT"));
    if (import.exactTeams(night.league.laneOrder, night.league.teamCount).size() != 36) {
      state.SkipWithError("the export did not match exactly");
    }
    benchmark::DoNotOptimize(import);
  }
}
BENCHMARK(BM_ReadAndMatchTheExport);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    reporter.printRatio("matching and filling / reading the file", "BM_MatchAndFillTheNight",
                        "BM_ReadTheFile");
    reporter.printRatio("reading and matching the lane export / reading its bytes",
                        "BM_ReadAndMatchTheExport", "BM_ReadTheExportsBytes");
  });
}
