// The longest schedule a league can ask for: 36 teams over 99 weeks (two
// whole rounds and most of a third), made from nothing (the circle method and
// each week's least-cost assignment of its 18 games to the lane pairs), and
// the same schedule as its CSV, as the program keeps it in SCHEDULE.CSV. The
// ratio is the CPU time of the making over that of writing the CSV bytes:
// below 1, making the schedule costs less than writing it out.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ratio_reporter.h"
#include "reports/schedule_documents.h"
#include "support/sample_leagues.h"
#include "weekly/schedule.h"

namespace {

using namespace tallix;

const weekly::ScheduleRequest kLongest{36, 1, weekly::maxScheduleWeeks, 1};

void BM_MakeSchedule(benchmark::State& state) {
  for (auto _ : state) {
    const weekly::Schedule schedule = weekly::makeSchedule(kLongest);
    benchmark::DoNotOptimize(schedule.weeks.data());
  }
}

void BM_ScheduleCsv(benchmark::State& state) {
  const reports::ScheduleReport report =
      reports::scheduleReport(testing::fullLeague(), weekly::makeSchedule(kLongest));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string csv = reports::scheduleCsv(report);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_MakeSchedule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    using tallix::bench::Figure;
    std::printf("\n36 teams, 99 weeks: making the schedule against writing its CSV bytes:\n");
    reporter.printRatio("make / CSV (CPU time)", "BM_MakeSchedule", "BM_ScheduleCsv", "",
                        Figure::cpuTime);
  });
}
