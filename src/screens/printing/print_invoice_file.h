#pragma once
// The invoice command: INVOICE.TXT from the start directory on the printer,
// line for line. The program never writes that file; it works without a
// league in memory.

#include "forms/screen_context.h"

namespace tallix::screens {

// A missing file ends in the error recovery as "INVOICE.TXT Not Found".
void printInvoiceFile(forms::ScreenContext& ctx);

}  // namespace tallix::screens
