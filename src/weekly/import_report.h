#pragma once
// The report of a file imported into the league: one line per row of the
// file, saying what the row was taken as or why it was not, and the
// matching lines of the whole file under them. The lines are the program's
// code page 437 texts, as the screen shows them.

#include <cstddef>
#include <string>
#include <vector>

#include "basics/csv_reader.h"

namespace tallix::weekly {

enum class RowResult {
  exact,    // matched as it stands
  flagged,  // taken, to be looked at: a close match, a new sub
  refused,  // not taken: the reason says why
};

struct ImportRow {
  int line = 0;
  std::string team;     // the team it was matched to, or as the file gives it
  std::string name;     // as the file gives it
  std::string outcome;  // what it was taken as, or "refused: " and why
  RowResult result = RowResult::exact;
};

inline constexpr std::size_t unlimitedWidth = std::string::npos;

// What an import made of its file: what makes the whole file unusable, or a
// line per row and the notes under them.
struct ImportReport {
  std::string problem;  // empty when the rows could be read
  int problemLine = 0;  // 0 when the problem is no line's
  std::vector<ImportRow> rows;
  std::vector<std::string> notes;
  // A note says something to look at that is no row's (the file's lanes
  // against the schedule's): the check's status is then 3, as for a
  // flagged row.
  bool noteToLookAt = false;

  // The file's problem; or "Line Team ... Name in the file ... Taken as", a
  // line per row (its team and name each cut to its column), the count line
  // and the notes. A line wider than width goes on under itself (a row's
  // under what it was taken as).
  std::vector<std::string> lines(const std::string& countLine,
                                 std::size_t width = unlimitedWidth) const;
  // 0 when every row was taken as it stands, 3 when some were flagged (or a
  // note is to look at), 1 when one was refused or the file cannot be used:
  // the exit status of an import's check. Only at 0 is the file offered to
  // be taken as it is.
  int status() const;
  std::size_t count(RowResult result) const;

  // Takes a problem of the CSV text, or an empty file, as the file's
  // problem; false then.
  bool readable(const basics::CsvTable& table);
  // Takes a file whose heading has no row under it (but blank ones) as the
  // file's problem, so that a check never calls such a file matched; false then.
  bool holdsRows(const basics::CsvTable& table);
  void fail(std::string what, int line);
  void refuse(ImportRow row, const std::string& reason);
};

// "1 row", "2 rows".
std::string counted(std::size_t count, const char* one, const char* many);
// "A", "A and B", "A, B and C".
std::string joinedNames(const std::vector<std::string>& names);

}  // namespace tallix::weekly
