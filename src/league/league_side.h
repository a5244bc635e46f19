#pragma once
// What a league keeps beside its league files, in the data directory's side
// file: what the league file has no room for. Each part is a section of the
// side file (league/side_sections.cpp names them); a part at its default
// value is today's program and is not written.

#include <map>
#include <string>
#include <vector>

#include "league/last_season.h"
#include "league/league_halves.h"
#include "league/league_rules.h"
#include "league/week_key.h"

namespace tallix::league {

// The points each team could not earn, over the season up to and including
// the week (as the league file keeps the points won): team number to points.
// Only teams with some are listed.
struct UnearnedWeek {
  WeekKey week;
  std::map<int, float> teams{};

  bool operator==(const UnearnedWeek&) const = default;
};

// A bowler's number (league/bowler_numbers.h): the place it was given for
// (team 1..36 and slot, or team 0 and a sub's roster number) and the name the
// bowler had then.
struct BowlerNumber {
  int team = 0;
  int place = 0;
  std::string name{};  // code page 437
  std::string number{};

  bool operator==(const BowlerNumber&) const = default;
};

struct LeagueSide {
  LeagueRules rules;
  std::vector<UnearnedWeek> unearned{};  // one per week, in the order they were kept
  std::vector<BowlerNumber> numbers{};   // in the order they were given
  SeasonHalves halves{};
  std::vector<LastSeasonWeek> lastSeason{};  // one per week, in the order they were kept

  bool operator==(const LeagueSide&) const = default;
};

}  // namespace tallix::league
