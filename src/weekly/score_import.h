#pragma once
// A league night's scores from a file that a lane scoring system or a
// spreadsheet wrote: one row per bowler under a header that names the
// columns (Team, Bowler or Name or First name and Last name, Game 1 to
// Game 3; Lane, Handicap, Absent, Sub and Sex when the file has them).
// Each row is matched to a team of the league by its number or name, and
// by its name to a bowler of that team, a sub of the roster or a new sub;
// a row that cannot be taken as it stands is refused with its reason.
// Nothing of the league changes until a team's sheet is filled from it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "league/league.h"
#include "weekly/import_report.h"

namespace tallix::weekly {

// One line of a team's sheet as the file gives it.
struct ImportedLine {
  std::array<float, 4> games{};   // 1..3 as the sheet takes them: an absentee's negative
  std::optional<float> handicap;  // when the file gives one
};

struct ImportedSub {
  int rosterSub = 0;  // the sub's roster number, or 0 for a new sub
  std::string name;   // a new sub's name, as the file gives it
  float sex = 1;      // a new sub's sex, for a mixed league
  ImportedLine scores;
};

struct ImportedTeam {
  bool inFile = false;
  std::array<std::optional<ImportedLine>, league::maxBowlersPerTeam + 1> bowlers;  // slots 1..
  std::vector<ImportedSub> subs;
  int lane = 0;  // the lane the file gives it; 0 for none
};

struct ScoreImport : ImportReport {
  std::array<ImportedTeam, league::maxTeams + 1> teams;
  // The lanes when the file's Lane column gives every team of the league a
  // lane of its own on consecutive lanes: laneOrder[1..teamCount] from the
  // starting lane. startingLane 0 when it does not.
  int startingLane = 0;
  std::array<int, league::maxTeams + 1> laneOrder{};

  // The matching report: a line per row (what it was matched to or why it
  // was refused), the rows counted, where the lanes come from and the teams
  // not in the file; or the file's problem. Its status: 0 when every row
  // matched as it stands, 3 when some matched only closely or as new subs,
  // 1 when a row was refused or the file cannot be used.
  std::vector<std::string> report() const;
};

// Matches every row of the file to the league as it is before the night's
// entry (its roster of subs included).
ScoreImport matchScores(const league::League& league, const basics::CsvTable& table);

// Puts a team's scores from the file on its sheet as the subs question and
// the typed fields would: the file's subs on the lines after the regular
// bowlers (a roster sub's record copied from the roster; a new sub's record
// made first under number firstNewSub and on, with its name in the league's
// name case, its sex in a mixed league and its average calculated),
// subUsed, every line's three games, and the file's handicap on each line
// whose handicap the sheet asks for (a line without an average). Returns the
// number of sub lines; none, with nothing changed, when the new subs do not
// fit the roster.
std::optional<int> fillTeamSheet(league::League& league, int team, const ImportedTeam& scores,
                                 int firstNewSub);

}  // namespace tallix::weekly
