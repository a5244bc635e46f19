/*
 * Makes the same page that printing would give and copies its lines out under a title. Empty lines
 * at the end are dropped, so a page holding nothing else gives no lines.
 */
#include "reports/report_view.h"

#include "basics/number_forms.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::reports {

ReportView reportView(league::League& league, ReportKind kind) {
  ReportPage page;
  if (kind == ReportKind::standings) {
    // The ranking has to be done before standingsPage lays out the rows.
    prepareStandings(league);
    page = standingsPage(league);
  } else {
    page = recapPage(league);
  }
  ReportView view;
  view.title = std::string(kind == ReportKind::standings ? "Standings" : "Recap sheet") + ": " +
               league.leagueName + ", week " + basics::trimmedDecimal(league.weekNumber);
  if (!league.weekDate.empty()) view.title += ", " + league.weekDate;
  for (const PrintedLine& line : page.printedLines()) view.lines.push_back(line.text);
  // The page ends with an empty line or a form feed: nothing to look at.
  while (!view.lines.empty() && view.lines.back().empty()) view.lines.pop_back();
  return view;
}

}  // namespace tallix::reports
