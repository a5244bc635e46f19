/*
 * Compares two pictures of cells row by row and turns the differences into runs of columns, which
 * paintRuns cuts out of the new cells and hands to a display. viewScroll proposes a scroll when
 * two views differ in the rows they show; planFrame tries it on a copy of the shown picture and
 * keeps it only if enough cells are spared. Rows and columns count from 1, while the cells lie row
 * after row in one array that counts from 0.
 */
#include "platform/screen_diff.h"

#include <algorithm>
#include <cstdlib>

namespace tallix::platform {
namespace {

// What a scroll costs, in cells: a handful of bytes of control sequences.
constexpr int scrollCostCells = 16;

// Both pictures must have the same size, since b is read at a's indexes; planFrame checks this
// first.
int changedCells(const TerminalPicture& a, const TerminalPicture& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.cells().size(); ++i) count += a.cells()[i] != b.cells()[i] ? 1 : 0;
  return count;
}

}  // namespace

std::vector<CellRun> changedRuns(std::span<const Cell> previous, std::span<const Cell> next,
                                 int cols) {
  std::vector<CellRun> runs;
  // Only whole rows that both spans hold are compared, and a width below 1 gives no rows instead
  // of a division by zero.
  const int rows = cols > 0 ? static_cast<int>(std::min(previous.size(), next.size())) / cols : 0;
  for (int row = 1; row <= rows; ++row) {
    const auto base = static_cast<std::size_t>((row - 1) * cols);
    bool open = false;
    CellRun run{row, 0, 0};
    for (int col = 1; col <= cols; ++col) {
      if (previous[base + col - 1] == next[base + col - 1]) continue;
      // With a gap of 4, changes in columns 10 and 15 join (15 - 10 - 1 = 4), while 10 and 16 give
      // two runs.
      if (open && col - run.last - 1 <= runJoinGap) {
        run.last = col;
        continue;
      }
      if (open) runs.push_back(run);
      run = CellRun{row, col, col};
      open = true;
    }
    if (open) runs.push_back(run);
  }
  return runs;
}

std::vector<CellRun> changedRuns(ScreenCells previous, ScreenCells next) {
  return changedRuns(std::span<const Cell>(previous), std::span<const Cell>(next), screenCols);
}

std::vector<CellRun> changedRuns(const TerminalPicture& previous, const TerminalPicture& next) {
  if (previous.size() != next.size()) return wholeScreenRuns(next.size());
  return changedRuns(previous.cells(), next.cells(), next.size().cols);
}

std::vector<CellRun> wholeScreenRuns(TerminalSize size) {
  std::vector<CellRun> runs;
  if (size.cols < 1) return runs;
  for (int row = 1; row <= size.rows; ++row) runs.push_back({row, 1, size.cols});
  return runs;
}

void paintRuns(const std::vector<CellRun>& runs, std::span<const Cell> cells, int cols,
               CellDisplay& display) {
  for (const CellRun& run : runs) {
    // Row 2, column 5 of 80 columns starts at index 80 + 5 - 1 = 84.
    const auto start = static_cast<std::size_t>((run.row - 1) * cols + run.first - 1);
    display.paint(run.row, run.first,
                  cells.subspan(start, static_cast<std::size_t>(run.last - run.first + 1)));
  }
}

void paintRuns(const std::vector<CellRun>& runs, ScreenCells cells, CellDisplay& display) {
  paintRuns(runs, std::span<const Cell>(cells), screenCols, display);
}

void paintRuns(const std::vector<CellRun>& runs, const TerminalPicture& picture,
               CellDisplay& display) {
  paintRuns(runs, picture.cells(), picture.size().cols, display);
}

void scrollPicture(TerminalPicture& picture, const Scroll& scroll) {
  const int cols = picture.size().cols;
  const int top = std::max(scroll.top, 1);
  const int bottom = std::min(scroll.bottom, picture.size().rows);
  // Rows are read from the untouched picture and written to a copy, so no row is overwritten
  // before it is read.
  TerminalPicture moved = picture;
  for (int row = top; row <= bottom; ++row) {
    const int from = row + scroll.lines;
    for (int col = 1; col <= cols; ++col) {
      // Scrolling rows 1 to 24 by 1 leaves row 24 without a source, so it becomes unknown and
      // planFrame's comparison repaints it.
      moved.put(row, col, from >= top && from <= bottom ? picture.at(from, col) : unknownCell);
    }
  }
  picture = std::move(moved);
}

std::optional<Scroll> viewScroll(const ScreenView& from, const ScreenView& to) {
  if (from.top != to.top || from.left != to.left || from.shownRows != to.shownRows) {
    return std::nullopt;
  }
  const int lines = to.firstRow - from.firstRow;
  // A last row that shows row 25 stays where it is, outside the scroll.
  const int rows = to.shownRows - (from.lastRowIsRow25 || to.lastRowIsRow25 ? 1 : 0);
  // A move of `rows` or more leaves no row in common, so there is nothing to keep.
  if (lines == 0 || std::abs(lines) >= rows) return std::nullopt;
  return Scroll{to.top, to.top + rows - 1, lines};
}

FramePlan planFrame(const TerminalPicture& shown, const TerminalPicture& next,
                    std::optional<Scroll> scroll) {
  FramePlan plan;
  if (shown.size() != next.size()) {
    plan.runs = wholeScreenRuns(next.size());
    return plan;
  }
  if (scroll) {
    TerminalPicture scrolled = shown;
    scrollPicture(scrolled, *scroll);
    // If 300 cells differ, a scroll that leaves 283 wins (299), but one that leaves 284 only ties
    // and is dropped.
    if (changedCells(scrolled, next) + scrollCostCells < changedCells(shown, next)) {
      plan.scroll = scroll;
      plan.runs = changedRuns(scrolled, next);
      return plan;
    }
  }
  plan.runs = changedRuns(shown, next);
  return plan;
}

}  // namespace tallix::platform
