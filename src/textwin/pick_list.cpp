#include "textwin/pick_list.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "textwin/help_viewer.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"

namespace tallix::textwin {

namespace {

namespace scan = platform::scan;

constexpr int pointerChar = 16;

// The open list: the item on the first line (top) and the cursor line (c).
class PickList {
 public:
  // The number of lines comes from the window on top, less two frame rows. lastTop_ is the first
  // item of the last full page: 30 items on 10 lines give 21, and a list that fits gives 1.
  PickList(Toolkit& tk, int width, bool centred, std::span<const std::string> list, int count,
           const ListColours& colours)
      : tk_(tk),
        width_(width),
        centred_(centred),
        list_(list),
        count_(count),
        colours_(colours),
        visible_(tk.windows.top().height - 2),
        lastTop_(std::max(1, count - visible_ + 1)) {}

  // The starting page: aligned on multiples of the page length, or the last
  // page when the aligned one would run past the end.
  void start(int selection) {
    // Also keeps the modulo below from dividing by zero when the window has no inner line.
    if (selection <= 0 || visible_ < 1) {
      top_ = 1;
      line_ = 1;
      return;
    }
    const int s = std::min(selection, std::max(count_, 1));
    line_ = (s - 1) % visible_ + 1;
    top_ = s - line_ + 1;
    if (top_ + visible_ > count_) {
      top_ = lastTop_;
      line_ = s - top_ + 1;
    }
  }

  // Runs the list until Enter (the chosen item) or Esc (0).
  int run() {
    drawPage();
    for (;;) {
      drawLine(line_, colours_[listColour::highlight]);
      if (colours_[listColour::border] == 0)
        tk_.windows.printAt(line_, 1, colours_[listColour::pointer], std::string(1, pointerChar));
      // An extended key by its scan code, a plain key by its own code, in one
      // switch: a typed "H" moves up as the up arrow does.
      const auto key = static_cast<std::uint8_t>(readKeyText(tk_, false).back());
      drawLine(line_, colours_[listColour::window]);
      switch (key) {
        case scan::f1:
          showHelp(tk_, tk_.toolkitHelpTopic, tk_.helpSettings);
          break;
        case scan::up:
        case scan::left:
        case '-':
          up();
          break;
        case scan::down:
        case scan::right:
        case '+':
        case ' ':
          down();
          break;
        case scan::home:
          top_ = 1;
          line_ = 1;
          drawPage();
          break;
        case scan::end:
          top_ = lastTop_;
          line_ = std::min(visible_, count_ - top_ + 1);
          drawPage();
          break;
        case scan::pgUp:
          top_ = std::max(1, top_ - visible_);
          drawPage();
          break;
        case scan::pgDn:
          top_ = top_ + 2 * visible_ >= count_ ? lastTop_ : top_ + visible_;
          drawPage();
          break;
        case platform::keys::enter:
          if (count_ < 1) break;  // nothing to choose
          tk_.lastKey = 0;
          return top_ + line_ - 1;
        case platform::keys::esc:
          return 0;
        default:
          break;
      }
    }
  }

 private:
  void up() {
    if (line_ > 1) {
      --line_;
    } else if (top_ > 1) {
      --top_;
      scrollWindowLines(tk_, visible_, width_ + 2, colours_[listColour::window], 1);
    } else {
      tk_.pc.speaker.beep();
    }
  }

  void down() {
    // The line below must hold an item: only a list shorter than its window has empty lines.
    if (line_ < visible_ && top_ + line_ <= count_) {
      ++line_;
    } else if (top_ + visible_ <= count_) {
      ++top_;
      scrollWindowLines(tk_, visible_, width_ + 2, colours_[listColour::window], 0);
    } else {
      tk_.pc.speaker.beep();
    }
  }

  void drawPage() {
    for (int k = 1; k <= visible_; ++k) drawLine(k, colours_[listColour::window]);
  }

  // Blanks line k and prints its item on it in the attribute.
  void drawLine(int k, int attribute) {
    const WindowRecord& w = tk_.windows.top();
    fillRect(tk_.pc.screen, w.row + k, w.col + 1, 1, w.width - 2, attribute, ' ');
    const int item = top_ + k - 1;
    // Lines past the last item stay blank, and the title in entry 0 is never drawn as an item.
    if (item < 1 || item > count_) return;
    if (centred_) {
      tk_.windows.printCentredAttr(k, attribute, list_[item]);
    } else {
      tk_.windows.printAt(k, 2, attribute, list_[item]);
    }
  }

  Toolkit& tk_;
  int width_;
  bool centred_;
  std::span<const std::string> list_;
  int count_;
  const ListColours& colours_;
  int visible_;
  int lastTop_;
  int top_ = 1;
  int line_ = 1;
};

}  // namespace

void fitCount(int& count, std::span<const std::string> list) {
  // Entry 0 is the title, so a table of 8 entries allows at most 7 items. The inner max keeps the
  // upper limit at 0 for an empty table.
  count = std::clamp(count, 0, std::max(0, static_cast<int>(list.size()) - 1));
}

void openListWindow(Toolkit& tk, int row, int col, int height, int width,
                    std::span<const std::string> list, const ListColours& colours) {
  tk.windows.openWindow(row, col, height, width, colours[listColour::window],
                        colours[listColour::border], colours[listColour::shadow],
                        colours[listColour::opening]);
  if (!list.empty()) tk.windows.windowTitle(2, list[0]);
}

void scrollWindowLines(Toolkit& tk, int lines, int width, int attribute, int direction) {
  const WindowRecord& w = tk.windows.top();
  scrollRect(tk.pc.screen, w.row + 1, w.col + 1, lines, width, attribute, 1, direction);
}

void pickList(Toolkit& tk, int row, int col, int height, int width, int centred, int& selection,
              std::span<const std::string> list, int& count, const ListColours& colours) {
  // The count is lowered first, so that no later step indexes past the table; the caller sees the
  // lowered value.
  fitCount(count, list);
  openListWindow(tk, row, col, height, width + 4, list, colours);
  PickList picker(tk, width, centred != 0, list, count, colours);
  picker.start(selection);
  selection = picker.run();
  tk.windows.closeWindow();
}

}  // namespace tallix::textwin
