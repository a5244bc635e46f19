#pragma once
// Where league files are listed and saved: the user edits the current
// directory's path and the entered directory becomes current. The program's
// own files stay in the start directory.

#include "forms/screen_context.h"

namespace tallix::screens {

// The path box "Enter directory or drive", then "[ Current Directory ]" with
// the entry, or "Invalid Drive Or Directory" with nothing changed; Esc
// changes nothing. Absolute and relative paths are taken as they are typed
// (letter case kept); one trailing "/" is removed, except from "/" itself.
void chooseDataDirectory(forms::ScreenContext& ctx);

}  // namespace tallix::screens
