// A full league's night from a file (36 teams of 6 bowlers, the first ten
// teams with a roster sub each, every seventh name a letter off, a Lane
// column): matching every row and putting every team's sheet on its lines
// as the file fills it, against reading the file alone (its bytes and its
// CSV records). Both copy the league first, so that the ratio is what the
// matching and filling add to the reading of the file.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "league/league.h"
#include "platform/file_system.h"
#include "ratio_reporter.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"
#include "weekly/import_file.h"
#include "weekly/score_import.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace {

using tallix::league::League;

std::string nightFile(const League& league) {
  std::string csv = "Lane,Team,Bowler,Game 1,Game 2,Game 3\r\n";
  int row = 0;
  const auto line = [&](int lane, int team, std::string name) {
    // A letter dropped, as a lane system's operator may type it.
    if (++row % 7 == 0) name.erase(1, 1);
    csv += std::to_string(lane) + "," + league.teamNames[team] + ",\"" + name + "\"";
    for (int g = 1; g <= 3; ++g)
      csv += "," + std::to_string(120 + (team * 7 + row * 13 + g * 29) % 150);
    csv += "\r\n";
  };
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    for (int b = 1; b <= league.bowlersPerTeam; ++b) line(lane, team, league.bowlerNames[team][b]);
    if (team <= league.subCount) line(lane, team, league.subNames[team]);
  }
  return csv;
}

// The full league with names as a roster has them: no two of a team's
// bowlers or of the subs within a few letters of each other.
League namedLeague() {
  League league = tallix::testing::fullLeague();
  const char* bowlers[] = {"", "Alice", "Bruno", "Carmen", "Dmitri", "Esther", "Farouk"};
  const char* subs[] = {"",      "Gunnar", "Hiroko", "Ingrid", "Jasper", "Kwame",
                        "Lucia", "Mateo",  "Nadia",  "Oskar",  "Priya"};
  for (int t = 1; t <= league.teamCount; ++t) {
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      league.bowlerNames[t][b] = std::string(bowlers[b]) + " Ward " + std::to_string(t);
    }
  }
  for (int s = 1; s <= league.subCount; ++s) league.subNames[s] = std::string(subs[s]) + " Moss";
  return league;
}

struct Night {
  tallix::testing::ScratchDirectory directory;
  League league = namedLeague();
  tallix::platform::SystemFileSystem files;
  Night() { std::ofstream("NIGHT.CSV", std::ios::binary) << nightFile(league); }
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

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    reporter.printRatio("matching and filling / reading the file", "BM_MatchAndFillTheNight",
                        "BM_ReadTheFile");
  });
}
