#pragma once
// The league's year as the secretary types it and as it must come out: a
// new league of six teams of three, its season set in halves of three weeks
// with a position round in week 3 (League, Rules), six league nights, each
// in a run of its own (the third paired by the standings), then next season
// from the sixth week (League, New season: entering averages from 12 games,
// a team renamed, an average changed) and its first night.
//
// Each run is a list of steps (season_plan.h) that the headless scenario
// test and the terminal test type alike. The expected week files come from
// the league-night model (season_model.h), the side file LEAGUE.TXT and the
// new season's averages from the test's own working, written out line by
// line; none of it shares code with the program.

#include <string>
#include <vector>

#include "league/league.h"
#include "support/season_plan.h"

namespace tallix::testing::leagueYear {

struct Run {
  std::string what;
  season::Steps steps;
  std::string weekFile;   // the file it saves
  std::string week;       // its bytes
  std::string sideFile;   // LEAGUE.TXT after the run
  league::League league;  // the league after the run, as the model has it
};

std::vector<Run> yearRuns();

// The final averages of a week as an association's portal takes them: the
// CSV records (no byte-order mark), every bowler sorted by name.
std::string finalAveragesCsv(const league::League& week);

}  // namespace tallix::testing::leagueYear
