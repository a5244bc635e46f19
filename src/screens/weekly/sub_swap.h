#pragma once
// The sub swap: a roster sub and a team's bowler change places, each with his
// name and season record.

#include "forms/screen_context.h"

namespace tallix::screens {

// Chooses a sub, a team and one of its bowlers and, on "Y" (Enter and Esc
// keep the offered Y), swaps their names and items 1 to 14. Returns false
// when it stopped early: no subs, or a list left with Esc.
bool swapSubAndBowler(forms::ScreenContext& ctx);

}  // namespace tallix::screens
