/*
 * Collects what became of each row of an imported file and lays it out as text and an exit status.
 * readable comes first and holdsRows after it, since holdsRows relies on a heading record; rows
 * and notes are then added, and lines, count and status work from what was gathered. Once problem
 * is set it overrides the rows: lines shows it alone and status gives 1.
 */
#include "weekly/import_report.h"

#include <algorithm>

#include "basics/plain_text.h"
#include "weekly/import_columns.h"

namespace tallix::weekly {
namespace {

constexpr std::size_t nameWidth = 20;

}  // namespace

std::vector<std::string> ImportReport::lines(const std::string& countLine,
                                             std::size_t width) const {
  std::vector<std::string> lines;
  // A line wider than width goes on under itself, from `indent`.
  const auto add = [&](const std::string& line, std::size_t indent) {
    const auto pieces = basics::wrapped(line, width, indent);
    lines.insert(lines.end(), pieces.begin(), pieces.end());
  };
  if (!problem.empty()) {
    const std::string where = problemLine > 0 ? "line " + std::to_string(problemLine) + ": " : "";
    add("The file cannot be used: " + where + problem + ".", 2);
    return lines;
  }
  const std::string heading = "Line " + basics::padded("Team", nameWidth) + " " +
                              basics::padded("Name in the file", nameWidth) + " ";
  lines.push_back(heading + "Taken as");
  for (const auto& row : rows) {
    const std::string start = basics::rightAligned(std::to_string(row.line), 4) + " " +
                              basics::fittedLeft(row.team, nameWidth) + " " +
                              basics::fittedLeft(row.name, nameWidth) + " ";
    // "Taken as" begins 5 + 21 + 21 = 47 columns in; min holds the indent there even when a long
    // line number makes start wider.
    add(start + row.outcome, std::min(start.size(), heading.size()));
  }
  lines.push_back("");
  add(countLine, 2);
  for (const auto& note : notes) add(note, 2);
  return lines;
}

int ImportReport::status() const {
  // Refused outranks flagged: one refused row among five flagged gives 1, not 3.
  if (!problem.empty() || count(RowResult::refused) > 0) return 1;
  return count(RowResult::flagged) > 0 || noteToLookAt ? 3 : 0;
}

std::size_t ImportReport::count(RowResult result) const {
  return static_cast<std::size_t>(
      std::ranges::count_if(rows, [result](const ImportRow& row) { return row.result == result; }));
}

bool ImportReport::readable(const basics::CsvTable& table) {
  if (!table.problem.empty()) {
    fail(table.problem, table.problemLine);
  } else if (table.records.empty()) {
    fail("the file is empty", 0);
  }
  return problem.empty();
}

bool ImportReport::holdsRows(const basics::CsvTable& table) {
  // begin() + 1 skips the heading and needs at least one record, which readable has made sure of.
  const bool rows =
      std::any_of(table.records.begin() + 1, table.records.end(),
                  [](const basics::CsvRecord& record) { return !blankRecord(record); });
  if (!rows) fail("no rows under the heading", table.records.front().line);
  return rows;
}

void ImportReport::fail(std::string what, int line) {
  problem = std::move(what);
  problemLine = line;
}

void ImportReport::refuse(ImportRow row, const std::string& reason) {
  row.outcome = "refused: " + reason;
  row.result = RowResult::refused;
  rows.push_back(std::move(row));
}

std::string counted(std::size_t count, const char* one, const char* many) {
  // Zero takes the plural: "0 rows".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string joinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // For A, B and C, i = 1 adds ", " and i = 2 adds " and "; no names give "".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace tallix::weekly
