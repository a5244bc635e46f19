// A payment, an expense and a payout entered by themselves, and a reversal
// picked from the latest entries: who from the lists, the form's fields as
// the book keeps them, a prize share prorated for a bowler who left.

#include "screens/treasurer/money_entry.h"

#include "screens/treasurer/reverse_entry.h"
#include "screens/treasurer/treasurer_fixture.h"

namespace tallix::screens {
namespace {

using ledger::EntryKind;
using ledger::Party;
using ledger::testing::cashEntry;
using ledger::testing::cash::ann;
using ledger::testing::cash::bob;

class MoneyEntryTest : public TreasurerTest {};

// The Pin Pals' list: the whole team, Ann (who left), Cy, Bob.
TEST_F(MoneyEntryTest, APaymentByItself) {
  startBook();
  type("{Enter}{Down}{Down}{Down}{Enter}");  // the Pin Pals, then Bob
  type("March 2 1989{Enter}{Enter}45{Enter}cheque 12{Enter}three weeks{Enter}Y{Enter}x");
  enterPayment(screen);
  EXPECT_EQ(windows(), 1);
  const std::vector<ledger::Entry> all = entries();
  ASSERT_EQ(all.size(), 1u);
  ledger::NewEntry expected = cashEntry(EntryKind::payment, bob, 3, 4500);
  expected.date = "1989-03-02";
  expected.method = "cheque 12";
  expected.note = "three weeks";
  EXPECT_EQ(static_cast<const ledger::NewEntry&>(all[0]), expected);
  EXPECT_TRUE(showed("1  Ann  (left)"));
  EXPECT_TRUE(showed("Owes to date: 45.00, 0 of 3 weeks paid"));
  EXPECT_TRUE(showed("Entry 1: 45.00 from Bob (team 1) is in the book"));
}

// A team's payment has no amount offered: Enter is refused; Esc in the
// second list goes back to the teams, Esc there posts nothing.
TEST_F(MoneyEntryTest, ATeamsPaymentAndTheListsEsc) {
  startBook();
  type("{Down}{Enter}{Esc}{Esc}");
  enterPayment(screen);
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(windows(), 1);

  type("{Down}{Enter}{Enter}{Enter}{Enter}{Enter}60{Enter}{Enter}{Enter}Y{Enter}x");
  enterPayment(screen);
  EXPECT_EQ(tones(), 1);
  EXPECT_TRUE(showed("Type the amount, as 15 or 15.50"));
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].party, Party::wholeTeam(2));
  EXPECT_EQ(entries()[0].cents, 6000);
}

// At the season's end: Ann left after paying weeks 1 and 2, so her share
// of 25.00 over the 25 weeks is 2.00; Bob, on the roster, gets his whole.
TEST_F(MoneyEntryTest, APrizeShareIsProratedForABowlerWhoLeft) {
  {
    ledger::Book book = startBook();
    book.post(cashEntry(EntryKind::payment, ann, 1, 1500));
    book.post(cashEntry(EntryKind::payment, ann, 2, 1500));
  }
  type("{Down}{Enter}");         // a payout
  type("{Enter}{Down}{Enter}");  // the Pin Pals, Ann
  type("{Down}{Enter}");         // from the prize fund
  type("{Enter}{Enter}25{Enter}{Enter}left after week 2{Enter}Y{Enter}x");
  enterMoneyOut(screen);
  EXPECT_TRUE(showed("Amount.....................: 2.00  (left the team: 2 of 25 weeks paid)"));
  type("{Down}{Enter}{Enter}{Down}{Down}{Down}{Enter}{Down}{Enter}");
  type("{Enter}{Enter}25{Enter}{Enter}{Enter}Y{Enter}x");
  enterMoneyOut(screen);
  const std::vector<ledger::Entry> all = entries();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2].kind, EntryKind::payout);
  EXPECT_EQ(all[2].party, ann);
  EXPECT_EQ(all[2].part, "Prize fund");
  EXPECT_EQ(all[2].cents, 200);
  EXPECT_EQ(all[2].prorated, (ledger::ShareProrated{2500, 2}));
  EXPECT_EQ(all[2].note, "left after week 2");
  EXPECT_EQ(all[3].party, bob);
  EXPECT_EQ(all[3].cents, 2500);
  EXPECT_FALSE(all[3].prorated);
  // The list of parts shows each part's balance: the fund's 6.00 of Ann's.
  EXPECT_TRUE(showed("Prize fund                  6.00"));
}

// An expense is paid to a name typed on the form, from the part chosen.
TEST_F(MoneyEntryTest, AnExpenseToANamedPayee) {
  startBook();
  type("{Enter}{Enter}");  // an expense, from the lanes
  type("Sunset Lanes{Enter}{Enter}{Enter}99{Enter}{Enter}{Enter}Y{Enter}x");
  enterMoneyOut(screen);
  ASSERT_EQ(entries().size(), 1u);
  const ledger::Entry expense = entries()[0];
  EXPECT_EQ(expense.kind, EntryKind::expense);
  EXPECT_EQ(expense.party, Party::named("Sunset Lanes"));
  EXPECT_EQ(expense.part, "Lanes");
  EXPECT_EQ(expense.cents, 9900);
  EXPECT_TRUE(showed("Entry 1: 99.00 to Sunset Lanes is in the book"));
}

// The list holds the entries that stand, the latest first; the reversal
// names its entry and keeps the reason; N at the question posts nothing.
TEST_F(MoneyEntryTest, AReversalPickedFromTheLatestEntries) {
  {
    ledger::Book book = startBook();
    book.post(cashEntry(EntryKind::payment, ann, 1, 1500));
    book.post(cashEntry(EntryKind::payment, bob, 1, 1500));
    book.reverse(1, "wrong week");
  }
  type("{Enter}paid twice{Enter}N{Enter}");
  reverseEntry(screen);
  EXPECT_EQ(entries().size(), 3u);
  // Entry 2 stands alone: entry 1 and its reversal 3 are not in the list.
  EXPECT_FALSE(showed("   1 2027-"));
  EXPECT_TRUE(showed("   2 2027-01-17 wk  1 payment Bob (team 1)"));

  type("{Enter}paid twice{Enter}Y{Enter}x");
  reverseEntry(screen);
  const std::vector<ledger::Entry> all = entries();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3].reverses, 2);
  EXPECT_EQ(all[3].cents, -1500);
  EXPECT_EQ(all[3].note, "paid twice");
  EXPECT_TRUE(showed("Entry 4 reverses entry 2"));

  console.shown.clear();
  type("x");
  reverseEntry(screen);
  EXPECT_TRUE(showed("No entry in this season's book to reverse"));
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
