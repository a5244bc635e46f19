#include "league/week_entries.h"

#include <algorithm>

#include "league/unearned_points.h"

namespace tallix::league {
namespace {

// The entry of the week in `to` made the one of `from`, or none where
// `from` has none.
template <typename Entries>
void takeWeek(const Entries& from, const WeekKey& week, Entries& to) {
  const auto isWeek = [&](const auto& entry) { return entry.week == week; };
  const auto kept = std::find_if(from.begin(), from.end(), isWeek);
  const auto there = std::find_if(to.begin(), to.end(), isWeek);
  if (kept == from.end()) {
    if (there != to.end()) to.erase(there);
  } else if (there != to.end()) {
    *there = *kept;
  } else {
    to.push_back(*kept);
  }
}

}  // namespace

bool keepsWeekEntries(const LeagueSide& side) {
  return keepsUnearned(side) || side.halves.rules.halfStarts.size() >= 2 ||
         !side.halves.weeks.empty() || !side.lastSeason.empty();
}

void takeWeekEntries(const LeagueSide& from, const WeekKey& week, LeagueSide& to) {
  keepUnearned(to, week, unearnedUpTo(from, week));
  takeWeek(from.halves.weeks, week, to.halves.weeks);
  takeWeek(from.lastSeason, week, to.lastSeason);
}

}  // namespace tallix::league
