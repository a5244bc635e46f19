// Feeds arbitrary bytes to the recovery copy's reader: it must refuse what
// it cannot read with a run-time error, and a copy it takes must be one the
// program can go on with: it writes out as a copy that reads back as the
// same copy, and a night whose start it keeps can be worked
// again (each lane's team brought back, a lane corrected with its own sheet
// giving the league it was) without a failure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/league.h"
#include "league/league_file.h"
#include "league/recovery_copy_file.h"
#include "platform/errors.h"
#include "weekly/night_correction.h"

namespace {

using namespace tallix;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

const league::RecoveryStamp evening{1989, 3, 1, 20, 15};

// What a correction does with the night, every step of it the program's own.
void correctTheNight(const league::League& held) {
  if (weekly::nightCorrection(held) != weekly::NightCorrection::ready) return;
  for (int lane = 1; lane <= held.night.teamsConfirmed; ++lane) {
    (void)weekly::nightBeforeLane(held, lane);
    (void)weekly::newSubRoom(held, lane);
  }
  league::League corrected = held;
  check(weekly::correctNight(corrected, 1, held.night.sheets.front()));
  check(league::formatLeagueFile(corrected) == league::formatLeagueFile(held));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  league::League held;
  league::RecoveryCopy copy;
  try {
    copy = league::parseRecoveryCopy(std::string_view(reinterpret_cast<const char*>(data), size),
                                     held);
  } catch (const platform::RunTimeError&) {
    return 0;
  }
  // From here on any failure is the program's own.
  const std::string bytes = league::formatRecoveryCopy(held, evening, copy.dataDirectory);
  league::League again;
  check(league::parseRecoveryCopy(bytes, again).dataDirectory == copy.dataDirectory);
  // Figures come back in the file's form of at most 7 digits: the copy
  // written again is the same, byte for byte.
  check(league::formatRecoveryCopy(again, evening, copy.dataDirectory) == bytes);
  check(again.laneOrder == held.laneOrder);
  correctTheNight(held);
  return 0;
}
