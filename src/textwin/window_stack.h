#pragma once
// The window stack and its save pool. Opening a window saves the screen area
// it will cover (shadow included), compressed, in the one pool of 4,001 words,
// level after level; closing it puts the area back cell for cell. Windows are
// closed in reverse order of opening. The pool is never written outside its
// bounds: an area that would not fit is kept uncompressed in a reserve made
// once at construction, so closing always restores the screen exactly. An
// area larger than the work buffer is saved as the whole screen.
//
// After every change of the stack the console is told what the user works
// on (sight): the windows over the desktop while they fit on the smallest
// terminal together (a menu's bar with its pull-down, a form with the field
// being edited and its message), else the top one; a window may keep only
// some of its rows in sight (keepInSight).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/cell_screen.h"
#include "platform/platform.h"

namespace tallix::textwin {

inline constexpr int maxWindows = 30;
inline constexpr int savePoolWords = 4001;
inline constexpr int workBufferWords = 2049;

struct WindowRecord {
  int row = 0;
  int col = 0;
  int height = 0;
  int width = 0;
  int colour = 0;
  int border = 0;  // the style the caller gave (256 and up for a custom frame)
  int shadow = 0;
  int saveOffset = 0;
  int charBytes = 0;
  int attrBytes = 0;
};

class WindowStack {
 public:
  // snowCheck and soundMode are the program's one copy of those settings.
  WindowStack(platform::Platform& pc, int& snowCheck, int& soundMode);

  void openWindow(int row, int col, int height, int width, int colour, int borderStyle,
                  int shadowType, int openingStyle);
  void closeWindow();
  void clearWindow();
  void windowTitle(int position, std::string_view text);
  void printAt(int relRow, int relCol, int attribute, std::string_view text);
  void printCentredAttr(int relRow, int attribute, std::string_view text);
  void printInWindow(int relRow, int relCol, std::string_view text);
  void printCentred(int relRow, std::string_view text);
  void closingSound();
  void openingSound();

  // Draws a window's box at its place without saving the screen or pushing
  // a level (help screens drawn in place, the colour picker's sample).
  void drawWindow(int row, int col, int height, int width, int colour, int borderStyle,
                  int shadowType, int openingStyle);
  void drawFrame(int top, int left, int height, int width, int colour, int borderStyle);
  void drawShadow(int top, int left, int height, int width, int shadowType);

  // The rows of the top window the user must see, where not all of them
  // (a viewer at the end of its text); all its rows until it says otherwise.
  void keepInSight(int firstRow, int lastRow);
  // The rows the user works on and the desktop's colour, as told to the console.
  platform::Sight sight() const;
  // The rows level n keeps in sight.
  platform::RowSpan rowsInSight(int n) const { return inSight_[n]; }

  int windowCount() const { return windowCount_; }
  // The record of level 1..windowCount.
  const WindowRecord& level(int n) const { return table_[n]; }
  const WindowRecord& top() const { return table_[windowCount_]; }
  // The saveOffset the next window opened will use (level windowCount + 1).
  int nextSaveOffset() const { return table_[windowCount_ + 1].saveOffset; }
  std::span<const std::uint16_t, savePoolWords> savePool() const { return savePool_; }
  // True when level n's area did not fit in the pool and is kept in the reserve.
  bool inReserve(int n) const { return inReserve_[n]; }

 private:
  struct Region {
    int row = 0;
    int col = 0;
    int height = 0;
    int width = 0;
  };
  Region savedRegion(const WindowRecord& record) const;
  void checkVideoMode();
  void playSound(bool rising);
  [[noreturn]] void fatal(std::string_view message);
  void saveArea(int row, int col, int height, int width, int shadow);
  void restoreArea();
  void fillInterior(int top, int left, int height, int width, int colour, int borderStyle);
  void reportSight();

  platform::Platform& pc_;
  int& snowCheck_;
  int& soundMode_;
  std::array<WindowRecord, maxWindows + 2> table_{};  // levels 1..30, and 31's saveOffset
  int windowCount_ = 0;
  std::array<std::uint16_t, savePoolWords> savePool_{};
  std::array<platform::Cell, workBufferWords> workBuffer_{};
  // Scratch for coding an area; its capacity is made once for the worst case.
  std::vector<std::uint8_t> packed_;
  // One uncompressed area per level, for areas that would not fit in the pool.
  std::vector<platform::Cell> reserve_;
  std::array<bool, maxWindows + 2> inReserve_{};
  std::array<platform::RowSpan, maxWindows + 2> inSight_{};
  unsigned char customFrameChar_ = ' ';
};

// Start column for centring a text of `length` in a window at col, `width` wide:
// col + width / 2 - length / 2 in real arithmetic, halves to even.
int centredColumn(int col, int width, int length);

}  // namespace tallix::textwin
