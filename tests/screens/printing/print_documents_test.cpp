// The Print menu to a destination that keeps documents (pdf:DIR, html:DIR,
// csv:DIR): every printed report a file of its own, named after the week and
// the report, written whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_job.h"
#include "platform/printer_destination.h"
#include "reports/invoice_text.h"
#include "reports/report_export.h"
#include "reports/standings_report.h"
#include "screens/printing/print_fixture.h"
#include "screens/printing/print_invoice_file.h"
#include "screens/printing/print_recap.h"
#include "screens/printing/print_standings.h"
#include "support/error_number.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

namespace fs = std::filesystem;

class PrintDocumentsTest : public PrintTest {
 protected:
  // Prints to `format`:out in the start directory, with the week's league.
  void printTo(const std::string& format, int week = 5) {
    destination_.emplace(platform::DocumentFiles{format, dir.file("out"), platform::Paper::a4});
    printer.sendTo(*destination_);
    league.weekNumber = week;
    league.leagueFileName = "MAR02";
  }
  std::vector<std::string> written() const {
    std::vector<std::string> names;
    if (!fs::exists(dir.file("out"))) return names;
    for (const auto& entry : fs::directory_iterator(dir.file("out"))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string document(const std::string& name) const { return fileText("out/" + name); }

  std::optional<platform::DocumentPrinter> destination_;
};

TEST_F(PrintDocumentsTest, EachReportBecomesTheFormatsFiles) {
  struct Case {
    std::string format;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"pdf", {"week05-1991-03-14-recap.pdf", "week05-1991-03-14-standings.pdf"}},
      {"html", {"week05-1991-03-14-recap.html", "week05-1991-03-14-standings.html"}},
      {"csv",
       {"week05-1991-03-14-recap-teams.csv", "week05-1991-03-14-recap.csv",
        "week05-1991-03-14-standings-teams.csv", "week05-1991-03-14-standings.csv"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir.file("out"));
    fs::create_directory(dir.file("out"));
    useLeague(testing::thursdayMixed());
    printTo(c.format);
    type("{Enter}");
    printStandings(screen);
    EXPECT_EQ(windows(), 1);
    type("{Enter}");
    printRecap(screen);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(written(), c.files) << c.format;
    EXPECT_EQ(printer.jobCount(), 0);
  }
  // The files hold the documents of the week's figures.
  league::League expected = league;
  reports::prepareStandings(expected);
  EXPECT_EQ(document("week05-1991-03-14-standings.csv"),
            reports::reportDocument(expected, reports::ReportKind::standings,
                                    reports::DocumentForm::csvBowlers, platform::Paper::a4));
  EXPECT_EQ(document("week05-1991-03-14-recap-teams.csv"),
            reports::reportDocument(expected, reports::ReportKind::recap,
                                    reports::DocumentForm::csvTeams, platform::Paper::a4));
  EXPECT_EQ(tones(), 0);
}

// Another week's files stay; printing a week again replaces that week's.
TEST_F(PrintDocumentsTest, AnotherWeekKeepsItsOwnFiles) {
  fs::create_directory(dir.file("out"));
  useLeague(testing::thursdayMixed());
  printTo("html", 5);
  type("{Enter}");
  printStandings(screen);
  const std::string week5 = document("week05-1991-03-14-standings.html");

  printTo("html", 6);
  league.teamNames[1] = "Pin Wizards";
  type("{Enter}");
  printStandings(screen);
  EXPECT_EQ(document("week05-1991-03-14-standings.html"), week5);
  EXPECT_NE(document("week06-1991-03-14-standings.html").find("Pin Wizards"), std::string::npos);

  printTo("html", 5);
  type("{Enter}");
  printStandings(screen);
  EXPECT_NE(document("week05-1991-03-14-standings.html").find("Pin Wizards"), std::string::npos);
  EXPECT_EQ(written(), (std::vector<std::string>{"week05-1991-03-14-standings.html",
                                                 "week06-1991-03-14-standings.html"}));
}

// A directory that is not there is not ready; Ignore goes on and the failed
// write is the recovery's, leaving nothing behind.
TEST_F(PrintDocumentsTest, AMissingDirectoryIsNotReadyAndFailsWithItsReason) {
  useLeague(testing::thursdayMixed());
  printTo("pdf");
  type("{Enter}i{Enter}");
  EXPECT_EQ(testing::errorNumberOf([&] { printRecap(screen); }), platform::error::pathNotFound);
  EXPECT_EQ(tones(), 1);  // the Printer Error question
  EXPECT_FALSE(fs::exists(dir.file("out")));
}

// A week's file that may not be written is refused and left as it was, and
// no temporary file is left beside it.
TEST_F(PrintDocumentsTest, AReadOnlyWeekFileIsLeftAsItWas) {
  fs::create_directory(dir.file("out"));
  dir.write("out/week05-1991-03-14-recap.html", "kept");
  fs::permissions(dir.file("out/week05-1991-03-14-recap.html"), fs::perms::owner_read);
  useLeague(testing::thursdayMixed());
  printTo("html");
  type("{Enter}");
  EXPECT_EQ(testing::errorNumberOf([&] { printRecap(screen); }), platform::error::permissionDenied);
  EXPECT_EQ(document("week05-1991-03-14-recap.html"), "kept");
  EXPECT_EQ(written(), (std::vector<std::string>{"week05-1991-03-14-recap.html"}));

  // A full disk in the middle of a write leaves the old file too.
  fs::permissions(dir.file("out/week05-1991-03-14-recap.html"), fs::perms::owner_all);
  files.limitWrites(10);
  type("{Enter}");
  EXPECT_EQ(testing::errorNumberOf([&] { printRecap(screen); }), platform::error::diskFull);
  EXPECT_EQ(document("week05-1991-03-14-recap.html"), "kept");
  EXPECT_EQ(written(), (std::vector<std::string>{"week05-1991-03-14-recap.html"}));
}

TEST_F(PrintDocumentsTest, TheInvoiceBecomesADocumentToo) {
  const std::string invoice = "Dues for \"Pin Pals\": $12.50\r\nCaf\x82 <b>\r\n";
  dir.write("INVOICE.TXT", invoice);
  fs::create_directory(dir.file("out"));
  useLeague(testing::thursdayMixed());
  for (const char* format : {"pdf", "html", "csv"}) {
    printTo(format);
    type("{Enter}");
    printInvoiceFile(screen);
    EXPECT_EQ(windows(), 1) << format;
  }
  EXPECT_EQ(written(), (std::vector<std::string>{"week05-1991-03-14-invoice.html",
                                                 "week05-1991-03-14-invoice.pdf",
                                                 "week05-1991-03-14-invoice.txt"}));
  EXPECT_TRUE(document("week05-1991-03-14-invoice.pdf").starts_with("%PDF-"));
  EXPECT_NE(document("week05-1991-03-14-invoice.html").find("Caf\xC3\xA9 &lt;b&gt;"),
            std::string::npos);
  platform::PrintJob job(platform::PrinterEncoding::utf8);
  reports::addInvoiceText(invoice, job);
  EXPECT_EQ(document("week05-1991-03-14-invoice.txt"), job.bytes());
}

}  // namespace
}  // namespace tallix::screens
