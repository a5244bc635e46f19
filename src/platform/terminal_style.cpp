#include "platform/terminal_style.h"

#include <array>

namespace tallix::platform {
namespace {

// The PC orders its colours blue, green, red; terminals red, green, blue.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

TerminalStyle terminalStyle(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  TerminalStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::sixteen:
      style.foreground = kAnsiColour[foreground & 7] + (foreground & 8);
      style.background = kAnsiColour[background];
      break;
    case ColourDepth::eight:
      style.foreground = kAnsiColour[foreground & 7];
      style.background = kAnsiColour[background];
      style.bold = (foreground & 8) != 0;
      break;
    case ColourDepth::none:
      style.bold = (foreground & 8) != 0;
      style.reverse = background != 0;
      break;
  }
  return style;
}

int colourPair(const TerminalStyle& style, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::sixteen:
      return 1 + style.background * 16 + style.foreground;
    case ColourDepth::eight:
      return style.background * 8 + (7 - style.foreground);
    case ColourDepth::none:
      break;
  }
  return 0;
}

}  // namespace tallix::platform
