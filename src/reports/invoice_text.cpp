/*
 * Splits a file into lines without copying them and passes them to a print job in the one encoding
 * found for the whole file. The lines are views into the caller's buffer, which must outlive them.
 */
#include "reports/invoice_text.h"

#include "platform/cp437.h"

namespace tallix::reports {
namespace {

constexpr char endOfFileMark = 26;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

InvoiceLines invoiceLines(std::string_view file) {
  if (!file.empty() && file.back() == endOfFileMark) file.remove_suffix(1);
  const bool utf8 = platform::isUtf8(file);
  if (utf8 && file.starts_with(byteOrderMark)) file.remove_prefix(byteOrderMark.size());
  InvoiceLines invoice{{}, utf8 ? platform::TextForm::utf8 : platform::TextForm::cp437};
  while (!file.empty()) {
    const auto end = file.find('\n');
    std::string_view line = file.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    invoice.lines.push_back(line);
    // A last line without a line feed still counts, while a final line feed adds no empty line:
    // "A\r\n" gives one line.
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
  }
  return invoice;
}

void addInvoiceText(std::string_view file, platform::PrintJob& job) {
  const InvoiceLines invoice = invoiceLines(file);
  for (const std::string_view line : invoice.lines) {
    job.userText(line, invoice.form);
    job.lineEnd();
  }
}

}  // namespace tallix::reports
