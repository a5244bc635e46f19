#pragma once
// Last season's final averages, kept beside a new season's first weeks:
// while a bowler or sub is still to bowl the games the league keeps the
// entering average for, his final average of last season stays in sight
// (the bowler editor, the standings' "Last season" column). Kept for each
// week of the new season that still has someone to show it for, by name,
// so that a bowler moved to another team keeps it and last season's weeks
// never show it.

#include <map>
#include <string>

#include "league/week_key.h"

namespace tallix::league {

struct LastSeasonAverage {
  float average = 0;  // the whole part of last season's pins / games
  float games = 0;    // games bowled last season

  bool operator==(const LastSeasonAverage&) const = default;
};

struct LastSeasonWeek {
  WeekKey week;
  // A name as the league keeps it (code page 437) to last season's figures.
  std::map<std::string, LastSeasonAverage> people{};

  bool operator==(const LastSeasonWeek&) const = default;
};

}  // namespace tallix::league
