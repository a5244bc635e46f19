/*
 * Checks that a screen update sends the cells that changed and leaves the rest alone.
 * changedRuns() compares the cells before and after and gives stretches within a row, paintRuns()
 * passes each stretch to a display, and the recording display here turns them into lines of text
 * to compare.
 */
#include "platform/screen_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::platform {
namespace {

// Keeps what was sent, one line per run: "row 3, 10..14: Hello".
class RecordingDisplay : public CellDisplay {
 public:
  // Columns count from 1 and the last is included, so five cells from column 10 read 10..14. The
  // attribute is not recorded: a test sees which cells were sent, not their colours.
  void paint(int row, int first, std::span<const Cell> cells) override {
    std::string text;
    for (Cell cell : cells) text += static_cast<char>(cellChar(cell));
    sent.push_back("row " + std::to_string(row) + ", " + std::to_string(first) + ".." +
                   std::to_string(first + static_cast<int>(cells.size()) - 1) + ": " + text);
  }
  std::vector<std::string> sent;
};

void write(CellScreen& screen, int row, int col, std::string_view text, std::uint8_t attr = 7) {
  for (char c : text) screen.put(row, col++, makeCell(static_cast<std::uint8_t>(c), attr));
}

std::vector<std::string> flush(const CellScreen& before, const CellScreen& after) {
  RecordingDisplay display;
  paintRuns(changedRuns(before.cells(), after.cells()), after.cells(), display);
  return display.sent;
}

TEST(ScreenDiff, OnlyTheChangedCellsAreSent) {
  CellScreen before;
  CellScreen after = before;
  write(after, 3, 10, "Hello");
  EXPECT_EQ(flush(before, after), std::vector<std::string>{"row 3, 10..14: Hello"});
}

TEST(ScreenDiff, NothingChangedSendsNothing) {
  CellScreen screen;
  write(screen, 1, 1, "text");
  EXPECT_TRUE(flush(screen, screen).empty());
}

TEST(ScreenDiff, AnAttributeChangeAloneIsAChange) {
  CellScreen before;
  write(before, 5, 1, "abc");
  CellScreen after = before;
  after.put(5, 2, makeCell('b', 0x1F));
  EXPECT_EQ(flush(before, after), std::vector<std::string>{"row 5, 2..2: b"});
}

TEST(ScreenDiff, NearChangesJoinFarOnesStaySeparate) {
  CellScreen before;
  CellScreen after = before;
  write(after, 7, 1, "ab");
  // A gap of runJoinGap still joins, so the blanks between are sent along with both pairs. cd
  // begins at 3 + runJoinGap and is two cells long, which puts the end of the run at 4 +
  // runJoinGap.
  write(after, 7, 3 + runJoinGap, "cd");  // runJoinGap unchanged cells between
  write(after, 7, 40, "X");
  write(after, 25, 80, "Z");  // the last cell of the screen
  const std::vector<std::string> expected = {
      "row 7, 1.." + std::to_string(4 + runJoinGap) + ": ab" + std::string(runJoinGap, ' ') + "cd",
      "row 7, 40..40: X", "row 25, 80..80: Z"};
  EXPECT_EQ(flush(before, after), expected);
}

TEST(ScreenDiff, WholeScreenIsEveryRowOnce) {
  const auto runs = wholeScreenRuns();
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(screenRows));
  for (int row = 1; row <= screenRows; ++row) {
    // The runs must come in screen order from the top, with row 1 at index 0.
    EXPECT_EQ(runs[row - 1], (CellRun{row, 1, screenCols}));
  }
}

}  // namespace
}  // namespace tallix::platform
