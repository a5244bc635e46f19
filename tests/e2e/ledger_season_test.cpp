// A season of four weeks of the treasurer's book through the program, each
// run a fresh program in the data directory as a treasurer would use it:
// the fee settings and the first night's payments; the second night's with
// a bowler who does not pay and a payment entered by mistake and reversed;
// the third night's after a bowler has left the team; the fourth night
// processed and saved, its payments taken at "Record tonight's payments",
// the lanes paid; at the season's end the prize shares (the one who left
// gets the weeks he paid) and the statement printed.
//
// The money is checked against the test's own working below, not the
// program's. TALLIX_REGENERATE=1 writes the fixtures the terminal test
// types and compares with (fixtures/ledger): the three week files the runs
// start from, each run's steps, and the treasurer's report the season ends
// with, after the figures below have been checked.

#include "ledger/ledger_season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "league/league_file.h"
#include "ledger/book.h"
#include "ledger/ledger_report.h"
#include "season/season.h"
#include "support/golden_text.h"
#include "support/season_plan.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;
using ledger::Cents;
using ledger::Party;
using testing::firstDifference;
using testing::regenerating;
using testing::season::Steps;

fs::path fixtureDir() {
  return fs::path(TALLIX_SOURCE_DIR) / "tests/e2e/fixtures/ledger";
}

// The league of the book's tests (two teams of two, Sue the sub; Dan absent
// and Sue bowling in week 2, Cy in Ann's place from week 3), with averages,
// so that a night's sheet asks the games alone.
std::string weekFile(int week) {
  league::League l = ledger::testing::cashLeagueWeek(week);
  for (int t = 1; t <= 2; ++t) {
    for (int b = 1; b <= 2; ++b) {
      auto& f = l.figures[t][b];
      f[league::item::average] = 150;
      f[league::item::gamesBowled] = 9;
      f[league::item::totalPins] = 1350;
      f[league::item::handicapNextWeek] = 40;
    }
  }
  return league::formatLeagueFile(l);
}

std::string weekName(int week) {
  return "0" + std::to_string(week) + "CASH0.TLX";
}

void pastTitle(Steps& s) {
  s.wait("TALLIX").keys("{Space}").wait("[ TALLIX ").keys("{Space}");
  s.wait("Press F1 for help F2 for Calculator");
}

// An item of the Treasurer menu, from the bar.
void treasurer(Steps& s, const std::string& hotLetter) {
  s.keys("T").wait("Prize fund statement").keys(hotLetter + "{Enter}");
}

// Back on the bar once the command is done.
void backToTheBar(Steps& s) {
  s.wait("Prize fund statement").keys("{Esc}").gone("Prize fund statement");
}

void anyKey(Steps& s, const std::string& news) {
  s.wait(news).wait("Press any key").keys("{Enter}").gone(news);
}

void endRun(Steps& s) {
  s.keys("{Esc}").wait("End program?").keys("y");
}

// A night's sheets: each line's amount ("" for Enter, the fee shown).
void sheets(Steps& s, int week, const std::vector<std::pair<std::string, std::string>>& sheets) {
  for (const auto& [sheet, keys] : sheets) {
    s.wait("Week " + std::to_string(week) + ", " + sheet).keys(keys);
    s.wait("Is this correct (Y/N)?")
        .keys("Y{Enter}")
        .gone("Week " + std::to_string(week) + ", " + sheet);
  }
}

void form(Steps& s, const std::string& title, const std::string& keys) {
  s.wait(title).keys(keys).wait("Is this correct (Y/N)?").keys("Y{Enter}").gone(title);
}

