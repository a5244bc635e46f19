/*
 * Turns SCHEDULE.CSV into a lane proposal for one week, and lets a position round replace its
 * teams with the standings' order. proposedLanes reads the file first even when the league's rules
 * already make the week a position round, because the first lane still comes from there. The title
 * carries the file's position round mark from one function to the other.
 */
#include "screens/weekly/scheduled_lanes.h"

#include <string>

#include "basics/csv_reader.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "weekly/schedule_file.h"
#include "weekly/season_halves.h"

namespace tallix::screens {
namespace {

constexpr std::string_view positionRoundTitle = "[ Position round: 1st v 2nd, 3rd v 4th, ... ]";

}  // namespace

LaneProposal scheduledLanes(forms::ScreenContext& ctx, int week) {
  const std::string path(weekly::scheduleFileName);
  LaneProposal proposal;
  const std::string unused = path + " is not used for week " + std::to_string(week);
  platform::FileStatus info;
  if (ctx.tk.pc.files.status(path, info) != 0) return proposal;
  // A directory, a pipe or a device of that name is no schedule.
  if (info.kind != platform::FileKind::regular) return {1, {}, unused, "it is not a file"};
  std::string bytes;
  try {
    bytes = platform::readWholeFile(ctx.tk.pc.files, path);
  } catch (const platform::RunTimeError& failure) {
    // The file can disappear between the status call and this read; that counts as no schedule, so
    // nothing is said.
    if (failure.number() == platform::error::fileNotFound) return proposal;
    return {1, {}, unused, "it cannot be read (" + platform::problemText(failure.number()) + ")"};
  }
  const weekly::ScheduledWeek scheduled =
      weekly::scheduledWeek(basics::readCsv(bytes), week, ctx.league.teamCount);
  if (!scheduled.problem.empty()) return {1, {}, unused, scheduled.problem};
  if (scheduled.found) {
    proposal.firstLane = scheduled.firstLane;
    proposal.teams = scheduled.lanes;
  }
  if (scheduled.positionRound) {
    proposal.title = positionRoundTitle;
    // When no lanes were found, a first lane of 0 leaves the default of 1 standing.
    if (scheduled.firstLane != 0) proposal.firstLane = scheduled.firstLane;
  }
  return proposal;
}

LaneProposal proposedLanes(forms::ScreenContext& ctx, int week, const league::WeekKey& weekBefore) {
  LaneProposal proposal = scheduledLanes(ctx, week);
  const bool positionRound = proposal.title == positionRoundTitle;
  if (!positionRound && !weekly::isPositionRound(ctx.league.side.halves.rules, week)) {
    return proposal;
  }
  // A position round pairs the teams by the standings, whatever the file
  // says of the week.
  proposal.teams = weekly::positionRoundLanes(ctx.league, ctx.league.side, weekBefore);
  proposal.title = positionRoundTitle;
  // The standings supply the teams, so a complaint about the file no longer applies; after one,
  // firstLane is 1.
  proposal.unused.clear();
  proposal.why.clear();
  return proposal;
}

}  // namespace tallix::screens
