#pragma once
// Run-length coding of a screen area, shared by the window save pool and the
// help file: first the attribute plane (marker 8), then the character plane
// (marker 26). A run of 4 or more equal bytes, and any byte equal to the
// plane's marker, is coded as marker, value, length low, length high; other
// bytes stand for themselves.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/cell_screen.h"

namespace tallix::textwin {

inline constexpr std::uint8_t attrMarker = 8;
inline constexpr std::uint8_t charMarker = 26;

struct PackedLengths {
  int charBytes = 0;
  int attrBytes = 0;
};

// Codes the cells into out (attribute plane, then character plane) and
// returns the plane lengths; out receives attrBytes + charBytes bytes.
PackedLengths packScreen(std::span<const platform::Cell> cells, std::vector<std::uint8_t>& out);
// The coded size of the cells without writing them.
PackedLengths packedSize(std::span<const platform::Cell> cells);
// Expands both planes into cells. Runs that would pass the end of cells, or
// coded data that ends inside a run record, are cut off there: nothing is ever
// written outside cells. Returns false when the data did not fill cells exactly.
bool unpackScreen(std::span<const std::uint8_t> packed, PackedLengths lengths,
                  std::span<platform::Cell> cells);

}  // namespace tallix::textwin
