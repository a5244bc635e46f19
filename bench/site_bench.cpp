// The league site of a full league (36 teams of 6 bowlers, 10 subs) over 33
// weeks, from its 33 week files: the whole of `tallix site` (every file read
// and its season followed, every page made, the site written into a new
// directory that then takes the old one's place), against reading the 33
// week files alone (each read whole and through the league file reader).
// The ratio says how many times the reading alone the whole site costs; the
// site itself is to stay under a second (its time is printed too).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "ratio_reporter.h"
#include "season/site.h"
#include "support/full_season.h"
#include "support/scratch_directory.h"

namespace {

namespace fullSeason = tallix::testing::fullSeason;
using tallix::league::League;

// The season's week files, 01FULL1.TLX to 33FULL1.TLX, in data/.
class SeasonFiles {
 public:
  SeasonFiles() {
    std::filesystem::create_directory(dir.file("data"));
    League league = fullSeason::start();
    for (int night = 1; night <= fullSeason::nights; ++night) {
      fullSeason::playNight(league, night);
      const std::string name = tallix::league::leagueFileName(league.weekNumber, "FULL1");
      dir.write("data/" + name, tallix::league::formatLeagueFile(league));
      names.push_back(dir.file("data/" + name));
    }
  }
  tallix::testing::ScratchDirectory dir;
  std::vector<std::string> names;
};

void BM_ReadWeekFiles(benchmark::State& state) {
  const SeasonFiles season;
  tallix::platform::SystemFileSystem files;
  for (auto _ : state) {
    for (const std::string& path : season.names) {
      League league;
      tallix::league::parseLeagueFile(tallix::platform::readWholeFile(files, path), league);
      benchmark::DoNotOptimize(league);
    }
  }
}
BENCHMARK(BM_ReadWeekFiles)->Unit(benchmark::kMillisecond);

void BM_SiteOfTheSeason(benchmark::State& state) {
  const SeasonFiles season;
  tallix::platform::SystemFileSystem files;
  std::size_t written = 0;
  for (auto _ : state) {
    written = tallix::season::writeSite(season.dir.file("data"), season.dir.file("site"), {}, files)
                  .files;
  }
  state.counters["files"] = static_cast<double>(written);
}
BENCHMARK(BM_SiteOfTheSeason)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& r) {
    r.printRatio("site / reading the 33 week files alone", "BM_SiteOfTheSeason", "BM_ReadWeekFiles",
                 "x");
    if (const auto site = r.figure("BM_SiteOfTheSeason", tallix::bench::Figure::wallTime)) {
      std::printf("%-44s %8.3f s (to stay under 1 s)\n", "the site of 33 weeks of 36 teams", *site);
    }
  });
}
