// A season of a full league (36 teams of 6 bowlers, 10 subs) over 33 nights,
// each night a program of its own on a headless machine driven by its key
// script: last week's file loaded from the list, the date, week and lanes,
// every team's subs and games and its confirmation (the recovery copy written
// after each one), the week saved. Compared with the same 33 nights' weekly
// arithmetic without any screen or file. Times per night and per key are the
// counters night_cpu and key_cpu (seconds).
//
// And the recovery copy: bringing it up to date after a confirmed team (the
// full league formatted and written whole: a temporary file, flushed, renamed)
// against a plain save of the same league, and against finding it up to date
// (what every return to the menu costs when nothing changed).

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/headless_platform.h"
#include "ratio_reporter.h"
#include "shell/app.h"
#include "shell/recovery_copy_keeper.h"
#include "shell/run_program.h"
#include "shell/start_files.h"
#include "support/full_season.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"

namespace {

using tallix::league::League;

namespace fullSeason = tallix::testing::fullSeason;
using fullSeason::dateOf;
using fullSeason::game;
using fullSeason::nights;
using fullSeason::subFor;
using fullSeason::teamOnLane;

// Night n (from 1), a program of its own, on the n-th file of the list.
std::string nightScript(const League& start, int night) {
  std::string keys = "{Enter}{Enter}F{Enter}";
  for (int k = 1; k < night; ++k) keys += "{Right}";
  keys += "{Enter}{Esc}L{Enter}" + dateOf(night) + "{Enter}{Enter}{Enter}";
  for (int lane = 1; lane <= start.teamCount; ++lane) {
    keys += std::to_string(teamOnLane(lane, night)) + "{Enter}";
  }
  keys += "Y{Enter}";
  for (int lane = 1; lane <= start.teamCount; ++lane) {
    const int team = teamOnLane(lane, night);
    const int sub = subFor(lane, night);
    keys += tallix::testing::subsQuestionKeys(sub);
    const int lines = start.bowlersPerTeam + (sub == 0 ? 0 : 1);
    for (int line = 1; line <= lines; ++line) {
      for (int g = 1; g <= 3; ++g) keys += std::to_string(game(team, line, g, night)) + "{Enter}";
    }
    keys += "Y{Enter}";
  }
  // The standings offered at the end of the night are not looked at.
  return keys + "N{Enter}{Esc}F{Down}{Enter}full1{Enter}{Esc}{Esc}y";
}

// One night's program on a headless machine in the current directory.
bool runNight(const std::string& script) {
  tallix::platform::HeadlessConsole console;
  tallix::platform::FixedClock clock{tallix::platform::Date{1, 3, 1989, 3}};
  tallix::platform::RecordingPrinter printer;
  tallix::platform::SystemFileSystem files;
  tallix::platform::Platform pc{console, clock, printer, files};
  auto app = std::make_unique<tallix::shell::App>(pc);
  console.type(script);
  try {
    tallix::shell::runProgram(*app);
  } catch (const tallix::platform::ProgramEnd&) {
    return console.keysLeft() == 0;
  } catch (const std::exception&) {
  }
  return false;
}

void BM_SeasonByKeys(benchmark::State& state) {
  const League start = fullSeason::start();
  std::vector<std::string> scripts;
  long keys = 0;
  for (int night = 1; night <= nights; ++night) {
    scripts.push_back(nightScript(start, night));
    keys += static_cast<long>(tallix::platform::parseKeyScript(scripts.back()).size());
  }
  League expected = start;
  for (int night = 1; night <= nights; ++night) fullSeason::playNight(expected, night);
  expected.leagueFileName = "Full1";

  for (auto _ : state) {
    state.PauseTiming();
    tallix::testing::ScratchDirectory dir;
    tallix::platform::SystemFileSystem files;
    std::ostringstream messages;
    tallix::shell::provideStartFiles(dir.dir(), messages, files);
    dir.write("00Full1.TLX", tallix::league::formatLeagueFile(start));
    state.ResumeTiming();
    for (const std::string& script : scripts) {
      if (!runNight(script)) {
        state.SkipWithError("a night did not take its keys as planned");
        return;
      }
    }
    state.PauseTiming();
    // The last week saved is the week the arithmetic makes, or the figure means nothing.
    League saved;
    tallix::league::loadLeagueFile(dir.file("33Full1.TLX"), saved, files);
    if (tallix::league::formatLeagueFile(saved) != tallix::league::formatLeagueFile(expected)) {
      state.SkipWithError("the season's last week is not the arithmetic's");
      return;
    }
    state.ResumeTiming();
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["night_cpu"] = benchmark::Counter(
      static_cast<double>(nights),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["key_cpu"] =
      benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeasonByKeys)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SeasonArithmetic(benchmark::State& state) {
  const League start = fullSeason::start();
  for (auto _ : state) {
    League league = start;
    for (int night = 1; night <= nights; ++night) fullSeason::playNight(league, night);
    benchmark::DoNotOptimize(league);
  }
  state.counters["night_cpu"] = benchmark::Counter(
      static_cast<double>(nights),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeasonArithmetic)->Unit(benchmark::kMillisecond);

// A program over a full league in the middle of its night, its start
// directory the current one.
struct NightInMemory {
  NightInMemory() {
    app->league = fullSeason::start();
    app->league.homeDir = dir.dir();
    app->league.dataChanged = "T";
    app->league.night = {.open = true, .teamsConfirmed = 12, .subsAtStart = 10};
  }
  tallix::testing::ScratchDirectory dir;
  tallix::platform::HeadlessConsole console;
  tallix::platform::FixedClock clock{tallix::platform::Date{1, 3, 1989, 3}};
  tallix::platform::RecordingPrinter printer;
  tallix::platform::SystemFileSystem files;
  tallix::platform::Platform pc{console, clock, printer, files};
  std::unique_ptr<tallix::shell::App> app = std::make_unique<tallix::shell::App>(pc);
};

// After each confirmed team: a figure of the team changed, the copy written.
void BM_RecoveryCopyPerTeam(benchmark::State& state) {
  NightInMemory machine;
  auto& league = machine.app->league;
  float pins = 0;
  for (auto _ : state) {
    league.figures[1][0][5] = ++pins;
    tallix::shell::keepRecoveryCopy(*machine.app, false);
  }
  if (!machine.app->recoveryCopy.onDisk) state.SkipWithError("no copy was written");
}
BENCHMARK(BM_RecoveryCopyPerTeam)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainSave(benchmark::State& state) {
  NightInMemory machine;
  auto& league = machine.app->league;
  const std::string path = machine.dir.file("05Full1.TLX");
  float pins = 0;
  for (auto _ : state) {
    league.figures[1][0][5] = ++pins;
    tallix::league::saveLeagueFile(league, path, machine.files);
  }
}
BENCHMARK(BM_PlainSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// At a return to the menu when nothing changed: formatted and compared only.
void BM_RecoveryCopyUpToDate(benchmark::State& state) {
  NightInMemory machine;
  tallix::shell::keepRecoveryCopy(*machine.app, false);
  for (auto _ : state) tallix::shell::keepRecoveryCopy(*machine.app, false);
}
BENCHMARK(BM_RecoveryCopyUpToDate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    using tallix::bench::Figure;
    reporter.printRatio("season by keys / its arithmetic alone (CPU)", "BM_SeasonByKeys",
                        "BM_SeasonArithmetic", "", Figure::cpuTime);
    reporter.printRatio("recovery copy per team / plain save (wall)", "BM_RecoveryCopyPerTeam",
                        "BM_PlainSave", "", Figure::wallTime);
    reporter.printRatio("recovery copy per team / plain save (CPU)", "BM_RecoveryCopyPerTeam",
                        "BM_PlainSave", "", Figure::cpuTime);
    reporter.printRatio("recovery copy up to date / written (CPU)", "BM_RecoveryCopyUpToDate",
                        "BM_RecoveryCopyPerTeam", "", Figure::cpuTime);
  });
}
