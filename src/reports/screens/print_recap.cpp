/*
 * Prints the recap sheet once the printer dialogue is through; Esc there ends it with nothing
 * printed.
 */
#include "reports/screens/print_recap.h"

#include "reports/recap_sheet.h"
#include "reports/screens/prepare_printer.h"

namespace tallix::reports {

void printRecap(forms::ScreenContext& ctx) {
  preparePrinter(ctx);
  if (ctx.league.lastKey == textwin::endKey::esc) return;
  printReport(ctx, ReportKind::recap);
}

}  // namespace tallix::reports
