// The print-standings and print-recap commands, to the recording printer and
// to a real file destination.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/printer_destination.h"
#include "reports/report_export.h"
#include "reports/standings_report.h"
#include "screens/printing/print_fixture.h"
#include "screens/printing/print_recap.h"
#include "screens/printing/print_standings.h"
#include "support/error_number.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

using platform::PrinterEncoding;

// A page built by hand from the program's rules, as UTF-8.
std::string expectedPage(const std::string& name) {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/reports/expected/" + name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long count(const std::string& text, char c) {
  return std::count(text.begin(), text.end(), c);
}

// Each command prints one job, the page exactly, and closes its window.
TEST_F(PrintTest, StandingsAndRecapReachAFileAsTheirPages) {
  const std::string standings = expectedPage("handicap_standings.txt");
  const std::string recap = expectedPage("handicap_recap.txt");
  ASSERT_FALSE(standings.empty());
  struct Case {
    PrinterEncoding encoding;
    std::string pages;
  };
  const Case cases[] = {
      {PrinterEncoding::utf8, standings + recap},
      {PrinterEncoding::cp437, platform::utf8ToCp437(standings + recap)},
  };
  int file = 0;
  for (const Case& c : cases) {
    useLeague(testing::thursdayMixed());
    const std::string name = "printer" + std::to_string(++file) + ".txt";
    platform::FilePrinter destination(dir.file(name), c.encoding, files);
    printer.sendTo(destination);
    type("{Enter}");
    printStandings(screen);
    EXPECT_EQ(windows(), 1);
    type("{Enter}");
    printRecap(screen);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(fileText(name), c.pages);
  }
  EXPECT_EQ(printer.jobCount(), 4);
  EXPECT_EQ(tones(), 0);
}

// A spooler gets each report as one job under its title: the PDF document
// on the destination's paper where it takes one, the printed page where the
// printer takes its code page raw.
TEST_F(PrintTest, ASpoolerGetsTheReportsDocumentUnderItsTitle) {
  useLeague(testing::thursdayMixed());
  league.leagueName = "Tuesday Mixers";
  league.weekNumber = 5;
  league::League expected = league;
  reports::prepareStandings(expected);

  printer.setPdfPaper(platform::Paper::letter);
  type("{Enter}");
  printStandings(screen);
  type("{Enter}");
  printRecap(screen);
  ASSERT_EQ(printer.jobCount(), 2);
  // The document as the report builds it, on Letter (its creation time aside).
  const std::string document =
      reports::reportDocument(expected, reports::ReportKind::standings, reports::DocumentForm::pdf,
                              platform::Paper::letter);
  EXPECT_EQ(printer.jobs()[0].size(), document.size());
  EXPECT_NE(printer.jobs()[0].find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  for (const std::string& job : printer.jobs()) EXPECT_TRUE(job.starts_with("%PDF-"));
  EXPECT_EQ(printer.titles(), (std::vector<std::string>{"Tuesday Mixers week 5 standings",
                                                        "Tuesday Mixers week 5 recap"}));

  printer.setPdfPaper(std::nullopt);
  type("{Enter}");
  printStandings(screen);
  EXPECT_TRUE(
      printer.jobs()[2].starts_with("                 League Name     : Tuesday Mixers\r\n"));
  EXPECT_EQ(printer.titles()[2], "Tuesday Mixers week 5 standings");
  EXPECT_EQ(windows(), 1);
}

TEST_F(PrintTest, WithoutTheFormFeedOptionAPageEndsWithAnEmptyLine) {
  useLeague(testing::thursdayMixed());
  league.recapFormFeed = "N";
  type("{Enter}");
  printRecap(screen);
  std::string expected = platform::utf8ToCp437(expectedPage("handicap_recap.txt"));
  ASSERT_TRUE(expected.ends_with("\r\n\f\r\n"));
  expected.erase(expected.size() - 3, 1);
  EXPECT_EQ(printer.printed(), expected);
}

// A form feed or an escape typed into a name is a character on the page: the
// page's closing is its only form feed, and no escape reaches the printer.
TEST_F(PrintTest, ControlCodesInLeagueDataNeverReachThePrinterAsControls) {
  league::League sample = testing::thursdayMixed();
  sample.leagueName = "Big\x0cTen";
  sample.teamNames[1] = "Pin\033EPals";
  sample.bowlerNames[1][1] = "Al\x07";
  struct Case {
    PrinterEncoding encoding;
    std::string name;
    std::string team;
  };
  for (const Case& c : {Case{PrinterEncoding::cp437, "Big?Ten", "Pin?EPals"},
                        Case{PrinterEncoding::utf8, "Big♀Ten", "Pin←EPals"}}) {
    for (auto* command : {printStandings, printRecap}) {
      useLeague(sample);
      printer.setEncoding(c.encoding);
      type("{Enter}");
      command(screen);
      const std::string job = printer.jobs().back();
      EXPECT_EQ(count(job, '\f'), 1);
      EXPECT_TRUE(job.ends_with("\f\r\n"));
      EXPECT_EQ(count(job, '\x1b'), 0);
      EXPECT_EQ(count(job, '\x07'), 0);
      EXPECT_NE(job.find(c.name), std::string::npos);
      EXPECT_NE(job.find(c.team), std::string::npos);
    }
  }
}

TEST_F(PrintTest, AbandonedPrintSendsNothing) {
  useLeague(testing::thursdayMixed());
  platform::FilePrinter destination(dir.file("PRINTER.TXT"), PrinterEncoding::utf8, files);
  printer.sendTo(destination);
  type("{Esc}");
  printStandings(screen);
  type("{Enter}a{Enter}");
  printer.answerStatuses({208});
  printRecap(screen);
  EXPECT_EQ(printer.jobCount(), 0);
  EXPECT_EQ(windows(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("PRINTER.TXT")));
}

// A destination that cannot be opened is not ready; Ignore prints anyway, and
// the device's failure goes to the error recovery with the window still open.
TEST_F(PrintTest, IgnoringAnUnusableDestinationEndsInTheDeviceError) {
  useLeague(testing::thursdayMixed());
  platform::FilePrinter destination(dir.file("nowhere/PRINTER.TXT"), PrinterEncoding::utf8, files);
  printer.sendTo(destination);
  type("{Enter}i{Enter}");
  EXPECT_EQ(testing::errorNumberOf([&] { printStandings(screen); }),
            platform::error::deviceUnavailable);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(windows(), 2);  // the recovery closes it
  EXPECT_EQ(printer.jobCount(), 0);
}

}  // namespace
}  // namespace tallix::screens
