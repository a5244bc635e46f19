#include "textwin/text_viewer.h"

#include <algorithm>
#include <string>

#include "basics/plain_text.h"
#include "textwin/help_viewer.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"
#include "textwin/scroll_keys.h"

namespace tallix::textwin {
namespace {

constexpr int frameStyle = 2;
// Room on a frame line between its corners, a blank kept at each end.
constexpr int frameRoom = platform::screenCols - 4;
constexpr int sidewaysStep = 8;

// The brackets and blanks take 4 characters, so with room 76 a text is cut to 72; below 4 there is
// no place even for them.
std::string framed(std::string text, std::size_t room) {
  if (room < 4) return "";
  if (text.size() + 4 > room) text.resize(room - 4);
  return "[ " + text + " ]";
}

// The open viewer: the line on the window's first text row and the first
// column shown.
class Viewer {
 public:
  Viewer(Toolkit& tk, const TextView& view) : tk_(tk), view_(view) {
    std::size_t widest = 0;
    for (const auto& line : view.lines) widest = std::max(widest, line.size());
    // A longest line of 100 characters gives lastLeft_ 22, and 150 lines give lastTop_ 127, so the
    // last page is a full one. Shorter content gives 0, which stops that movement.
    lastLeft_ = std::max(0, static_cast<int>(widest) - viewerCols);
    lastTop_ = std::max(0, lineCount() - viewerRows);
  }

  void run(const ViewerKeyAction& onKey) {
    tk_.windows.openWindow(1, 1, platform::screenRows, platform::screenCols, view_.colour,
                           frameStyle, 0, 0);
    drawFrameLines();
    drawText();
    keepLastLineInSight();
    for (;;) {
      const platform::Key key = waitKey(tk_);
      if (key == platform::plainKey(platform::keys::esc)) break;
      if (key.extended()) {
        if (key.scan == platform::scan::f1 && view_.helpTopic != 0) {
          int topic = view_.helpTopic;
          showHelp(tk_, topic, tk_.helpSettings);
        } else if (move(key.scan)) {
          drawText();
          drawPosition();
          keepLastLineInSight();
        }
        continue;
      }
      const auto found = std::ranges::find_if(view_.keys, [&](const ViewerKey& k) {
        return basics::upperCase(k.letter) == basics::upperCase(static_cast<char>(key.code));
      });
      if (found != view_.keys.end() && onKey) {
        onKey(found->letter);
        // Whatever the caller opened is closed again; what it left is drawn over.
        drawFrameLines();
        drawText();
      }
    }
    tk_.windows.closeWindow();
  }

 private:
  int lineCount() const { return static_cast<int>(view_.lines.size()); }

  // Applies a scrolling key; false when the key is not one or changes nothing.
  bool move(std::uint8_t scan) {
    const int top = top_;
    const int left = left_;
    if (const auto moved = scrolledLine(scan, top_, lastTop_, viewerRows)) {
      top_ = *moved;
    } else if (scan == platform::scan::left) {
      // With lastLeft_ 22, moving right gives 8, 16, 22 and moving back gives 14, 6, 0.
      left_ = std::max(left_ - sidewaysStep, 0);
    } else if (scan == platform::scan::right) {
      left_ = std::min(left_ + sidewaysStep, lastLeft_);
    }
    return top_ != top || left_ != left;
  }

  void drawText() {
    auto& windows = tk_.windows;
    const WindowRecord& w = windows.top();
    for (int k = 1; k <= viewerRows; ++k) {
      const int index = top_ + k - 1;
      std::string_view text;
      if (index < lineCount()) {
        text = view_.lines[static_cast<std::size_t>(index)];
        // A line that ends left of the first shown column becomes empty here, since substr throws
        // when its start is past the end.
        text = static_cast<int>(text.size()) > left_ ? text.substr(left_, viewerCols) : "";
      }
      windows.printInWindow(k, 1, text);
      const int shown = static_cast<int>(text.size());
      // Blanks the rest of the row, so that no tail of a longer text shown before remains and the
      // window need not be cleared first.
      fillRect(tk_.pc.screen, w.row + k, w.col + 1 + shown, 1, viewerCols - shown, w.colour, ' ');
    }
  }

  std::string keyLine() const {
    std::string line = "\x18\x19 PgUp PgDn Home End";
    if (lastLeft_ > 0) line += " \x1b\x1a";
    for (const ViewerKey& key : view_.keys)
      line += "  " + std::string(1, key.letter) + " " + key.label;
    if (view_.helpTopic != 0) line += "  F1 Help";
    return line + "  Esc Close";
  }

  // "[ 24-46 of 150 ]", the numbers as wide as the count, so that every
  // position covers the same cells.
  std::string position() const {
    if (lineCount() == 0) return "";
    const std::string total = std::to_string(lineCount());
    const auto figure = [&](int n) {
      return basics::rightAligned(std::to_string(n), total.size());
    };
    const int last = std::min(top_ + viewerRows, lineCount());
    return "[ " + figure(top_ + 1) + "-" + figure(last) + " of " + total + " ]";
  }

  void drawFrameLines() {
    auto& windows = tk_.windows;
    const WindowRecord& w = windows.top();
    windows.drawFrame(w.row, w.col, w.height, w.width, w.colour, frameStyle);
    windows.windowTitle(2, framed(view_.title, frameRoom));
    // The key line gets what the position leaves, less one cell between them. For 150 lines the
    // position takes 18 cells, which leaves 76 - 18 - 1 = 57.
    const std::size_t room = frameRoom - position().size() - 1;
    windows.windowTitle(4, framed(keyLine(), room));
    drawPosition();
  }

  void drawPosition() { tk_.windows.windowTitle(6, position()); }

  // On a terminal too short for the whole window the title row gives way at
  // the end of the text, so that its last line is seen with the key line.
  void keepLastLineInSight() {
    auto& windows = tk_.windows;
    const WindowRecord& w = windows.top();
    const int lastShown = top_ + viewerRows - 1;
    const bool lastLineOnLastRow = top_ == lastTop_ && lastShown < lineCount() &&
                                   !view_.lines[static_cast<std::size_t>(lastShown)].empty();
    windows.keepInSight(w.row + (lastLineOnLastRow ? 1 : 0), w.row + w.height - 1);
  }

  Toolkit& tk_;
  const TextView& view_;
  int top_ = 0;  // index of the line on the first row
  int left_ = 0;
  int lastTop_ = 0;
  int lastLeft_ = 0;
};

}  // namespace

void viewText(Toolkit& tk, const TextView& view, const ViewerKeyAction& onKey) {
  auto& screen = tk.pc.screen;
  const platform::CursorShape shape = screen.cursorShape();
  const int row = screen.cursorRow();
  const int col = screen.cursorCol();
  screen.setCursorShape(platform::CursorShape::hidden);
  Viewer(tk, view).run(onKey);
  screen.setCursor(row, col);
  screen.setCursorShape(shape);
  // Set last, because help or a key action may have left another key here while the viewer was
  // open.
  tk.lastKey = endKey::esc;
}

}  // namespace tallix::textwin