std::vector<Steps> runs() {
  std::vector<Steps> all(5);
  {
    Steps& s = all[0];  // week 1: the fees, the first night
    pastTitle(s);
    treasurer(s, "F");
    form(s, "[ Fee settings ]",
         "2027{Enter}4{Enter}{Enter}Lanes{Enter}11{Enter}{Enter}Prize fund{Enter}3{Enter}Y{Enter}"
         "League{Enter}1{Enter}{Enter}{Enter}");
    backToTheBar(s);
    treasurer(s, "T");
    sheets(s, 1,
           {{"team 1: Pin Pals", "{Enter}{Enter}"}, {"team 2: Gutter Kings", "{Enter}{Enter}"}});
    anyKey(s, "The payments of week 1 are in the book: 60.00 from 4");
    backToTheBar(s);
    endRun(s);
  }
  {
    Steps& s = all[1];  // week 2: Bob pays nothing; Cal's payment twice, reversed
    pastTitle(s);
    treasurer(s, "T");
    sheets(s, 2,
           {{"team 1: Pin Pals", "{Enter}0{Enter}"},
            {"team 2: Gutter Kings", "{Enter}{Enter}"},
            {"the subs who bowled", "{Enter}"}});
    anyKey(s, "The payments of week 2 are in the book: 60.00 from 4");
    backToTheBar(s);
    treasurer(s, "P");
    s.wait("Who paid?").keys("{Down}{Enter}").wait("The whole team").keys("{Down}{Enter}");
    form(s, "[ Payment ]", "2027-01-14{Enter}{Enter}{Enter}{Enter}{Enter}");
    anyKey(s, "Entry 9: 15.00 from Cal (team 2) is in the book");
    backToTheBar(s);
    treasurer(s, "R");
    s.wait("Reverse which entry?").keys("{Enter}");
    s.wait("Why it is reversed:").keys("paid twice{Enter}");
    s.wait("Reverse entry 9 (Y/N)?").keys("Y{Enter}");
    anyKey(s, "Entry 10 reverses entry 9");
    backToTheBar(s);
    endRun(s);
  }
  {
    Steps& s = all[2];  // week 3: Cy in Ann's place
    pastTitle(s);
    treasurer(s, "T");
    sheets(s, 3,
           {{"team 1: Pin Pals", "{Enter}{Enter}"}, {"team 2: Gutter Kings", "{Enter}{Enter}"}});
    anyKey(s, "The payments of week 3 are in the book: 60.00 from 4");
    backToTheBar(s);
    endRun(s);
  }
  {
    Steps& s = all[3];  // week 4: the night, its save, its payments; the lanes paid
    pastTitle(s);
    s.keys("F").wait("Load a league").keys("{Enter}");
    s.wait("03CASH0.TLX").keys("{Right}{Right}{Enter}");
    s.gone("Choose Last Weeks Data").wait("Load a league").keys("{Esc}").gone("Load a league");
    s.keys("L").wait("Weekly processing").keys("{Enter}");
    s.wait("Please enter the date:").keys("January 28 2027{Enter}");
    s.wait("Please enter the Week Number:").keys("{Enter}");
    s.wait("Starting lane").keys("{Enter}");
    s.wait("What team bowled on lane").keys("1{Enter}2{Enter}");
    s.wait("Is this correct (Y/N)?").keys("Y{Enter}");
    for (const std::string team : {"Pin Pals", "Gutter Kings"}) {
      s.wait("[ " + team + " ]").wait("Press ENTER if no sub bowled").keys("{Enter}");
      s.wait("Pg Up to redo Subs ESC to total");
      s.keys("150{Enter}151{Enter}152{Enter}140{Enter}141{Enter}142{Enter}");
      s.wait("Is this correct (Y/N)?").keys("Y{Enter}").gone("Pg Up to redo Subs ESC to total");
    }
    s.wait("View the standings (Y/N)?").keys("N{Enter}").gone("View the standings");
    s.wait("Weekly processing").keys("{Esc}").gone("Weekly processing");
    s.keys("F").wait("Save the week").keys("{Down}{Enter}");
    s.wait("Filename:").keys("{Enter}").gone("Filename:");
    s.wait("Record tonight's payments (Y/N)?").keys("Y{Enter}");
    sheets(s, 4,
           {{"team 1: Pin Pals", "{Enter}{Enter}"}, {"team 2: Gutter Kings", "{Enter}{Enter}"}});
    anyKey(s, "The payments of week 4 are in the book: 60.00 from 4");
    s.wait("Save the week").keys("{Esc}").gone("Save the week");
    treasurer(s, "E");
    s.wait("Money out").keys("{Enter}").wait("Paid from (its balance)").keys("{Enter}");
    form(s, "[ Expense ]",
         "Sunset Lanes{Enter}2027-01-28{Enter}{Enter}176{Enter}cheque 101{Enter}{Enter}");
    anyKey(s, "Entry 19: 176.00 to Sunset Lanes is in the book");
    backToTheBar(s);
    endRun(s);
  }
  {
    Steps& s = all[4];  // the season's end: the prize shares and the statement
    pastTitle(s);
    const std::pair<std::string, std::string> shares[] = {
        {"{Down}{Enter}", "Entry 20: 6.00 to Ann (team 1) is in the book"},
        {"{Down}{Down}{Down}{Enter}", "Entry 21: 12.00 to Bob (team 1) is in the book"}};
    for (const auto& [who, news] : shares) {
      treasurer(s, "E");
      s.wait("Money out").keys("{Down}{Enter}");
      s.wait("Paid to?").keys("{Enter}").wait("The whole team").keys(who);
      s.wait("Paid from (its balance)").keys("{Down}{Enter}");
      form(s, "[ Payout ]", "2027-02-04{Enter}{Enter}12{Enter}{Enter}{Enter}");
      anyKey(s, news);
      backToTheBar(s);
    }
    treasurer(s, "S");
    s.wait("[ Prize fund statement, season 2027 ]").keys("P");
    s.wait("Press ESC to abort").keys("{Enter}").gone("Press ESC to abort");
    s.keys("{Esc}").gone("[ Prize fund statement, season 2027 ]");
    backToTheBar(s);
    endRun(s);
  }
  return all;
}

