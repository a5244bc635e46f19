/*
 * Parses key scripts into a queue and plays the terminal those keys answer. present composes what
 * a terminal of the current size would show, from the screen and the last sight, and carries it
 * over as a full repaint or as a frame plan. The key methods share frontSeen_, which says whether
 * the front key was reported waiting and so decides what a discard drops. The row and dump
 * functions turn cells into text, also for the message thrown when the keys run out.
 */
#include "platform/headless_console.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "basics/plain_text.h"
#include "platform/cp437.h"

namespace tallix::platform {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Names match exactly, case included: {enter} is refused as unknown.
constexpr std::array<NamedKey, 25> kNamedKeys = {{
    {"Enter", plainKey(keys::enter)},
    {"Esc", plainKey(keys::esc)},
    {"Tab", plainKey(keys::tab)},
    {"Backspace", plainKey(keys::backspace)},
    {"Space", plainKey(' ')},
    {"Up", extendedKey(scan::up)},
    {"Down", extendedKey(scan::down)},
    {"Left", extendedKey(scan::left)},
    {"Right", extendedKey(scan::right)},
    {"Home", extendedKey(scan::home)},
    {"End", extendedKey(scan::end)},
    {"PgUp", extendedKey(scan::pgUp)},
    {"PgDn", extendedKey(scan::pgDn)},
    {"Ins", extendedKey(scan::ins)},
    {"Del", extendedKey(scan::del)},
    {"F1", extendedKey(scan::f1)},
    {"F2", extendedKey(scan::f2)},
    {"F3", extendedKey(scan::f3)},
    {"F4", extendedKey(scan::f4)},
    {"F5", extendedKey(scan::f5)},
    {"F6", extendedKey(scan::f6)},
    {"F7", extendedKey(scan::f7)},
    {"F8", extendedKey(scan::f8)},
    {"F9", extendedKey(scan::f9)},
    {"F10", extendedKey(scan::f10)},
}};

int parseNumber(std::string_view text, std::string_view whole) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end check refuses "12x". The
  // range 0 to 255 keeps the callers' casts to a byte from losing anything.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 255) {
    throw std::invalid_argument("bad key number in script: " + std::string(whole));
  }
  return value;
}

Key namedKey(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  // Either case gives the control code 1 to 26: for Ctrl-c, 'C' - 'A' + 1 is 3.
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && basics::isLetter(name[5])) {
    return plainKey(static_cast<std::uint8_t>(basics::upperCase(name[5]) - 'A' + 1));
  }
  // A bare "#" holds no number and falls through to the unknown key error; {#13} gives the same
  // key as {Enter}.
  if (name.size() > 1 && name[0] == '#') {
    return plainKey(static_cast<std::uint8_t>(parseNumber(name.substr(1), name)));
  }
  if (name.size() > 1 && name[0] == '@') {
    return extendedKey(static_cast<std::uint8_t>(parseNumber(name.substr(1), name)));
  }
  if (name == "{") return plainKey('{');
  throw std::invalid_argument("unknown key in script: {" + std::string(name) + "}");
}

// Columns first..last of a row of cells as UTF-8 text.
template <typename Cells>
std::string cellsText(const Cells& cells, int row, int first, int last) {
  std::string text;
  // Both ends are included; first beyond last gives an empty text.
  for (int col = first; col <= last; ++col) {
    appendUtf8(text, cp437ToUnicode(cellChar(cells.at(row, col))));
  }
  return text;
}

}  // namespace

std::vector<Key> parseKeyScript(std::string_view script) {
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '{') {
      // "{{}" is a literal brace; otherwise the name runs to the next "}".
      if (script.substr(i, 3) == "{{}") {
        keys.push_back(plainKey('{'));
        i += 3;
        continue;
      }
      const auto close = script.find('}', i);
      if (close == std::string_view::npos) {
        throw std::invalid_argument("unclosed { in key script");
      }
      // For "{Up}" at 0, close is 3, so the name is the 2 characters from 1 and reading goes on at
      // 4.
      keys.push_back(namedKey(script.substr(i + 1, close - i - 1)));
      i = close + 1;
      continue;
    }
    // Plain characters are UTF-8; each becomes its code page 437 code.
    const std::size_t length = std::max<std::size_t>(1, firstUtf8Char(script.substr(i)).length);
    const std::string code = utf8ToCp437(script.substr(i, length));
    keys.push_back(plainKey(static_cast<std::uint8_t>(code[0])));
    i += length;
  }
  return keys;
}

void HeadlessConsole::type(std::string_view script) {
  // The whole script is parsed before the first key is queued, so a bad script throws and leaves
  // the queue as it was.
  for (Key key : parseKeyScript(script)) keys_.push_back(key);
}

void HeadlessConsole::present(const CellScreen& screen) {
  presented_ = screen;
  ++presentCount_;
  const ScreenView view = chooseView(size_, sight_.rows, screen);
  const TerminalPicture next = composePicture(screen, view, size_, sight_.margin);
  if (repaintAll_) {
    // After a resize the old picture has the old size, so it is no base for a difference and is
    // replaced whole.
    picture_ = next;
  } else {
    // As the terminal gets it: the scroll, then only the runs sent.
    const FramePlan plan = planFrame(picture_, next, viewScroll(view_, view));
    if (plan.scroll) scrollPicture(picture_, *plan.scroll);
    for (const CellRun& run : plan.runs) {
      for (int col = run.first; col <= run.last; ++col) {
        picture_.put(run.row, col, next.at(run.row, col));
      }
    }
  }
  view_ = view;
  repaintAll_ = false;
}

void HeadlessConsole::resize(TerminalSize size) {
  size_ = size;
  repaintAll_ = true;
}

bool HeadlessConsole::keyWaiting() {
  frontSeen_ = !keys_.empty();
  return frontSeen_;
}

void HeadlessConsole::discardKeys() {
  // With A and B queued, a discard after keyWaiting drops A and keeps B; without that check it
  // drops nothing.
  if (frontSeen_) keys_.pop_front();
  frontSeen_ = false;
}

void HeadlessConsole::waitForKey() {
  if (keys_.empty()) {
    throw ScriptExhausted("key script used up; the screen was:\n" + screenDump(presented_));
  }
  frontSeen_ = true;
}

Key HeadlessConsole::readKey() {
  // Throws on an empty queue, so front() below has a key to give.
  waitForKey();
  // The key behind this one has not been reported yet, so a discard right after a read must leave
  // it.
  frontSeen_ = false;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string rowText(const CellScreen& screen, int row, int first, int last) {
  return cellsText(screen, row, first, last);
}

std::string rowText(const TerminalPicture& picture, int row, int first, int last) {
  return cellsText(picture, row, first, last);
}

std::string rowText(const CellScreen& screen, int row) {
  return rowText(screen, row, 1, screenCols);
}

std::string screenDump(const CellScreen& screen) {
  std::string dump;
  // Rows count from 1, and each ends in a line feed, the last one too.
  for (int row = 1; row <= screenRows; ++row) {
    dump += rowText(screen, row);
    dump += '\n';
  }
  return dump;
}

}  // namespace tallix::platform
