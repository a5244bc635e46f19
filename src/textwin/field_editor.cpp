#include "textwin/field_editor.h"

#include <algorithm>

#include "basics/plain_text.h"
#include "platform/key.h"
#include "textwin/help_viewer.h"
#include "textwin/key_input.h"

namespace tallix::textwin {

namespace {

using platform::CursorShape;
namespace keys = platform::keys;
namespace scan = platform::scan;

constexpr int maxFieldWidth = 80;

// Length of the text without its trailing blanks.
int usedLength(const std::string& text) {
  return static_cast<int>(basics::withoutTrailingBlanks(text).size());
}

std::string withoutNuls(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

// Where the cursor starts: at the front when the first key replaces the text,
// else just after the text.
int startPosition(const std::string& buffer, int editFlag) {
  return editFlag == 0 ? 1 : usedLength(buffer) + 1;
}

// The extended keys that act on the field rather than end the edit.
bool editsInPlace(int scanCode) {
  return scanCode == scan::left || scanCode == scan::right || scanCode == scan::home ||
         scanCode == scan::end || scanCode == scan::ins || scanCode == scan::del;
}

// Thin cursor while inserting, a full block while overwriting.
void showCursor(Toolkit& tk, int row, int col) {
  tk.pc.screen.setCursor(row, col);
  tk.pc.screen.setCursorShape(tk.pc.keyboard.insertOn() ? CursorShape::thin : CursorShape::block);
}

void enterCharacter(Toolkit& tk, std::string& buffer, int& pos, int& editFlag, char character) {
  const int width = static_cast<int>(buffer.size());
  if (editFlag == 0 && pos == 1) buffer.assign(buffer.size(), ' ');
  if (tk.pc.keyboard.insertOn()) {
    buffer.insert(buffer.begin() + (pos - 1), character);
    buffer.pop_back();  // the last character of a full field is lost
  } else {
    buffer[pos - 1] = character;
  }
  editFlag = 1;
  if (pos < width) ++pos;
}

// Edits text (exactly the field's width) on screen row r from column c, the
// cursor starting at `cursor` when it is not 0; `cursor` comes back where the
// edit left it.
void editAt(Toolkit& tk, int r, int c, std::string& text, int& editFlag, int colour, int& cursor) {
  const int width = static_cast<int>(text.size());
  const int cursorRow = tk.pc.screen.cursorRow();
  const int cursorCol = tk.pc.screen.cursorCol();
  if (width == 0 || width > maxFieldWidth) {
    tk.lastKey = -1;
    return;
  }
  // A one-row window saves the cells under the field and paints it.
  tk.windows.openWindow(r, c, 1, width, colour, 0, 0, 0);
  const int fieldRow = tk.windows.top().row;
  const int fieldCol = tk.windows.top().col;

  const std::string starting = withoutNuls(text);
  std::string buffer = starting;
  int pos = cursor > 0 ? std::min(cursor, width) : startPosition(buffer, editFlag);
  const auto leave = [&] { cursor = std::min(pos, width); };

  for (;;) {
    tk.windows.printInWindow(0, 0, buffer);
    if (pos > width) pos = width;
    showCursor(tk, fieldRow, fieldCol + pos - 1);
    const platform::Key key = waitKey(tk);

    if (key.extended()) {
      // Reading the help changes nothing in the field: the first key typed
      // after it still replaces the value when it would have before.
      if (key.scan == scan::f1) {
        tk.pc.screen.setCursorShape(CursorShape::hidden);
        showHelp(tk, tk.toolkitHelpTopic, tk.helpSettings);
        continue;
      }
      // A key that ends the edit leaves editFlag too, so that an edit that
      // goes on after it (the calculator's F2) takes the keys as before.
      if (!editsInPlace(key.scan)) {
        tk.lastKey = key.scan;
        break;
      }
      editFlag = 1;
      switch (key.scan) {
        case scan::left:
          if (pos > 1) --pos;
          continue;
        case scan::right:
          if (pos < width) ++pos;
          continue;
        case scan::home:
          pos = 1;
          continue;
        case scan::end:
          pos = usedLength(buffer) + 1;
          continue;
        case scan::ins:  // the keyboard flips its Insert toggle; the cursor shows it
          continue;
        case scan::del:
          buffer.erase(buffer.begin() + (pos - 1));
          buffer.push_back(' ');
          continue;
      }
      continue;
    }

    if (key.code == keys::esc) {
      leave();
      tk.windows.closeWindow();
      tk.lastKey = endKey::esc;
      return;
    }
    if (key.code == keys::enter) {
      tk.lastKey = 0;
      break;
    }
    switch (key.code) {
      case keys::ctrlU:
        buffer = starting;
        pos = startPosition(buffer, editFlag);
        break;
      case keys::ctrlY:
        buffer.assign(buffer.size(), ' ');
        pos = 1;
        break;
      case keys::backspace:
        if (pos > 1) {
          --pos;
          buffer.erase(buffer.begin() + (pos - 1));
          buffer.push_back(' ');
        } else if (usedLength(buffer) == 1) {
          buffer.assign(buffer.size(), ' ');
        }
        break;
      default:
        enterCharacter(tk, buffer, pos, editFlag, static_cast<char>(key.code));
        break;
    }
  }

  leave();
  text = buffer;
  tk.windows.closeWindow();
  tk.pc.screen.setCursor(cursorRow, cursorCol);
}

}  // namespace

void editField(Toolkit& tk, int row, int col, std::string_view title, std::string& text,
               int& editFlag, int colour, int borderStyle, int shadowType, int openingStyle) {
  int cursor = 0;
  editField(tk, row, col, title, text, editFlag, colour, borderStyle, shadowType, openingStyle,
            cursor);
}

void editField(Toolkit& tk, int row, int col, std::string_view title, std::string& text,
               int& editFlag, int colour, int borderStyle, int shadowType, int openingStyle,
               int& cursor) {
  const std::size_t width = std::max(title.size(), text.size());
  if (width < 1) {
    tk.lastKey = -1;
    return;
  }
  text = basics::padded(text, width);
  if (width > maxFieldWidth) {
    tk.lastKey = -1;
    return;
  }
  if (borderStyle == 0) {
    editAt(tk, row, col, text, editFlag, colour, cursor);
    return;
  }
  tk.windows.openWindow(row, col, 3, static_cast<int>(width) + 2, colour, borderStyle, shadowType,
                        openingStyle);
  tk.windows.windowTitle(2, title);
  const WindowRecord box = tk.windows.top();
  editAt(tk, box.row + 1, box.col + 1, text, editFlag, colour, cursor);
  tk.windows.closeWindow();
}

}  // namespace tallix::textwin
