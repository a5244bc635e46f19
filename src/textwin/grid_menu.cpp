#include "textwin/grid_menu.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "basics/plain_text.h"
#include "textwin/help_viewer.h"
#include "textwin/key_input.h"
#include "textwin/low_level_services.h"
#include "textwin/pick_list.h"

namespace tallix::textwin {

namespace {

namespace scan = platform::scan;

constexpr int fileListHeight = 10;
constexpr int fileListColumns = 4;
constexpr int fileListColumnWidth = 15;
constexpr std::size_t fileNameWidth = 12;

// The open grid: the cursor's grid row (f), its screen line (g) and its
// column (h); line 1 shows grid row f - g + 1.
class GridMenu {
 public:
  GridMenu(Toolkit& tk, int columns, int columnWidth, std::span<const std::string> list, int count,
           const ListColours& colours)
      : tk_(tk),
        columns_(std::max(columns, 1)),
        columnWidth_(columnWidth),
        list_(list),
        count_(count),
        colours_(colours),
        visible_(tk.windows.top().height - 2),
        rows_(std::max(1, (count + columns_ - 1) / columns_)) {}

  // Runs the grid until Enter or Esc; returns the item under the cursor.
  int run() {
    drawPage();
    for (;;) {
      drawCursor(colours_[listColour::highlight]);
      const std::string key = readKeyText(tk_, false);
      drawCursor(tk_.windows.top().colour);
      if (key == keyTexts::esc) {
        tk_.lastKey = endKey::esc;
        return item();
      }
      if (key == keyTexts::enter && item() <= count_) {
        tk_.lastKey = 0;
        return item();
      }
      if (key.size() == 2) act(static_cast<std::uint8_t>(key[1]));
    }
  }

 private:
  int item() const { return (f_ - 1) * columns_ + h_; }

  // Item n as its cell shows it: cut to its column, less the blank that
  // keeps it apart from the next, so that a long name covers neither the
  // next item nor the frame.
  std::string_view shown(int n) const {
    return std::string_view(list_[n]).substr(
        0, static_cast<std::size_t>(std::max(1, columnWidth_ - 1)));
  }

  void drawCursor(int attribute) {
    if (item() > count_) return;  // an empty list
    tk_.windows.printAt(g_, (h_ - 1) * columnWidth_ + 2, attribute, shown(item()));
  }

  // An extended key, by its scan code.
  void act(std::uint8_t scanCode) {
    switch (scanCode) {
      case scan::f1:
        showHelp(tk_, tk_.toolkitHelpTopic, tk_.helpSettings);
        break;
      case scan::home:
        f_ = g_ = h_ = 1;
        drawPage();
        break;
      case scan::end:
        f_ = rows_;
        g_ = std::min(rows_, visible_);
        h_ = 1;
        drawPage();
        break;
      case scan::pgUp:
        if (f_ > visible_) {
          f_ -= visible_;
        } else {
          f_ = g_ = 1;
        }
        if (f_ <= visible_) g_ = f_;
        drawPage();
        break;
      case scan::pgDn:
        pageDown();
        break;
      case scan::left:
        if (h_ > 1) {
          --h_;
        } else if (f_ != 1) {
          h_ = columns_;
          rowUp();
        }
        break;
      case scan::right:
        if (item() < count_) {
          if (++h_ > columns_) {
            h_ = 1;
            rowDown();
          }
        }
        break;
      case scan::up:
        if (f_ > 1) rowUp();
        break;
      case scan::down:
        if (f_ * columns_ + h_ <= count_) rowDown();
        break;
      default:
        break;
    }
  }

  // Moves a page on; when that passes the last row, the page starts at the
  // cursor's row and the cursor goes to the last row. A cursor at or beyond
  // the first empty cell of a last row on this page counts as on the last row.
  void pageDown() {
    const int pageTop = f_ - g_ + 1;
    const bool endOnPage = rows_ <= pageTop + visible_ - 1;
    const int firstEmpty = count_ - (rows_ - 1) * columns_ + 1;
    const int lastRow = endOnPage && h_ >= firstEmpty ? rows_ - 1 : rows_;
    if (f_ < lastRow) {
      const int old = f_;
      f_ += visible_;
      if (f_ > rows_) {
        f_ = rows_;
        g_ = rows_ - old + 1;
      }
    }
    drawPage();
  }

