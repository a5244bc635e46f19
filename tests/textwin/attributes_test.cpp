#include "textwin/attributes.h"

#include <gtest/gtest.h>

namespace tallix::textwin {
namespace {

TEST(MakeAttr, BuildsAttributeAndReducesItsArguments) {
  struct Case {
    int fg, bg, attribute, fgAfter, bgAfter;
  };
  const Case cases[] = {
      {20, 1, 0x94, 20, 1},                         // blinking red on blue
      {8, 0, 7, 8, 0},                              // dark grey on black would be invisible
      {15, 7, 0x7F, 15, 7}, {36, 9, 0x14, 4, 1},    // reduced modulo 32 and 8
      {31, 0, 0x8F, 31, 0}, {-3, -1, -19, -3, -1},  // remainders keep the sign of the dividend
  };
  for (const Case& c : cases) {
    int fg = c.fg;
    int bg = c.bg;
    EXPECT_EQ(makeAttr(fg, bg), c.attribute) << c.fg << "," << c.bg;
    EXPECT_EQ(fg, c.fgAfter) << c.fg << "," << c.bg;
    EXPECT_EQ(bg, c.bgAfter) << c.fg << "," << c.bg;
  }
}

TEST(SplitAttr, InvertsMakeAttrForEveryAttributeButEight) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    if (attribute == 8) continue;
    int fg = -1;
    int bg = -1;
    splitAttr(attribute, fg, bg);
    EXPECT_GE(fg, 0);
    EXPECT_LE(fg, 31);
    EXPECT_EQ(makeAttr(fg, bg), attribute) << attribute;
  }
}

TEST(MakeAttr4, CombinesIntensityAndBlinkAndSplitsBack) {
  int fg = 9;   // reduced to 1
  int bg = 12;  // reduced to 4
  EXPECT_EQ(makeAttr4(fg, bg, 1, 1), 0xC9);
  EXPECT_EQ(fg, 1);
  EXPECT_EQ(bg, 4);
  int f = 0, b = 0, intensity = 0, blink = 0;
  splitAttr4(0xC9, f, b, intensity, blink);
  EXPECT_EQ(f, 1);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(intensity, 1);
  EXPECT_EQ(blink, 1);
  fg = 0;
  bg = 0;
  EXPECT_EQ(makeAttr4(fg, bg, 1, 0), 7);  // dark grey on black stays visible
}

}  // namespace
}  // namespace tallix::textwin
