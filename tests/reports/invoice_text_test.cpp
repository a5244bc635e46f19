/*
 * Prints stored invoice text through a print job and compares the bytes for a UTF-8 printer and a
 * code page 437 printer. Each case gives one file and both outputs, so line ends, the end-of-file
 * mark and the character encoding are checked together.
 */
#include "reports/invoice_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tallix::reports {
namespace {

using platform::PrinterEncoding;

std::string printed(std::string_view file, PrinterEncoding encoding) {
  platform::PrintJob job(encoding);
  addInvoiceText(file, job);
  return job.bytes();
}

TEST(InvoiceTextTest, LinesAsTheUserStoredThem) {
  struct Case {
    const char* what;
    std::string file;
    std::string utf8;
    std::string cp437;
  };
  // Every line leaves with CR LF, even an unended last one. A lone byte 0x82 is not valid UTF-8
  // and is taken as code page 437, while the pair C3 A9 is read as UTF-8; both give é. The escape
  // code reaches the code page 437 printer unchanged but becomes an arrow in UTF-8.
  const Case cases[] = {
      {"empty", "", "", ""},
      {"only an end-of-file mark", "\x1a", "", ""},
      {"CR LF", "Dues\r\nPaid\r\n", "Dues\r\nPaid\r\n", "Dues\r\nPaid\r\n"},
      {"LF, the last line unended", "Dues\nPaid", "Dues\r\nPaid\r\n", "Dues\r\nPaid\r\n"},
      {"empty lines kept", "a\r\n\r\n\nb\r\n", "a\r\n\r\n\r\nb\r\n", "a\r\n\r\n\r\nb\r\n"},
      {"end-of-file mark dropped", "Dues\r\n\x1a", "Dues\r\n", "Dues\r\n"},
      {"commas and quotes", "\"Smith, Bob\",12.50,\"\"\r\n", "\"Smith, Bob\",12.50,\"\"\r\n",
       "\"Smith, Bob\",12.50,\"\"\r\n"},
      {"code page 437", "Caf\x82 \xcd\xcd\r\n", "Café ══\r\n", "Caf\x82 \xcd\xcd\r\n"},
      {"UTF-8", "Caf\xc3\xa9 \xe2\x95\x90\n", "Café ═\r\n", "Caf\x82 \xcd\r\n"},
      {"UTF-8 with a byte-order mark", "\xef\xbb\xbfRen\xc3\xa9\r\n", "René\r\n", "Ren\x82\r\n"},
      {"the user's printer command", "\033E\014bold\r\n", "←E\fbold\r\n", "\033E\014bold\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printed(c.file, PrinterEncoding::utf8), c.utf8) << c.what;
    EXPECT_EQ(printed(c.file, PrinterEncoding::cp437), c.cp437) << c.what;
  }
}

}  // namespace
}  // namespace tallix::reports
