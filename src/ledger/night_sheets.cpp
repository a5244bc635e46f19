/*
 * Builds the payment sheets of one league night and turns a line of them into a new book entry.
 * The owed weeks are worked out once and serve three ends: the accounts, whether someone owes for
 * tonight, and which subs to list. Regular bowlers come from the roster kept with that week, subs
 * from the owed weeks alone. The entry is only returned, so storing it is up to the caller.
 */
#include "ledger/night_sheets.h"

#include <algorithm>

#include "basics/plain_text.h"

namespace tallix::ledger {
namespace {

// The pointer leads into the season's own list and holds only as long as that list is unchanged.
const season::SeasonWeek* weekNumbered(const season::Season& season, int week) {
  const auto found = std::ranges::find(season.weeks, week, &season::SeasonWeek::number);
  return found == season.weeks.end() ? nullptr : &*found;
}

NightLine lineOf(const Party& party, const Accounts& accounts, const std::vector<OwedWeek>& owed,
                 int week, Cents fee) {
  NightLine line;
  line.party = party;
  const PersonAccount* account = accountOf(accounts, party);
  // Someone without an account yet gets a fresh one that carries just the party.
  line.account = account != nullptr ? *account : PersonAccount{party};
  line.owesTonight = std::ranges::find(owed, OwedWeek{party, week}) != owed.end();
  // With a fee of 1500, arrears of 4500 offer 1500, 600 offer 600 and -300 offer 0. Someone who
  // does not owe for tonight is offered 0 even with older arrears.
  line.offered = line.owesTonight ? std::clamp(line.account.arrears(), Cents{0}, fee) : 0;
  return line;
}

}  // namespace

std::vector<NightSheet> nightSheets(const season::Season& season, int week,
                                    const FeeSettings& settings,
                                    const std::vector<Entry>& entries) {
  const season::SeasonWeek* night = weekNumbered(season, week);
  if (night == nullptr) return {};
  const std::vector<OwedWeek> owed = owedWeeks(season, settings);
  const Cents fee = settings.fee();
  const Accounts accounts = accountsTo(week, owed, fee, entries);
  const league::League& league = night->league;
  std::vector<NightSheet> sheets;
  for (int team = 1; team <= league.teamCount; ++team) {
    NightSheet sheet{team, {}};
    for (int slot = 1; slot <= league.bowlersPerTeam; ++slot) {
      const std::string& name = league.bowlerNames[team][slot];
      if (basics::withoutBlanksAround(name).empty()) continue;
      sheet.lines.push_back(lineOf(Party::bowler(team, slot, name), accounts, owed, week, fee));
    }
    if (!sheet.lines.empty()) sheets.push_back(std::move(sheet));
  }
  NightSheet subs{0, {}};
  for (const OwedWeek& due : owed) {
    if (due.week == week && due.party.isSub()) {
      subs.lines.push_back(lineOf(due.party, accounts, owed, week, fee));
    }
  }
  // Sorted by party, so the order does not hang on how the owed weeks are listed.
  std::ranges::sort(subs.lines, {}, [](const NightLine& line) { return line.party; });
  if (!subs.lines.empty()) sheets.push_back(std::move(subs));
  return sheets;
}

// Takes the amount from the caller, not from the line's offer, so a different sum can be entered.
NewEntry nightPayment(const NightLine& line, int week, Cents cents, const std::string& date) {
  NewEntry entry;
  entry.kind = EntryKind::payment;
  entry.date = date;
  entry.week = week;
  entry.party = line.party;
  entry.cents = cents;
  return entry;
}

}  // namespace tallix::ledger
