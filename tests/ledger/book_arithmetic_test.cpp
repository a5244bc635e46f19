/*
 * Checks the fee arithmetic with ledgers built in memory, so no book on disk is involved. Owed
 * weeks and a list of entries go into the functions under test, and the accounts, part balances
 * and prize shares that come back are compared with figures worked by hand in cents. The tests
 * share one weekly fee, one set of fee parts and a small builder that numbers entries from 1 in
 * the order they are added. Several expectations name entries by those numbers, so adding or
 * moving an entry in a test shifts the ones after it.
 */
#include "ledger/book_arithmetic.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tallix::ledger {
namespace {

// In cents. It equals the sum of the parts in the settings below, 1100 + 300 + 100; change one and
// the other must follow.
constexpr Cents fee = 1500;

const FeeSettings settings{
    {{"Lanes", 1100, false}, {"Prize fund", 300, true}, {"League", 100, false}}, 25, true};

Party bowler(int team, int slot) {
  return Party::bowler(team, slot, "Bowler " + std::to_string(team) + "-" + std::to_string(slot));
}

// Every one of the team's `bowlers` owes weeks 1 to `weeks`.
std::vector<OwedWeek> teamOwes(int team, int bowlers, int weeks) {
  std::vector<OwedWeek> owed;
  for (int week = 1; week <= weeks; ++week) {
    for (int slot = 1; slot <= bowlers; ++slot) owed.push_back({bowler(team, slot), week});
  }
  return owed;
}

// Builds an entry list by chained calls. An entry's id is its position plus one, which lets
// reverse() find it by index, so entries are appended and never removed or reordered.
class Entries {
 public:
  // The part stays empty because a payment is for the whole fee; partsTo divides it among the
  // parts.
  Entries& pay(const Party& who, int week, Cents cents) {
    return add(EntryKind::payment, who, week, cents, "");
  }
  Entries& payOut(EntryKind kind, const Party& to, int week, Cents cents, const std::string& part) {
    return add(kind, to, week, cents, part);
  }
  // The reversal of entry `id`, as the book posts it: the entry again with
  // the opposite amount.
  Entries& reverse(std::int64_t id) {
    // The id must belong to an entry already added, as nothing checks the range.
    Entry& original = all_[static_cast<std::size_t>(id - 1)];
    Entry reversal = original;
    reversal.id = static_cast<std::int64_t>(all_.size()) + 1;
    reversal.cents = -original.cents;
    reversal.reverses = id;
    // Set before the push_back, which may reallocate the vector and leave this reference dangling.
    // The reversal was copied earlier, so it does not carry this mark.
    original.reversedBy = reversal.id;
    all_.push_back(reversal);
    return *this;
  }
  // Returns a reference into this object. On a temporary builder it lasts until the end of the
  // full expression, enough for an argument but not to be kept.
  const std::vector<Entry>& all() const { return all_; }

