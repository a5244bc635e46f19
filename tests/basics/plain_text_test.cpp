/*
 * Checks the small text helpers: trimming blanks at the end, ASCII upper case, and two ways of
 * making text fit for messages. quotedForMessage escapes bytes above ASCII, while controlsEscaped
 * leaves printable UTF-8 alone.
 */
#include "basics/plain_text.h"

#include <gtest/gtest.h>

namespace tallix::basics {
namespace {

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

TEST(PlainText, TextsForMessagesShowNoControlCharacters) {
  EXPECT_EQ(quotedForMessage("12a"), "\"12a\"");
  EXPECT_EQ(quotedForMessage("\x1B[2J"), "\"\\x1B[2J\"");
  // The length is given because the text holds a NUL, which would otherwise end it after the a.
  EXPECT_EQ(quotedForMessage(std::string("a\0b\x82\"\\", 6)), "\"a\\x00b\\x82\\\"\\\\\"");
  // Only a text longer than the limit is cut and given its size; one of exactly 4 bytes stays
  // whole.
  EXPECT_EQ(quotedForMessage("abcdefgh", 4), "\"abcd...\" (8 bytes)");
  EXPECT_EQ(quotedForMessage("abcd", 4), "\"abcd\"");

  EXPECT_EQ(controlsEscaped("tallix: caf\xC3\xA9: bad"),
            "tallix: caf\xC3\xA9: bad");  // UTF-8 stays
  EXPECT_EQ(controlsEscaped("a\x1B]0;x\a\x7F"), "a\\x1B]0;x\\x07\\x7F");
  EXPECT_EQ(controlsEscaped("\xC2\x9B"
                            "2J"),
            "\\xC2\\x9B2J");  // a C1 control in UTF-8
}

}  // namespace
}  // namespace tallix::basics
