#pragma once
// How a cell attribute shows on a terminal of a given colour depth: the PC's
// foreground 0..15, background 0..7 and blink bit, turned into terminal colour
// numbers (ANSI order) and the bold, blink and reverse video flags.

#include <cstdint>

namespace tallix::platform {

enum class ColourDepth {
  none,     // monochrome: intensity as bold, a background as reverse video
  eight,    // 8 colours: the bright foregrounds as bold
  sixteen,  // 16 colours or more
};

struct TerminalStyle {
  int foreground = 7;  // terminal colour number (0..15), unused without colour
  int background = 0;  // terminal colour number (0..7)
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

TerminalStyle terminalStyle(std::uint8_t attribute, ColourDepth depth);

// The colour pair number of a style: with sixteen colours 1 + background * 16
// + foreground, with eight the pair of (7 - foreground) on background so that
// light grey on black is pair 0; 0 without colour.
int colourPair(const TerminalStyle& style, ColourDepth depth);

}  // namespace tallix::platform
