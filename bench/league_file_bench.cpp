// Loading and saving a full league (36 teams of 6 bowlers, 10 subs), each
// against the plainest work on the same bytes: parsing against one pass over
// them in memory, formatting against writing them one by one, the safe save against a
// plain write with the same fsync, loading against a plain read and one pass.
// The ratios at the end say what the file's rules and the safe save cost, in
// CPU time and in wall time apart (the disk's flush is wall time only).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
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

// One pass over the bytes that looks at each of them, as the parser must.
std::uint32_t onePass(const std::string& bytes) {
  std::uint32_t sum = 0;
  for (const char c : bytes) sum = sum * 31 + static_cast<unsigned char>(c);
  return sum;
}

// What any save must do: create the file, write the bytes, flush them to the disk.
void plainWriteWithFsync(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  ::fsync(fd);
  ::close(fd);
}

void BM_FormatLeagueFile(benchmark::State& state) {
  const League league = fullLeague();
  for (auto _ : state) benchmark::DoNotOptimize(tallix::league::formatLeagueFile(league));
}

// The same bytes written one by one into a new text, as the formatter writes them.
void BM_WriteByteByByte(benchmark::State& state) {
  const std::string bytes = tallix::league::formatLeagueFile(fullLeague());
  for (auto _ : state) {
    std::string copy;
    for (const char c : bytes) {
      copy.push_back(c);
      benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(copy.data());
  }
}

void BM_ParseLeagueFile(benchmark::State& state) {
  League league = fullLeague();
  const std::string bytes = tallix::league::formatLeagueFile(league);
  for (auto _ : state) tallix::league::parseLeagueFile(bytes, league);
}

void BM_OnePass(benchmark::State& state) {
  const std::string bytes = tallix::league::formatLeagueFile(fullLeague());
  for (auto _ : state) benchmark::DoNotOptimize(onePass(bytes));
}

void BM_SaveLeagueFile(benchmark::State& state) {
  tallix::platform::SystemFileSystem files;
  League league = fullLeague();
  const std::string path = benchFile("save.TLX");
  for (auto _ : state) tallix::league::saveLeagueFile(league, path, files);
  std::remove(path.c_str());
}

void BM_PlainWriteFsync(benchmark::State& state) {
  const std::string bytes = tallix::league::formatLeagueFile(fullLeague());
  const std::string path = benchFile("plain.TLX");
  for (auto _ : state) plainWriteWithFsync(path, bytes);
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

void BM_PlainReadOnePass(benchmark::State& state) {
  tallix::platform::SystemFileSystem files;
  League league = fullLeague();
  const std::string path = benchFile("read.TLX");
  tallix::league::saveLeagueFile(league, path, files);
  for (auto _ : state) {
    benchmark::DoNotOptimize(onePass(tallix::platform::readWholeFile(files, path)));
  }
  std::remove(path.c_str());
}

BENCHMARK(BM_FormatLeagueFile);
BENCHMARK(BM_WriteByteByByte);
BENCHMARK(BM_ParseLeagueFile);
BENCHMARK(BM_OnePass);
BENCHMARK(BM_SaveLeagueFile)->UseRealTime();
BENCHMARK(BM_PlainWriteFsync)->UseRealTime();
BENCHMARK(BM_LoadLeagueFile);
BENCHMARK(BM_PlainReadOnePass);

void printRatios(const tallix::bench::RatioReporter& reporter) {
  using tallix::bench::Figure;
  const struct {
    const char* what;
    const char* ours;
    const char* base;
  } pairs[] = {
      {"format / writing the bytes one by one", "BM_FormatLeagueFile", "BM_WriteByteByByte"},
      {"parse / one pass over the bytes", "BM_ParseLeagueFile", "BM_OnePass"},
      {"safe save / plain write with fsync", "BM_SaveLeagueFile", "BM_PlainWriteFsync"},
      {"load / plain read and one pass", "BM_LoadLeagueFile", "BM_PlainReadOnePass"},
  };
  std::printf("\n%-44s %8s %8s\n", "", "CPU", "wall");
  for (const auto& pair : pairs) {
    const auto cpu = reporter.ratio(pair.ours, pair.base, Figure::cpuTime);
    const auto wall = reporter.ratio(pair.ours, pair.base, Figure::wallTime);
    if (cpu && wall) std::printf("%-44s %8.2f %8.2f\n", pair.what, *cpu, *wall);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(
      argc, argv, [](const tallix::bench::RatioReporter& reporter) { printRatios(reporter); });
}
