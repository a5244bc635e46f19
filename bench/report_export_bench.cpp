// The reports of a full league (36 teams of 6 bowlers, 10 subs) as PDF and
// HTML against the printed text they are built beside: the same figures
// laid out once as the page, once as sheets through cairo, once as tables.
// Also the CSV tables, and the bytes each form takes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "league/league.h"
#include "platform/print_job.h"
#include "ratio_reporter.h"
#include "reports/report_export.h"
#include "reports/standings_report.h"
#include "support/sample_leagues.h"

namespace {

using tallix::league::League;
using namespace tallix::reports;

League preparedLeague() {
  League league = tallix::testing::fullLeague();
  prepareStandings(league);
  return league;
}

// The page as the printer gets it: the figures, the layout, UTF-8.
void BM_StandingsText(benchmark::State& state) {
  const League league = preparedLeague();
  std::size_t bytes = 0;
  for (auto _ : state) {
    tallix::platform::PrintJob job(tallix::platform::PrinterEncoding::utf8);
    standingsPage(league).printTo(job);
    bytes = job.bytes().size();
    benchmark::DoNotOptimize(job.bytes().data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void document(benchmark::State& state, DocumentForm form) {
  const League league = preparedLeague();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = reportDocument(league, ReportKind::standings, form, Paper::a4);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_StandingsPdf(benchmark::State& state) {
  document(state, DocumentForm::pdf);
}
void BM_StandingsHtml(benchmark::State& state) {
  document(state, DocumentForm::html);
}
void BM_StandingsCsv(benchmark::State& state) {
  document(state, DocumentForm::csvBowlers);
}

BENCHMARK(BM_StandingsText);
BENCHMARK(BM_StandingsPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsHtml);
BENCHMARK(BM_StandingsCsv);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    using tallix::bench::Figure;
    std::printf("\n36 teams, against the printed text:\n");
    reporter.printRatio("PDF / text (CPU time)", "BM_StandingsPdf", "BM_StandingsText", "",
                        Figure::cpuTime);
    reporter.printRatio("HTML / text (CPU time)", "BM_StandingsHtml", "BM_StandingsText", "",
                        Figure::cpuTime);
    reporter.printRatio("CSV / text (CPU time)", "BM_StandingsCsv", "BM_StandingsText", "",
                        Figure::cpuTime);
    reporter.printRatio("PDF / text (bytes)", "BM_StandingsPdf", "BM_StandingsText", "",
                        Figure::bytes);
    reporter.printRatio("HTML / text (bytes)", "BM_StandingsHtml", "BM_StandingsText", "",
                        Figure::bytes);
  });
}