  void rowUp() {
    --f_;
    if (--g_ < 1) {
      g_ = 1;
      scrollWindowLines(tk_, visible_, tk_.windows.top().width - 2, colours_[listColour::window],
                        1);
      printRow(1, f_);
    }
  }

  void rowDown() {
    ++f_;
    if (++g_ > visible_) {
      g_ = visible_;
      scrollWindowLines(tk_, visible_, tk_.windows.top().width - 2, colours_[listColour::window],
                        0);
      printRow(visible_, f_);
    }
  }

  // Prints the items of a grid row on a line; returns the column of its
  // first missing item, or 0 when the row is full.
  int printRow(int line, int gridRow) {
    for (int v = 1; v <= columns_; ++v) {
      const int n = (gridRow - 1) * columns_ + v;
      if (n > count_) return v;
      tk_.windows.printInWindow(line, (v - 1) * columnWidth_ + 2, shown(n));
    }
    return 0;
  }

  // Draws the page; a cursor on or below the end of the list is brought back
  // onto the last item's row, or the row above when its cell there is empty.
  void drawPage() {
    for (;;) {
      tk_.windows.clearWindow();
      const int pageTop = f_ - g_ + 1;
      int missingLine = 0;
      int missingCol = 0;
      for (int m = 1; m <= visible_ && missingLine == 0; ++m) {
        missingCol = printRow(m, pageTop + m - 1);
        if (missingCol != 0) missingLine = m;
      }
      if (missingLine == 0 || g_ < missingLine) return;
      f_ -= g_ - missingLine;
      g_ = missingLine;
      if (h_ < missingCol) return;
      if (g_ > 1) {
        --g_;
        --f_;
        return;
      }
      if (pageTop == 1) return;  // an empty list: nowhere to go
      --f_;                      // the page moves up one row under the cursor
    }
  }

  Toolkit& tk_;
  int columns_;
  int columnWidth_;
  std::span<const std::string> list_;
  int count_;
  const ListColours& colours_;
  int visible_;
  int rows_;
  int f_ = 1;
  int g_ = 1;
  int h_ = 1;
};

}  // namespace

void gridMenu(Toolkit& tk, int row, int col, int height, int columns, int columnWidth,
              int& selection, std::span<const std::string> list, int& count,
              const ListColours& colours) {
  fitCount(count, list);
  selection = std::max(selection, 1);
  openListWindow(tk, row, col, height, columns * columnWidth + 4, list, colours);
  GridMenu grid(tk, columns, columnWidth, list, count, colours);
  selection = grid.run();
  tk.windows.closeWindow();
}

std::vector<std::string> matchingFiles(Toolkit& tk, std::string_view pattern,
                                       const FileFilter& shown) {
  std::vector<std::string> names;
  SearchRecord record;
  for (int result = tk.dos.findFirst(pattern, 0, record); result == 0;
       result = tk.dos.findNext(record)) {
    std::string name = basics::withoutTrailingBlanks(record.name);
    if (!shown || shown(name)) names.push_back(std::move(name));
  }
  return names;
}

int fileList(Toolkit& tk, int row, int col, std::string_view pattern, std::span<std::string> list,
             const FileFilter& shown) {
  tk.lastKey = 0;
  SearchRecord record;
  int result = tk.dos.findFirst(pattern, 0, record);
  const int lastIndex = static_cast<int>(list.size()) - 1;
  int count = 0;
  while (result == 0 && count < lastIndex) {
    if (!shown || shown(basics::withoutTrailingBlanks(record.name))) {
      list[++count] = basics::padded(record.name, fileNameWidth);
    }
    result = tk.dos.findNext(record);
  }
  if (count == 0) {
    // No more files (18) when the filter left none of those found.
    tk.lastKey = result;
    return 0;
  }
  int selection = 0;
  gridMenu(tk, row, col, fileListHeight, fileListColumns, fileListColumnWidth, selection, list,
           count, tk.listColours);
  return tk.lastKey == 0 ? selection : 0;
}

}  // namespace tallix::textwin
