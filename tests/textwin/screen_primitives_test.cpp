/*
 * Checks the functions that write, fill, save and scroll cells directly on a CellScreen, without
 * windows or keys. Rows and columns count from 1, and results are compared as whole cells,
 * character and attribute together, or as row text.
 */
#include "textwin/screen_primitives.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/headless_console.h"

namespace tallix::textwin {
namespace {

using platform::makeCell;

// Zero or negative sizes count as empty, so the whole screen must equal its copy.
TEST(ScreenPrimitives, EmptyWritesLeaveTheScreenAlone) {
  CellScreen screen;
  const CellScreen before = screen;
  putText(screen, 3, 3, 0x1F, "");
  putTextDown(screen, 3, 3, 0x1F, "");
  fillRect(screen, 3, 3, 0, 10, 0x1F, 'x');
  fillRect(screen, 3, 3, 10, 0, 0x1F, 'x');
  fillRect(screen, 3, 3, -2, 5, 0x1F, 'x');
  EXPECT_TRUE(std::ranges::equal(screen.cells(), before.cells()));
}

TEST(ScreenPrimitives, TextGoesRightOrDownInOneAttribute) {
  CellScreen screen;
  putText(screen, 2, 79, 0x1E, "abc");  // runs on to the next row like video memory
  EXPECT_EQ(screen.at(2, 79), makeCell('a', 0x1E));
  EXPECT_EQ(screen.at(2, 80), makeCell('b', 0x1E));
  EXPECT_EQ(screen.at(3, 1), makeCell('c', 0x1E));
  putTextDown(screen, 24, 5, 0x70, "xyz");  // the last character falls off the screen
  EXPECT_EQ(screen.at(24, 5), makeCell('x', 0x70));
  EXPECT_EQ(screen.at(25, 5), makeCell('y', 0x70));
  // Row 1 is checked because the third character, due on row 26, must not come round to the top.
  EXPECT_EQ(platform::rowText(screen, 1, 1, 10), "          ");
}

TEST(ScreenPrimitives, SaveAndRestoreRoundTripWithBufferLines) {
  CellScreen screen;
  putText(screen, 4, 10, 0x1F, "ABCD");
  putText(screen, 5, 10, 0x2F, "EFGH");
  std::array<Cell, 8> buffer{};
  saveRect(screen, 4, 10, 2, 4, buffer);
  // The buffer holds rows one after another: with 4 columns, cell 4 starts the second row.
  EXPECT_EQ(buffer[4], makeCell('E', 0x2F));
  fillRect(screen, 4, 10, 2, 4, 0x07, ' ');
  restoreRect(screen, 4, 10, 2, 4, buffer);
  EXPECT_EQ(platform::rowText(screen, 4, 10, 13), "ABCD");
  EXPECT_EQ(platform::rowText(screen, 5, 10, 13), "EFGH");

  putBufferLine(screen, 3, 2, 10, 20, 4, buffer);  // line 2 to row 12
  EXPECT_EQ(platform::rowText(screen, 12, 20, 23), "EFGH");
  putBufferLine(screen, 1, 3, 10, 20, 4, buffer);  // past the buffer: nothing
  EXPECT_EQ(platform::rowText(screen, 10, 20, 23), "    ");
}

// The steps build on each other: rows 1234 become 234 and a blank, then two blanks and 23.
TEST(ScreenPrimitives, ScrollMovesLinesAndBlanksTheNewOnes) {
  CellScreen screen;
  for (int r = 1; r <= 4; ++r) putText(screen, r, 1, 7, std::string(1, static_cast<char>('0' + r)));
  scrollRect(screen, 1, 1, 4, 1, 0x10, 1, 0);  // up
  EXPECT_EQ(platform::rowText(screen, 1, 1, 1), "2");
  EXPECT_EQ(platform::rowText(screen, 3, 1, 1), "4");
  EXPECT_EQ(screen.at(4, 1), makeCell(' ', 0x10));
  scrollRect(screen, 1, 1, 4, 1, 0x20, 2, 1);  // down
  EXPECT_EQ(screen.at(1, 1), makeCell(' ', 0x20));
  EXPECT_EQ(screen.at(2, 1), makeCell(' ', 0x20));
  EXPECT_EQ(platform::rowText(screen, 3, 1, 1), "2");
  EXPECT_EQ(platform::rowText(screen, 4, 1, 1), "3");
  scrollRect(screen, 1, 1, 4, 1, 0x30, 0, 0);  // 0 lines blanks it whole
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(screen.at(r, 1), makeCell(' ', 0x30));
}

}  // namespace
}  // namespace tallix::textwin
