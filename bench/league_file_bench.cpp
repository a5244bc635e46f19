// Loading and saving a full league (36 teams of 6 bowlers, 10 subs) against
// reading and writing the same bytes with plain stream calls. The ratios at
// the end say what the file's reading rules and the safe save cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/file_system.h"
#include "ratio_reporter.h"
#include "support/sample_leagues.h"

namespace {

using tallix::league::League;

using tallix::testing::fullLeague;

std::string benchFile(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("tallix-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

void BM_SaveLeagueFile(benchmark::State& state) {
  tallix::platform::SystemFileSystem files;
  League league = fullLeague();
  const std::string path = benchFile("save.TLX");
  for (auto _ : state) tallix::league::saveLeagueFile(league, path, files);
  std::remove(path.c_str());
}

void BM_FormatLeagueFile(benchmark::State& state) {
  const League league = fullLeague();
  for (auto _ : state) benchmark::DoNotOptimize(tallix::league::formatLeagueFile(league));
}

void BM_StreamWrite(benchmark::State& state) {
  const std::string bytes = tallix::league::formatLeagueFile(fullLeague());
  const std::string path = benchFile("stream.TLX");
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::remove(path.c_str());
}

void BM_LoadLeagueFile(benchmark::State& state) {
  tallix::platform::SystemFileSystem files;
  League league = fullLeague();
  const std::string path = benchFile("load.TLX");
  tallix::league::saveLeagueFile(league, path, files);
  for (auto _ : state) tallix::league::loadLeagueFile(path, league, files);
  std::remove(path.c_str());
}

void BM_ParseLeagueFile(benchmark::State& state) {
  League league = fullLeague();
  const std::string bytes = tallix::league::formatLeagueFile(league);
  for (auto _ : state) tallix::league::parseLeagueFile(bytes, league);
}

void BM_StreamRead(benchmark::State& state) {
  tallix::platform::SystemFileSystem files;
  League league = fullLeague();
  const std::string path = benchFile("read.TLX");
  tallix::league::saveLeagueFile(league, path, files);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes);
  }
  std::remove(path.c_str());
}

BENCHMARK(BM_SaveLeagueFile);
BENCHMARK(BM_FormatLeagueFile);
BENCHMARK(BM_StreamWrite);
BENCHMARK(BM_LoadLeagueFile);
BENCHMARK(BM_ParseLeagueFile);
BENCHMARK(BM_StreamRead);

void printRatios(const tallix::bench::RatioReporter& reporter) {
  const char* unit = " x plain streams";
  reporter.printRatio("save (temporary file, fsync, rename)", "BM_SaveLeagueFile", "BM_StreamWrite",
                      unit);
  reporter.printRatio("format only", "BM_FormatLeagueFile", "BM_StreamWrite", unit);
  reporter.printRatio("load", "BM_LoadLeagueFile", "BM_StreamRead", unit);
  reporter.printRatio("parse only", "BM_ParseLeagueFile", "BM_StreamRead", unit);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tallix::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
