// The night's sheets over the small season of ledger_season.h: who is on
// each sheet, what each owes to date and what Enter takes for him.

#include "ledger/night_sheets.h"

#include <gtest/gtest.h>

#include "ledger_season.h"
#include "support/scratch_directory.h"

namespace tallix::ledger {
namespace {

using namespace testing::cash;
using testing::cashEntry;
using testing::cashFees;

std::vector<Entry> posted(const std::vector<NewEntry>& made) {
  std::vector<Entry> entries;
  for (const NewEntry& entry : made) {
    Entry e;
    static_cast<NewEntry&>(e) = entry;
    e.id = static_cast<std::int64_t>(entries.size()) + 1;
    entries.push_back(e);
  }
  return entries;
}

// A line as the test expects it: who, what he owes to date, whether he owes
// tonight, what Enter takes.
struct Expected {
  Party party;
  Cents arrears;
  bool owesTonight;
  Cents offered;
};

class NightSheetsTest : public ::testing::Test {
 protected:
  NightSheetsTest() {
    testing::writeCashSeason(dir_.dir());
    season_ = season::readSeason(dir_.dir(), files_);
  }
  void expectSheets(int week, const FeeSettings& settings, const std::vector<NewEntry>& entries,
                    const std::vector<std::pair<int, std::vector<Expected>>>& expected) {
    const std::vector<NightSheet> sheets = nightSheets(season_, week, settings, posted(entries));
    ASSERT_EQ(sheets.size(), expected.size());
    for (std::size_t s = 0; s < sheets.size(); ++s) {
      SCOPED_TRACE("sheet of team " + std::to_string(expected[s].first));
      EXPECT_EQ(sheets[s].team, expected[s].first);
      ASSERT_EQ(sheets[s].lines.size(), expected[s].second.size());
      for (std::size_t k = 0; k < sheets[s].lines.size(); ++k) {
        const NightLine& line = sheets[s].lines[k];
        const Expected& want = expected[s].second[k];
        EXPECT_EQ(line.party, want.party) << k;
        EXPECT_EQ(line.account.arrears(), want.arrears) << want.party.name;
        EXPECT_EQ(line.owesTonight, want.owesTonight) << want.party.name;
        EXPECT_EQ(line.offered, want.offered) << want.party.name;
      }
    }
  }

  ::tallix::testing::ScratchDirectory dir_;
  platform::SystemFileSystem files_;
  season::Season season_;
};

// Week 2 with nothing paid: every regular owes two fees (Dan, absent, too),
// Sue the week she bowled; Enter takes tonight's fee from each.
TEST_F(NightSheetsTest, NothingPaidOffersTonightsFee) {
  expectSheets(2, cashFees(), {},
               {{1, {{ann, 3000, true, 1500}, {bob, 3000, true, 1500}}},
                {2, {{cal, 3000, true, 1500}, {dan, 3000, true, 1500}}},
                {0, {{sue, 1500, true, 1500}}}});
}

// What Enter takes follows what he owes: the rest of a part payment, nothing
// for one paid ahead, nothing for an absent regular the league lets off
// (whose earlier week still shows); a team's payment pays its bowlers.
TEST_F(NightSheetsTest, TheAmountOfferedIsWhatIsLeftOfTonightsFee) {
  const EntryKind pay = EntryKind::payment;
  expectSheets(2, cashFees(false),
               {cashEntry(pay, ann, 1, 2500), cashEntry(pay, bob, 1, 4500),
                cashEntry(pay, Party::wholeTeam(2), 1, 1500)},
               {{1, {{ann, 500, true, 500}, {bob, -1500, true, 0}}},
                {2, {{cal, 1500, true, 1500}, {dan, 1500, false, 0}}},
                {0, {{sue, 1500, true, 1500}}}});
}

// Week 3: Cy has Ann's place (she withdrew), no sub bowled; a week with no
// file has no sheets.
TEST_F(NightSheetsTest, TheWeeksRosterMakesTheSheets) {
  expectSheets(3, cashFees(), {},
               {{1, {{cy, 1500, true, 1500}, {bob, 4500, true, 1500}}},
                {2, {{cal, 4500, true, 1500}, {dan, 4500, true, 1500}}}});
  EXPECT_TRUE(nightSheets(season_, 4, cashFees(), {}).empty());
}

TEST(NightPayment, IsAPaymentOfTheLineForTheWeek) {
  NightLine line;
  line.party = bob;
  const NewEntry entry = nightPayment(line, 3, 1500, "2027-01-21");
  EXPECT_EQ(entry.kind, EntryKind::payment);
  EXPECT_EQ(entry.party, bob);
  EXPECT_EQ(entry.week, 3);
  EXPECT_EQ(entry.cents, 1500);
  EXPECT_EQ(entry.date, "2027-01-21");
  EXPECT_EQ(entryProblem(entry, cashFees()), "");
}

}  // namespace
}  // namespace tallix::ledger
