#include "weekly/import_report.h"

#include <algorithm>

namespace tallix::weekly {
namespace {

constexpr std::size_t nameWidth = 20;

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::vector<std::string> ImportReport::lines(const std::string& countLine) const {
  if (!problem.empty()) {
    const std::string where = problemLine > 0 ? "line " + std::to_string(problemLine) + ": " : "";
    return {"The file cannot be used: " + where + problem + "."};
  }
  std::vector<std::string> lines;
  lines.push_back("Line " + padded("Team", nameWidth) + " " +
                  padded("Name in the file", nameWidth) + " Taken as");
  for (const auto& row : rows) {
    lines.push_back(rightAligned(std::to_string(row.line), 4) + " " + padded(row.team, nameWidth) +
                    " " + padded(row.name, nameWidth) + " " + row.outcome);
  }
  lines.push_back("");
  lines.push_back(countLine);
  lines.insert(lines.end(), notes.begin(), notes.end());
  return lines;
}

int ImportReport::status() const {
  if (!problem.empty() || count(RowResult::refused) > 0) return 1;
  return count(RowResult::flagged) > 0 ? 3 : 0;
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
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string joinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace tallix::weekly
