/*
 * Asks for the least number of games, works out the averages from the league in memory, and only
 * then goes through preparePrinter. The destination decides the rest: one that keeps documents
 * gets a file through keepDocument, one that names a PDF paper gets a PDF job, and the others get
 * the page in the printer's own encoding. All three ways meet at the one closeWindow that shuts
 * the "Printing" window.
 */
#include "screens/printing/print_final_averages.h"

#include <optional>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/boxed_question.h"
#include "platform/print_job.h"
#include "platform/printer.h"
#include "reports/report_export.h"
#include "screens/printing/prepare_printer.h"
#include "season/final_averages.h"

namespace tallix::screens {
namespace {

constexpr int mostGames = 999;

std::optional<int> leastGamesOf(const std::string& entry) {
  const std::string text = basics::withoutBlanksAround(entry);
  // An entry of nothing but blanks counts as 0, which lists everyone, so clearing the offered 0 is
  // not refused.
  if (text.empty()) return 0;
  const auto games = basics::digitsValue(text, 3);
  if (!games || *games > mostGames) return std::nullopt;
  return games;
}

std::string documentOf(forms::ScreenContext& ctx, const season::FinalAverages& averages,
                       reports::DocumentForm form, platform::Paper paper) {
  switch (form) {
    case reports::DocumentForm::pdf:
      return season::finalAveragesPdf(averages, paper);
    case reports::DocumentForm::html:
      return season::finalAveragesHtml(averages);
    // A form that is neither PDF nor HTML gets the one CSV table below.
    default:
      break;
  }
  return reports::csvFile(season::finalAveragesCsv(averages), csvMarkOf(ctx));
}

}  // namespace

void printFinalAverages(forms::ScreenContext& ctx) {
  const forms::Entry least = forms::askInBoxUntil(
      ctx, 12, 20, "Least games to be listed (0 for all)", "0", finalAveragesHelp::leastGames,
      [](const std::string& entry) { return leastGamesOf(entry).has_value(); });
  // Tested before the text is used and before preparePrinter has opened a window, so there is
  // nothing to close here.
  if (least.endKey == textwin::endKey::esc) return;
  const season::FinalAverages averages =
      season::finalAverages(ctx.league, leastGamesOf(least.text).value_or(0));

  preparePrinter(ctx);
  // An abandoned dialogue leaves no window open, so this return must skip the closeWindow at the
  // end.
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  platform::Printer& printer = ctx.tk.pc.printer;
  if (const platform::DocumentFiles* documents = printer.documentFiles()) {
    // One table in a CSV directory: the averages have no teams' table.
    const reports::DocumentForm form = documents->format == "csv"
                                           ? reports::DocumentForm::csvBowlers
                                           : reports::invoiceFormOf(documents->format);
    keepDocument(ctx, *documents, reports::documentFileName(ctx.league, "averages", form),
                 documentOf(ctx, averages, form, documents->paper));
  } else {
    const std::string title = reports::printJobTitle(ctx.league, "final averages");
    if (const auto paper = printer.pdfPaper()) {
      printer.printJob(season::finalAveragesPdf(averages, *paper), title);
    } else {
      platform::PrintJob job(printer.encoding());
      season::finalAveragesPage(averages).printTo(job);
      printer.printJob(job.bytes(), title);
    }
  }
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
