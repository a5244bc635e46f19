#pragma once
// The console report of a benchmark program, keeping each benchmark's time per
// iteration so that the program can print how the timings compare.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tallix::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  // One line: the time of `ours` divided by the time of `base`, then `unit`.
  void printRatio(const char* what, const std::string& ours, const std::string& base,
                  const char* unit = "") const {
    const auto a = times_.find(ours);
    const auto b = times_.find(base);
    if (a == times_.end() || b == times_.end() || b->second == 0) return;
    std::printf("%-40s %8.2f%s\n", what, a->second / b->second, unit);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace tallix::bench