 private:
  Entries& add(EntryKind kind, const Party& who, int week, Cents cents, const std::string& part) {
    Entry entry;
    entry.id = static_cast<std::int64_t>(all_.size()) + 1;
    entry.kind = kind;
    // The day has a single digit after the fixed 0, so weeks past 9 all get the 9th; the date
    // stays well formed.
    entry.date = "2027-01-0" + std::to_string(std::min(week, 9));
    entry.week = week;
    entry.party = who;
    entry.cents = cents;
    entry.part = part;
    all_.push_back(entry);
    return *this;
  }
  std::vector<Entry> all_;
};

// Each of the team's bowlers pays his fee for weeks 1 to `weeks`.
Entries eachPays(int team, int bowlers, int weeks) {
  Entries entries;
  for (int week = 1; week <= weeks; ++week) {
    // Ids run through the slots within a week: with four bowlers, id 2 is bowler 2's week 1 and id
    // 5 is bowler 1's week 2.
    for (int slot = 1; slot <= bowlers; ++slot) entries.pay(bowler(team, slot), week, fee);
  }
  return entries;
}

// One bowler's expected figures. weeksPaid counts owed weeks covered in full, while arrears are in
// cents and go negative when he has paid ahead.
struct BowlerExpected {
  int slot;
  int weeksOwed;
  int weeksPaid;
  Cents arrears;
};

TEST(BookArithmetic, WhatATeamAndItsBowlersOwe) {
  Entries byTeam;
  for (int week = 1; week <= 4; ++week) byTeam.pay(Party::wholeTeam(1), week, 4 * fee);
  // Money is pooled per bowler, not matched to the week it was paid for: two payments of 1000 make
  // 2000, which covers one week of 1500 and leaves 1000 of the 3000 owed. A team's payment fills
  // its bowlers' weeks in turn, week by week, and becomes team credit once none is left: 7500
  // against four weeks of 1500 leaves 1500. A bowler's own surplus stays with him as negative
  // arrears instead, so the team's credit is 0 there.
  const struct {
    const char* what;
    Entries entries;
    int toWeek;
    Cents teamArrears;
    Cents credit;
    std::vector<BowlerExpected> bowlers;
  } cases[] = {
      {"four bowlers who paid 4 of 5 weeks of $15 owe $60",
       eachPays(1, 4, 4),
       5,
       6000,
       0,
       {{1, 5, 4, 1500}, {2, 5, 4, 1500}, {3, 5, 4, 1500}, {4, 5, 4, 1500}}},
      {"the team paying $60 a week for 4 weeks comes to the same",
       byTeam,
       5,
       6000,
       0,
       {{1, 5, 4, 1500}, {2, 5, 4, 1500}, {3, 5, 4, 1500}, {4, 5, 4, 1500}}},
      {"to week 4 nothing is owed",
       eachPays(1, 4, 4),
       4,
       0,
       0,
       {{1, 4, 4, 0}, {2, 4, 4, 0}, {3, 4, 4, 0}, {4, 4, 4, 0}}},
      {"a payment for week 5 does not count to week 4",
       Entries(eachPays(1, 4, 4)).pay(bowler(1, 2), 5, fee),
       4,
       0,
       0,
       {{1, 4, 4, 0}, {2, 4, 4, 0}, {3, 4, 4, 0}, {4, 4, 4, 0}}},
      {"the team's $75 pays week 1 of all four, then bowler 1's week 2",
       Entries().pay(Party::wholeTeam(1), 1, 5 * fee),
       2,
       3 * fee,
       0,
       {{1, 2, 2, 0}, {2, 2, 1, fee}, {3, 2, 1, fee}, {4, 2, 1, fee}}},
      {"a part payment pays no week in full",
       Entries().pay(bowler(1, 1), 1, 1000).pay(bowler(1, 1), 2, 1000),
       2,
       8 * fee - 2000,
       0,
       {{1, 2, 1, 1000}, {2, 2, 0, 2 * fee}, {3, 2, 0, 2 * fee}, {4, 2, 0, 2 * fee}}},
      {"a bowler who paid ahead is in credit, and his team owes the less",
       Entries().pay(bowler(1, 3), 1, 3 * fee),
       1,
       fee,
       0,
       {{1, 1, 0, fee}, {2, 1, 0, fee}, {3, 1, 1, -2 * fee}, {4, 1, 0, fee}}},
      {"a team that paid more than all its weeks is in credit",
       Entries().pay(Party::wholeTeam(1), 1, 5 * fee),
       1,
       -fee,
       fee,
       {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0}}},
      {"a reversed payment is as if it never was, to any week",
       Entries(eachPays(1, 4, 1)).reverse(2),
       1,
       fee,
       0,
       {{1, 1, 1, 0}, {2, 1, 0, fee}, {3, 1, 1, 0}, {4, 1, 1, 0}}},
      {"a payment posted again after its reversal counts once",
       Entries(eachPays(1, 4, 1)).reverse(2).pay(bowler(1, 2), 1, fee),
       1,
       0,
       0,
       {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Five weeks are owed in every case, so a smaller toWeek also shows that later owed weeks are
    // left out.
    const Accounts accounts = accountsTo(c.toWeek, teamOwes(1, 4, 5), fee, c.entries.all());
    ASSERT_EQ(accounts.teams.size(), 1u);
    const TeamAccount& team = accounts.teams[0];
    EXPECT_EQ(team.arrears(), c.teamArrears);
    EXPECT_EQ(team.credit, c.credit);
    EXPECT_EQ(accounts.arrears(), c.teamArrears);
    // Fatal on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(team.bowlers.size(), c.bowlers.size());
    Cents bowlersArrears = 0;
    for (std::size_t b = 0; b < c.bowlers.size(); ++b) {
      const PersonAccount& account = team.bowlers[b];
      EXPECT_EQ(account.party.slot, c.bowlers[b].slot) << b;
      EXPECT_EQ(account.weeksOwed, c.bowlers[b].weeksOwed) << b;
      EXPECT_EQ(account.weeksPaid, c.bowlers[b].weeksPaid) << b;
      EXPECT_EQ(account.arrears(), c.bowlers[b].arrears) << b;
      bowlersArrears += account.arrears();
    }
    // The team's arrears are its bowlers' less the team's credit.
    EXPECT_EQ(team.arrears(), bowlersArrears - team.credit);
  }
}

TEST(BookArithmetic, WhoOwesForAWeek) {
  // Two weeks of one team of two and a roster sub: bowler 1 bowls both,
  // bowler 2 misses week 2, the sub bowls week 2 only. Place 3 has no
  // bowler, though its figures hold games (a vacancy's): it owes nothing.
  season::Season season;
  season.weeks.resize(2);
  season.weeks[0].number = 1;
  season.weeks[1].number = 2;
  // The week here is a position in season.weeks, from 0, whereas owed weeks carry the week's
  // number, from 1. A series of 0 stands for a week not bowled.
  const auto weekOf = [](std::size_t week, float series) {
    season::PersonWeek out;
    out.week = week;
    out.series = series;
    return out;
  };
  using season::PersonKind;
  // The blank name marks the vacancy. The sub has slot 3 as well, so the two are told apart by
  // kind and team, not by slot.
  season.people = {
      {PersonKind::bowler, 1, 1, "Ann", false, {weekOf(0, 450), weekOf(1, 480)}},
      {PersonKind::bowler, 1, 2, "Bob", false, {weekOf(0, 500), weekOf(1, 0)}},
      {PersonKind::bowler, 1, 3, " ", false, {weekOf(0, 390), weekOf(1, 390)}},
      {PersonKind::sub, 0, 3, "Sue", false, {weekOf(0, 0), weekOf(1, 390)}},
  };
  const Party ann = Party::bowler(1, 1, "Ann");
  const Party bob = Party::bowler(1, 2, "Bob");
  const Party sue = Party::rosterSub(3, "Sue");
  FeeSettings absentPays = settings;
  // The comparison is order-sensitive: person by person as listed in the season, then by week.
  // Bob's missed week 2 is owed here; the sub's missed week 1 is not, whatever the setting.
  EXPECT_EQ(owedWeeks(season, absentPays),
            (std::vector<OwedWeek>{{ann, 1}, {ann, 2}, {bob, 1}, {bob, 2}, {sue, 2}}));
  FeeSettings absentFree = settings;
  absentFree.absentRegularsPay = false;
  EXPECT_EQ(owedWeeks(season, absentFree),
            (std::vector<OwedWeek>{{ann, 1}, {ann, 2}, {bob, 1}, {sue, 2}}));

  // The sub's account stands apart from the teams.
  const Accounts accounts =
      accountsTo(2, owedWeeks(season, absentPays), fee, Entries().pay(sue, 2, fee).all());
  ASSERT_EQ(accounts.subs.size(), 1u);
  EXPECT_EQ(accounts.subs[0].party, sue);
  EXPECT_EQ(accounts.subs[0].arrears(), 0);
  // Ann and Bob owe two weeks each and have paid nothing; the sub's payment must not lower this.
  EXPECT_EQ(accounts.teams[0].arrears(), 4 * fee);
}

TEST(BookArithmetic, PartsCollectedPaidOutAndTheirBalances) {
  // Four teams of four paid four weeks: $960, of which $704 for the lanes,
  // $192 for the prize fund and $64 for the league.
  Entries entries;
  for (int team = 1; team <= 4; ++team) {
    for (int week = 1; week <= 4; ++week) entries.pay(Party::wholeTeam(team), week, 4 * fee);
  }
  // The sixteen payments took ids 1 to 16, so this expense is 17 and the two payouts after it are
  // 18 and 19.
  entries.payOut(EntryKind::expense, Party::named("Sunset Lanes"), 4, 70400, "Lanes");
  entries.payOut(EntryKind::payout, Party::wholeTeam(2), 4, 5000, "Prize fund");
  entries.payOut(EntryKind::payout, Party::wholeTeam(3), 4, 9999, "Prize fund");
  // The reversal itself becomes id 20, which makes the corrected payout 21 and the trophies 22.
  entries.reverse(19);  // the wrong amount to team 3, put right
  entries.payOut(EntryKind::payout, Party::wholeTeam(3), 4, 2500, "Prize fund");
  entries.payOut(EntryKind::expense, Party::named("Trophies"), 5, 3000, "League");

  const std::vector<PartAccount> toWeek4 = partsTo(4, settings, entries.all());
  // Prize fund paid out is 5000 + 9999 - 9999 + 2500 = 7500. League shows 0 because the trophies
  // fall in week 5.
  EXPECT_EQ(toWeek4, (std::vector<PartAccount>{{"Lanes", false, 70400, 70400},
                                               {"Prize fund", true, 19200, 7500},
                                               {"League", false, 6400, 0}}));
  Cents collected = 0;
  for (const PartAccount& part : toWeek4) collected += part.collected;
  EXPECT_EQ(collected, 96000);
  // Index 2 is League, as parts keep the order of the settings: 6400 collected less 3000 for the
  // trophies.
  EXPECT_EQ(partsTo(5, settings, entries.all())[2].balance(), 3400);

  // An odd amount is split to the cent.
  const std::vector<PartAccount> odd =
      partsTo(1, settings, Entries().pay(bowler(1, 1), 1, 1000).all());
  // The exact shares are 733.33, 200 and 66.67; cutting each down to whole cents would give 999
  // and lose one.
  EXPECT_EQ(odd[0].collected + odd[1].collected + odd[2].collected, 1000);

  // Paid out: what stands, neither the wrong payout nor its reversal.
  std::vector<std::int64_t> ids;
  for (const Entry& entry : paidOutTo(5, entries.all())) ids.push_back(entry.id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{17, 18, 21, 22}));

  // The prize fund's statement: collected, every payout, what is left.
  const std::optional<PrizeStatement> statement = prizeStatement(settings, entries.all());
  // Fatal, because the lines below dereference the optional.
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement->collected, 19200);
  EXPECT_EQ(statement->paidOut, 7500);
  EXPECT_EQ(statement->left(), 11700);
  ASSERT_EQ(statement->payouts.size(), 2u);
  EXPECT_EQ(statement->payouts[1].cents, 2500);
  FeeSettings noFund = settings;
  // The flag decides which part is the prize fund, not its name: with none flagged there is no
  // statement.
  noFund.parts[1].prizeFund = false;
  EXPECT_FALSE(prizeStatement(noFund, entries.all()));
}

