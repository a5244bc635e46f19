/*
 * Checks the small text helpers on literal inputs, working on single bytes and fixed column
 * widths, with no state shared between the tests. The first three tests cover blanks, case and
 * character classes; the column test runs a table through function pointers of one signature; the
 * last covers escaping for messages.
 */
#include "basics/plain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tallix::basics {
namespace {

// Leading and inner blanks count as text, and a text of blanks alone becomes empty.
TEST(PlainText, TrailingBlanksGoAndTheOthersStay) {
  EXPECT_EQ(withoutTrailingBlanks(""), "");
  EXPECT_EQ(withoutTrailingBlanks("    "), "");
  EXPECT_EQ(withoutTrailingBlanks(" a b  "), " a b");
  EXPECT_EQ(withoutTrailingBlanks("TALLIX.HLP"), "TALLIX.HLP");
}

TEST(PlainText, OnlyTheAsciiLettersHaveACase) {
  EXPECT_EQ(upperCase('a'), 'A');
  EXPECT_EQ(upperCase('z'), 'Z');
  EXPECT_EQ(upperCase('Q'), 'Q');
  EXPECT_EQ(upperCase('{'), '{');
  EXPECT_EQ(upperCase('\x84'), '\x84');  // a umlaut stays
}

TEST(PlainText, DigitsAndLettersAreTheAsciiOnes) {
  for (const char c : std::string_view("09")) EXPECT_TRUE(isDigit(c)) << c;
  for (const char c : std::string_view("azAZ")) EXPECT_TRUE(isLetter(c)) << c;
  // Neighbours of the ranges, and code page 437 letters and digits.
  for (const char c : std::string_view("/:@[`{ \x80\x84\xFD")) {
    // Printed as a number, since a byte such as 0x80 has no readable form in a failure message.
    EXPECT_FALSE(isDigit(c)) << static_cast<int>(c);
    EXPECT_FALSE(isLetter(c)) << static_cast<int>(c);
  }
  EXPECT_FALSE(isLetter('5'));
  EXPECT_FALSE(isDigit('a'));
}

TEST(PlainText, TextsSetInAColumn) {
  using Column = std::string (*)(std::string_view, std::size_t);
  struct Case {
    const char* helper;
    Column column;
    std::string_view text;
    std::size_t width;
    std::string_view shown;
  };
  // Padding treats the width as a minimum and lets longer text through, while fitting cuts to it:
  // "12345" in 3 stays whole with rightAligned but becomes "345" with fittedRight. For
  // shortenedAtFront the mark counts in the width: 12 leaves 9 bytes, "ague/data", after the three
  // dots.
  const Case cases[] = {
      {"padded", padded, "Ann", 5, "Ann  "},
      {"padded", padded, "Anderson", 5, "Anderson"},
      {"padded", padded, "", 2, "  "},
      {"rightAligned", rightAligned, "7", 3, "  7"},
      {"rightAligned", rightAligned, "12345", 3, "12345"},
      {"rightAligned", rightAligned, "12", 0, "12"},
      {"fittedLeft", fittedLeft, "Ann", 5, "Ann  "},
      {"fittedLeft", fittedLeft, "Anderson", 5, "Ander"},
      {"fittedLeft", fittedLeft, "Ann", 0, ""},
      {"fittedRight", fittedRight, "7", 3, "  7"},
      {"fittedRight", fittedRight, "12345", 3, "345"},
      {"fittedRight", fittedRight, "123", 3, "123"},
      {"fittedRight", fittedRight, "12", 0, ""},
      {"shortenedAtFront", shortenedAtFront, "/home/league", 12, "/home/league"},
      {"shortenedAtFront", shortenedAtFront, "/home/league/data", 12, "...ague/data"},
      {"shortenedAtFront", shortenedAtFront, "/home/league/data", 4, "...a"},
      // Too narrow for the mark: the end alone, never a crash.
      {"shortenedAtFront", shortenedAtFront, "/home/league/data", 3, "ata"},
      {"shortenedAtFront", shortenedAtFront, "/home/league/data", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.column(c.text, c.width), c.shown)
        << c.helper << "(\"" << c.text << "\", " << c.width << ")";
  }
}

TEST(PlainText, TextsForMessagesShowNoControlCharacters) {
  EXPECT_EQ(quotedForMessage("12a"), "\"12a\"");
  EXPECT_EQ(quotedForMessage("\x1B[2J"), "\"\\x1B[2J\"");
  // The explicit length 6 keeps the bytes after the NUL, where a plain literal would end at "a".
  EXPECT_EQ(quotedForMessage(std::string("a\0b\x82\"\\", 6)), "\"a\\x00b\\x82\\\"\\\\\"");
  // The limit counts bytes of the text, not the quotes or the mark; the size given is that of the
  // whole text.
  EXPECT_EQ(quotedForMessage("abcdefgh", 4), "\"abcd...\" (8 bytes)");
  EXPECT_EQ(quotedForMessage("abcd", 4), "\"abcd\"");

  EXPECT_EQ(controlsEscaped("tallix: caf\xC3\xA9: bad"),
            "tallix: caf\xC3\xA9: bad");  // UTF-8 stays
  EXPECT_EQ(controlsEscaped("a\x1B]0;x\a\x7F"), "a\\x1B]0;x\\x07\\x7F");
  // The literal is split because a hex escape takes every hex digit after it, so the 2 would join
  // \x9B.
  EXPECT_EQ(controlsEscaped("\xC2\x9B"
                            "2J"),
            "\\xC2\\x9B2J");  // a C1 control in UTF-8
}

}  // namespace
}  // namespace tallix::basics
