#pragma once
// The last roster step of a league started in mid season: the number of
// subs and each sub's record.

#include "forms/screen_context.h"

namespace tallix::screens {

// Only when midSeasonAnswer is "Y": asks "Enter Number of Subs" (0 to 10;
// others are refused with the error tone and asked again), then runs the
// sub editor for each sub in turn.
void enterSubRoster(forms::ScreenContext& ctx);

}  // namespace tallix::screens
