#include "league/unearned_points.h"

#include <algorithm>

#include "league/side_entries.h"

namespace tallix::league {
namespace {

auto findWeek(auto& weeks, const WeekKey& week) {
  return std::find_if(weeks.begin(), weeks.end(),
                      [&](const UnearnedWeek& kept) { return kept.week == week; });
}

}  // namespace

WeekKey weekKeyOf(const SavedLeague& league) {
  return {.week = league.weekNumber, .date = keptDate(league.weekDate)};
}

TeamPoints unearnedUpTo(const LeagueSide& side, const WeekKey& week) {
  TeamPoints points{};
  const auto kept = findWeek(side.unearned, week);
  if (kept == side.unearned.end()) return points;
  for (const auto& [team, value] : kept->teams) {
    if (team >= 1 && team <= maxTeams) points[team] = value;
  }
  return points;
}

bool keepsUnearned(const LeagueSide& side) {
  return side.rules.earning != EarningRule::everyPoint || !side.unearned.empty();
}

void keepUnearned(LeagueSide& side, const WeekKey& week, const TeamPoints& points) {
  UnearnedWeek entry{.week = week};
  for (int team = 1; team <= maxTeams; ++team) {
    if (points[team] != 0) entry.teams[team] = points[team];
  }
  const auto kept = findWeek(side.unearned, week);
  if (entry.teams.empty()) {
    if (kept != side.unearned.end()) side.unearned.erase(kept);
  } else if (kept != side.unearned.end()) {
    *kept = std::move(entry);
  } else {
    side.unearned.push_back(std::move(entry));
  }
}

}  // namespace tallix::league
