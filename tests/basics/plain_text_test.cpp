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

}  // namespace
}  // namespace tallix::basics
