/*
 * Lets the user step through the four parts of a colour attribute. The attribute is split once on
 * entry; each pass of the loop redraws the parts and a sample, then waits for a key. The parts are
 * joined again for the sample and for Enter, while Esc drops them.
 */
#include "textwin/colour_picker.h"

#include <string>

#include "textwin/attributes.h"
#include "textwin/key_input.h"

namespace tallix::textwin {

namespace {

constexpr int pickerColour = 7;  // light grey on black
constexpr int onColour = 15;     // white on black
constexpr char solidBlock = static_cast<char>(0xDB);

struct ColourParts {
  int foreground = 0;
  int background = 0;
  int highlight = 0;
  int blink = 0;

  static ColourParts of(int attribute) {
    ColourParts parts;
    splitAttr4(attribute, parts.foreground, parts.background, parts.highlight, parts.blink);
    return parts;
  }
  int attribute() const {
    int fg = foreground;
    int bg = background;
    return makeAttr4(fg, bg, highlight, blink);
  }
};

void showSwitch(Toolkit& tk, int relRow, int on) {
  if (on != 0) {
    // The blank after ON wipes the last letter of an earlier OFF.
    tk.windows.printAt(relRow, 20, onColour, "ON ");
  } else {
    tk.windows.printInWindow(relRow, 20, "OFF");
  }
}

void showParts(Toolkit& tk, const ColourParts& parts) {
  tk.windows.printAt(2, 20, parts.foreground, std::string(6, solidBlock));
  // Times 16 moves the colour into the background bits (3 gives 48), and blanks show nothing but
  // background.
  tk.windows.printAt(3, 20, parts.background * 16, std::string(6, ' '));
  showSwitch(tk, 4, parts.highlight);
  showSwitch(tk, 5, parts.blink);
  const int sample = parts.attribute();
  const WindowRecord& picker = tk.windows.top();
  // drawWindow takes screen positions, so the picker's own are added. The box covers picker rows 7
  // to 9, which puts the text on its middle row, 8.
  tk.windows.drawWindow(picker.row + 7, picker.col + 3, 3, 23, sample, 1, 0, 0);
  tk.windows.printCentredAttr(8, sample, "Sample Text");
}

}  // namespace

int pickColour(Toolkit& tk, int row, int col, int attribute, int borderStyle, int shadowType,
               int openingStyle) {
  ColourParts parts = ColourParts::of(attribute);

  tk.windows.openWindow(row, col, 11, 29, pickerColour, borderStyle, shadowType, openingStyle);
  tk.windows.windowTitle(2, "[ Select Colors ]");
  tk.windows.printInWindow(2, 3, "F3 - Foreground :");
  tk.windows.printInWindow(3, 3, "F4 - Background :");
  tk.windows.printInWindow(4, 3, "F5 - Highlight  :");
  tk.windows.printInWindow(5, 3, "F6 - Blink      :");

  for (;;) {
    showParts(tk, parts);
    const std::string key = readKeyText(tk, false);
    if (key == keyTexts::f3) {
      // Wraps from 7 to 0; the brighter half is reached through the highlight part.
      parts.foreground = (parts.foreground + 1) % 8;
    } else if (key == keyTexts::f4) {
      parts.background = (parts.background + 1) % 8;
    } else if (key == keyTexts::f5) {
      // Swaps 0 and 1, so the part must hold one of these.
      parts.highlight = 1 - parts.highlight;
    } else if (key == keyTexts::f6) {
      parts.blink = 1 - parts.blink;
    } else if (key == keyTexts::enter) {
      const int chosen = parts.attribute();
      tk.windows.closeWindow();
      tk.lastKey = 0;
      return chosen;
    } else if (key == keyTexts::esc) {
      tk.windows.closeWindow();
      tk.lastKey = endKey::esc;
      return attribute;
    }
  }
}

}  // namespace tallix::textwin
