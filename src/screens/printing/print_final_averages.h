#pragma once
// Print, Final averages: the season's final averages for the association,
// from the league in memory (normally the season's last week), printed as
// the other reports are: through the printer dialogue, to the spooler as a
// PDF or as the page, or kept as a document where the destination keeps
// them (the CSV one table, for an association's portal).

#include "forms/screen_context.h"

namespace tallix::screens {

// The help topics of the command: the menu item, then its question.
namespace finalAveragesHelp {
inline constexpr int item = 140;
inline constexpr int leastGames = 141;
}  // namespace finalAveragesHelp

// Asks the least games of those listed (0, everyone, offered), then prints.
// Esc at the question or at the printer dialogue prints nothing (lastKey 27).
void printFinalAverages(forms::ScreenContext& ctx);

}  // namespace tallix::screens
