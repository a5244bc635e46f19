/*
 * Checks the ledger's reports against accounts worked out by hand from the small cash season. The
 * fixture writes the week files and the book to a scratch directory, then keeps the entries, the
 * season and the fee settings in memory, and the tests build their reports and prize statements
 * from those copies. One test checks the figures in cents; the others look for the same figures in
 * printed text, CSV, PDF and HTML, giving the documents to outside readers. A change to the sample
 * season's postings therefore shifts expected numbers throughout.
 */
#include "ledger/ledger_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ledger/book.h"
#include "ledger_season.h"
#include "platform/clock.h"
#include "season/season.h"
#include "support/readers.h"
#include "support/scratch_directory.h"

namespace tallix::ledger {
namespace {

using ::tallix::testing::runCommand;

class LedgerReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::writeCashSeason(dir_.path().string());
    // The entries are read only after postCashBook has run, which also starts the season: season()
    // and feeSettings() are dereferenced below and need one in the book.
    Book book = Book::open(bookPath(dir_.dir()), BookAccess::write, files_, clock_);
    testing::postCashBook(book);
    entries_ = book.entries();
    season_ = season::readSeason(dir_.path().string(), files_);
    bookSeason_ = *book.season();
    settings_ = *book.feeSettings();
  }
  // Without a week the report runs to the season's latest, week 3; a week given cuts the accounts
  // and the payments out there.
  LedgerReport report(std::optional<int> week = std::nullopt) const {
    return ledgerReport(season_, bookSeason_, settings_, entries_, week);
  }
  // The stream is a temporary, closed at the end of its statement, so the bytes are on disk before
  // a reader gets the path. Binary mode keeps line ends as the ledger made them.
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_.file(name), std::ios::binary) << bytes;
    return dir_.file(name);
  }

  ::tallix::testing::ScratchDirectory dir_;
  platform::SystemFileSystem files_;
  // A fixed time keeps the postings alike from run to run. The entries' own dates come from
  // cashEntry: week 3 gives 10 + 7 * 3 = 31, so 2027-01-31.
  platform::FixedClock clock_{{31, 1, 2027, 0, 22, 30}};
  std::vector<Entry> entries_;
  season::Season season_;
  BookSeason bookSeason_;
  FeeSettings settings_;
};

TEST_F(LedgerReportTest, TheSeasonsAccountsAsWorkedOutByHand) {
  const LedgerReport toWeek3 = report();
  EXPECT_EQ(toWeek3.toWeek, 3);
  const Accounts& accounts = toWeek3.accounts;
  // Thirteen weekly fees of 1500 are owed: Ann 2, Cy 1, Bob 3, Cal 3, Dan 3, Sue 1. Nine are paid:
  // Ann 2, Bob 1, Cy 1, Sue 1 and the Gutter Kings' 4.
  EXPECT_EQ(accounts.owed(), 19500);
  EXPECT_EQ(accounts.paid(), 13500);
  ASSERT_EQ(accounts.teams.size(), 2u);
  // Ann (weeks 1-2, paid), then Cy in her slot from week 3, then Bob.
  const auto& pals = accounts.teams[0].bowlers;
  ASSERT_EQ(pals.size(), 3u);
  EXPECT_EQ(pals[0].party.name, "Ann");
  EXPECT_EQ(pals[0].arrears(), 0);
  EXPECT_EQ(pals[1].party.name, "Cy");
  EXPECT_EQ(pals[1].arrears(), 0);
  EXPECT_EQ(pals[2].party.name, "Bob");
  EXPECT_EQ(pals[2].arrears(), 3000);
  // The week 3 payment first posted for Bob and its reversal cancel out, 1500 - 1500, so only week
  // 1 counts as paid.
  EXPECT_EQ(pals[2].weeksPaid, 1);
  // Dan owes for the week he missed; the team's $60 paid weeks 1 and 2.
  const TeamAccount& kings = accounts.teams[1];
  EXPECT_EQ(kings.arrears(), 3000);
  EXPECT_EQ(kings.bowlers[1].party.name, "Dan");
  EXPECT_EQ(kings.bowlers[1].weeksOwed, 3);
  // The team's 6000 is shared by its two bowlers, 3000 each, which is two fees for Dan as for Cal.
  EXPECT_EQ(kings.bowlers[1].weeksPaid, 2);
  ASSERT_EQ(accounts.subs.size(), 1u);
  EXPECT_EQ(accounts.subs[0].weeksOwed, 1);
  EXPECT_EQ(accounts.subs[0].arrears(), 0);
  // Nine whole fees: $99 lanes, $27 prize fund, $9 league.
  EXPECT_EQ(toWeek3.parts, (std::vector<PartAccount>{{"Lanes", false, 9900, 9900},
                                                     {"Prize fund", true, 2700, 200},
                                                     {"League", false, 900, 0}}));
  ASSERT_EQ(toWeek3.paidOut.size(), 2u);

  // To week 2 only Bob's week 2 is owed.
  EXPECT_EQ(report(2).accounts.arrears(), 1500);
  // The lanes' 9900 and Ann's 200 are both entries of week 3, so neither counts to week 2.
  EXPECT_EQ(report(2).paidOut.size(), 0u);

  // Ann withdrew: her share is that of the 2 weeks she paid.
  EXPECT_FALSE(onLatestRoster(season_, Party::bowler(1, 1, "Ann")));
  // Ann and Cy have the same team and slot, so only the name can tell who holds the place now.
  EXPECT_TRUE(onLatestRoster(season_, Party::bowler(1, 1, "Cy")));
  // 2500 * 2 / 25 = 200, the amount that was posted as her payout.
  EXPECT_EQ(shareDue(2500, *accountOf(accounts, Party::bowler(1, 1, "Ann")), true, 25).cents, 200);
}

