#pragma once
// Print, Mail the standings: the latest week of the current data directory
// mailed to every contact of its CONTACTS.CSV who opted in, through the
// system's sendmail, as `tallix mail` does; what was sent before is not
// sent again. What happened to each recipient is shown in the viewer.

#include <string>
#include <vector>

#include "forms/screen_context.h"

namespace tallix::screens {

namespace mailHelp {
inline constexpr int item = 86;
inline constexpr int question = 87;
}  // namespace mailHelp

void mailStandings(forms::ScreenContext& ctx);
// The same, the messages handed to the program of these words instead of
// the system's sendmail.
void mailStandingsThrough(forms::ScreenContext& ctx, const std::vector<std::string>& sendmail);

}  // namespace tallix::screens
