#pragma once
// The set-up form of a league ("[ Startup Menu ]"): its name and officers,
// mixed or not, scratch or handicap, points, manual team handicap, the
// numbers of teams and bowlers, the games an entered average is kept and the
// week number. It writes straight into the league's settings.

#include "forms/screen_context.h"

namespace tallix::screens {

// Paints the 15 fields, then edits them. A value is stored when its field is
// left with Enter, Down or PgDn and passes the field's check; a value that
// fails sounds the error tone (or shows its message) and the field is edited
// again, whatever key left it. Up goes back without storing; Esc ends the
// form keeping what was stored before the field, with lastKey 27 so that the
// new-league command stops; PgDn ends it after storing (on field 9 it acts
// as Enter). dataChanged becomes "T".
void editLeagueSetup(forms::ScreenContext& ctx);

}  // namespace tallix::screens
