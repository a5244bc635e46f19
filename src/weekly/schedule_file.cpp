/*
 * Picks one week's lanes out of a parsed CSV table, or words the reason it cannot. scheduledWeek
 * goes over the rows once and files each team under its lane number, so the order of the rows does
 * not matter; only then does it read the lanes off from the lowest up. The first problem met ends
 * the reading, and nothing is kept between calls.
 */
#include "weekly/schedule_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "basics/plain_text.h"
#include "weekly/import_columns.h"
#include "weekly/schedule.h"

namespace tallix::weekly {
namespace {

constexpr std::array<std::string_view, 3> kHeadings = {"Week", "Lane", "Team"};

// The four-iterator std::equal also compares lengths, so "Week" does not match "Weeks".
bool sameWord(std::string_view cell, std::string_view word) {
  const std::string trimmed = basics::withoutBlanksAround(cell);
  return std::equal(trimmed.begin(), trimmed.end(), word.begin(), word.end(),
                    [](char a, char b) { return basics::upperCase(a) == basics::upperCase(b); });
}

bool isHeading(const basics::CsvRecord& record) {
  // Further cells are let through unread, so a changed or absent fourth heading does no harm.
  if (record.cells.size() < kHeadings.size()) return false;
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    if (!sameWord(record.cells[i], kHeadings[i])) return false;
  }
  return true;
}

// The cell's whole number when it is one from `least` to `most`.
std::optional<int> numberIn(const basics::CsvRecord& record, int column, int least, int most) {
  const auto value = wholeNumber(cellOf(record, column));
  if (!value || *value < least || *value > most) return std::nullopt;
  return static_cast<int>(*value);
}

std::string atLine(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

std::string quoted(std::string_view cell) {
  return basics::quotedForMessage(basics::withoutBlanksAround(cell), 12);
}

// Leaves found false and the lanes empty, so rows read before the problem never reach the caller.
ScheduledWeek refused(std::string problem) {
  ScheduledWeek week;
  week.problem = std::move(problem);
  return week;
}

}  // namespace

ScheduledWeek scheduledWeek(const basics::CsvTable& table, int week, int teamCount) {
  if (!table.problem.empty()) return refused(atLine(table.problemLine, table.problem));
  if (table.records.empty()) return refused("the file is empty");
  if (!isHeading(table.records.front())) {
    return refused(atLine(table.records.front().line, "not the heading Week,Lane,Team,Team name"));
  }
  const std::string weekText = "week " + std::to_string(week);
  // Indexed by the lane number itself, with element 0 unused; 0 marks a free lane, which works
  // because team numbers start at 1.
  std::vector<int> teamOnLane(maxScheduleLane + 1, 0);
  std::vector<int> lineOfLane(maxScheduleLane + 1, 0);
  std::vector<bool> teamPlaced(static_cast<std::size_t>(std::max(teamCount, 0)) + 1, false);
  int rows = 0;
  bool positionRound = false;
  int positionLane = 0;
  for (std::size_t r = 1; r < table.records.size(); ++r) {
    const basics::CsvRecord& record = table.records[r];
    if (blankRecord(record)) continue;
    if (record.cells.size() < 3)
      return refused(atLine(record.line, "a week, a lane and a team are needed"));
    // Read before the rows are filtered by week, so an unreadable week refuses the file even when
    // the row was meant for another week.
    const auto rowWeek = numberIn(record, 0, 0, maxScheduleWeek);
    if (!rowWeek) {
      return refused(
          atLine(record.line, "the week " + quoted(record.cells[0]) + " is not a week number"));
    }
    if (*rowWeek != week) continue;
    // Has to come before the lane and team checks, which would refuse the row for its empty team.
    // A lane that cannot be read becomes 0 here instead of a refusal.
    if (record.cells.size() >= 4 && basics::withoutBlanksAround(record.cells[2]).empty() &&
        sameWord(record.cells[3], positionRoundName)) {
      positionRound = true;
      positionLane = numberIn(record, 1, 1, maxScheduleLane).value_or(0);
      continue;
    }
    const auto lane = numberIn(record, 1, 1, maxScheduleLane);
    if (!lane) {
      return refused(atLine(record.line, "the lane " + quoted(record.cells[1]) +
                                             " is not a lane from 1 to " +
                                             std::to_string(maxScheduleLane)));
    }
    const auto team = numberIn(record, 2, 1, teamCount);
    if (!team) {
      return refused(atLine(record.line, "the team " + quoted(record.cells[2]) +
                                             " is not a team of the league (1 to " +
                                             std::to_string(teamCount) + ")"));
    }
    if (teamOnLane[*lane] != 0) {
      return refused(atLine(record.line, "lane " + std::to_string(*lane) + " is given twice in " +
                                             weekText + " (line " +
                                             std::to_string(lineOfLane[*lane]) + ")"));
    }
    if (teamPlaced[*team]) {
      return refused(
          atLine(record.line, "team " + std::to_string(*team) + " bowls twice in " + weekText));
    }
    teamOnLane[*lane] = *team;
    lineOfLane[*lane] = record.line;
    teamPlaced[*team] = true;
    ++rows;
  }
  // Decided after the loop, so a lane row conflicts with the position round whether it stands
  // before or after it.
  if (positionRound) {
    if (rows != 0) return refused(weekText + " is a position round and has lanes too");
    ScheduledWeek round;
    round.positionRound = true;
    round.firstLane = positionLane;
    return round;
  }
  // Neither found nor a problem: the week is simply not in the file.
  if (rows == 0) return {};

  ScheduledWeek scheduled;
  // At least one row was filed, so the search always ends on a lane; its distance from begin() is
  // the lane number.
  scheduled.firstLane = static_cast<int>(
      std::find_if(teamOnLane.begin() + 1, teamOnLane.end(), [](int team) { return team != 0; }) -
      teamOnLane.begin());
  // With 8 teams and lowest lane 5 the last lane is 12.
  const int lastLane = scheduled.firstLane + teamCount - 1;
  // Checked before the gaps, so 4 teams on lanes 1, 2, 3 and 5 are told that lane 5 is too far,
  // not that lane 4 is empty.
  for (int lane = lastLane + 1; lane <= maxScheduleLane; ++lane) {
    if (teamOnLane[lane] != 0) {
      return refused(atLine(lineOfLane[lane], "lane " + std::to_string(lane) + " is past the " +
                                                  std::to_string(teamCount) + " lanes of " +
                                                  weekText + " from lane " +
                                                  std::to_string(scheduled.firstLane)));
    }
  }
  // The bound is tested first because lastLane can pass 99: 4 teams from lane 98 would reach lane
  // 101, beyond the vector. Once every lane here is filled, each team has its place, since no team
  // was let in twice.
  for (int lane = scheduled.firstLane; lane <= lastLane; ++lane) {
    if (lane > maxScheduleLane || teamOnLane[lane] == 0) {
      return refused(weekText + ": no team on lane " + std::to_string(lane));
    }
    scheduled.lanes.push_back(teamOnLane[lane]);
  }
  scheduled.found = true;
  return scheduled;
}

}  // namespace tallix::weekly
