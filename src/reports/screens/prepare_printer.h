#pragma once
// The short dialogue before every print: the user goes on or abandons the
// print, the printer is checked, Abort, Retry or Ignore when it is not ready,
// and a "Printing" window stays on the screen while the job is sent.

#include "forms/screen_context.h"
#include "reports/report_page.h"

namespace tallix::reports {

// lastKey 27 when the print was abandoned (no window is left open);
// otherwise the "Printing" window is open for the caller to close.
void preparePrinter(forms::ScreenContext& ctx);

// Prints the page as one job in the printer's encoding and closes the
// "Printing" window.
void printPage(forms::ScreenContext& ctx, const ReportPage& page);

}  // namespace tallix::reports
