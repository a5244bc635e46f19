#pragma once
// League, Correct a team: a sheet of tonight's night typed wrong, mended
// before the week is saved. The team is chosen from the teams confirmed
// tonight, its sheet comes back as it was confirmed and is entered again
// with the score sheet's keys; on Y the night is worked again from its start
// with the corrected sheet in its place. Esc in the list or at the
// confirmation leaves everything as it was.

#include "forms/screen_context.h"

namespace tallix::screens {

void correctTeam(forms::ScreenContext& ctx);

}  // namespace tallix::screens