// The week files a run finds: those of the weeks before it (the fourth run
// saves its own week).
int weeksBefore(std::size_t run) {
  return static_cast<int>(std::min<std::size_t>(run + 1, 3));
}

std::string stepsName(std::size_t run) {
  return "run" + std::to_string(run + 1) + ".steps";
}

// The account of someone the season's accounts must have.
const ledger::PersonAccount& accountIn(const ledger::Accounts& accounts, const Party& party) {
  const ledger::PersonAccount* account = ledger::accountOf(accounts, party);
  EXPECT_NE(account, nullptr) << party.name;
  static const ledger::PersonAccount none;
  return account != nullptr ? *account : none;
}

// The treasurer's report the season ends with, as `tallix ledger` writes it.
std::string reportText(const std::string& dataDir) {
  platform::SystemFileSystem files;
  const platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
  ledger::Book book =
      ledger::Book::open(ledger::bookPath(dataDir), ledger::BookAccess::read, files, clock);
  const ledger::LedgerReport report =
      ledger::ledgerReport(season::readSeason(dataDir, files), *book.season(), *book.feeSettings(),
                           book.entries(), std::nullopt);
  return ledger::ledgerOutput(report, ledger::LedgerFormat::text, platform::Paper::a4);
}

TEST(LedgerSeason, FourWeeksOfMoneyAsWorkedOutByHand) {
  const platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
  testing::ScratchDirectory dir;
  platform::SystemFileSystem files;
  std::ostringstream messages;
  provideStartFiles(dir.dir(), messages, files);
  const std::vector<Steps> all = runs();
  std::string printed;
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(stepsName(k));
    for (int week = 1; week <= weeksBefore(k); ++week) dir.write(weekName(week), weekFile(week));
    Session session;
    playSteps(session, all[k]);
    ASSERT_TRUE(session.ended) << platform::screenDump(session.console.lastPresented());
    for (const std::string& job : session.printer.jobs()) printed += job;
  }
  ASSERT_TRUE(fs::exists(dir.file("04Cash0.TLX"))) << ::testing::PrintToString(dir.names());

  ledger::Book book =
      ledger::Book::open(dir.file("LEDGER.DB"), ledger::BookAccess::read, files, clock);
  const std::vector<ledger::Entry> entries = book.entries();
  ASSERT_EQ(entries.size(), 21u);
  const ledger::FeeSettings settings = *book.feeSettings();
  EXPECT_EQ(settings.fee(), 1500);
  EXPECT_EQ(settings.seasonWeeks, 4);

  // Sixteen fees were paid (four each night; Bob none in week 2, Sue his
  // place in the count), 240.00; Cal's payment of week 2 twice is reversed.
  EXPECT_EQ(entries[9].reverses, 9);
  EXPECT_EQ(entries[9].cents, -1500);
  EXPECT_EQ(entries[9].note, "paid twice");
  const season::Season season = season::readSeason(dir.dir(), files);
  const ledger::Accounts accounts =
      ledger::accountsTo(4, ledger::owedWeeks(season, settings), settings.fee(), entries);
  // Owed: Ann 2 weeks, Cy 2, Bob, Cal and Dan (absent once, he pays) 4
  // each, Sue 1: 17 fees, 255.00. Only Bob is behind, by the week he missed.
  EXPECT_EQ(accounts.owed(), 25500);
  EXPECT_EQ(accounts.paid(), 24000);
  EXPECT_EQ(accounts.arrears(), 1500);
  const ledger::PersonAccount& bob = accountIn(accounts, Party::bowler(1, 2, "Bob"));
  EXPECT_EQ(bob.arrears(), 1500);
  EXPECT_EQ(bob.weeksPaid, 3);
  EXPECT_EQ(accountIn(accounts, Party::bowler(2, 1, "Cal")).paid, 6000);  // not 75.00
  EXPECT_EQ(accountIn(accounts, Party::bowler(1, 1, "Ann")).weeksPaid, 2);

  // The parts: 240.00 split 11 : 3 : 1; the lanes paid to the centre.
  const std::vector<ledger::PartAccount> parts = ledger::partsTo(4, settings, entries);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], (ledger::PartAccount{"Lanes", false, 17600, 17600}));
  EXPECT_EQ(parts[1], (ledger::PartAccount{"Prize Fund", true, 4800, 1800}));
  EXPECT_EQ(parts[2], (ledger::PartAccount{"League", false, 1600, 0}));

  // The statement: Ann left after two weeks of four, so her 12.00 share is
  // 6.00; Bob, on the roster, gets his 12.00; 30.00 is left.
  const ledger::PrizeStatement statement = *ledger::prizeStatement(settings, entries);
  EXPECT_EQ(statement.collected, 4800);
  ASSERT_EQ(statement.payouts.size(), 2u);
  EXPECT_EQ(statement.payouts[0].cents, 600);
  EXPECT_EQ(statement.payouts[0].prorated, (ledger::ShareProrated{1200, 2}));
  EXPECT_EQ(statement.payouts[1].cents, 1200);
  EXPECT_FALSE(statement.payouts[1].prorated);
  EXPECT_EQ(statement.left(), 3000);
  for (const char* line :
       {"   20 Ann (team 1)                              12.00     2 of 4           6.00\r\n",
        "   21 Bob (team 1)                                                        12.00\r\n",
        "Left in the prize fund                                                    30.00\r\n"}) {
    EXPECT_NE(printed.find(line), std::string::npos) << line << printed;
  }

  // What the terminal test compares `tallix ledger` with.
  const std::string report = reportText(dir.dir());
  EXPECT_NE(
      report.find(
          "  Bob                                  4     3      60.00      45.00      15.00\n"),
      std::string::npos)
      << report;
  if (regenerating()) {
    std::ofstream(fixtureDir() / "ledger.txt", std::ios::binary) << report;
  }
  EXPECT_TRUE(report == readBytes(fixtureDir() / "ledger.txt"))
      << firstDifference(readBytes(fixtureDir() / "ledger.txt"), report);
}

