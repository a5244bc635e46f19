/*
 * Puts an INVOICE.TXT in the start directory, queues the answer to the printer question, runs the
 * command and checks what reached the printer or which error was raised. The question comes before
 * the file is opened, so a bad file is met only after Enter. A window count of 1 means the
 * Printing window has closed again.
 */
#include "screens/printing/print_invoice_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/atomic_file.h"
#include "platform/printer_destination.h"
#include "screens/printing/print_fixture.h"
#include "support/error_number.h"

namespace tallix::screens {
namespace {

using platform::PrinterEncoding;

TEST_F(PrintTest, InvoiceLinesAreSentAsStored) {
  struct Case {
    const char* what;
    std::string file;
    PrinterEncoding encoding;
    std::string printed;
  };
  // In code page 437 é is 0x82 and ü is 0x81, written in octal because a hex escape would swallow
  // the e that follows in Renée. A lone 0x82 is not valid UTF-8, so that file is read as code page
  // 437: it prints as C3 A9, and the final 1A is dropped.
  const Case cases[] = {
      {"commas and quotes", "Team \"Pin Pals\", dues: $12.50, \"paid\"\r\n,,\r\n",
       PrinterEncoding::cp437, "Team \"Pin Pals\", dues: $12.50, \"paid\"\r\n,,\r\n"},
      {"LF line ends", "Lane fees\nShoe rental\n", PrinterEncoding::cp437,
       "Lane fees\r\nShoe rental\r\n"},
      {"UTF-8 with accents", "Renée Müller\r\n", PrinterEncoding::utf8, "Renée Müller\r\n"},
      {"UTF-8 to a raw printer", "Renée Müller\r\n", PrinterEncoding::cp437,
       "Ren\202e M\201ller\r\n"},
      {"code page 437 with its end-of-file mark", "Caf\x82\r\n\x1a", PrinterEncoding::utf8,
       "Caf\xc3\xa9\r\n"},
  };
  for (const Case& c : cases) {
    dir.write("INVOICE.TXT", c.file);
    const std::string name = "PRINTER.TXT";
    // Prints to one destination add up in its file, so the previous case's output is removed
    // first.
    std::filesystem::remove(dir.file(name));
    platform::FilePrinter destination(dir.file(name), c.encoding, files);
    printer.sendTo(destination);
    type("{Enter}");
    printInvoiceFile(screen);
    EXPECT_EQ(fileText(name), c.printed) << c.what;
    EXPECT_EQ(windows(), 1) << c.what;
  }
}

TEST_F(PrintTest, AnEmptyInvoicePrintsNothingAndClosesTheWindow) {
  dir.write("INVOICE.TXT", "");
  type("{Enter}");
  printInvoiceFile(screen);
  EXPECT_EQ(printer.printed(), "");
  EXPECT_EQ(windows(), 1);
}

TEST_F(PrintTest, AMissingInvoiceIsNamedByTheRecovery) {
  type("{Enter}");
  const testing::RaisedError raised = testing::errorOf([&] { printInvoiceFile(screen); });
  EXPECT_EQ(raised.number, platform::error::fileNotFound);
  // The name is joined without a separator, so homeDir has to end in one.
  EXPECT_EQ(raised.file, league.homeDir + "INVOICE.TXT");
  EXPECT_EQ(printer.jobCount(), 0);
}

// Esc at the printer question prints nothing and never opens the file: a
// missing one is not even noticed.
TEST_F(PrintTest, EscAtThePrinterQuestionLeavesTheInvoiceAlone) {
  type("{Esc}");
  printInvoiceFile(screen);
  EXPECT_EQ(tk.lastKey, textwin::endKey::esc);
  EXPECT_EQ(printer.jobCount(), 0);
  EXPECT_EQ(windows(), 1);
}

// A pipe of that name would wait for a writer for ever; a file larger than
// any invoice is not one.
TEST_F(PrintTest, AnInvoiceThatIsNotAFileIsRefused) {
  ASSERT_EQ(::mkfifo(dir.file("INVOICE.TXT").c_str(), 0600), 0);
  type("{Enter}");
  EXPECT_EQ(testing::errorNumberOf([&] { printInvoiceFile(screen); }),
            platform::error::badFileName);

  // The pipe must go first, as opening it to write could block for want of a reader.
  std::filesystem::remove(dir.file("INVOICE.TXT"));
  // One byte over the limit; a file of exactly that size is not tried.
  dir.write("INVOICE.TXT", std::string(platform::userFileLimit + 1, 'x'));
  type("{Enter}");
  const testing::RaisedError raised = testing::errorOf([&] { printInvoiceFile(screen); });
  EXPECT_EQ(raised.number, platform::error::fileTooLarge);
  EXPECT_EQ(raised.file, league.homeDir + "INVOICE.TXT");
  EXPECT_EQ(printer.jobCount(), 0);
}

}  // namespace
}  // namespace tallix::screens
