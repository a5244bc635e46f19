#pragma once
// SCHEDULE.CSV read back for a week's lane step: the lanes of that week, or
// why the file does not fit the league. The file is the schedule's CSV form
// (a heading row "Week,Lane,Team,Team name", then a row per lane) as the
// program writes it or as a spreadsheet saved it after an edit: the rows may
// stand in any order, the team names are not looked at, and only the rows of
// the week asked for must fit the league: every lane from the week's lowest
// one on given once, as many lanes as the league has teams, and every team
// from 1 to the league's count on one of them. A position round's week is a
// row of its own: the week, its first lane, no team, and "position round".

#include <string>
#include <string_view>
#include <vector>

#include "basics/csv_reader.h"

namespace tallix::weekly {

inline constexpr std::string_view scheduleFileName = "SCHEDULE.CSV";
// What a position round's row says in place of a team's name.
inline constexpr std::string_view positionRoundName = "position round";

// What the file says about one week.
struct ScheduledWeek {
  bool found = false;          // the file has the week's lanes and they fit the league
  bool positionRound = false;  // the file says the week is a position round
  int firstLane = 0;           // the week's lowest lane (a position round's first lane)
  std::vector<int> lanes;      // lanes[i]: the team on lane firstLane + i
  // Why the file cannot be used for the week ("line 12: ..."), or "" when
  // it can or when it simply has no such week.
  std::string problem;
};

// The week's lanes from the file's table, for a league of teamCount teams.
ScheduledWeek scheduledWeek(const basics::CsvTable& table, int week, int teamCount);

}  // namespace tallix::weekly
