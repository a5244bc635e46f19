#pragma once
// The keys that scroll a text a page of lines at a time: Up and Down a line,
// PgUp and PgDn a page, Home and End to the ends. The help viewer and the
// text viewer move the same way.

#include <cstdint>
#include <optional>

namespace tallix::textwin {

// The first line shown (0..last) after the extended key `scan`, from
// `first`, `page` lines to a page; nothing for a key that does not scroll.
std::optional<int> scrolledLine(std::uint8_t scan, int first, int last, int page);

}  // namespace tallix::textwin
