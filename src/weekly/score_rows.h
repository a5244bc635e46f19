#pragma once
// A night's scores file read as one row per bowler, whatever its form; the
// form is told by the file's own header:
// - a row per bowler with his three games in columns of their own (Game 1
//   to Game 3), as a spreadsheet keeps a night;
// - a row per bowler and game (a Game number column and Score or Scratch),
//   as an event portal writes it: a bowler's rows are gathered into one;
// - a lane scoring system's league export, tab-separated: a first line of
//   "*" with the date and time, then the system, the league, "Week N", the
//   time, the league's number and a description; then for each team and
//   game a team row (place 0, the team's name in the name field) and a row
//   per bowler: team number (three digits), game, place, record number,
//   bowler's number, sub mark (S), vacancy or absence mark (V or A), score,
//   lane, name, frames, handicap, average. Any other line is no row.
// The cells are kept as the file writes them, for the matching to check.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basics/csv_reader.h"
#include "weekly/import_report.h"

namespace tallix::weekly {

enum class ScoreForm { perBowler, perGame, laneExport };

// What the file says of one game of a bowler besides its score.
enum class GameMark { none, absent, vacant };

struct ScoreRow {
  int line = 0;                        // the file's line of the row, or of a bowler's first row
  std::string team;                    // the team's number or name as the file gives it
  std::string teamName;                // a lane export's team row's name for the team
  std::string name;                    // as the file gives it ("First Last" from two columns)
  std::vector<std::string> nameForms;  // the folded forms it may stand in on a roster
  std::string leagueName;              // as a new sub's name is written
  std::string number;                  // the bowler's number; empty when none is given
  std::map<int, std::string> games;    // game number: its cell
  std::array<GameMark, 4> marks{};     // games 1..3 (the per-game forms)
  // The per-bowler form's cells, and the others' where they give them.
  std::string absent, sub, sex, lane, handicap, average;
  // A lane export's absentee is scored by the league's rule where it has
  // one; the score the lane system worked out only stands in for it.
  bool absenteeByRule = false;
  int place = 0;        // a lane export's place on the team
  std::string refused;  // why the bowler's rows cannot be taken as they stand
};

struct ScoreRows {
  ScoreForm form = ScoreForm::perBowler;
  char separator = ',';
  bool lanes = false;  // the file gives the lanes
  std::vector<ScoreRow> rows;
  // A lane export's header: the week it is of, and the line that says
  // what the export is.
  std::optional<int> week;
  std::string header;
};

// The table's rows of one bowler each, a new sub's name in the league's
// name case where the file writes it in one case. A file that cannot be
// used at all (no rows, no columns to read, a lane export's header without
// its week) is the report's problem; false then.
bool readScoreRows(const basics::CsvTable& table, ImportReport& report, ScoreRows& rows,
                   std::string_view nameCase);

// True for a file's bytes that are a lane system's league export: read them
// with basics::readTabLines, never as CSV, for its cells are not quoted.
bool isLaneExport(std::string_view bytes);

}  // namespace tallix::weekly
