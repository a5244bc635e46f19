/*
 * Runs the printer dialogue, reads the invoice text from the league's home directory, then either
 * keeps it as a document in the destination's directory or sends it as one print job. The file is
 * read only after the dialogue, so a missing one shows up once the user has agreed to print.
 */
#include "screens/printing/print_invoice_file.h"

#include <string>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/print_job.h"
#include "reports/invoice_text.h"
#include "reports/report_export.h"
#include "screens/printing/prepare_printer.h"

namespace tallix::screens {
namespace {

constexpr const char* invoiceFileName = "INVOICE.TXT";

}  // namespace

void printInvoiceFile(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  preparePrinter(ctx);
  // An abandoned dialogue has closed its own window, so nothing is left to close here.
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  // Anything but a regular file, or one larger than an invoice can be, is
  // refused before a byte is read.
  const std::string file =
      platform::readWholeFile(ctx.tk.pc.files, league.homeDir + invoiceFileName);
  platform::Printer& printer = ctx.tk.pc.printer;
  if (const platform::DocumentFiles* documents = printer.documentFiles()) {
    const reports::DocumentForm form = reports::invoiceFormOf(documents->format);
    keepDocument(ctx, *documents, reports::documentFileName(league, "invoice", form),
                 reports::invoiceDocument(file, league, form, documents->paper));
  } else {
    platform::PrintJob job(printer.encoding());
    reports::addInvoiceText(file, job);
    printer.printJob(job.bytes(), reports::printJobTitle(league, "invoice"));
  }
  // Closes the "Printing" window, but leaves the last remaining window open.
  if (ctx.tk.windows.windowCount() > 1) ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
