// Opens the terminal console, draws a double-line box in colour, reports each
// key it reads on row 20 until Enter, then gives the terminal back and prints
// the codes of the keys it read.

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/terminal/terminal_console.h"

namespace {

using namespace tallix::platform;

void write(CellScreen& screen, int row, int col, std::string_view text, std::uint8_t attr) {
  for (char c : text) screen.put(row, col++, makeCell(static_cast<std::uint8_t>(c), attr));
}

void drawBox(CellScreen& screen) {
  constexpr std::uint8_t frame = 0x1E;  // yellow on blue
  constexpr int top = 5, left = 20, height = 8, width = 40;
  for (int row = top; row < top + height; ++row) {
    for (int col = left; col < left + width; ++col) screen.put(row, col, makeCell(' ', frame));
  }
  for (int col = left + 1; col < left + width - 1; ++col) {
    screen.put(top, col, makeCell(0xCD, frame));
    screen.put(top + height - 1, col, makeCell(0xCD, frame));
  }
  for (int row = top + 1; row < top + height - 1; ++row) {
    screen.put(row, left, makeCell(0xBA, frame));
    screen.put(row, left + width - 1, makeCell(0xBA, frame));
  }
  screen.put(top, left, makeCell(0xC9, frame));
  screen.put(top, left + width - 1, makeCell(0xBB, frame));
  screen.put(top + height - 1, left, makeCell(0xC8, frame));
  screen.put(top + height - 1, left + width - 1, makeCell(0xBC, frame));
  write(screen, top + 2, left + 3, "Box driver \x82 \x01 \xB0\xB1\xB2\xDB", 0x1F);
  write(screen, top + 4, left + 3, "Press keys; Enter ends.", 0x4E);
}

}  // namespace

int main() {
  std::string codes;
  try {
    TerminalConsole console;
    CellScreen screen;
    drawBox(screen);
    screen.setCursor(11, 23);
    for (;;) {
      console.present(screen);
      const Key key = console.readKey();
      const std::string code =
          key.extended() ? "0," + std::to_string(key.scan) : std::to_string(key.code);
      codes += codes.empty() ? code : " " + code;
      write(screen, 20, 1, std::string(80, ' '), 0x07);
      write(screen, 20, 1, "keys: " + codes.substr(codes.size() > 70 ? codes.size() - 70 : 0),
            0x07);
      if (key == plainKey(13)) break;
    }
  } catch (const EndRequested& e) {
    // Killed at a key wait: the terminal is given back, then the signal ends it.
    if (e.signalNumber() != 0) {
      std::signal(e.signalNumber(), SIG_DFL);
      std::raise(e.signalNumber());
    }
    return 1;
  } catch (const FatalError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("keys: %s\n", codes.c_str());
  return 0;
}
