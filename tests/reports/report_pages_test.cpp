// Whole report pages compared with pages built by hand in expected/. Run with
// TALLIX_REGENERATE=1 to rewrite them from the program on purpose; review every
// changed line before committing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "league/league.h"
#include "platform/print_job.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"
#include "support/golden_text.h"
#include "support/sample_leagues.h"

namespace tallix::reports {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

using testing::fridayManual;
using testing::mondayScratch;
using testing::thursdayMixed;

std::string expectedPath(const std::string& name) {
  return std::string(TALLIX_SOURCE_DIR) + "/tests/reports/expected/" + name;
}

// Compares the page, as the UTF-8 text the printer receives by default, with
// the stored page; shows the first differing line.
void expectPage(const std::string& name, const ReportPage& report) {
  platform::PrintJob job(platform::PrinterEncoding::utf8);
  report.printTo(job);
  const std::string& page = job.bytes();
  const std::string path = expectedPath(name);
  if (testing::regenerating()) {
    std::ofstream(path, std::ios::binary) << page;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::ostringstream stored;
  stored << in.rdbuf();
  const std::string expected = stored.str();
  EXPECT_TRUE(page == expected) << name << ": " << testing::firstDifference(expected, page);
}

TEST(ReportPagesTest, HandicapLeagueStandings) {
  League league = thursdayMixed();
  prepareStandings(league);
  expectPage("handicap_standings.txt", standingsPage(league));
}

TEST(ReportPagesTest, HandicapLeagueRecap) {
  expectPage("handicap_recap.txt", recapPage(thursdayMixed()));
}

TEST(ReportPagesTest, ScratchLeagueStandings) {
  League league = mondayScratch();
  prepareStandings(league);
  expectPage("scratch_standings.txt", standingsPage(league));
}

TEST(ReportPagesTest, ScratchLeagueRecap) {
  expectPage("scratch_recap.txt", recapPage(mondayScratch()));
}

TEST(ReportPagesTest, ManualTeamHandicapStandings) {
  League league = fridayManual();
  prepareStandings(league);
  expectPage("manual_standings.txt", standingsPage(league));
}

}  // namespace
}  // namespace tallix::reports
