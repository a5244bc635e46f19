/*
 * Compares two screens cell by cell and paints only the stretches that differ, treating each row
 * separately so that no run crosses a row end.
 */
#include "platform/screen_diff.h"

namespace tallix::platform {

std::vector<CellRun> changedRuns(ScreenCells previous, ScreenCells next) {
  std::vector<CellRun> runs;
  for (int row = 1; row <= screenRows; ++row) {
    const int base = (row - 1) * screenCols;
    bool open = false;
    CellRun run{row, 0, 0};
    for (int col = 1; col <= screenCols; ++col) {
      if (previous[base + col - 1] == next[base + col - 1]) continue;
      // Changes in columns 3 and 8 have 8 - 3 - 1 = 4 unchanged cells between them and join as
      // 3..8; with columns 3 and 9 the gap is 5 and a second run starts.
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

std::vector<CellRun> wholeScreenRuns() {
  std::vector<CellRun> runs;
  for (int row = 1; row <= screenRows; ++row) runs.push_back({row, 1, screenCols});
  return runs;
}

void paintRuns(const std::vector<CellRun>& runs, ScreenCells cells, CellDisplay& display) {
  for (const CellRun& run : runs) {
    const auto start = static_cast<std::size_t>((run.row - 1) * screenCols + run.first - 1);
    display.paint(run.row, run.first, cells.subspan(start, run.last - run.first + 1));
  }
}

}  // namespace tallix::platform
