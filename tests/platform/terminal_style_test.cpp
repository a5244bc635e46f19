#include "platform/terminal_style.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/bell_policy.h"

namespace tallix::platform {
namespace {

struct StyleCase {
  std::uint8_t attribute;
  ColourDepth depth;
  TerminalStyle style;
};

TEST(TerminalStyle, AttributesOnEachColourDepth) {
  // {foreground, background, bold, blink, reverse}; terminal colours are 1 red, 4 blue.
  const StyleCase cases[] = {
      {0x07, ColourDepth::sixteen, {7, 0, false, false, false}},
      {0x1F, ColourDepth::sixteen, {15, 4, false, false, false}},  // white on blue
      {0x4E, ColourDepth::sixteen, {11, 1, false, false, false}},  // yellow on red
      {0x9C, ColourDepth::sixteen, {9, 4, false, true, false}},    // blinking light red
      {0x1F, ColourDepth::eight, {7, 4, true, false, false}},
      {0x01, ColourDepth::eight, {4, 0, false, false, false}},
      {0x0F, ColourDepth::none, {7, 0, true, false, false}},
      {0x70, ColourDepth::none, {7, 0, false, false, true}},
      {0x87, ColourDepth::none, {7, 0, false, true, false}},
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(terminalStyle(c.attribute, c.depth), c.style)
        << "attribute " << int(c.attribute) << " depth " << int(c.depth);
  }
}

TEST(TerminalStyle, EveryColourCombinationHasItsOwnPair) {
  for (ColourDepth depth : {ColourDepth::sixteen, ColourDepth::eight}) {
    std::set<int> pairs;
    int largest = 0;
    for (int attribute = 0; attribute < 128; ++attribute) {
      const TerminalStyle style = terminalStyle(static_cast<std::uint8_t>(attribute), depth);
      const int pair = colourPair(style, depth);
      pairs.insert(pair);
      largest = std::max(largest, pair);
    }
    EXPECT_EQ(pairs.size(), depth == ColourDepth::sixteen ? 128u : 64u);
    // What terminals offer: 129 pairs with sixteen colours, 64 with eight.
    EXPECT_LT(largest, depth == ColourDepth::sixteen ? 129 : 64);
  }
  // Light grey on black is the default pair with eight colours.
  EXPECT_EQ(colourPair(terminalStyle(0x07, ColourDepth::eight), ColourDepth::eight), 0);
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
