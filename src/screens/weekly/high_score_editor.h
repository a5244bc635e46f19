#pragma once
// "Edit High Games": the season's twelve high-score tables typed by hand.

#include "forms/screen_context.h"

namespace tallix::screens {

// Shows all 36 entries in two columns and edits them name, then score, from
// entry 1; Up and Down move between entries (round the ends on the name).
// Ends with Esc (lastKey 27) or after the score of entry 36. Marks the league changed.
void editHighScores(forms::ScreenContext& ctx);

}  // namespace tallix::screens
