#pragma once
// The text viewer: a full-screen window over a list of lines (a printed page,
// a long report), with its title on the top frame and its keys on the bottom
// frame. Up/Down, PgUp/PgDn and Home/End scroll it; Left/Right move it
// sideways when a line is wider than the window; Esc closes it and gives the
// screen back as it was. It draws through the window stack, so a scroll
// changes only the cells whose text changed.

#include <functional>
#include <string>
#include <vector>

#include "textwin/toolkit.h"

namespace tallix::textwin {

// The text area inside the frame.
inline constexpr int viewerRows = 23;
inline constexpr int viewerCols = 78;

// A key of the caller's, shown on the key line with its label.
struct ViewerKey {
  char letter = 0;  // matched in either case
  std::string label;
};

struct TextView {
  std::string title;               // code page 437, cut to the frame
  std::vector<std::string> lines;  // code page 437, any length
  int colour = 0x30;               // the text, the frame and its lines
  std::vector<ViewerKey> keys;
  int helpTopic = 0;  // shown on F1; 0 for none
};

// Called with the letter of the caller's key (as given in TextView::keys)
// while the viewer stays open: what it opens on top it closes again, and
// the viewer goes on.
using ViewerKeyAction = std::function<void(char letter)>;

// Shows the view until Esc; lastKey is then 27, and the screen and the
// cursor are as they were before.
void viewText(Toolkit& tk, const TextView& view, const ViewerKeyAction& onKey = {});

}  // namespace tallix::textwin