// The program ended in the middle of a night's payments: at the next start,
// before the menu, it says where they stopped; the first team is in the
// book once, and the payments go on with the second.
TEST(LedgerSeason, ANightCutShortIsSaidAtTheNextStart) {
  const platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
  testing::ScratchDirectory dir;
  platform::SystemFileSystem files;
  std::ostringstream messages;
  provideStartFiles(dir.dir(), messages, files);
  for (int week = 1; week <= 3; ++week) dir.write(weekName(week), weekFile(week));
  {
    ledger::Book book =
        ledger::Book::open(dir.file("LEDGER.DB"), ledger::BookAccess::write, files, clock);
    book.startSeason("2027", {{{"Lanes", 1500, false}}, 4, true});
  }
  Session cut;
  cut.start(std::string(shell::pastTitle) + "T" + "T{Enter}" + "{Enter}{Enter}Y{Enter}" +
            "{Enter}");
  ASSERT_FALSE(cut.ended);
  ASSERT_TRUE(cut.shows("Week 3, team 2: Gutter Kings"));

  Session next;
  next.start(std::string(shell::pastTitle));
  EXPECT_TRUE(next.shows("The payments of week 3 stopped after team 1:"));
  EXPECT_TRUE(next.shows("every one confirmed is in the book, once."));
  Session goesOn;
  goesOn.start(std::string(shell::pastTitle) + "{Enter}T" + "T{Enter}" + "{Enter}" +
               "{Enter}{Enter}Y{Enter}");
  EXPECT_TRUE(goesOn.shows("The payments of week 3 are in the book: 30.00 from 2"));
  ledger::Book book =
      ledger::Book::open(dir.file("LEDGER.DB"), ledger::BookAccess::read, files, clock);
  EXPECT_EQ(book.entries().size(), 4u);
  EXPECT_FALSE(book.nightPayments(3).cutShort);
}

TEST(LedgerSeason, FixturesAreTheTestsOwn) {
  const std::vector<Steps> all = runs();
  if (regenerating()) {
    fs::create_directories(fixtureDir());
    for (int week = 1; week <= 3; ++week) {
      std::ofstream(fixtureDir() / weekName(week), std::ios::binary) << weekFile(week);
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
      std::ofstream(fixtureDir() / stepsName(k), std::ios::binary) << all[k].text();
    }
    GTEST_SKIP() << "wrote the fixtures in " << fixtureDir();
  }
  for (int week = 1; week <= 3; ++week) {
    EXPECT_TRUE(readBytes(fixtureDir() / weekName(week)) == weekFile(week)) << week;
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_TRUE(readBytes(fixtureDir() / stepsName(k)) == all[k].text()) << stepsName(k);
  }
}

}  // namespace
}  // namespace tallix::shell
