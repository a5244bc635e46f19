#pragma once
// The treasurer's pages on the screen: the report (arrears by team and
// bowler, what each part of the fee collected and paid out, the payouts and
// expenses) and the prize-fund statement, in the text viewer; P prints the
// page through the printer dialogue as the week's reports are printed.

#include "forms/screen_context.h"

namespace tallix::screens {

void viewTreasurersReport(forms::ScreenContext& ctx);
void viewPrizeStatement(forms::ScreenContext& ctx);

}  // namespace tallix::screens
