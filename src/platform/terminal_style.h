#pragma once
// How a cell attribute shows on a terminal of a given colour depth: the PC's
// foreground 0..15, background 0..7 and blink bit, turned into terminal colour
// numbers (ANSI order) and the bold, blink, reverse video and underline flags.

#include <cstdint>

#include "platform/cell_screen.h"

namespace tallix::platform {

enum class ColourDepth {
  none,     // monochrome (or NO_COLOR): see terminalStyle
  eight,    // 8 colours: the bright foregrounds as bold
  sixteen,  // 16 colours or more
};

struct TerminalStyle {
  int foreground = 7;  // terminal colour number (0..15), unused without colour
  int background = 0;  // terminal colour number (0..7), unused without colour
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// Without colour the attribute shows as a monochrome adapter shows it, with
// the three marks such a screen has: an intense foreground as bold, a light
// background (green, cyan, brown, grey) as reverse video, a foreground of a
// colour (not black, grey or white) underlined. So a hot letter (yellow on
// blue, red on cyan) stays apart from its item (white on blue, black on cyan)
// and a highlight (black on grey) from the bar.
TerminalStyle terminalStyle(std::uint8_t attribute, ColourDepth depth);

// A blank (space, NUL or code 255) shows only its background: its foreground
// and blink bit show nothing, so they are neither compared nor sent.
constexpr bool isBlank(Cell cell) {
  const std::uint8_t c = cellChar(cell);
  return c == ' ' || c == 0 || c == 0xFF;
}
// The cell as the screen shows it: a blank as a space in its background only.
constexpr Cell shownCell(Cell cell) {
  return isBlank(cell) ? makeCell(' ', cellAttr(cell) & 0x70) : cell;
}

}  // namespace tallix::platform
