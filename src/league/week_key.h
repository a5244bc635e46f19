#pragma once
// A week of one season, as the side file keys what it keeps for a week.

#include <string>

namespace tallix::league {

// A week of one season: its number and its date text as the league file has
// it (code page 437). A new season in the same data directory has weeks of
// the same numbers, but not of the same dates, so nothing of last season is
// taken for this one.
struct WeekKey {
  int week = 0;
  std::string date{};

  bool operator==(const WeekKey&) const = default;
};

}  // namespace tallix::league
