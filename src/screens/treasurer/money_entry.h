#pragma once
// A payment, or money going out, entered by itself: a payment from a team,
// one of its bowlers or a sub (a late one, one paid ahead, a team's cheque);
// an expense (the lanes paid to the centre, the league's costs) or a
// payout (the prize fund's shares, a refund) from a part of the fee. A
// prize share paid to a bowler or sub who has left is the share of the
// weeks he paid. Each goes into the book on Y at "Is this correct (Y/N)?",
// and its entry's number is said.

#include "forms/screen_context.h"

namespace tallix::screens {

void enterPayment(forms::ScreenContext& ctx);
void enterMoneyOut(forms::ScreenContext& ctx);

}  // namespace tallix::screens
