/*
 * Ranks the standings, then asks about the printer and prints; the ranking is done even when Esc
 * abandons the print.
 */
#include "reports/screens/print_standings.h"

#include "reports/screens/prepare_printer.h"
#include "reports/standings_report.h"

namespace tallix::reports {

void printStandings(forms::ScreenContext& ctx) {
  prepareStandings(ctx.league);
  preparePrinter(ctx);
  if (ctx.league.lastKey == textwin::endKey::esc) return;
  printReport(ctx, ReportKind::standings);
}

}  // namespace tallix::reports
