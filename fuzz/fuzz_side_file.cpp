// Feeds arbitrary bytes to the side file's reader: it must refuse what it
// cannot read with a run-time error, and what it reads must write out as a
// file that reads back to the same side.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/side_file.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const tallix::league::LeagueSide side =
        tallix::league::parseSideFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string bytes = tallix::league::formatSideFile(side);
    const tallix::league::LeagueSide again = tallix::league::parseSideFile(bytes);
    if (tallix::league::formatSideFile(again) != bytes) __builtin_trap();
  } catch (const tallix::platform::RunTimeError&) {
  }
  return 0;
}
