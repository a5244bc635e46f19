#include "platform/terminal_style.h"

#include <array>

namespace tallix::platform {
namespace {

// The PC orders its colours blue, green, red; terminals red, green, blue.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

// PC colours that a monochrome screen shows light: green, cyan, brown, grey.
constexpr bool lightBackground(int background) {
  return background == 2 || background == 3 || background == 6 || background == 7;
}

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
      style.reverse = lightBackground(background);
      style.underline = (foreground & 7) != 0 && (foreground & 7) != 7;
      break;
  }
  return style;
}

}  // namespace tallix::platform
