// Feeds arbitrary bytes to the league file reader: it must refuse what it
// cannot read with a run-time error and never read or write outside the tables.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tallix::league::League league;
  try {
    tallix::league::parseLeagueFile(std::string_view(reinterpret_cast<const char*>(data), size),
                                    league);
    // What was read must write out and read back to the same file.
    const std::string bytes = tallix::league::formatLeagueFile(league);
    tallix::league::League again;
    tallix::league::parseLeagueFile(bytes, again);
    if (tallix::league::formatLeagueFile(again) != bytes) __builtin_trap();
  } catch (const tallix::platform::RunTimeError&) {
  }
  return 0;
}
