#pragma once
// Treasurer, Reverse an entry: an entry put right by its reversal, chosen
// from the list of the latest entries that stand (neither reversed nor
// themselves reversals). The reversal repeats the entry with the opposite
// amount and the reason as its note; the entry itself stays in the book
// as it was.

#include "forms/screen_context.h"

namespace tallix::screens {

void reverseEntry(forms::ScreenContext& ctx);

}  // namespace tallix::screens
