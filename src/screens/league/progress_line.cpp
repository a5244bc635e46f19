/*
 * Builds a callback that writes team and slot numbers into the topmost window; it must not outlive
 * the context's windows.
 */
#include "screens/league/progress_line.h"

#include <string>

#include "basics/number_forms.h"

namespace tallix::screens {

league::LeagueProgress progressLine(forms::ScreenContext& ctx) {
  return [&windows = ctx.tk.windows](int team, int slot) {
    windows.printCentred(3, basics::signedDecimal(team) + " " + basics::signedDecimal(slot) + " ");
  };
}

}  // namespace tallix::screens
