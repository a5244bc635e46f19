#include "textwin/help_viewer.h"

#include <algorithm>
#include <string>

#include "platform/file_system.h"
#include "textwin/byte_source.h"
#include "textwin/help_file.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"
#include "textwin/scroll_keys.h"

namespace tallix::textwin {
namespace {

struct Geometry {
  int row = 0;
  int col = 0;
  int height = 0;
  int width = 0;
};

// Opens the topic's file and reads its record. Returns 0, the DOS error code
// of a file that cannot be opened, or -1 for a damaged record.
int readTopic(ByteSource& file, const HelpSettings& settings, int topic, HelpTopicHead& head,
              HelpBuffers& buffers) {
  std::uint32_t offset = 0;
  if (settings.perTopicFiles == 0 && !findTopic(file, topic, offset)) return -1;
  return readTopicRecord(file, offset, head, buffers) ? 0 : -1;
}

// A single help file that is not there is read from the built-in bytes, when
// there are some; a file that is there but cannot be read is said so.
bool readsBuiltIn(platform::FileSystem& files, const HelpSettings& settings,
                  const std::string& path) {
  const platform::FileKind kind = platform::fileKind(files, path);
  return settings.perTopicFiles == 0 && !settings.builtInFile.empty() &&
         (kind == platform::FileKind::missing || kind == platform::FileKind::unknown);
}

int loadTopic(Toolkit& tk, const HelpSettings& settings, int topic, HelpTopicHead& head,
              HelpBuffers& buffers) {
  const std::string path = helpFilePath(settings, topic);
  DosFileSource file(tk.dos);
  if (const int error = file.open(path); error != 0) {
    if (!readsBuiltIn(tk.pc.files, settings, path)) return error;
    MemorySource builtIn(settings.builtInFile);
    return readTopic(builtIn, settings, topic, head, buffers);
  }
  return readTopic(file, settings, topic, head, buffers);
}

bool framed(const HelpTopicHead& head) {
  return head.displayMode != displayModes::noFrame;
}

Geometry windowGeometry(const HelpTopicHead& head) {
  Geometry g{head.row, head.col, head.shownLines, head.width};
  if (framed(head)) g = {g.row - 1, g.col - 1, g.height + 2, g.width + 2};
  if (head.keyLine != 0) g.height += 2;
  return g;
}

void drawKeyLine(Toolkit& tk, const HelpTopicHead& head, const Geometry& g) {
  CellScreen& screen = tk.pc.screen;
  const int background = (head.colour >> 4) & 7;
  const int lineColour = background * 16 + (background | 8);
  // A window without a frame has no sides, whatever its border style says:
  // the line stays inside it.
  const bool sideFrames =
      framed(head) && ((head.border >= 1 && head.border <= 8) || head.border >= 13);
  const int start = sideFrames ? g.col + 1 : g.col;
  const int length = sideFrames || !framed(head) ? head.width : head.width + 2;
  // Just under the text area, framed or not (in a framed window the rows
  // above its bottom frame).
  const int lineRow = head.row + head.shownLines;
  fillRect(screen, lineRow, start, 1, length, lineColour, 0xC4);
  putText(screen, lineRow + 1, g.col + 3, head.colour, "ESC - Cancel");
  if (head.displayMode == displayModes::scrolling) {
    putText(screen, lineRow + 1, g.col + g.width - 19, head.colour, "\x18, \x19, PgUp, PgDn");
  }
}

void showLines(Toolkit& tk, const HelpTopicHead& head, const HelpBuffers& buffers, int first) {
  const auto image =
      std::span(buffers.image).first(static_cast<std::size_t>(head.totalLines * head.width));
  for (int k = 1; k <= head.shownLines && first + k <= head.totalLines; ++k) {
    putBufferLine(tk.pc.screen, k, first + k, head.row, head.col, head.width, image);
  }
}

bool closesHelp(platform::Key key) {
  return key == platform::plainKey(platform::keys::esc) ||
         key == platform::extendedKey(platform::scan::f1);
}

// The scrolling loop; returns when Esc or F1 is pressed.
void scrollText(Toolkit& tk, const HelpTopicHead& head, const HelpBuffers& buffers) {
  const int last = std::max(0, head.totalLines - head.shownLines);
  int first = 0;
  for (;;) {
    const platform::Key key = waitKey(tk);
    if (closesHelp(key)) return;
    if (!key.extended()) continue;
    const auto moved = scrolledLine(key.scan, first, last, head.shownLines);
    if (!moved) continue;
    first = *moved;
    showLines(tk, head, buffers, first);
  }
}

}  // namespace

int showHelp(Toolkit& tk, int& topic, HelpSettings& settings) {
  HelpBuffers buffers;
  HelpTopicHead head;
  int status = loadTopic(tk, settings, topic, head, buffers);
  // A damaged topic gives the "no help" topic 0 instead; when that is damaged
  // too nothing is shown.
  if (status == -1 && topic != 0) status = loadTopic(tk, settings, 0, head, buffers);
  if (status != 0) {
    tk.lastKey = status == -1 ? -1 : -status;
    return -1;
  }

  // Mode 0 draws in place; mode 2 leaves its window open for the caller;
  // any other mode is read and closed here.
  const bool drawOnly = settings.helpMode == 0;
  const bool interactive = !drawOnly && settings.helpMode != 2;
  Geometry g = windowGeometry(head);
  const int border = framed(head) ? head.border : 0;
  if (drawOnly) {
    tk.windows.drawWindow(g.row, g.col, g.height, g.width, head.colour, border, head.shadow,
                          head.opening);
  } else {
    tk.windows.openWindow(g.row, g.col, g.height, g.width, head.colour, border, head.shadow,
                          head.opening);
    const WindowRecord& opened = tk.windows.top();
    g = {opened.row, opened.col, opened.height, opened.width};
  }
  if (head.keyLine != 0) drawKeyLine(tk, head, g);
  showLines(tk, head, buffers, 0);

  int result = 0;
  if (head.displayMode == displayModes::scrolling) {
    scrollText(tk, head, buffers);
    result = 1;
  } else if (interactive) {
    while (!closesHelp(waitKey(tk))) {
    }
  }
  if (interactive) tk.windows.closeWindow();
  tk.lastKey = 0;
  return result;
}

}  // namespace tallix::textwin
