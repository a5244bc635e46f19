#pragma once
// The payments of a league night, taken at the lanes: team by team, each
// bowler with what he owes to date and the amount Enter takes (tonight's
// fee), then the subs who bowled; a number is another amount, 0 nothing.
// Each team goes into the book on Y at "Is this correct (Y/N)?", its
// payments and the mark that it is done in one change, so that whatever
// happens after (a full disk, the program ended) every team confirmed is
// in the book once and the entry goes on with the next one.

#include "forms/screen_context.h"

namespace tallix::screens {

// Treasurer, Tonight's payments: the night of the latest week file.
void recordTonightsPayments(forms::ScreenContext& ctx);

// After a night's week is saved: "Record tonight's payments (Y/N)?" when
// the data directory's book has fee settings, then the night of the week.
void offerTonightsPayments(forms::ScreenContext& ctx);

// At start-up: where the night's payments stopped, when the book says
// they were cut short.
void sayWherePaymentsStopped(forms::ScreenContext& ctx);

}  // namespace tallix::screens
