/*
 * Ranks the standings before the printer dialogue, so an abandoned print has still refreshed the
 * work copy that printReport reads.
 */
#include "screens/printing/print_standings.h"

#include "reports/standings_report.h"
#include "screens/printing/prepare_printer.h"

namespace tallix::screens {

void printStandings(forms::ScreenContext& ctx) {
  reports::prepareStandings(ctx.league);
  preparePrinter(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  printReport(ctx, reports::ReportKind::standings);
}

}  // namespace tallix::screens
