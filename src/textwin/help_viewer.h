#pragma once
// The help text viewer: shows a prepared, compressed text screen (a topic)
// from the help file named in helpSettings.

#include "textwin/toolkit.h"

namespace tallix::textwin {

// Returns -1 when the help file cannot be opened (lastKey = minus the DOS
// error code), 1 after a scrolling text, 0 otherwise (lastKey = 0).
int showHelp(Toolkit& tk, int& topic, HelpSettings& settings);

}  // namespace tallix::textwin