TEST_F(LedgerReportTest, ThePrintedPageAndItsDocumentsReadBack) {
  const LedgerReport toWeek3 = report();
  const std::string text = ledgerOutput(toWeek3, LedgerFormat::text, platform::Paper::a4);
  // Whole lines are compared, column spacing included. Ann's payout is number 11 because the wrong
  // payment and its reversal keep their own numbers, 7 and 8.
  for (const char* line : {
           "Treasurer's book, season 2027, to week 3\n",
           "Fee 15.00 a week: Lanes 11.00, Prize fund 3.00, League 1.00\n",
           "1 Pin Pals                                          90.00      60.00      30.00\n",
           "  Bob                                  3     1      45.00      15.00      30.00\n",
           "  1 Sue                                1     1      15.00      15.00       0.00\n",
           "All teams and subs                                 195.00     135.00      60.00\n",
           "Prize fund (prize fund)                             27.00       2.00      25.00\n",
           "   11 2027-01-31  3  Ann (team 1)                Prize fund                2.00\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // The text format has bare line feeds and no page breaks, unlike the prize statement's page,
  // whose lines end in CR LF.
  EXPECT_EQ(text.find_first_of("\r\f"), std::string::npos);

  // The CSV, read by a strict reader: a row per bowler and team, the parts.
  const std::string csv = write("ledger.csv", ledgerOutput(toWeek3, LedgerFormat::csv, {}));
  const auto rows = runCommand(::tallix::testing::readerCommand("csv_rows.py") + csv);
  ASSERT_EQ(rows.status, 0) << rows.text;
  // rfind with position 0 matches only at the very start, so this fixes the header and the first
  // row after it.
  EXPECT_EQ(
      rows.text.rfind("Line\tTeam\tTeam name\tName\tWeeks owed\tWeeks paid\tOwed\tPaid\tArrears\t"
                      "Collected\tPaid out\tBalance\n"
                      "bowler\t1\tPin Pals\tAnn\t2\t2\t30.00\t30.00\t0.00\t\t\t\n",
                      0),
      0u)
      << rows.text;
  // Each kind of row fills its own columns and leaves the others empty, so the tabs count. The
  // parts' total is 135.00 collected less 9900 + 200 cents paid out, 34.00.
  for (const char* row : {"team\t2\tGutter Kings\t\t\t\t90.00\t60.00\t30.00\t\t\t\n",
                          "all\t\t\t\t\t\t195.00\t135.00\t60.00\t\t\t\n",
                          "part\t\t\tPrize fund\t\t\t\t\t\t27.00\t2.00\t25.00\n",
                          "parts\t\t\t\t\t\t\t\t\t135.00\t101.00\t34.00\n"}) {
    EXPECT_NE(rows.text.find(row), std::string::npos) << row;
  }

  // The PDF, read by poppler: the printed page's lines.
  const std::string pdf =
      write("ledger.pdf", ledgerOutput(toWeek3, LedgerFormat::pdf, platform::Paper::letter));
  // pdftotext's -layout keeps the words of a printed line together, and the final dash sends the
  // text to standard output, where runCommand picks it up.
  const auto pdfText = runCommand("pdftotext -layout '" + pdf + "' -");
  ASSERT_EQ(pdfText.status, 0);
  EXPECT_NE(pdfText.text.find("Arrears by team and bowler, to week 3"), std::string::npos);
  EXPECT_NE(pdfText.text.find("All teams and subs"), std::string::npos);

  // The HTML, read by a strict parser: its tables.
  const std::string html = write("ledger.html", ledgerOutput(toWeek3, LedgerFormat::html, {}));
  const auto tables = runCommand(::tallix::testing::readerCommand("html_tables.py") + html);
  ASSERT_EQ(tables.status, 0) << tables.text;
  for (const char* row :
       {"Bob\t3\t1\t45.00\t15.00\t30.00\n", "Pin Pals",
        "Prize fund (prize fund)\t27.00\t2.00\t25.00\n",
        "11\t2027-01-31\t3\tAnn (team 1)\tPrize fund\t2.00\twithdrew after week 2\n"}) {
    EXPECT_NE(tables.text.find(row), std::string::npos) << row << "\n" << tables.text;
  }
}

TEST_F(LedgerReportTest, ThePrizeFundStatement) {
  const std::optional<PrizeStatement> statement = prizeStatement(settings_, entries_);
  ASSERT_TRUE(statement);
  // The fund collected 300 from each of nine fees, 27.00. Less Ann's 2.00 that leaves 25.00, which
  // only happens to equal her full share before prorating.
  const std::string page =
      prizeStatementPage(*statement, "Tuesday Cash League", report().teamNames).text();
  for (const char* line : {
           "Collected for the prize fund                                              27.00\r\n",
           "   11 Ann (team 1)                              25.00    2 of 25           2.00\r\n",
           "      withdrew after week 2\r\n",
           "Left in the prize fund                                                    25.00\r\n",
       }) {
    EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
  }
}

// The statement kept as a document: the PDF's lines, the HTML's table and
// the CSV by a strict reader, the same figures as the page.
TEST_F(LedgerReportTest, ThePrizeFundStatementsDocumentsReadBack) {
  const PrizeStatement statement = *prizeStatement(settings_, entries_);
  const std::vector<std::string> teams = report().teamNames;

  const std::string csv = write("prize.csv", prizeStatementCsv(statement, teams));
  const auto rows = runCommand(::tallix::testing::readerCommand("csv_rows.py") + csv);
  ASSERT_EQ(rows.status, 0) << rows.text;
  // The whole text is compared, so an extra row, a missing one or another order fails too. Rows
  // without a note still end in an empty column.
  EXPECT_EQ(rows.text,
            "Line\tNo.\tDate\tPaid to\tShare\tWeeks paid\tSeason weeks\tAmount\tNote\n"
            "collected\t\t\tPrize fund\t\t\t25\t27.00\t\n"
            "payout\t11\t2027-01-31\tAnn (team 1)\t25.00\t2\t25\t2.00\twithdrew after week 2\n"
            "paid out\t\t\tPrize fund\t\t\t25\t2.00\t\n"
            "left\t\t\tPrize fund\t\t\t25\t25.00\t\n");

  const std::string html =
      write("prize.html", prizeStatementHtml(statement, "Tuesday Cash League", teams));
  const auto tables = runCommand(::tallix::testing::readerCommand("html_tables.py") + html);
  ASSERT_EQ(tables.status, 0) << tables.text;
  for (const char* row :
       {"11\t2027-01-31\tAnn (team 1)\t25.00\t2 of 25\t2.00\twithdrew after week 2\n",
        "Left in the prize fund\t25.00\t\n"}) {
    EXPECT_NE(tables.text.find(row), std::string::npos) << row << "\n" << tables.text;
  }

  const std::string pdf = write(
      "prize.pdf", prizeStatementPdf(statement, "Tuesday Cash League", teams, platform::Paper::a4));
  const auto pdfText = runCommand("pdftotext -layout '" + pdf + "' -");
  ASSERT_EQ(pdfText.status, 0);
  EXPECT_NE(pdfText.text.find("Prize fund statement: Prize fund"), std::string::npos);
  EXPECT_NE(pdfText.text.find("2 of 25"), std::string::npos) << pdfText.text;
}

}  // namespace
}  // namespace tallix::ledger
