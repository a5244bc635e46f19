/*
 * Makes the bytes of one report for a request. reportOutput prepares the standings if they are
 * asked for, then either hands a document form to reportDocument or prints the page into a job,
 * whose text goes through scriptText unless it is wanted as printed.
 */
#include "reports/report_output.h"

#include "platform/print_job.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

DocumentForm documentFormOf(const ReportRequest& request) {
  switch (request.format) {
    case ReportFormat::pdf:
      return DocumentForm::pdf;
    case ReportFormat::html:
      return DocumentForm::html;
    default:
      // The text format would land here too, but reportOutput asks for a document form only after
      // ruling text out.
      return request.teams ? DocumentForm::csvTeams : DocumentForm::csvBowlers;
  }
}

}  // namespace

std::string scriptText(const std::string& page) {
  std::string text;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\r' && i + 1 < page.size() && page[i + 1] == '\n') continue;
    // The form feed goes only when CR LF is all that follows it; that CR LF still gives its LF, so
    // "a\f\r\n" becomes "a\n".
    if (page[i] == '\f' && page.compare(i + 1, std::string::npos, "\r\n") == 0) continue;
    text += page[i];
  }
  return text;
}

std::string reportOutput(league::League& league, const ReportRequest& request,
                         platform::PrinterEncoding encoding, platform::Paper paper, CsvMark mark) {
  // This has to come before both branches, since the document and the printed page read the same
  // work copy.
  if (request.kind == ReportKind::standings) prepareStandings(league);
  if (request.format != ReportFormat::text) {
    return reportDocument(league, request.kind, documentFormOf(request), paper, mark);
  }
  platform::PrintJob page(request.asPrinted ? encoding : platform::PrinterEncoding::utf8);
  if (request.kind == ReportKind::standings) {
    standingsPage(league).printTo(page);
  } else {
    recapPage(league).printTo(page);
  }
  return request.asPrinted ? page.bytes() : scriptText(page.bytes());
}

}  // namespace tallix::reports
