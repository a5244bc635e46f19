#pragma once
// The sub editor: one roster sub's name and season figures, kept in step by
// the same rules as a bowler's.

#include "forms/screen_context.h"

namespace tallix::screens {

// Asks for the sub with the sub list (without New Sub), or in a league
// started in mid season (midSeasonAnswer "Y") edits currentSub under the
// title "[ Sub Number  n ]". With no subs on the roster it says so and waits
// for a key. PgUp and PgDn move through the roster. lastKey is 27 when the
// editor or the list was left with Esc.
void editSub(forms::ScreenContext& ctx);

}  // namespace tallix::screens
