#include "screens/weekly/scheduled_lanes.h"

#include <string>

#include "basics/csv_reader.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "weekly/schedule_file.h"

namespace tallix::screens {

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
  return proposal;
}

}  // namespace tallix::screens
