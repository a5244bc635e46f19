#pragma once
// A season in halves, as the league keeps it beside its league files: the
// weeks where the halves begin and the weeks of its position rounds (rules
// of the league), and, for each week that needs one, what the league file
// has no room for: the half the week is in, every team's season figures as
// they stood when that half began (a half's standings count from them), and
// the winners of the halves done by then. A week's record is keyed by the
// week and its date, so that a new season's weeks never take last season's.

#include <map>
#include <vector>

#include "league/week_key.h"

namespace tallix::league {

enum class PositionRounds {
  none,
  lastWeekOfHalf,  // the last week of each half
  listed,          // the weeks the secretary lists
};

struct HalfRules {
  // The first week of each half, rising; none or one: the season is not in
  // halves (it is one half).
  std::vector<int> halfStarts{};
  int lastWeek = 0;  // the season's last week; 0 when it is not set
  PositionRounds positionRounds = PositionRounds::none;
  std::vector<int> positionWeeks{};  // rising, for listed ones

  bool operator==(const HalfRules&) const = default;
};

// A team's season figures as they stood when a half began.
struct HalfStart {
  float won = 0;
  float unearned = 0;
  float pins = 0;
  float games = 0;

  bool operator==(const HalfStart&) const = default;
};

struct HalfWeek {
  WeekKey week;
  int half = 0;                      // the half the week is in; 0: as the rules have it
  std::map<int, HalfStart> teams{};  // team number to its figures at the half's start
  std::map<int, int> winners{};      // half to the team that won it

  bool operator==(const HalfWeek&) const = default;
};

struct SeasonHalves {
  HalfRules rules;
  std::vector<HalfWeek> weeks{};  // in the order they were kept

  bool operator==(const SeasonHalves&) const = default;
};

// The most weeks of a season and of the halves' rules: the league file's
// week number has two digits.
inline constexpr int lastSeasonWeek = 99;

}  // namespace tallix::league
