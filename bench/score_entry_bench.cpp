// A full league night at the keyboard: the score entry of 36 teams of 6
// bowlers, the first ten with a sub from the roster, driven by a key script
// through the headless backend, each team confirmed and committed, then the
// points and the high-score tables. Compared with the same game fields typed
// into one number field (what the keys cost the field editor alone) and with
// the night's arithmetic without any screen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/prompts.h"
#include "forms/screen_context.h"
#include "league/league.h"
#include "platform/headless_platform.h"
#include "ratio_reporter.h"
#include "screens/weekly/score_entry.h"
#include "support/sample_leagues.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"
#include "weekly/high_scores.h"
#include "weekly/weekly_update.h"

namespace {

using tallix::league::League;

int game(int team, int line, int g) {
  return 120 + (team * 7 + line * 13 + g * 29) % 150;
}

// Teams on the first ten lanes take one roster sub each.
int subFor(const League& league, int lane) {
  return lane <= league.subCount ? lane : 0;
}

std::string gameKeys(int team, int line) {
  std::string keys;
  for (int g = 1; g <= 3; ++g) keys += std::to_string(game(team, line, g)) + "{Enter}";
  return keys;
}

std::string nightScript(const League& league, long& fields) {
  std::string keys;
  fields = 0;
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    const int sub = subFor(league, lane);
    keys += tallix::testing::subsQuestionKeys(sub);
    const int lines = league.bowlersPerTeam + (sub == 0 ? 0 : 1);
    for (int line = 1; line <= lines; ++line) keys += gameKeys(team, line);
    fields += 3 * lines;
    keys += "Y{Enter}";
  }
  return keys;
}

// A headless machine with the desktop open, over its own league.
struct Machine {
  explicit Machine(const League& start) : league(start) {
    league.soundMode = 0;
    menus.menuColours[0] = 0x1F;
    menus.menuColours[1] = 0x70;
    tk.windows.openWindow(1, 1, 25, 80, 0x1F, 0, 0, 0);
  }
  tallix::platform::HeadlessConsole console;
  tallix::platform::FixedClock clock{tallix::platform::Date{1, 3, 1989, 3}};
  tallix::platform::RecordingPrinter printer;
  tallix::platform::SystemFileSystem files;
  tallix::platform::Platform pc{console, clock, printer, files};
  League league;
  tallix::textwin::Toolkit tk{pc, {league.snowCheck, league.soundMode}};
  tallix::forms::ScreenState state;
  tallix::textwin::MenuTables menus;
  tallix::textwin::CalculatorState calculator;
  tallix::forms::ScreenContext screen{tk, league, state, menus, calculator};
};

// A fresh machine over the league with the script typed, made while the
// timing is paused.
std::unique_ptr<Machine> freshMachine(benchmark::State& state, const League& start,
                                      const std::string& script) {
  state.PauseTiming();
  auto machine = std::make_unique<Machine>(start);
  machine->console.type(script);
  state.ResumeTiming();
  return machine;
}

void BM_ScoreEntryNight(benchmark::State& state) {
  League start = tallix::testing::fullLeague();
  tallix::weekly::clearWeekScores(start);
  long fields = 0;
  const std::string script = nightScript(start, fields);
  const auto keys = static_cast<long>(tallix::platform::parseKeyScript(script).size());
  for (auto _ : state) {
    const auto machine = freshMachine(state, start, script);
    tallix::screens::enterWeekScores(machine->screen);
    tallix::weekly::awardPoints(machine->league);
    tallix::weekly::updateHighScores(machine->league);
    benchmark::DoNotOptimize(machine->league);
    // Every key taken and every team committed, or the figure means nothing.
    if (machine->console.keysLeft() != 0 ||
        machine->league.figures[1][0][tallix::league::teamItem::series] == 0) {
      state.SkipWithError("the night did not take its keys as planned");
      break;
    }
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_ScoreEntryNight)->Unit(benchmark::kMillisecond);

// The night's game fields typed one after the other into one number field.
void BM_GameFieldsOnly(benchmark::State& state) {
  League start = tallix::testing::fullLeague();
  long fields = 0;
  nightScript(start, fields);
  std::string script;
  for (int lane = 1; lane <= start.teamCount; ++lane) {
    const int team = start.laneOrder[lane];
    const int lines = start.bowlersPerTeam + (subFor(start, lane) == 0 ? 0 : 1);
    for (int line = 1; line <= lines; ++line) script += gameKeys(team, line);
  }
  const auto keys = static_cast<long>(tallix::platform::parseKeyScript(script).size());
  for (auto _ : state) {
    const auto machine = freshMachine(state, start, script);
    tallix::forms::Entry entry;
    for (long f = 0; f < fields; ++f) {
      entry = tallix::forms::numberField(machine->screen, {6, 36, 4}, "0", "1234567890-");
    }
    benchmark::DoNotOptimize(entry);
  }
  state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_GameFieldsOnly)->Unit(benchmark::kMillisecond);

// The same night's figures without a screen: the sheets filled in place,
// each team committed, then the points and the tables.
void BM_NightArithmetic(benchmark::State& state) {
  League start = tallix::testing::fullLeague();
  tallix::weekly::clearWeekScores(start);
  for (auto _ : state) {
    League league = start;
    tallix::weekly::startSubsWeek(league);
    for (int lane = 1; lane <= league.teamCount; ++lane) {
      const int team = league.laneOrder[lane];
      const int sub = subFor(league, lane);
      tallix::testing::commitTeamNight(league, team, sub,
                                       [team](int line, int g) { return game(team, line, g); });
    }
    tallix::weekly::awardPoints(league);
    tallix::weekly::updateHighScores(league);
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_NightArithmetic)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    reporter.printRatio("score entry night / its game fields alone", "BM_ScoreEntryNight",
                        "BM_GameFieldsOnly");
    reporter.printRatio("score entry night / its arithmetic alone", "BM_ScoreEntryNight",
                        "BM_NightArithmetic");
  });
}
