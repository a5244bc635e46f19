#include "screens/printing/print_invoice_file.h"

#include <sys/stat.h>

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

// The whole file. Anything but a regular file is refused before it is
// opened: a pipe of that name would wait for a writer for ever.
std::string readInvoice(forms::ScreenContext& ctx, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    throw platform::RunTimeError(platform::error::badFileName, path + ": not a regular file", path);
  }
  return platform::readWholeFile(ctx.tk.pc.files, path);
}

}  // namespace

void printInvoiceFile(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  preparePrinter(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  const std::string file = readInvoice(ctx, league.homeDir + invoiceFileName);
  platform::Printer& printer = ctx.tk.pc.printer;
  if (const platform::DocumentFiles* documents = printer.documentFiles()) {
    const reports::DocumentForm form = reports::invoiceFormOf(documents->format);
    keepDocument(ctx, *documents, reports::documentFileName(league, "invoice", form),
                 reports::invoiceDocument(file, league, form, documents->paper));
  } else {
    platform::PrintJob job(printer.encoding());
    reports::addInvoiceText(file, job);
    printer.printJob(job.bytes());
  }
  if (ctx.tk.windows.windowCount() > 1) ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
