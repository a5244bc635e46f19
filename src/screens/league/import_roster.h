#pragma once
// A new league's roster from a file: offered in the set-up before the team
// names when the data directory has CSV files, the file chosen and read
// once, its report shown, and the roster filled only on "Use this roster
// (Y/N)?" and only when the whole file fits the set-up. The roster steps then
// show and ask every filled value as they do for a typed roster.

#include "forms/screen_context.h"

namespace tallix::screens {

// Fills the roster from the file the secretary chose; sets
// ctx.state.rosterFromFile when it did.
void offerRosterImport(forms::ScreenContext& ctx);

}  // namespace tallix::screens
