// The night's payments: team by team with what each owes and Enter taking
// tonight's fee; a night cut short (the program ended, a full disk) keeps
// every team confirmed once, says where it stopped and goes on after it.

#include "screens/treasurer/night_payments.h"

#include "platform/errors.h"
#include "platform/headless_console.h"
#include "screens/treasurer/treasurer_fixture.h"
#include "support/faulty_vfs.h"

namespace tallix::screens {
namespace {

using ledger::Party;

using ledger::testing::cash::bob;
using ledger::testing::cash::cal;
using ledger::testing::cash::cy;
using ledger::testing::cash::dan;

class NightPaymentsTest : public TreasurerTest {
 protected:
  // Runs the command until the script is used up, as a program ended there.
  void runUntilTheKeysEnd() {
    try {
      recordTonightsPayments(screen);
      ADD_FAILURE() << "the keys did not run out";
    } catch (const platform::ScriptExhausted&) {
    }
    closeWindows();
  }
  void expectPaid(const std::vector<std::pair<Party, ledger::Cents>>& paid) {
    const std::vector<ledger::Entry> all = entries();
    ASSERT_EQ(all.size(), paid.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
      EXPECT_EQ(all[k].party, paid[k].first) << k;
      EXPECT_EQ(all[k].cents, paid[k].second) << k;
      EXPECT_EQ(all[k].kind, ledger::EntryKind::payment);
      EXPECT_EQ(all[k].week, 3);
      EXPECT_EQ(all[k].date, "1989-03-01");
    }
  }
};

// Week 3, the latest file: Enter takes the fee, 30 two weeks, 0 nothing.
TEST_F(NightPaymentsTest, TakesTheNightTeamByTeam) {
  startBook();
  type("{Enter}30{Enter}Y{Enter}");  // the Pin Pals: Cy, Bob
  type("{Enter}0{Enter}Y{Enter}");   // the Gutter Kings: Cal, Dan
  type("x");
  recordTonightsPayments(screen);
  EXPECT_EQ(windows(), 1);
  expectPaid({{cy, 1500}, {bob, 3000}, {cal, 1500}});
  EXPECT_EQ(openBook().nightPayments(3), (ledger::NightPayments{3, {1, 2}, false, false}));

  EXPECT_NE(rowShowing("Week 3, team 1: Pin Pals").find("sheet 1 of 2"), std::string::npos);
  // Bob has owed three weeks and paid none.
  const std::string bobLine = rowShowing("  2 Bob");
  EXPECT_NE(bobLine.find("0 of 3         45.00          30.00"), std::string::npos) << bobLine;
  EXPECT_TRUE(showed("The payments of week 3 are in the book: 60.00 from 3"));

  // Run again: nothing of the night is left to take, and no payment twice.
  type("x");
  recordTonightsPayments(screen);
  EXPECT_TRUE(showed("Every payment of week 3 is in the book"));
  EXPECT_EQ(entries().size(), 3u);
}

// Up goes back a line and the line is typed again; N at the question goes
// back to the sheet; Esc stops with nothing of the sheet in the book.
TEST_F(NightPaymentsTest, UpAndNChangeTheSheetEscKeepsNothingOfIt) {
  startBook();
  type("5{Enter}{Up}20{Enter}{Enter}N{Enter}{Enter}{Enter}Y{Enter}");
  type("{Esc}");
  recordTonightsPayments(screen);
  expectPaid({{cy, 2000}, {bob, 1500}});
  EXPECT_EQ(openBook().nightPayments(3), (ledger::NightPayments{3, {1}, false, false}));
  EXPECT_EQ(windows(), 1);

  // The next time the night goes on with the team after the last one done.
  type("{Enter}{Enter}Y{Enter}x");
  recordTonightsPayments(screen);
  expectPaid({{cy, 2000}, {bob, 1500}, {cal, 1500}, {dan, 1500}});
}

// The program ended in the second team: the first is in the book, once; at
// the start and in the command it is said where the entry stopped, and the
// entry goes on with the second team.
TEST_F(NightPaymentsTest, ANightCutShortGoesOnAfterTheLastTeamConfirmed) {
  startBook();
  type("{Enter}{Enter}Y{Enter}{Enter}");
  runUntilTheKeysEnd();
  expectPaid({{cy, 1500}, {bob, 1500}});
  EXPECT_TRUE(openBook().nightPayments(3).cutShort);

  console.shown.clear();
  type("x");
  sayWherePaymentsStopped(screen);
  EXPECT_TRUE(showed("The payments of week 3 stopped after team 1:"));
  EXPECT_EQ(tones(), 1);

  type("x{Enter}{Enter}Y{Enter}x");
  recordTonightsPayments(screen);
  EXPECT_TRUE(showed("They go on with team 2: Gutter Kings."));
  EXPECT_NE(rowShowing("Week 3, team 2: Gutter Kings").find("sheet 1 of 1"), std::string::npos);
  expectPaid({{cy, 1500}, {bob, 1500}, {cal, 1500}, {dan, 1500}});

  // Left whole now: nothing to say at the next start.
  console.shown.clear();
  sayWherePaymentsStopped(screen);
  EXPECT_FALSE(showed("stopped after"));
}

// The disk full at the second team: the error goes to the recovery (the
// command ends with it), the first team stays in the book and none of the
// second is there; with room again the entry goes on with the second team.
TEST_F(NightPaymentsTest, AFullDiskKeepsEveryTeamConfirmedBefore) {
  startBook();
  type("{Enter}{Enter}Y{Enter}");
  runUntilTheKeysEnd();

  ledger::testing::FaultPlan plan;
  plan.armed = true;
  plan.bytesLeft = 0;
  ledger::testing::openBooksThroughFaults(&plan);
  type("x{Enter}{Enter}Y{Enter}");
  try {
    recordTonightsPayments(screen);
    ADD_FAILURE() << "the disk was full";
  } catch (const platform::RunTimeError& failure) {
    EXPECT_EQ(failure.number(), platform::error::diskFull);
    EXPECT_EQ(failure.file(), "LEDGER.DB");
  }
  EXPECT_TRUE(showed("Week 3, team 2: Gutter Kings"));  // refused at its Y
  ledger::testing::openBooksThroughFaults(nullptr);
  closeWindows();
  expectPaid({{cy, 1500}, {bob, 1500}});

  type("x{Enter}{Enter}Y{Enter}x");
  recordTonightsPayments(screen);
  expectPaid({{cy, 1500}, {bob, 1500}, {cal, 1500}, {dan, 1500}});
  EXPECT_FALSE(openBook().nightPayments(3).cutShort);
}

// Without a book, or a book without fee settings, the command says what to
// do first; a book that is not one is said and left as it is.
TEST_F(NightPaymentsTest, NoBookNoSettingsOrNoBookAtAllIsSaid) {
  type("x");
  recordTonightsPayments(screen);
  EXPECT_TRUE(showed("No treasurer's book in this directory yet:"));
  { openBook(); }
  type("x");
  recordTonightsPayments(screen);
  EXPECT_TRUE(showed("Treasurer, Fee settings first."));
  dir.write("LEDGER.DB", "Week,Lane\r\n");
  type("x");
  recordTonightsPayments(screen);
  EXPECT_TRUE(showed("not a treasurer's book: not an SQLite database"));
  EXPECT_EQ(dir.text("LEDGER.DB"), "Week,Lane\r\n");
  EXPECT_EQ(windows(), 1);
}

// After a night's save: the question only where the book has fee settings;
// Y takes the payments of the league's week.
TEST_F(NightPaymentsTest, TheQuestionAfterTheSave) {
  league.weekNumber = 3;
  offerTonightsPayments(screen);  // no book: nothing asked, no key read
  EXPECT_FALSE(showed("Record tonight's payments (Y/N)?"));
  startBook();
  type("N{Enter}");
  offerTonightsPayments(screen);
  EXPECT_TRUE(showed("Record tonight's payments (Y/N)?"));
  EXPECT_TRUE(entries().empty());
  type("{Enter}{Enter}{Enter}Y{Enter}{Esc}");
  offerTonightsPayments(screen);
  expectPaid({{cy, 1500}, {bob, 1500}});
}

}  // namespace
}  // namespace tallix::screens
