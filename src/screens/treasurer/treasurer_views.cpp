#include "screens/treasurer/treasurer_views.h"

#include <functional>
#include <string>
#include <vector>

#include "forms/prompts.h"
#include "ledger/ledger_report.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/report_export.h"
#include "screens/printing/prepare_printer.h"
#include "screens/treasurer/treasurer_book.h"
#include "screens/treasurer/treasurer_help.h"
#include "textwin/text_viewer.h"

namespace tallix::screens {
namespace {

namespace help = treasurerHelp;
using reports::DocumentForm;

// A treasurer's page as the printer takes it: the page, its documents, and
// what names the job and the files.
struct TreasurerPage {
  std::string title;     // in the job's title: "treasurer's book"
  std::string fileWord;  // in the files' names: "ledger"
  reports::ReportPage page;
  std::function<std::string(DocumentForm, platform::Paper)> document;
  league::League week;  // the week it is to, whose number and date name the files
};

// The one document a directory of that format keeps: the page's tables as
// one CSV table, or the page as PDF or HTML.
DocumentForm formOf(std::string_view format) {
  if (format == "pdf") return DocumentForm::pdf;
  if (format == "html") return DocumentForm::html;
  return DocumentForm::csvBowlers;
}

// Prints the page as the week's reports are printed: one job titled by the
// league, the week and the page (the PDF where the destination takes it),
// or its document in a destination's directory, written whole.
void printPage(forms::ScreenContext& ctx, const TreasurerPage& page) {
  preparePrinter(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  platform::Printer& printer = ctx.tk.pc.printer;
  if (const platform::DocumentFiles* documents = printer.documentFiles()) {
    const DocumentForm form = formOf(documents->format);
    keepDocument(ctx, *documents, reports::documentFileName(page.week, page.fileWord, form),
                 page.document(form, documents->paper));
  } else {
    const std::string title = reports::printJobTitle(page.week, page.title);
    if (const auto paper = printer.pdfPaper()) {
      printer.printJob(page.document(DocumentForm::pdf, *paper), title);
    } else {
      platform::PrintJob job(printer.encoding());
      page.page.printTo(job);
      printer.printJob(job.bytes(), title);
    }
  }
  ctx.tk.windows.closeWindow();
}

void view(forms::ScreenContext& ctx, const std::string& title, const TreasurerPage& page,
          int helpTopic) {
  textwin::TextView shown{.title = title,
                          .lines = {},
                          .colour = forms::dialogAttr(ctx),
                          .keys = {{'P', "Print"}},
                          .helpTopic = helpTopic};
  for (const reports::PrintedLine& line : page.page.printedLines())
    shown.lines.push_back(line.text);
  textwin::viewText(ctx.tk, shown, [&](char) { printPage(ctx, page); });
}

// The week file of the week, or the latest before it; an empty league when
// there is none.
league::League weekLeague(const Treasury& treasury, int week) {
  league::League found;
  for (const season::SeasonWeek& file : treasury.season.weeks) {
    if (file.number <= week) found = file.league;
  }
  found.weekNumber = week;
  return found;
}

}  // namespace

void viewTreasurersReport(forms::ScreenContext& ctx) {
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  const ledger::LedgerReport report = ledger::ledgerReport(
      treasury->season, treasury->bookSeason, treasury->settings, treasury->entries, std::nullopt);
  const TreasurerPage page{"treasurer's book", "ledger", ledger::ledgerPage(report),
                           [&](DocumentForm form, platform::Paper paper) {
                             if (form == DocumentForm::pdf) return ledger::ledgerPdf(report, paper);
                             if (form == DocumentForm::html) return ledger::ledgerHtml(report);
                             return reports::csvFile(ledger::ledgerCsv(report), csvMarkOf(ctx));
                           },
                           weekLeague(*treasury, report.toWeek)};
  view(ctx,
       "Treasurer's book, season " + report.seasonName + ", to week " +
           std::to_string(report.toWeek),
       page, help::arrears);
}

void viewPrizeStatement(forms::ScreenContext& ctx) {
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  const std::optional<ledger::PrizeStatement> statement =
      ledger::prizeStatement(treasury->settings, treasury->entries);
  if (!statement) {
    forms::messageBox(ctx, {"No part of the fee is the prize fund:",
                            "Treasurer, Fee settings says which part is."});
    return;
  }
  const league::League week = weekLeague(*treasury, treasury->latestWeek());
  const std::string& league = week.leagueName;
  const std::vector<std::string>& names = treasury->teamNames;
  const TreasurerPage page{
      "prize fund statement", "prize-fund", ledger::prizeStatementPage(*statement, league, names),
      [&](DocumentForm form, platform::Paper paper) {
        if (form == DocumentForm::pdf) {
          return ledger::prizeStatementPdf(*statement, league, names, paper);
        }
        if (form == DocumentForm::html)
          return ledger::prizeStatementHtml(*statement, league, names);
        return reports::csvFile(ledger::prizeStatementCsv(*statement, names), csvMarkOf(ctx));
      },
      week};
  view(ctx, "Prize fund statement, season " + treasury->bookSeason.name, page,
       help::prizeStatement);
}

}  // namespace tallix::screens
