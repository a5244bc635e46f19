#pragma once
// The money of the book worked out: who owes what to a week, what each
// part of the fee has collected and paid out, and the prize fund's
// statement. Pure functions of the entries, the fee settings and who bowled
// which week; amounts in whole cents.
//
// Who owes the fee for a week: every regular bowler on his team's roster
// that week, an absent one too unless the league says otherwise, and a sub
// for a week he bowled. A bowler's payments pay his weeks oldest first; a
// team's payment then pays its bowlers' weeks still unpaid, oldest week
// first and bowler by bowler within a week, and what is left of it is the
// team's credit. A reversal nets its entry to nothing, whatever week the
// sums are taken to.

#include <optional>
#include <string>
#include <vector>

#include "ledger/book_entries.h"
#include "ledger/money.h"
#include "season/season.h"

namespace tallix::ledger {

// A week a bowler or sub owes the fee for.
struct OwedWeek {
  Party party;
  int week = 0;

  bool operator==(const OwedWeek&) const = default;
};

// Who owes which week, from the season's week files.
std::vector<OwedWeek> owedWeeks(const season::Season& season, const FeeSettings& settings);

struct PersonAccount {
  Party party;
  int weeksOwed = 0;
  int weeksPaid = 0;  // owed weeks paid in full
  Cents owed = 0;
  Cents paid = 0;    // his own payments and what his team's paid of his weeks
  int lastWeek = 0;  // the last week he owed for, 0 for none

  Cents arrears() const { return owed - paid; }  // below 0: paid ahead
  bool operator==(const PersonAccount&) const = default;
};

struct TeamAccount {
  int team = 0;
  std::vector<PersonAccount> bowlers;  // by slot, then by their first week
  Cents teamPaid = 0;                  // paid by the team as a whole
  Cents credit = 0;                    // of that, what no bowler's week took

  Cents owed() const;
  Cents paid() const;  // everything paid by the team and its bowlers
  Cents arrears() const { return owed() - paid(); }
};

struct Accounts {
  int toWeek = 0;
  std::vector<TeamAccount> teams;   // every team owing or paying, by number
  std::vector<PersonAccount> subs;  // by roster number, then by name
  // Payments by a bowler of no team, should the book hold one: none.

  Cents owed() const;
  Cents paid() const;
  Cents arrears() const { return owed() - paid(); }
};

// The accounts of every team, bowler and sub to the week: the fee of each
// owed week up to it, less the payments for weeks up to it.
Accounts accountsTo(int week, const std::vector<OwedWeek>& owed, Cents fee,
                    const std::vector<Entry>& entries);

struct PartAccount {
  std::string name;
  bool prizeFund = false;
  Cents collected = 0;
  Cents paidOut = 0;

  Cents balance() const { return collected - paidOut; }
  bool operator==(const PartAccount&) const = default;
};

// Each part of the fee to the week: its share of every payment up to it (the
// whole paid split by the parts' amounts, every cent placed, so a number of
// whole fees splits exactly), and the payouts and expenses paid from it. A
// part paid from that the settings no longer have comes after theirs.
std::vector<PartAccount> partsTo(int week, const FeeSettings& settings,
                                 const std::vector<Entry>& entries);

// The payouts and expenses up to the week that stand (neither reversed nor
// reversals), in posting order.
std::vector<Entry> paidOutTo(int week, const std::vector<Entry>& entries);

// The prize fund at the end of the season: what it collected, every payout
// from it that stands, what is left.
struct PrizeStatement {
  std::string part;
  int seasonWeeks = 0;
  Cents collected = 0;
  std::vector<Entry> payouts;
  Cents paidOut = 0;

  Cents left() const { return collected - paidOut; }
};

// None when no part of the fee is the prize fund.
std::optional<PrizeStatement> prizeStatement(const FeeSettings& settings,
                                             const std::vector<Entry>& entries);

// Whether the bowler or sub is on the roster of the season's latest week
// file: one who is not has withdrawn.
bool onLatestRoster(const season::Season& season, const Party& party);

// The payout of a prize share: the whole share for one still on the
// roster, else (he withdrew) the share of the weeks he paid, with the
// proration it records.
struct ShareDue {
  Cents cents = 0;
  std::optional<ShareProrated> prorated;

  bool operator==(const ShareDue&) const = default;
};
ShareDue shareDue(Cents share, const PersonAccount& account, bool withdrew, int seasonWeeks);

// The account of the party in the accounts, if it has one.
const PersonAccount* accountOf(const Accounts& accounts, const Party& party);

}  // namespace tallix::ledger
