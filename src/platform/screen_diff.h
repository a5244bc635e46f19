#pragma once
// What a display must be sent to go from one screen of cells to the next:
// for each row, the runs of columns whose cells changed. Two changed stretches
// of a row separated by only a few unchanged cells become one run, since
// re-sending a few cells costs less than moving the terminal's cursor.

#include <span>
#include <vector>

#include "platform/cell_screen.h"

namespace tallix::platform {

using ScreenCells = std::span<const Cell, screenCells>;

// Columns first..last (1-based, inclusive) of one row.
struct CellRun {
  int row = 1;
  int first = 1;
  int last = 1;
  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// Unchanged cells between two changes that still join them into one run.
inline constexpr int runJoinGap = 4;

std::vector<CellRun> changedRuns(ScreenCells previous, ScreenCells next);
// Every row whole: what a display that shows nothing yet needs.
std::vector<CellRun> wholeScreenRuns();

// Where the cells go: the terminal, or a recording display in tests.
class CellDisplay {
 public:
  virtual ~CellDisplay() = default;
  // Cells of row `row` from column `first` on.
  virtual void paint(int row, int first, std::span<const Cell> cells) = 0;
};

// Sends each run of `runs`, taking the cells from `cells`.
void paintRuns(const std::vector<CellRun>& runs, ScreenCells cells, CellDisplay& display);

}  // namespace tallix::platform
