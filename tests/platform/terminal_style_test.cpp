#include "platform/terminal_style.h"

#include <gtest/gtest.h>

#include "platform/bell_policy.h"

namespace tallix::platform {
namespace {

struct StyleCase {
  std::uint8_t attribute;
  ColourDepth depth;
  TerminalStyle style;
};

TEST(TerminalStyle, AttributesOnEachColourDepth) {
  // {foreground, background, bold, blink, reverse, underline}; terminal
  // colours are 1 red, 4 blue.
  const StyleCase cases[] = {
      {0x07, ColourDepth::sixteen, {7, 0, false, false, false, false}},
      {0x1F, ColourDepth::sixteen, {15, 4, false, false, false, false}},  // white on blue
      {0x4E, ColourDepth::sixteen, {11, 1, false, false, false, false}},  // yellow on red
      {0x9C, ColourDepth::sixteen, {9, 4, false, true, false, false}},    // blinking light red
      {0x1F, ColourDepth::eight, {7, 4, true, false, false, false}},
      {0x01, ColourDepth::eight, {4, 0, false, false, false, false}},
      // Monochrome: intensity bold, a light background reverse, a colour underlined.
      {0x0F, ColourDepth::none, {7, 0, true, false, false, false}},
      {0x70, ColourDepth::none, {7, 0, false, false, true, false}},
      {0x87, ColourDepth::none, {7, 0, false, true, false, false}},
      {0x17, ColourDepth::none, {7, 0, false, false, false, false}},
      {0x1E, ColourDepth::none, {7, 0, true, false, false, true}},
      {0x30, ColourDepth::none, {7, 0, false, false, true, false}},
      {0x34, ColourDepth::none, {7, 0, false, false, true, true}},
      {0x01, ColourDepth::none, {7, 0, false, false, false, true}},
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(terminalStyle(c.attribute, c.depth), c.style)
        << "attribute " << int(c.attribute) << " depth " << int(c.depth);
  }
}

TEST(TerminalStyle, ShippedMenuColoursStayApartWithoutColour) {
  // Bar, highlighted title, first letters; pull-down, highlighted item, hot letters.
  const std::uint8_t bar = 0x1F, title = 0x70, letter = 0x1E;
  const std::uint8_t box = 0x30, item = 0x1F, hot = 0x34;
  const auto mono = [](std::uint8_t attribute) {
    return terminalStyle(attribute, ColourDepth::none);
  };
  EXPECT_NE(mono(bar), mono(title));
  EXPECT_NE(mono(bar), mono(letter));
  EXPECT_NE(mono(title), mono(letter));
  EXPECT_NE(mono(box), mono(item));
  EXPECT_NE(mono(box), mono(hot));
  EXPECT_NE(mono(item), mono(hot));
}

TEST(TerminalStyle, ABlankShowsOnlyItsBackground) {
  EXPECT_EQ(shownCell(makeCell(' ', 0x88)), makeCell(' ', 0x00));  // a shadow
  EXPECT_EQ(shownCell(makeCell(0, 0x1F)), makeCell(' ', 0x10));
  EXPECT_EQ(shownCell(makeCell(0xFF, 0xB4)), makeCell(' ', 0x30));
  EXPECT_EQ(shownCell(makeCell('x', 0x88)), makeCell('x', 0x88));
  EXPECT_EQ(shownCell(makeCell(0xDB, 0x1F)),
            makeCell(0xDB, 0x1F));  // a full block is its foreground
}

TEST(BellPolicy, BeepRingsClickIsSilentASweepRingsOnce) {
  BellPolicy bell;
  EXPECT_TRUE(bell.ring({SoundKind::beep, 0, 0}));
  EXPECT_FALSE(bell.ring({SoundKind::click, 0, 0}));

  // The opening sweep 0, 250 .. 3500 Hz, then the closing one 3500 .. 0.
  int rings = 0;
  for (int hertz = 0; hertz <= 3500; hertz += 250) rings += bell.ring({SoundKind::tone, hertz, 1});
  EXPECT_EQ(rings, 1);
  bell.interrupt();  // the window was drawn
  rings = 0;
  for (int hertz = 3500; hertz >= 0; hertz -= 250) rings += bell.ring({SoundKind::tone, hertz, 1});
  EXPECT_EQ(rings, 1);
  // A silent step alone does not ring.
  bell.interrupt();
  EXPECT_FALSE(bell.ring({SoundKind::tone, 0, 1}));
}

}  // namespace
}  // namespace tallix::platform
