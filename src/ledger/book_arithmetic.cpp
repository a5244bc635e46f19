/*
 * Turns flat lists of owed weeks and posted entries into balances. accountsTo gathers charges and
 * payments for each person, lets their own money settle their weeks, spreads team money over what
 * remains, and only then counts the weeks paid, so those stages must keep their order. partsTo
 * takes the same entries as totals and splits them over the fee's parts, and prizeStatement draws
 * on it and on paidOutTo. Nothing is kept between calls, so every sum is worked out afresh from
 * the lists passed in.
 */
#include "ledger/book_arithmetic.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "basics/plain_text.h"

namespace tallix::ledger {
namespace {

// An entry that counts in a sum to the week. A reversal carries the week
// of its entry, so the two meet in every sum.
bool countsTo(const Entry& entry, int week) {
  return entry.week <= week;
}

// Whether a week is still owed, and how much of it.
struct WeekOwed {
  int week = 0;
  Cents unpaid = 0;
};

// An account while it is being worked out: weeks holds what is still unpaid of each week, and
// ownPaid stays apart from account.paid until finish adds it.
struct Working {
  PersonAccount account;
  std::vector<WeekOwed> weeks;  // oldest first
  Cents ownPaid = 0;
};

// The account's weeks paid in full from what it has paid.
void payOwnWeeks(Working& person) {
  Cents left = person.ownPaid;
  for (WeekOwed& owed : person.weeks) {
    // The clamp keeps a negative balance from adding to a debt and an overpayment from taking a
    // week below 0. With a fee of 1500 and 4000 paid, three weeks take 1500, 1500 and 1000, so the
    // third still owes 500.
    const Cents take = std::clamp(left, Cents{0}, owed.unpaid);
    owed.unpaid -= take;
    left -= take;
  }
}

// Runs once for each person, after any team money is spread: a second run would add ownPaid again,
// and an earlier one would miss weeks the team paid. All of ownPaid counts, even what no week
// took, which is how someone paid ahead gets arrears below 0.
void finish(Working& person) {
  person.account.weeksPaid = static_cast<int>(
      std::ranges::count_if(person.weeks, [](const WeekOwed& w) { return w.unpaid == 0; }));
  person.account.paid += person.ownPaid;
}

// The name breaks the tie when two subs have held the same roster number.
bool personOrder(const PersonAccount& a, const PersonAccount& b) {
  return std::tuple(a.party.team, a.party.slot, a.party.sub, a.party.name) <
         std::tuple(b.party.team, b.party.slot, b.party.sub, b.party.name);
}

}  // namespace

std::vector<OwedWeek> owedWeeks(const season::Season& season, const FeeSettings& settings) {
  std::vector<OwedWeek> owed;
  for (const season::PersonLine& line : season.people) {
    // A place without a name is no bowler, whatever its figures hold.
    if (basics::withoutBlanksAround(line.name).empty()) continue;
    for (const season::PersonWeek& week : line.weeks) {
      // A person's week holds an index into season.weeks; the number the book uses comes from that
      // week's file.
      const int number = season.weeks[week.week].number;
      if (line.kind == season::PersonKind::sub) {
        if (week.bowled()) owed.push_back({Party::rosterSub(line.place, line.name), number});
      } else if (week.bowled() || settings.absentRegularsPay) {
        owed.push_back({Party::bowler(line.team, line.place, line.name), number});
      }
    }
  }
  return owed;
}

Cents TeamAccount::owed() const {
  Cents sum = 0;
  for (const PersonAccount& bowler : bowlers) sum += bowler.owed;
  return sum;
}

Cents TeamAccount::paid() const {
  // Starts from credit, not teamPaid, because the bowlers' paid already holds the team money their
  // weeks took. If a team pays 5000 and its weeks take 4500, only the other 500 is added here.
  Cents sum = credit;
  for (const PersonAccount& bowler : bowlers) sum += bowler.paid;
  return sum;
}

Cents Accounts::owed() const {
  Cents sum = 0;
  for (const TeamAccount& team : teams) sum += team.owed();
  for (const PersonAccount& sub : subs) sum += sub.owed;
  return sum;
}

Cents Accounts::paid() const {
  Cents sum = 0;
  for (const TeamAccount& team : teams) sum += team.paid();
  for (const PersonAccount& sub : subs) sum += sub.paid;
  return sum;
}

Accounts accountsTo(int week, const std::vector<OwedWeek>& owed, Cents fee,
                    const std::vector<Entry>& entries) {
  std::map<Party, Working> people;
  std::map<int, Cents> teamPaid;
  for (const OwedWeek& due : owed) {
    if (due.week > week) continue;
    Working& person = people[due.party];
    person.account.party = due.party;
    person.account.weeksOwed += 1;
    person.account.owed += fee;
    // The maximum is taken because the owed list need not come in week order.
    person.account.lastWeek = std::max(person.account.lastWeek, due.week);
    person.weeks.push_back({due.week, fee});
  }
  for (const Entry& entry : entries) {
    if (entry.kind != EntryKind::payment || !countsTo(entry, week)) continue;
    if (entry.party.isTeam()) {
      teamPaid[entry.party.team] += entry.cents;
      continue;
    }
    // Someone who paid but owes no week up to this one still gets an account, with no weeks and
    // the whole payment ahead.
    Working& person = people[entry.party];
    person.account.party = entry.party;
    person.ownPaid += entry.cents;
  }
  // Own money goes first for everyone, before any team is handled, so a team's payment meets only
  // what its bowlers left unpaid. The sort is what makes that oldest week first.
  for (auto& [party, person] : people) {
    std::ranges::sort(person.weeks, {}, &WeekOwed::week);
    payOwnWeeks(person);
  }

  Accounts accounts;
  accounts.toWeek = week;
  std::set<int> teams;
  for (const auto& [party, person] : people) {
    if (party.isBowler()) teams.insert(party.team);
  }
  // A team that paid but has no bowler in the accounts is listed too, its whole payment left as
  // credit.
  for (const auto& [team, paid] : teamPaid) teams.insert(team);
  for (const int team : teams) {
    TeamAccount account;
    account.team = team;
    // The pointers lead into the people map, so what is settled through them changes the accounts
    // themselves. No one is added to the map from here on.
    std::vector<Working*> bowlers;
    for (auto& [party, person] : people) {
      if (party.isBowler() && party.team == team) bowlers.push_back(&person);
    }
    // Bowlers by slot, and a slot's bowlers by the week they came.
    std::ranges::stable_sort(bowlers, [](const Working* a, const Working* b) {
      // A bowler with no owed week sorts as week 100, after those in his slot who owe one of weeks
      // 1 to 99.
      const int aFirst = a->weeks.empty() ? 100 : a->weeks.front().week;
      const int bFirst = b->weeks.empty() ? 100 : b->weeks.front().week;
      return std::tuple(a->account.party.slot, aFirst) < std::tuple(b->account.party.slot, bFirst);
    });
    const auto paid = teamPaid.find(team);
    account.teamPaid = paid == teamPaid.end() ? 0 : paid->second;
    Cents credit = account.teamPaid;
    std::set<int> weeks;
    for (const Working* bowler : bowlers) {
      for (const WeekOwed& w : bowler->weeks) weeks.insert(w.week);
    }
    // Week is the outer loop so that no bowler's later week is paid before a team mate's earlier
    // one. With a fee of 1500, two bowlers owing weeks 1 and 2 and a team payment of 4000, week 1
    // takes 3000, the first bowler's week 2 takes 1000 and the second's gets nothing.
    for (const int w : weeks) {
      for (Working* bowler : bowlers) {
        for (WeekOwed& owedWeek : bowler->weeks) {
          if (owedWeek.week != w || credit <= 0) continue;
          const Cents take = std::min(credit, owedWeek.unpaid);
          owedWeek.unpaid -= take;
          bowler->account.paid += take;
          credit -= take;
        }
      }
    }
    account.credit = credit;
    for (Working* bowler : bowlers) {
      finish(*bowler);
      account.bowlers.push_back(bowler->account);
    }
    accounts.teams.push_back(std::move(account));
  }
  for (auto& [party, person] : people) {
    if (!party.isSub()) continue;
    finish(person);
    accounts.subs.push_back(person.account);
  }
  std::ranges::sort(accounts.subs, personOrder);
  return accounts;
}

// Payments are added up before the split, so rounding happens once and not per payment. Parts of
// 1000 and 500 with 4500 paid collect 3000 and 1500. Settings changed in mid-season divide the
// earlier payments anew as well.
std::vector<PartAccount> partsTo(int week, const FeeSettings& settings,
                                 const std::vector<Entry>& entries) {
  Cents paid = 0;
  for (const Entry& entry : entries) {
    if (entry.kind == EntryKind::payment && countsTo(entry, week)) paid += entry.cents;
  }
  std::vector<Cents> weights;
  for (const FeePart& part : settings.parts) weights.push_back(part.cents);
  const std::vector<Cents> collected = splitByWeights(std::max(paid, Cents{0}), weights);
  std::vector<PartAccount> parts;
  for (std::size_t p = 0; p < settings.parts.size(); ++p) {
    parts.push_back({settings.parts[p].name, settings.parts[p].prizeFund, collected[p], 0});
  }
  for (const Entry& entry : entries) {
    if (entry.kind == EntryKind::payment || !countsTo(entry, week)) continue;
    auto found = std::ranges::find(parts, entry.part, &PartAccount::name);
    if (found == parts.end()) {
      parts.push_back({entry.part, false, 0, 0});
      // Adding to the vector may move its elements, so the iterator is taken again.
      found = parts.end() - 1;
    }
    found->paidOut += entry.cents;
  }
  return parts;
}

std::vector<Entry> paidOutTo(int week, const std::vector<Entry>& entries) {
  std::vector<Entry> out;
  for (const Entry& entry : entries) {
    if (entry.kind == EntryKind::payment || !countsTo(entry, week)) continue;
    // Both halves of a reversed pair are dropped; partsTo keeps both and lets them cancel in its
    // sum.
    if (entry.reverses || entry.reversedBy) continue;
    out.push_back(entry);
  }
  return out;
}

std::optional<PrizeStatement> prizeStatement(const FeeSettings& settings,
                                             const std::vector<Entry>& entries) {
  const FeePart* fund = settings.prizeFundPart();
  if (fund == nullptr) return std::nullopt;
  PrizeStatement statement;
  statement.part = fund->name;
  statement.seasonWeeks = settings.seasonWeeks;
  // Week 99 is the highest entryProblem accepts, so this takes in the whole season.
  const std::vector<PartAccount> parts = partsTo(99, settings, entries);
  const auto found = std::ranges::find(parts, fund->name, &PartAccount::name);
  // The search cannot fail, since partsTo begins its list with every part of the settings, the
  // fund among them.
  statement.collected = found->collected;
  statement.paidOut = found->paidOut;
  for (const Entry& entry : paidOutTo(99, entries)) {
    if (entry.part == fund->name) statement.payouts.push_back(entry);
  }
  return statement;
}

bool onLatestRoster(const season::Season& season, const Party& party) {
  if (season.weeks.empty()) return false;
  const league::League& latest = season.latest();
  if (party.isBowler()) {
    // The place and the name must both match, so a bowler whose slot now has another name counts
    // as withdrawn. The limits are tested before the arrays are indexed.
    return party.team <= latest.teamCount && party.slot <= latest.bowlersPerTeam &&
           latest.bowlerNames[party.team][party.slot] == party.name;
  }
  if (party.isSub())
    return party.sub <= latest.subCount && latest.subNames[party.sub] == party.name;
  return false;
}

ShareDue shareDue(Cents share, const PersonAccount& account, bool withdrew, int seasonWeeks) {
  if (!withdrew) return {share, std::nullopt};
  // The full share and the weeks paid are kept beside the reduced amount, so the entry can show
  // how it was reached.
  return {proratedShare(share, account.weeksPaid, seasonWeeks),
          ShareProrated{share, account.weeksPaid}};
}

// The pointer leads into the accounts passed in and lasts no longer than they do. A team as a
// whole is not found here, only people.
const PersonAccount* accountOf(const Accounts& accounts, const Party& party) {
  for (const TeamAccount& team : accounts.teams) {
    for (const PersonAccount& bowler : team.bowlers) {
      if (bowler.party == party) return &bowler;
    }
  }
  for (const PersonAccount& sub : accounts.subs) {
    if (sub.party == party) return &sub;
  }
  return nullptr;
}

}  // namespace tallix::ledger
