/*
 * Runs the ledger command in process on a small season and its treasurer's book, both made in a
 * scratch directory, and compares the output with a report built straight from the ledger library.
 * makeSeason() has to come before expected() or a run that should succeed, since both read the
 * week files and the book from disk. Beside the forms of the report, the tests hold the command to
 * leaving the book's bytes alone, whether it reports, is pointed at a file that is no book, or is
 * told to write over it.
 */
#include "shell/command_line/ledger_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ledger/book.h"
#include "ledger/ledger_report.h"
#include "ledger/ledger_season.h"
#include "platform/clock.h"
#include "season/season.h"
#include "support/scratch_directory.h"

namespace tallix::shell {
namespace {

class LedgerCommandTest : public ::testing::Test {
 protected:
  // The small season's week files and its book in the scratch directory.
  void makeSeason(bool withBook = true) {
    ledger::testing::writeCashSeason(dir_.path().string());
    if (!withBook) return;
    // The Book object ends with this function, before the command under test opens the same path.
    ledger::Book book = ledger::Book::open(book_, ledger::BookAccess::write, files_, clock_);
    ledger::testing::postCashBook(book);
  }

  int run(std::vector<std::string> args, CommandSettings settings = {}) {
    out_.str("");
    err_.str("");
    return runLedgerCommand(args, files_, out_, err_, settings);
  }

  // What the report of the book and the season gives in a form.
  std::string expected(std::optional<int> week, ledger::LedgerFormat format) {
    // Reads the book and the week files afresh, so it needs makeSeason() with its book: the season
    // and the fee settings are dereferenced without a test. An empty week stands for a run without
    // --week.
    ledger::Book book = ledger::Book::open(book_, ledger::BookAccess::read, files_, clock_);
    const season::Season season = season::readSeason(dir_.path().string(), files_);
    return ledger::ledgerOutput(
        ledger::ledgerReport(season, *book.season(), *book.feeSettings(), book.entries(), week),
        format, platform::Paper::a4);
  }

  ::tallix::testing::ScratchDirectory dir_;
  std::string book_ = ledger::bookPath(dir_.dir());
  platform::SystemFileSystem files_;
  platform::FixedClock clock_{{31, 1, 2027, 0, 22, 30}};
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(LedgerCommandTest, WritesTheReportInEachFormAndOnlyReadsTheBook) {
  makeSeason();
  // The bytes before the first run, compared again after the last one: a report that touched the
  // database at all, even without changing an entry, would show here.
  const std::string book = dir_.text("LEDGER.DB");
  const std::string data = dir_.path().string();
  EXPECT_EQ(run({data}), 0);
  EXPECT_EQ(out_.str(), expected(std::nullopt, ledger::LedgerFormat::text));
  EXPECT_NE(out_.str().find("Treasurer's book, season 2027, to week 3\n"), std::string::npos);
  EXPECT_EQ(err_.str(), "");

  EXPECT_EQ(run({"--week", "2", data, "--format=csv"}), 0);
  EXPECT_EQ(out_.str(), expected(2, ledger::LedgerFormat::csv));
  // The totals to week 2 agree among themselves: 135.00 less 120.00 is 15.00.
  EXPECT_NE(out_.str().find("\r\nall,,,,,,135.00,120.00,15.00,,,\r\n"), std::string::npos);

  EXPECT_EQ(run({data, "--format", "html"}), 0);
  EXPECT_EQ(out_.str(), expected(std::nullopt, ledger::LedgerFormat::html));

  // A PDF goes to a file or a pipe, never to a terminal.
  EXPECT_EQ(run({data, "--format", "pdf"}, {.outputIsTerminal = true}), 2);
  EXPECT_EQ(run({data, "--format", "pdf", "-o", dir_.file("book.pdf")}), 0);
  EXPECT_EQ(dir_.text("book.pdf").rfind("%PDF-", 0), 0u);

  EXPECT_EQ(dir_.text("LEDGER.DB"), book);
}

TEST_F(LedgerCommandTest, ABadCommandLineIsSaidWithTheUsage) {
  // An empty text means that the usage is printed alone. Otherwise one line with the reason comes
  // before it, and a --week without its value gets the same reason as a week out of range.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, ""},
      {{"a", "b"}, ""},
      {{"dir", "--week", "0"}, "--week must be 1 to 99"},
      {{"dir", "--week=100"}, "--week must be 1 to 99"},
      {{"dir", "--week", "x"}, "--week must be 1 to 99"},
      {{"dir", "--week"}, "--week must be 1 to 99"},
      {{"dir", "--format", "xls"}, "--format must be text, csv, pdf or html"},
      {{"dir", "--paper", "a5"}, "--paper must be a4 or letter"},
      {{"dir", "--verbose"}, "unknown ledger option '--verbose'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.says;
    EXPECT_EQ(err_.str(), (*c.says ? "tallix: " + std::string(c.says) + "\n" : std::string()) +
                              std::string(ledgerUsage) + "\n");
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(LedgerCommandTest, ABookThatCannotBeReadIsSaidAndLeftAsItIs) {
  makeSeason(false);
  const std::string data = dir_.path().string();
  EXPECT_EQ(run({data}), 1);
  EXPECT_EQ(err_.str(), "tallix: " + book_ + ": file not found (" + "no treasurer's book yet)\n");
  // The three week files and nothing else: looking for a book that is not there must not leave an
  // empty database behind.
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{"01CASH0.TLX", "02CASH0.TLX", "03CASH0.TLX"}));

  dir_.write("LEDGER.DB", "not a book\r\n");
  EXPECT_EQ(run({data}), 1);
  EXPECT_NE(err_.str().find("LEDGER.DB: not a treasurer's book: not an SQLite database"),
            std::string::npos)
      << err_.str();
  EXPECT_EQ(dir_.text("LEDGER.DB"), "not a book\r\n");

  // A book without a season yet.
  std::filesystem::remove(book_);
  // Opening for writing creates the file, and the temporary Book is gone at the end of the
  // statement. What stays is a valid book in which no season was ever set.
  ledger::Book::open(book_, ledger::BookAccess::write, files_, clock_);
  EXPECT_EQ(run({data}), 1);
  EXPECT_EQ(err_.str(),
            "tallix: " + book_ + ": the book has no season yet: set the fees in TALLIX first\n");
}

TEST_F(LedgerCommandTest, TheReportTakesThePlaceOfNeitherTheBookNorAWeek) {
  makeSeason();
  const std::string book = dir_.text("LEDGER.DB");
  const std::string data = dir_.path().string();
  EXPECT_EQ(run({data, "-o", book_}), 1);
  EXPECT_EQ(err_.str(),
            "tallix: " + book_ + ": the treasurer's book is not replaced by a report\n");
  EXPECT_EQ(run({data, "-o", dir_.file("03CASH0.TLX")}), 1);
  EXPECT_NE(err_.str().find("a league file is not replaced"), std::string::npos);
  // The refusal has to come before the output file is opened, or the book would already be cut
  // short.
  EXPECT_EQ(dir_.text("LEDGER.DB"), book);
}

}  // namespace
}  // namespace tallix::shell
