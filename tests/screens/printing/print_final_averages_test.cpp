// Print, Final averages: the least games asked, then the list printed as the
// other reports are, to the printer or kept as a document.

#include "screens/printing/print_final_averages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/print_job.h"
#include "platform/printer_destination.h"
#include "reports/csv_tables.h"
#include "screens/printing/print_fixture.h"
#include "season/final_averages.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

class PrintFinalAveragesTest : public PrintTest {
 protected:
  PrintFinalAveragesTest() {
    useLeague(testing::thursdayMixed());
    league.weekNumber = 5;
  }
  std::string page(int leastGames) const {
    platform::PrintJob job(platform::PrinterEncoding::utf8);
    season::finalAveragesPage(season::finalAverages(league, leastGames)).printTo(job);
    return job.bytes();
  }
};

TEST_F(PrintFinalAveragesTest, TheLeastGamesAskedThenTheList) {
  platform::FilePrinter paper(dir.file("PRINTER.TXT"), platform::PrinterEncoding::utf8, files);
  printer.sendTo(paper);
  // 0 offered lists everyone; games beyond a season are refused.
  type("{Enter}{Enter}");
  printFinalAverages(screen);
  EXPECT_EQ(fileText("PRINTER.TXT"), page(0));
  EXPECT_NE(fileText("PRINTER.TXT").find("Ivy Irwin"), std::string::npos);
  type("1000{Enter}9{Enter}{Enter}");
  printFinalAverages(screen);
  EXPECT_EQ(fileText("PRINTER.TXT"), page(0) + page(9));
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(printer.titles().back(), "Thursday Night Mixed week 5 final averages");
  EXPECT_EQ(windows(), 1);
  // Esc at the question or at the printer prints nothing.
  type("{Esc}");
  printFinalAverages(screen);
  type("{Enter}{Esc}");
  printFinalAverages(screen);
  EXPECT_EQ(printer.jobCount(), 2);
  EXPECT_EQ(windows(), 1);
}

TEST_F(PrintFinalAveragesTest, ACsvDirectoryKeepsTheTable) {
  std::filesystem::create_directory(dir.file("out"));
  platform::DocumentPrinter documents(
      platform::DocumentFiles{"csv", dir.file("out"), platform::Paper::a4});
  printer.sendTo(documents);
  type("{Enter}{Enter}");
  printFinalAverages(screen);
  EXPECT_EQ(fileText("out/week05-1991-03-14-averages.csv"),
            reports::csvFile(season::finalAveragesCsv(season::finalAverages(league, 0)),
                             reports::CsvMark::byteOrderMark));
  EXPECT_EQ(printer.jobCount(), 0);
}

}  // namespace
}  // namespace tallix::screens