TEST(BookArithmetic, PrizeFundSharedOutAndAWithdrawnBowlersShare) {
  // A season of 25 weeks: bowler 1 withdrew after week 5 and had paid every
  // week he bowled; bowler 2 stayed. Their team's $100 shares.
  std::vector<OwedWeek> owed;
  for (int week = 1; week <= 5; ++week) owed.push_back({bowler(1, 1), week});
  for (int week = 1; week <= 25; ++week) owed.push_back({bowler(1, 2), week});
  Entries entries;
  for (int week = 1; week <= 5; ++week) entries.pay(bowler(1, 1), week, fee);
  // One payment in week 1 covers all 25 weeks, so bowler 2 is never in arrears.
  entries.pay(bowler(1, 2), 1, 25 * fee);
  const Accounts accounts = accountsTo(25, owed, fee, entries.all());
  const PersonAccount* left = accountOf(accounts, bowler(1, 1));
  const PersonAccount* stayed = accountOf(accounts, bowler(1, 2));
  ASSERT_TRUE(left && stayed);
  EXPECT_EQ(left->weeksPaid, 5);
  // Prorated by weeks paid in full over the season's weeks: 10000 * 5 / 25 = 2000. The full share
  // and the weeks counted are returned with it; a bowler who stayed has no such record.
  EXPECT_EQ(shareDue(10000, *left, true, 25), (ShareDue{2000, ShareProrated{10000, 5}}));
  EXPECT_EQ(shareDue(10000, *stayed, false, 25), (ShareDue{10000, std::nullopt}));
  // A withdrawn bowler in arrears gets only the weeks he paid in full.
  const Accounts behind = accountsTo(25, owed, fee, Entries().pay(bowler(1, 1), 1, 2500).all());
  // 2500 covers one whole week of 1500, and the remaining 1000 counts for nothing: 10000 * 1 / 25
  // = 400.
  EXPECT_EQ(shareDue(10000, *accountOf(behind, bowler(1, 1)), true, 25).cents, 400);

  // The fund shared by the league's prize list comes to the fund, cent for cent.
  const Cents fund = 19200 + 1;
  // The extra cent makes the split uneven. The exact shares are 7680.4, 5760.3, 3840.2 and 1920.1;
  // rounded down they total 19200, and the cent left over goes to the first, which also has the
  // largest fraction.
  const std::vector<Cents> shares = splitByWeights(fund, {40, 30, 20, 10});
  // The Cents{0} start makes accumulate add in Cents; a plain 0 would add in int.
  EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), Cents{0}), fund);
  EXPECT_EQ(shares, (std::vector<Cents>{7681, 5760, 3840, 1920}));
}

}  // namespace
}  // namespace tallix::ledger
