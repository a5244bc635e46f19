#pragma once
// What a display must be sent to go from one picture of cells to the next:
// for each row, the runs of columns whose cells changed. Two changed stretches
// of a row separated by only a few unchanged cells become one run, since
// re-sending a few cells costs less than moving the terminal's cursor. When
// the rows a terminal shows move (a view of 24 rows following the user), a
// scroll of the terminal's rows comes first where it spares more cells than
// it costs.

#include <optional>
#include <span>
#include <vector>

#include "platform/cell_screen.h"
#include "platform/screen_view.h"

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

// Rows of `cols` cells each.
std::vector<CellRun> changedRuns(std::span<const Cell> previous, std::span<const Cell> next,
                                 int cols);
std::vector<CellRun> changedRuns(ScreenCells previous, ScreenCells next);
std::vector<CellRun> changedRuns(const TerminalPicture& previous, const TerminalPicture& next);
// Every row whole: what a display that shows nothing yet needs.
std::vector<CellRun> wholeScreenRuns(TerminalSize size = {});

// Where the cells go: the terminal, or a recording display in tests.
class CellDisplay {
 public:
  virtual ~CellDisplay() = default;
  // Cells of row `row` from column `first` on.
  virtual void paint(int row, int first, std::span<const Cell> cells) = 0;
};

// Sends each run of `runs`, taking the cells from rows of `cols` cells.
void paintRuns(const std::vector<CellRun>& runs, std::span<const Cell> cells, int cols,
               CellDisplay& display);
void paintRuns(const std::vector<CellRun>& runs, ScreenCells cells, CellDisplay& display);
void paintRuns(const std::vector<CellRun>& runs, const TerminalPicture& picture,
               CellDisplay& display);

// Terminal rows top..bottom moved by `lines`: up (each row takes the content
// of the row `lines` below it) when positive, down when negative.
struct Scroll {
  int top = 1;
  int bottom = screenRows;
  int lines = 1;
  friend bool operator==(const Scroll&, const Scroll&) = default;
};

// What a terminal shows in the rows a scroll brings in: not known (the
// terminal's erase colour). No shown cell is this one: a blank of code 255
// shows as a space.
inline constexpr Cell unknownCell = makeCell(0xFF, 0xFF);

// The picture as the terminal shows it after the scroll.
void scrollPicture(TerminalPicture& picture, const Scroll& scroll);

// The scroll that keeps the rows two views of the screen have in common,
// when the second shows the screen's rows moved.
std::optional<Scroll> viewScroll(const ScreenView& from, const ScreenView& to);

struct FramePlan {
  std::optional<Scroll> scroll;  // sent first
  std::vector<CellRun> runs;     // cells of the next picture, after the scroll
};

// Takes a terminal showing `shown` to `next`: the scroll offered (nothing
// when the terminal cannot do it) where it spares more than it costs, then
// the runs that still differ.
FramePlan planFrame(const TerminalPicture& shown, const TerminalPicture& next,
                    std::optional<Scroll> scroll);

}  // namespace tallix::platform
