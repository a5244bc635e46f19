#pragma once
// A league night's scores from a file that a lane scoring system or a
// spreadsheet wrote, in any of the forms weekly/score_rows.h reads: a row
// per bowler under a header that names the columns (Team, Bowler or Name or
// First name and Last name, Game 1 to Game 3; Lane, Handicap, Absent, Sub,
// Sex and the bowler's number when the file has them), a row per bowler and
// game, or a lane system's league export. Each bowler is matched to a team
// of the league by its number or name, and to a bowler of that team, a sub
// of the roster or a new sub: by his bowler number first where the file
// and the league both have it, else by his name; a row that cannot be taken
// as it stands is refused with its reason. Nothing of the league changes: a
// team's sheet is made from it, to be checked and committed as a typed one
// is, or committed as it is filled where the team matched exactly.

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
  std::optional<float> average;   // a lane export's, kept by a new sub where it is asked
  // The games the bowler was absent for: the league's absentee score where
  // its rule gives one (whatever the file gives), else the file's, typed on
  // the sheet where the file gives none.
  std::array<bool, 4> absent{};
  // A lane export's absentee: where the league's rule gives no score, the
  // export's score, which the lane system worked out, is to be confirmed on
  // the sheet.
  bool absenteeByRule = false;
  // A vacant place: the league's vacancy score where it has one, else the
  // file's scores, to be confirmed on the sheet.
  bool vacant = false;
};

struct ImportedSub {
  int rosterSub = 0;  // the sub's roster number, or 0 for a new sub
  std::string name;   // a new sub's name, as the league writes it (leagueName)
  float sex = 1;      // a new sub's sex, for a mixed league
  ImportedLine scores;
};

struct ImportedTeam {
  bool inFile = false;
  std::array<std::optional<ImportedLine>, league::maxBowlersPerTeam + 1> bowlers;  // slots 1..
  std::vector<ImportedSub> subs;
  int lane = 0;  // the lane the file gives it; 0 for none
  // Matched exactly: every bowler of the team in the file, every row of it
  // taken as it stands, nothing refused and nothing left to type (nor a
  // team handicap typed by hand), so that its sheet may be committed as the
  // file fills it.
  bool exact = false;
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
  std::vector<std::string> report(std::size_t width = unlimitedWidth) const;

  // The teams that matched exactly, in lane order where the lanes are
  // known (laneOrder[1..teams]), else by number.
  std::vector<int> exactTeams(const std::array<int, league::maxTeams + 1>& laneOrder,
                              int teams) const;
};

// Matches every row of the file to the league as it is before the night's
// entry (its roster of subs included). A lane export's week is compared
// with the night's, when it is given (0: no night, as for a check).
ScoreImport matchScores(const league::League& league, const basics::CsvTable& table,
                        int nightWeek = 0);

// When the file gives the night's lanes and the schedule gives the week
// others (from firstLane, the team on each lane), a note says so and that
// the file's are used, and the report is to look at.
void compareWithSchedule(ScoreImport& scores, const league::League& league, int week, int firstLane,
                         const std::vector<int>& lanes);

struct FilledSheet {
  league::TeamSheet sheet;
  // The first line that holds something to type, where the sheet's editing
  // starts (an absentee's games the league's rule does not give, the
  // handicap of a line without an average that the file does not give); 0
  // when the file gave it all.
  int firstToType = 0;
};

// The team's score sheet as the file fills it, for the league as it stands
// at the start of the team's entry: the file's subs on the sub lines (a
// roster sub by number; a new sub with his name, his sex in a mixed league
// and his average calculated), every line's three games (an
// absentee's by the league's rule where it has one), and each
// line's handicap: the file's where the sheet asks for one (a line without
// an average), else the week's handicap the line has. Lines the file does
// not have keep what they have.
FilledSheet sheetFromFile(const league::League& league, int team, const ImportedTeam& scores);

}  // namespace tallix::weekly
