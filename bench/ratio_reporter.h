#pragma once
// The report of a benchmark program: the library's own display (so that
// --benchmark_format and --benchmark_color hold), keeping each benchmark's
// figures so that the program can print how they compare. With repetitions a
// figure is the median of the repetitions (the library's median aggregate
// when only aggregates are reported).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallix::bench {

// Which figure of a benchmark a ratio compares.
enum class Figure { wallTime, cpuTime, bytes };

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  // After benchmark::Initialize, which reads the flags the display follows.
  RatioReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // By function and arguments: the name without "/real_time" and the like.
      const std::string& args = run.run_name.args;
      Samples& samples = samples_[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
      const auto bytes = run.counters.find("bytes");
      // Times in seconds, whatever unit each benchmark is shown in.
      const double seconds = 1 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const Values values{run.GetAdjustedRealTime() * seconds, run.GetAdjustedCPUTime() * seconds,
                          bytes == run.counters.end() ? 0.0 : double(bytes->second)};
      if (run.run_type == Run::RT_Iteration) {
        samples.runs.push_back(values);
      } else if (run.aggregate_name == "median") {
        samples.median = values;
      }
    }
  }
  void Finalize() override { display_->Finalize(); }

  // A benchmark's figure: the median over its repetitions.
  std::optional<double> figure(const std::string& name, Figure which) const {
    const auto found = samples_.find(name);
    if (found == samples_.end()) return std::nullopt;
    const Samples& samples = found->second;
    if (samples.median) return pick(*samples.median, which);
    if (samples.runs.empty()) return std::nullopt;
    std::vector<double> values;
    for (const Values& v : samples.runs) values.push_back(pick(v, which));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }

  // The figure of `ours` divided by that of `base`, when both ran.
  std::optional<double> ratio(const std::string& ours, const std::string& base,
                              Figure which = Figure::wallTime) const {
    const auto a = figure(ours, which);
    const auto b = figure(base, which);
    if (!a || !b || *b == 0) return std::nullopt;
    return *a / *b;
  }

  // One line: the ratio of `ours` to `base`, then `unit`.
  void printRatio(const char* what, const std::string& ours, const std::string& base,
                  const char* unit = "", Figure which = Figure::wallTime) const {
    if (const auto r = ratio(ours, base, which)) std::printf("%-44s %8.2f%s\n", what, *r, unit);
  }

 private:
  struct Values {
    double wall = 0;
    double cpu = 0;
    double bytes = 0;
  };
  struct Samples {
    std::vector<Values> runs;
    std::optional<Values> median;
  };
  static double pick(const Values& v, Figure which) {
    switch (which) {
      case Figure::wallTime:
        return v.wall;
      case Figure::cpuTime:
        return v.cpu;
      case Figure::bytes:
        return v.bytes;
    }
    return 0;
  }

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, Samples> samples_;
};

// The main of a benchmark program: the library's flags, the benchmarks
// through a RatioReporter, then compare(reporter) prints how they compare.
template <typename Compare>
int runBenchmarks(int argc, char** argv, Compare compare) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  compare(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace tallix::bench
