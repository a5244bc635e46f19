#include "reports/report_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/recap_sheet.h"
#include "reports/standings_report.h"
#include "support/sample_leagues.h"

namespace tallix::reports {
namespace {

// The printed text's lines, without the form feed and the empty lines at the end.
std::vector<std::string> linesOf(std::string printed) {
  std::erase(printed, '\f');
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < printed.size();) {
    const std::size_t end = printed.find("\r\n", at);
    lines.push_back(printed.substr(at, end - at));
    at = end + 2;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

TEST(ReportView, ThePrintedPageLineForLineWithoutItsClosing) {
  for (const bool formFeed : {true, false}) {
    league::League league = testing::thursdayMixed();
    league.weekNumber = 11;
    league.recapFormFeed = formFeed ? "Y" : "N";
    // Shown before any print: ranked all the same.
    const ReportView standings = reportView(league, ReportKind::standings);
    EXPECT_EQ(standings.lines, linesOf(standingsPage(league).text()));
    EXPECT_EQ(standings.title, "Standings: Thursday Night Mixed, week 11, 03-14-1991");
    EXPECT_EQ(standings.lines[7].substr(0, 17), "   1  Gutter Gang");
    EXPECT_EQ(standings.lines.back().substr(0, 8), "Kim King");

    const ReportView recap = reportView(league, ReportKind::recap);
    EXPECT_EQ(recap.lines, linesOf(recapPage(league).text()));
    EXPECT_EQ(recap.title, "Recap sheet: Thursday Night Mixed, week 11, 03-14-1991");
  }
  // A league without a date leaves it out of the title.
  league::League dateless = testing::mondayScratch();
  dateless.weekDate.clear();
  dateless.weekNumber = 6;
  EXPECT_EQ(reportView(dateless, ReportKind::recap).title,
            "Recap sheet: " + dateless.leagueName + ", week 6");
}

}  // namespace
}  // namespace tallix::reports
