#include "platform/terminal/terminal_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::platform {
namespace {

// Readable stand-ins for the control sequences: "<3,40>" moves the cursor,
// "<f15>" and "<b4>" set colours, "<0>" resets, "<B>" bold, "<K>" blink,
// "<R>" reverse, "<U>" underline, "<+2>" moves right, "<X12>" erases,
// "<r1-23>" sets the scroll region, "<ind>" and "<ri>" scroll.
TerminalCodes readableCodes(bool erase) {
  TerminalCodes codes;
  codes.moveTo = [](int row, int col) {
    return "<" + std::to_string(row) + "," + std::to_string(col) + ">";
  };
  codes.moveRight = [](int count) { return "<+" + std::to_string(count) + ">"; };
  if (erase) codes.eraseChars = [](int count) { return "<X" + std::to_string(count) + ">"; };
  codes.scrollRegion = [](int top, int bottom) {
    return "<r" + std::to_string(top) + "-" + std::to_string(bottom) + ">";
  };
  codes.scrollForward = "<ind>";
  codes.scrollReverse = "<ri>";
  codes.clear = "<clear>";
  codes.reset = "<0>";
  codes.bold = "<B>";
  codes.blink = "<K>";
  codes.reverse = "<R>";
  codes.underline = "<U>";
  for (int c = 0; c < 16; ++c) codes.foreground[c] = "<f" + std::to_string(c) + ">";
  for (int c = 0; c < 8; ++c) codes.background[c] = "<b" + std::to_string(c) + ">";
  return codes;
}

std::vector<Cell> cells(std::string_view text, std::uint8_t attribute) {
  std::vector<Cell> out;
  for (char c : text) out.push_back(makeCell(static_cast<std::uint8_t>(c), attribute));
  return out;
}

std::vector<Cell> join(std::initializer_list<std::vector<Cell>> pieces) {
  std::vector<Cell> out;
  for (const auto& piece : pieces) out.insert(out.end(), piece.begin(), piece.end());
  return out;
}

// A painter on a cleared 80x25 terminal.
TerminalPainter clearedPainter(ColourDepth depth, bool erase = false) {
  TerminalPainter painter(readableCodes(erase), depth);
  painter.clearScreen();
  painter.take();
  return painter;
}

TEST(TerminalPainter, AFrameSendsTheChangeAndNothingAfterIt) {
  TerminalPainter painter = clearedPainter(ColourDepth::sixteen);
  painter.paint(12, 40, cells("x", 0x1F));
  EXPECT_EQ(painter.take(), "<12,40><f15><b4>x");
  // The terminal keeps its colours from one frame to the next.
  painter.paint(12, 40, cells("y", 0x1F));
  EXPECT_EQ(painter.take(), "<12,40>y");
  // The cursor is known to be right of what was written.
  painter.paint(12, 41, cells("z", 0x1F));
  painter.paint(12, 45, cells("w", 0x1E));
  EXPECT_EQ(painter.take(), "z<+3><f11>w");  // yellow is terminal colour 11
}

TEST(TerminalPainter, BlanksSendTheirBackgroundOnly) {
  TerminalPainter painter = clearedPainter(ColourDepth::sixteen);
  // A frame, then its shadow (blanks in blinking dark grey on black), then
  // text again: no blink, and the foreground stays as it was.
  painter.paint(5, 10, join({cells("\xBA", 0x1F), cells("  ", 0x88), cells("a", 0x1F)}));
  EXPECT_EQ(painter.take(), "<5,10><f15><b4>║<b0>  <b4>a");
  // Blanks between words of one colour change nothing.
  painter.paint(6, 10, cells("ab  cd", 0x1F));
  EXPECT_EQ(painter.take(), "<6,10>ab  cd");
}

TEST(TerminalPainter, LongBlankStretchesAreErasedWhereErasingKeepsTheColour) {
  TerminalPainter painter = clearedPainter(ColourDepth::sixteen, true);
  painter.paint(3, 2, cells("[" + std::string(20, ' ') + "]", 0x30));
  EXPECT_EQ(painter.take(), "<3,2><f0><b6>[<X20><+20>]");
  // A short stretch is cheaper written.
  painter.paint(4, 2, cells("[   ]", 0x30));
  EXPECT_EQ(painter.take(), "<4,2>[   ]");
}

TEST(TerminalPainter, MonochromeMarksTurnOffAllAtOnce) {
  TerminalPainter painter = clearedPainter(ColourDepth::none);
  // Black on cyan, a red hot letter, black on cyan again.
  painter.paint(3, 4, join({cells("L", 0x34), cells("oad", 0x30)}));
  EXPECT_EQ(painter.take(), "<3,4><R><U>L<0><R>oad");
  // A blank shows no underline.
  painter.paint(4, 4, cells("S", 0x34));
  painter.paint(4, 5, cells(" ", 0x34));
  EXPECT_EQ(painter.take(), "<4,4><U>S<0><R> ");
}

TEST(TerminalPainter, TheLastCellIsLeftAloneWhereWritingItWouldScroll) {
  TerminalPainter painter = clearedPainter(ColourDepth::sixteen);
  painter.setSize(25, 80, true);
  painter.paint(25, 79, cells("ab", 0x07));
  EXPECT_EQ(painter.take(), "<25,79>a");
  painter.setSize(25, 80, false);
  painter.paint(25, 79, cells("ab", 0x07));
  // The cursor waits to wrap at the last column: the next write moves it.
  painter.paint(25, 80, cells("c", 0x07));
  EXPECT_EQ(painter.take(), "<25,79>ab<25,80>c");
}

TEST(TerminalPainter, ScrollsTheWholeTerminalOrARegionOfIt) {
  TerminalPainter painter = clearedPainter(ColourDepth::sixteen);
  painter.setSize(24, 80, false);
  painter.scroll({1, 24, 1});
  EXPECT_EQ(painter.take(), "<24,1><ind>");
  painter.scroll({1, 24, -1});
  EXPECT_EQ(painter.take(), "<1,1><ri>");
  // Rows 1 to 23 only, the region given back after; the cursor is not known.
  painter.scroll({1, 23, 1});
  painter.paint(23, 1, cells("x", 0x07));
  EXPECT_EQ(painter.take(), "<r1-23><23,1><ind><r1-24><23,1>x");

  TerminalCodes plain = readableCodes(false);
  plain.scrollRegion = nullptr;
  TerminalPainter noRegion(plain, ColourDepth::sixteen);
  noRegion.setSize(24, 80, false);
  EXPECT_TRUE(noRegion.canScroll({1, 24, 1}));
  EXPECT_FALSE(noRegion.canScroll({1, 23, 1}));
  plain.scrollReverse.clear();
  EXPECT_FALSE(TerminalPainter(plain, ColourDepth::sixteen).canScroll({1, 25, -1}));
}

}  // namespace
}  // namespace tallix::platform
