#pragma once
// The payments of a league night as the treasurer takes them at the lanes:
// team by team, each regular bowler of the week's roster with what he owes
// to date, then the subs who bowled that week. What Enter takes for a line
// is decided here, once: tonight's fee, or what is left of his arrears when
// that is less, and nothing for one who owes nothing.

#include <string>
#include <vector>

#include "ledger/book_arithmetic.h"
#include "ledger/book_entries.h"
#include "season/season.h"

namespace tallix::ledger {

struct NightLine {
  Party party;
  PersonAccount account;     // to the night's week, before tonight's payment
  bool owesTonight = false;  // the week is one he owes the fee for
  Cents offered = 0;         // what Enter takes for him

  bool operator==(const NightLine&) const = default;
};

struct NightSheet {
  int team = 0;  // 0: the subs
  std::vector<NightLine> lines;

  bool operator==(const NightSheet&) const = default;
};

// The sheets of the night of the week: each team of the week's file in
// number order with its regular bowlers (a place without a name is left
// out), then the subs who bowled that week; a sheet without lines is left
// out. None when the season has no file of that week.
std::vector<NightSheet> nightSheets(const season::Season& season, int week,
                                    const FeeSettings& settings, const std::vector<Entry>& entries);

// The payment of a line for the amount taken, on the date (YYYY-MM-DD).
NewEntry nightPayment(const NightLine& line, int week, Cents cents, const std::string& date);

}  // namespace tallix::ledger
