#pragma once
// INVOICE.TXT as it is printed. The file is the user's own, and most likely
// written by a modern editor: lines may end in CR LF or LF alike, a DOS
// editor may have left an end-of-file mark (26) at the end, and the text may
// be UTF-8 as well as code page 437.

#include <string>
#include <string_view>
#include <vector>

#include "platform/print_job.h"

namespace tallix::reports {

// The file's lines without their line ends, and how they are stored: a file
// that is valid UTF-8 is taken as UTF-8 (a byte-order mark at its start is
// left out), any other as code page 437.
struct InvoiceLines {
  std::vector<std::string_view> lines;
  platform::TextForm form = platform::TextForm::cp437;
};
InvoiceLines invoiceLines(std::string_view file);

// Adds every line of the file to the job, each followed by a line end. An
// empty file adds nothing.
void addInvoiceText(std::string_view file, platform::PrintJob& job);

}  // namespace tallix::reports
