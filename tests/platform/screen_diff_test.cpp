/*
 * Checks how the difference between two screens becomes runs of cells to paint, and how a moved
 * view becomes a scroll with fewer runs. The first tests send two CellScreens through changedRuns
 * and paintRuns to a display that records text. The later ones work on TerminalPictures:
 * viewScroll offers a scroll, planFrame keeps or drops it, and scrollPicture applies it. Rows and
 * columns count from 1, and a run includes both its ends.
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
  // The last column is the first plus the number of cells less 1, so five cells from column 10
  // read 10..14. Attributes are left out of the text.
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

// The runs come from comparing both screens, but the cells are taken from `after`, so the recorded
// text is the new content.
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
  // The letter stays 'b' and only its attribute differs, so comparing characters alone would send
  // nothing.
  after.put(5, 2, makeCell('b', 0x1F));
  EXPECT_EQ(flush(before, after), std::vector<std::string>{"row 5, 2..2: b"});
}

TEST(ScreenDiff, NearChangesJoinFarOnesStaySeparate) {
  CellScreen before;
  CellScreen after = before;
  write(after, 7, 1, "ab");
  write(after, 7, 3 + runJoinGap, "cd");  // runJoinGap unchanged cells between
  write(after, 7, 40, "X");
  write(after, 25, 80, "Z");  // the last cell of the screen
  // "ab" ends in column 2 and "cd" starts at 3 + runJoinGap, which leaves exactly runJoinGap cells
  // between them: a gap of that size still joins, and its blanks are sent along.
  const std::vector<std::string> expected = {
      "row 7, 1.." + std::to_string(4 + runJoinGap) + ": ab" + std::string(runJoinGap, ' ') + "cd",
      "row 7, 40..40: X", "row 25, 80..80: Z"};
  EXPECT_EQ(flush(before, after), expected);
}

TEST(ScreenDiff, WholeScreenIsEveryRowOnce) {
  const auto runs = wholeScreenRuns();
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(screenRows));
  for (int row = 1; row <= screenRows; ++row) {
    EXPECT_EQ(runs[row - 1], (CellRun{row, 1, screenCols}));
  }
}

TEST(ScreenDiff, AViewThatMovesScrollsTheRowsItKeeps) {
  // The values are the first screen row shown, the number of rows shown, whether the last of them
  // is row 25, and the terminal row and column where the view starts.
  const ScreenView top{1, 24, false, 1, 1};
  const ScreenView low{2, 24, false, 1, 1};
  const ScreenView keyLine{1, 24, true, 1, 1};
  const ScreenView centred{1, 25, false, 10, 27};
  // A view starting one row lower moves the kept rows up by one, which is a positive distance;
  // going back is negative.
  EXPECT_EQ(viewScroll(top, low), (Scroll{1, 24, 1}));
  EXPECT_EQ(viewScroll(low, top), (Scroll{1, 24, -1}));
  // The last row showing row 25 stays out of it.
  EXPECT_EQ(viewScroll(keyLine, low), (Scroll{1, 23, 1}));
  // Both pairs start at screen row 1, so there is no distance to scroll, whatever else differs
  // between the views.
  EXPECT_EQ(viewScroll(top, keyLine), std::nullopt);
  EXPECT_EQ(viewScroll(top, centred), std::nullopt);
}

TEST(ScreenDiff, AScrolledPictureMovesItsRowsAndLeavesTheNewOnesUnknown) {
  TerminalPicture picture({4, 2});
  for (int row = 1; row <= 4; ++row) picture.put(row, 1, makeCell('0' + row, 7));
  // Rows 2 to 4 move up by one: '3' and '4' land on rows 2 and 3, row 4 has nothing to take, and
  // row 1 lies outside the scroll.
  scrollPicture(picture, {2, 4, 1});
  EXPECT_EQ(picture.at(1, 1), makeCell('1', 7));
  EXPECT_EQ(picture.at(2, 1), makeCell('3', 7));
  EXPECT_EQ(picture.at(3, 1), makeCell('4', 7));
  EXPECT_EQ(picture.at(4, 1), unknownCell);
  scrollPicture(picture, {1, 4, -1});
  EXPECT_EQ(picture.at(1, 2), unknownCell);
  EXPECT_EQ(picture.at(2, 1), makeCell('1', 7));
}

// A screen whose rows differ in every cell, seen at 80x24 from its top,
// then from row 2.
struct MovedView {
  CellScreen screen;
  ScreenView from{1, 24, false, 1, 1};
  ScreenView to{2, 24, false, 1, 1};
  MovedView() {
    for (int row = 1; row <= screenRows; ++row) {
      for (int col = 1; col <= screenCols; ++col) {
        // One row down shifts the letter by 7, which is no multiple of 26, so neighbouring rows
        // differ in every column: column 1 holds 'i' in row 1 and 'p' in row 2.
        screen.put(row, col, makeCell(static_cast<std::uint8_t>('a' + (row * 7 + col) % 26), 7));
      }
    }
  }
  TerminalPicture picture(const ScreenView& view) const {
    return composePicture(screen, view, {24, 80}, 0x07);
  }
};

TEST(ScreenDiff, AFrameScrollsWhereThatSendsLessAndEndsAtTheNextPicture) {
  MovedView m;
  const TerminalPicture shown = m.picture(m.from);
  const TerminalPicture next = m.picture(m.to);
  const FramePlan scrolled = planFrame(shown, next, viewScroll(m.from, m.to));
  ASSERT_EQ(scrolled.scroll, (Scroll{1, 24, 1}));
  EXPECT_EQ(scrolled.runs, (std::vector<CellRun>{{24, 1, 80}}));  // row 25, brought in

  // With no scroll offered, each of the 24 rows differs over its full width and needs a run of its
  // own.
  const FramePlan plain = planFrame(shown, next, std::nullopt);
  EXPECT_EQ(plain.scroll, std::nullopt);
  EXPECT_EQ(plain.runs.size(), 24u);

  // Applied as a terminal does, either plan gives the next picture.
  for (const FramePlan& plan : {scrolled, plain}) {
    TerminalPicture terminal = shown;
    // The scroll comes before the runs, which were worked out against the picture it leaves;
    // painting first would move the fresh cells away.
    if (plan.scroll) scrollPicture(terminal, *plan.scroll);
    for (const CellRun& run : plan.runs) {
      for (int col = run.first; col <= run.last; ++col) {
        terminal.put(run.row, col, next.at(run.row, col));
      }
    }
    EXPECT_TRUE(terminal == next);
  }
}

TEST(ScreenDiff, AScrollThatSparesNothingIsLeftOut) {
  MovedView m;
  // Every row of the screen alike: moving the view changes no cell.
  for (int row = 1; row <= screenRows; ++row) write(m.screen, row, 1, std::string(80, '-'));
  // viewScroll is given only the views and still offers a scroll; planFrame compares the pictures,
  // finds no run to save and drops it.
  const FramePlan plan = planFrame(m.picture(m.from), m.picture(m.to), viewScroll(m.from, m.to));
  EXPECT_EQ(plan.scroll, std::nullopt);
  EXPECT_TRUE(plan.runs.empty());
}

}  // namespace
}  // namespace tallix::platform
