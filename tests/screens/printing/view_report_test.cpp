// The standings and the recap on the screen: the printed page in the text
// viewer, P printing it as the print command does.

#include "screens/printing/view_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "reports/report_view.h"
#include "screens/printing/print_fixture.h"
#include "screens/printing/print_recap.h"
#include "screens/printing/print_standings.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

using reports::ReportKind;

class ViewReportTest : public PrintTest {
 protected:
  ViewReportTest() {
    useLeague(testing::thursdayMixed());
    league.weekNumber = 11;
  }
  void view(ReportKind kind) {
    kind == ReportKind::standings ? viewStandings(screen) : viewRecap(screen);
  }
  void print(ReportKind kind) {
    kind == ReportKind::standings ? printStandings(screen) : printRecap(screen);
  }
  // The viewer's text row k (1..23), as UTF-8.
  std::string textRow(int k) const { return row(k + 1, 2, 79); }
};

std::string padded(std::string text) {
  text.resize(78, ' ');
  return text;
}

TEST_F(ViewReportTest, ThePrintedPageInTheDialogColours) {
  for (const ReportKind kind : {ReportKind::standings, ReportKind::recap}) {
    league::League copy = league;
    const reports::ReportView page = reports::reportView(copy, kind);
    type("{PgDn}");
    EXPECT_THROW(view(kind), platform::ScriptExhausted);
    EXPECT_NE(row(1).find("[ " + page.title + " ]"), std::string::npos) << row(1);
    // A page down, or as far as the page's last screen.
    const std::size_t top = std::min<std::size_t>(23, page.lines.size() - 23);
    for (int k = 1; k <= 23; ++k) {
      const std::size_t line = top + static_cast<std::size_t>(k - 1);
      const std::string expected = line < page.lines.size() ? page.lines[line] : "";
      EXPECT_EQ(textRow(k), padded(platform::cp437ToUtf8(expected))) << k;
    }
    EXPECT_EQ(tk.windows.top().colour, forms::dialogAttr(screen));
    EXPECT_NE(row(25).find("P Print"), std::string::npos);
    while (windows() > 1) tk.windows.closeWindow();
  }
}

TEST_F(ViewReportTest, EscGivesBackTheScreenAndTheLeagueAsTheyWere) {
  for (const ReportKind kind : {ReportKind::standings, ReportKind::recap}) {
    const auto before = pc.screen.cells();
    const std::vector<platform::Cell> cells(before.begin(), before.end());
    const league::League was = league;
    type("{End}{Right}{Up}{Esc}");
    view(kind);
    const auto after = pc.screen.cells();
    EXPECT_EQ(std::vector<platform::Cell>(after.begin(), after.end()), cells);
    EXPECT_EQ(windows(), 1);
    EXPECT_TRUE(static_cast<const league::SavedLeague&>(league) ==
                static_cast<const league::SavedLeague&>(was));
    EXPECT_EQ(printer.jobCount(), 0);
  }
}

// P in the viewer: the printer dialogue, then the same job as the print
// command's; Esc in the dialogue prints nothing; the viewer goes on.
TEST_F(ViewReportTest, PPrintsTheSameBytesAsThePrintCommand) {
  for (const ReportKind kind : {ReportKind::standings, ReportKind::recap}) {
    printer.setEncoding(platform::PrinterEncoding::utf8);
    const int jobs = printer.jobCount();
    type("p{Esc}P{Enter}{Down}{Esc}");
    view(kind);
    ASSERT_EQ(printer.jobCount(), jobs + 1);
    type("{Enter}");
    print(kind);
    ASSERT_EQ(printer.jobCount(), jobs + 2);
    EXPECT_EQ(printer.jobs()[jobs], printer.jobs()[jobs + 1]);
    EXPECT_EQ(windows(), 1);
  }
}

}  // namespace
}  // namespace tallix::screens
