#include "platform/print_job.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace tallix::platform {
namespace {

// Every byte of a report's text is a character: in UTF-8 a control code is
// its glyph, to a raw printer a "?"; only the job's own controls are controls.
TEST(PrintJobTest, ReportTextNeverCarriesAControlCode) {
  const std::string text = "Caf\x82 \x0c\x1b[2J\x07\x7f\xdb";
  PrintJob utf8(PrinterEncoding::utf8);
  utf8.text(text);
  utf8.formFeed();
  utf8.lineEnd();
  EXPECT_EQ(utf8.bytes(), "Café ♀←[2J•⌂█\f\r\n");

  PrintJob raw(PrinterEncoding::cp437);
  raw.text(text);
  raw.text(std::string("\x00\x09\x0a\x0d", 4));
  raw.formFeed();
  raw.lineEnd();
  EXPECT_EQ(raw.bytes(), "Caf\x82 ??[2J??\xdb????\f\r\n");
}

// The user's own file: its control codes reach a raw printer as they are;
// in UTF-8 a tab and a form feed stay, every other control shows its glyph.
TEST(PrintJobTest, UserTextByStoredFormAndEncoding) {
  struct Case {
    TextForm form;
    PrinterEncoding encoding;
    std::string line;
    std::string sent;
  };
  const Case cases[] = {
      {TextForm::cp437, PrinterEncoding::utf8, "a\tb\fc\033E\x82\xcd", "a\tb\fc←Eé═"},
      {TextForm::cp437, PrinterEncoding::cp437, "a\tb\fc\033E\x82\xcd", "a\tb\fc\033E\x82\xcd"},
      {TextForm::utf8, PrinterEncoding::utf8, "Ren\xc3\xa9\t\033E\r", "René\t←E♪"},
      {TextForm::utf8, PrinterEncoding::cp437, "Ren\xc3\xa9\t\033E 中", "Ren\x82\t\033E ?"},
  };
  for (const Case& c : cases) {
    PrintJob job(c.encoding);
    job.userText(c.line, c.form);
    EXPECT_EQ(job.bytes(), c.sent) << c.line;
  }
}

TEST(PrintJobTest, Utf8IsToldFromCodePage437) {
  EXPECT_TRUE(isUtf8(""));
  EXPECT_TRUE(isUtf8("plain ASCII, \"quoted\"\r\n"));
  EXPECT_TRUE(isUtf8("Ren\xc3\xa9 \xe2\x95\x90"));
  EXPECT_FALSE(isUtf8("Ren\x82"));       // é in code page 437
  EXPECT_FALSE(isUtf8("\xc9\xcd\xbb"));  // ╔═╗ in code page 437
  EXPECT_FALSE(isUtf8("ends cut \xc3"));
}

}  // namespace
}  // namespace tallix::platform
