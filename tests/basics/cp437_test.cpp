#include "basics/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace tallix::basics {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t character = cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(character).second) << "code " << code << " shares its character";
    EXPECT_EQ(unicodeToCp437(character), code) << "code " << code;
    const std::string utf8 = cp437ToUtf8(std::string(1, static_cast<char>(code)));
    if (code != '\t' && code != '\n' && code != '\f' && code != '\r') {
      EXPECT_EQ(utf8ToCp437(utf8), std::string(1, static_cast<char>(code))) << "code " << code;
    }
  }
  // Code 0 shows as a blank, like the PC's screen.
  EXPECT_EQ(cp437ToUnicode(0), U' ');
}

TEST(Cp437, FixedPoints) {
  EXPECT_EQ(cp437ToUtf8("\xC9\xCD\xBB\x82\x01\x7F\xFE"), "╔═╗é☺⌂■");
  EXPECT_EQ(utf8ToCp437("╚═╝ é"), "\xC8\xCD\xBC \x82");
  // Printer control characters keep their meaning.
  EXPECT_EQ(cp437ToUtf8("a\r\n\fb\t"), "a\r\n\fb\t");
}

TEST(Cp437, UnknownAndMalformedTextBecomesQuestionMarks) {
  EXPECT_EQ(utf8ToCp437("中"), "?");
  EXPECT_EQ(utf8ToCp437("\xA2x"), "?x");        // a stray continuation byte
  EXPECT_EQ(utf8ToCp437("\xC3(x"), "?(x");      // a lead byte without its continuation
  EXPECT_EQ(utf8ToCp437("\xC1\xA9"), "??");     // overlong
  EXPECT_EQ(utf8ToCp437("\xED\xA0\x80"), "?");  // a surrogate
  EXPECT_EQ(utf8ToCp437("ab\xE2\x95"), "ab?");  // cut off at the end
}

}  // namespace
}  // namespace tallix::basics
