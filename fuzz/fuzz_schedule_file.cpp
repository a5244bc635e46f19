// Feeds arbitrary bytes, as SCHEDULE.CSV, to the reader of a week's lanes,
// for leagues of several sizes and weeks: a week found gives every team of
// the league one lane of its own from the week's first lane on, and a week
// that cannot be used says why: on a line of the file, or of the file or
// the week as a whole.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basics/csv_reader.h"
#include "text_lines.h"
#include "weekly/schedule_file.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

// "line 12: ..." names a line from 1 to the file's last; "the file ..."
// and "week 5: ..." the file or the week.
bool saysWhere(const std::string& problem, int lines, int week) {
  if (problem.starts_with("the file ") ||
      problem.starts_with("week " + std::to_string(week) + ": "))
    return true;
  constexpr std::string_view prefix = "line ";
  if (!problem.starts_with(prefix)) return false;
  int line = 0;
  const char* first = problem.data() + prefix.size();
  const auto parsed = std::from_chars(first, problem.data() + problem.size(), line);
  return parsed.ec == std::errc() && line >= 1 && line <= lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tallix::basics::CsvTable table = tallix::basics::readCsv(bytes);
  const int lines = tallix::fuzz::mostLines(bytes);
  for (const int teams : {2, 4, 12, 36}) {
    for (const int week : {1, 2, 5, 99}) {
      const tallix::weekly::ScheduledWeek found = tallix::weekly::scheduledWeek(table, week, teams);
      if (!found.found) {
        check(found.problem.empty() || saysWhere(found.problem, lines, week));
        continue;
      }
      check(found.problem.empty() && found.firstLane >= 1 &&
            static_cast<int>(found.lanes.size()) == teams);
      std::vector<int> sorted = found.lanes;
      std::sort(sorted.begin(), sorted.end());
      for (int t = 1; t <= teams; ++t) check(sorted[static_cast<std::size_t>(t - 1)] == t);
    }
  }
  return 0;
}
