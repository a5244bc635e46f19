/*
 * Turns a scrolling key into the new first line, clamped so that a first within 0 to last stays
 * there. Other keys give nothing, which leaves the caller free to try keys of its own.
 */
#include "textwin/scroll_keys.h"

#include <algorithm>

#include "platform/key.h"

namespace tallix::textwin {

std::optional<int> scrolledLine(std::uint8_t scan, int first, int last, int page) {
  switch (scan) {
    case platform::scan::up:
      return std::max(first - 1, 0);
    case platform::scan::down:
      return std::min(first + 1, last);
    case platform::scan::pgUp:
      return std::max(first - page, 0);
    case platform::scan::pgDn:
      return std::min(first + page, last);
    case platform::scan::home:
      return 0;
    case platform::scan::end:
      return last;
    default:
      return std::nullopt;
  }
}

}  // namespace tallix::textwin
