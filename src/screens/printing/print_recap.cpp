/*
 * Runs the printer dialogue, then prints the recap through printReport, which also closes the
 * window the dialogue left open.
 */
#include "screens/printing/print_recap.h"

#include "reports/recap_sheet.h"
#include "screens/printing/prepare_printer.h"

namespace tallix::screens {

void printRecap(forms::ScreenContext& ctx) {
  preparePrinter(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  printReport(ctx, reports::ReportKind::recap);
}

}  // namespace tallix::screens
