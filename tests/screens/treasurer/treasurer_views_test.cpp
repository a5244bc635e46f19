// The treasurer's report and the prize-fund statement in the viewer, and P
// printing them as the week's reports are printed: one job titled by the
// league and the week, or the document in a destination's directory.

#include "screens/treasurer/treasurer_views.h"

#include <filesystem>

#include "ledger/ledger_report.h"
#include "platform/printer_destination.h"
#include "screens/treasurer/treasurer_fixture.h"

namespace tallix::screens {
namespace {

class TreasurerViewsTest : public TreasurerTest {
 protected:
  TreasurerViewsTest() {
    ledger::Book book = openBook();
    ledger::testing::postCashBook(book);
  }
};

TEST_F(TreasurerViewsTest, TheReportInTheViewerAndOnThePrinter) {
  printer.setEncoding(platform::PrinterEncoding::utf8);
  type("P{Enter}{Esc}");
  viewTreasurersReport(screen);
  EXPECT_EQ(windows(), 1);
  EXPECT_NE(rowShowing("[ Treasurer's book, season 2027, to week 3 ]").find("╔"),
            std::string::npos);
  EXPECT_TRUE(showed("  Bob                                  3     1      45.00      15.00"));
  ASSERT_EQ(printer.jobCount(), 1);
  EXPECT_EQ(printer.titles()[0], "Tuesday Cash League week 3 treasurer's book");
  EXPECT_NE(printer.jobs()[0].find("All teams and subs                                 195.00"),
            std::string::npos);
}

TEST_F(TreasurerViewsTest, TheStatementKeptAsADocument) {
  platform::DocumentPrinter documents({"pdf", dir.dir() + "out", platform::Paper::a4});
  std::filesystem::create_directory(dir.file("out"));
  printer.sendTo(documents);
  type("p{Enter}{Esc}");
  viewPrizeStatement(screen);
  EXPECT_TRUE(showed("[ Prize fund statement, season 2027 ]"));
  EXPECT_TRUE(
      showed("   11 Ann (team 1)                              25.00    2 of 25           2"));
  const std::string pdf = dir.text("out/week03-2027-01-21-prize-fund.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(windows(), 1);
}

// A CSV directory keeps the report as its one table, behind the byte-order
// mark as the program's other CSV files for people.
TEST_F(TreasurerViewsTest, TheReportKeptAsACsvTable) {
  platform::DocumentPrinter documents({"csv", dir.dir() + "out", platform::Paper::a4});
  std::filesystem::create_directory(dir.file("out"));
  printer.sendTo(documents);
  type("P{Enter}{Esc}");
  viewTreasurersReport(screen);
  const std::string csv = dir.text("out/week03-2027-01-21-ledger.csv");
  EXPECT_EQ(csv.rfind(std::string("\xEF\xBB\xBF") + std::string(ledger::ledgerCsvHeading), 0), 0u)
      << csv.substr(0, 80);
}

// Without a prize fund among the parts there is no statement to show.
TEST_F(TreasurerViewsTest, NoPrizeFundIsSaid) {
  ledger::FeeSettings noFund = fees();
  noFund.parts[1].prizeFund = false;
  openBook().setFeeSettings(noFund);
  type("x");
  viewPrizeStatement(screen);
  EXPECT_TRUE(showed("No part of the fee is the prize fund:"));
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
