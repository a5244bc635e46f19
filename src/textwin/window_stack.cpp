/*
 * Keeps a stack of text windows on a character screen by copying what each window is about to
 * cover and writing it back when the window goes. Opening places the window, saves its region,
 * records it, tells the console which rows matter, then sounds and draws; the save must come
 * before any drawing. Closing undoes the top level alone, so the pool works as a stack too, with
 * the offset of each level above the first left for it by the level below. Titles, printing and
 * clearing work from the top record, which also gives the region to restore.
 */
#include "textwin/window_stack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basics/rounding.h"
#include "platform/errors.h"
#include "textwin/area_packing.h"
#include "textwin/screen_primitives.h"

namespace tallix::textwin {
namespace {

constexpr int shadowAttribute = 0x88;
constexpr int customStyle = 17;
// Table styles are 0 to 18. Once 256 and up has become the custom style, drawFrame maps a number
// outside this range to 0 before it indexes the table.
constexpr int frameStyles = 19;
// 4,001 words of two bytes make 8,002 bytes, the limit saveArea tests a packed area against.
constexpr int poolBytes = savePoolWords * 2;
// Worst case of a coded area: every cell a four-byte run record in both planes.
constexpr int maxPackedBytes = workBufferWords * 8;

// The table below fills these fields by position, so their order is also the column order of
// frameSets. One side character serves both left and right edges.
struct FrameSet {
  unsigned char topLeft;
  unsigned char topRight;
  unsigned char bottomLeft;
  unsigned char bottomRight;
  unsigned char side;
  unsigned char topEdge;
  unsigned char bottomEdge;
};

// Style 17 is the custom character, filled in when drawn.
constexpr std::array<FrameSet, frameStyles> frameSets{{
    {' ', ' ', ' ', ' ', ' ', ' ', ' '},        {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4, 0xC4},
    {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD, 0xCD}, {0xD6, 0xB7, 0xD3, 0xBD, 0xBA, 0xC4, 0xC4},
    {0xD5, 0xB8, 0xD4, 0xBE, 0xB3, 0xCD, 0xCD}, {0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0},
    {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1}, {0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2},
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB}, {0xDF, 0xDF, ' ', ' ', ' ', 0xDF, ' '},
    {0xDF, 0xDF, 0xDC, 0xDC, ' ', 0xDF, 0xDC},  {0xC4, 0xC4, 0xC4, 0xC4, ' ', 0xC4, 0xC4},
    {0xCD, 0xCD, 0xCD, 0xCD, ' ', 0xCD, 0xCD},  {0xB3, 0xB3, 0xB3, 0xB3, 0xB3, ' ', ' '},
    {0xBA, 0xBA, 0xBA, 0xBA, 0xBA, ' ', ' '},   {0x11, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4, 0xC4},
    {0x11, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD, 0xCD}, {' ', ' ', ' ', ' ', ' ', ' ', ' '},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
}};

bool supportedVideoMode(int mode) {
  return mode == 2 || mode == 3 || mode == 7;
}

// The desktop: a window over the whole screen at the bottom of the stack.
bool coversScreen(const WindowRecord& w) {
  // Each sum is one past the window's last row or column: with 25 rows, a window at row 1 must be
  // 25 high, as 1 + 25 > 25.
  return w.row <= 1 && w.col <= 1 && w.row + w.height > platform::screenRows &&
         w.col + w.width > platform::screenCols;
}

int rowCount(platform::RowSpan rows) {
  return rows.last - rows.first + 1;
}

}  // namespace

// Also used with a row and a height, to centre titles that run downward. Column 10, width 20 and
// length 5 give 10 + 10 - 2.5 = 17.5, rounded to the even 18; length 7 gives 16.5 and so 16.
int centredColumn(int col, int width, int length) {
  return basics::roundHalfEven(col + width / 2.0 - length / 2.0);
}

// The settings are held by reference and read at each use, so a change by their owner shows at the
// next window. The objects passed in must outlive this one.
WindowStack::WindowStack(platform::Platform& pc, int& snowCheck, int& soundMode)
    : pc_(pc), snowCheck_(snowCheck), soundMode_(soundMode) {
  packed_.reserve(maxPackedBytes);
  reserve_.resize(static_cast<std::size_t>(maxWindows) * workBufferWords);
}

void WindowStack::openWindow(int row, int col, int height, int width, int colour, int borderStyle,
                             int shadowType, int openingStyle) {
  checkVideoMode();
  if (windowCount_ == maxWindows) fatal("Too many windows.");
  row = std::max(row, 1);
  col = std::max(col, 1);
  // A window may end on row 25, but one that runs past it is moved up to end on row 24: row 20
  // with height 10 gives 30 > 26, so the row becomes 15. Columns follow the same pattern with 80
  // and 79.
  if (row + height > 26) row = 25 - height;  // ends on row 24
  if (col + width > 81) col = 80 - width;    // ends on column 79
  if (shadowType != 0) {
    // Any shadow type moves the window off column 1, leaving room for a shadow on the left, and
    // off row 25, leaving room for one below.
    if (col == 1) col = 2;
    if (row + height > 25) row = 25 - height;
  }
  saveArea(row, col, height, width, shadowType);
  // Stored only after saveArea, which resets the record and raises windowCount_ to the new level.
  table_[windowCount_].colour = colour;
  table_[windowCount_].border = borderStyle;
  inSight_[windowCount_] = {row, row + height - 1};
  // Before the drawing, so that the window opens where it is seen.
  reportSight();
  openingSound();
  drawWindow(row, col, height, width, colour, borderStyle, shadowType, openingStyle);
}

void WindowStack::closeWindow() {
  checkVideoMode();
  if (windowCount_ == 0) fatal("No window to remove.");
  // restoreArea takes its level from windowCount_, so it must run before the count drops. The
  // report after that describes the windows still open.
  restoreArea();
  --windowCount_;
  reportSight();
  closingSound();
}

// The rows are screen rows, as openWindow stores them, not offsets within the window. The setting
// belongs to the level and is replaced when another window opens there.
void WindowStack::keepInSight(int firstRow, int lastRow) {
  if (windowCount_ == 0) return;
  inSight_[windowCount_] = {firstRow, lastRow};
  reportSight();
}

platform::Sight WindowStack::sight() const {
  platform::Sight sight;
  const bool desktop = windowCount_ >= 1 && coversScreen(table_[1]);
  if (desktop) sight.margin = static_cast<std::uint8_t>(table_[1].colour);
  if (windowCount_ == 0) return sight;
  // The desktop counts only when nothing is over it.
  const int lowest = desktop && windowCount_ > 1 ? 2 : 1;
  // Starts from the top window and widens over those below it. Gaps between windows count: rows 1
  // to 1 and 10 to 14 become 1 to 14, which is 14 rows.
  platform::RowSpan all = inSight_[windowCount_];
  for (int n = lowest; n < windowCount_; ++n) {
    all = {std::min(all.first, inSight_[n].first), std::max(all.last, inSight_[n].last)};
  }
  sight.rows = rowCount(all) <= platform::smallestTerminal.rows ? all : inSight_[windowCount_];
  return sight;
}

void WindowStack::reportSight() {
  pc_.console.keepInSight(sight());
}

void WindowStack::clearWindow() {
  const WindowRecord& w = top();
  // Passing the stored border keeps the frame and any title on it, since fillInterior leaves the
  // outer ring alone unless the style is 0.
  fillInterior(w.row, w.col, w.height, w.width, w.colour, w.border);
}

void WindowStack::windowTitle(int position, std::string_view text) {
  const WindowRecord& w = top();
  const int length = static_cast<int>(text.size());
  const int bottom = w.row + w.height - 1;
  auto& screen = pc_.screen;
  // Positions 1 to 3 are left, centre and right on the top row, 4 to 6 the same on the bottom row,
  // and 7 and 8 run down the left and right sides. Other numbers write nothing.
  switch (position) {
    case 1:
      putText(screen, w.row, w.col + 2, w.colour, text);
      break;
    case 2:
      putText(screen, w.row, centredColumn(w.col, w.width, length), w.colour, text);
      break;
    case 3:
      // Leaves the corner and one more cell free, as on the left: column 10, width 20 and length 5
      // start at 23 and end at 27, with the corner at 29.
      putText(screen, w.row, w.col + w.width - length - 2, w.colour, text);
      break;
    case 4:
      putText(screen, bottom, w.col + 2, w.colour, text);
      break;
    case 5:
      putText(screen, bottom, centredColumn(w.col, w.width, length), w.colour, text);
      break;
    case 6:
      putText(screen, bottom, w.col + w.width - length - 2, w.colour, text);
      break;
    case 7:
      putTextDown(screen, centredColumn(w.row, w.height, length), w.col, w.colour, text);
      break;
    case 8:
      putTextDown(screen, centredColumn(w.row, w.height, length), w.col + w.width - 1, w.colour,
                  text);
      break;
    default:
      break;
  }
}

// Offsets count from the window's corner: 0, 0 is its first cell and 1, 1 the first one inside a
// frame.
void WindowStack::printAt(int relRow, int relCol, int attribute, std::string_view text) {
  putText(pc_.screen, top().row + relRow, top().col + relCol, attribute, text);
}

void WindowStack::printCentredAttr(int relRow, int attribute, std::string_view text) {
  const WindowRecord& w = top();
  putText(pc_.screen, w.row + relRow, centredColumn(w.col, w.width, static_cast<int>(text.size())),
          attribute, text);
}

void WindowStack::printInWindow(int relRow, int relCol, std::string_view text) {
  printAt(relRow, relCol, top().colour, text);
}

void WindowStack::printCentred(int relRow, std::string_view text) {
  printCentredAttr(relRow, top().colour, text);
}

void WindowStack::openingSound() {
  playSound(true);
}

void WindowStack::closingSound() {
  playSound(false);
}

// The sweep rises when a window opens and falls when it closes.
void WindowStack::playSound(bool rising) {
  switch (soundMode_) {
    case 1:
      pc_.speaker.click();
      break;
    case 2:
      pc_.speaker.beep();
      break;
    case 3:
      // Fifteen tones 250 apart: rising goes from 0 to 3,500, falling takes the same values from
      // 3,500 down to 0.
      for (int step = 0; step <= 14; ++step) pc_.speaker.tone((rising ? step : 14 - step) * 250, 1);
      break;
    default:
      break;
  }
}

// Grows the box from the opening style's start rectangle to the whole window,
// one step per pause.
void WindowStack::drawWindow(int row, int col, int height, int width, int colour, int borderStyle,
                             int shadowType, int openingStyle) {
  // Both ends are one past the last row or column, so a height is bottom - top and an empty start
  // rectangle has equal ends.
  const int bottomEnd = row + height;
  const int rightEnd = col + width;
  int top = row;
  int left = col;
  int bottom = bottomEnd;
  int right = rightEnd;
  // An empty window has nothing to grow: it is drawn once.
  if (height < 1 || width < 1) openingStyle = 0;
  // Each case pulls in only the edges that have to move. Style 3 starts with bottom at row, so
  // full-width rows unroll downward; style 9 grows from the lower right corner; style 0 starts at
  // full size.
  switch (openingStyle) {
    case 0:
      break;
    case 2:
      bottom = row;
      right = col;
      break;
    case 3:
      bottom = row;
      break;
    case 4:
      bottom = row;
      left = rightEnd;
      break;
    case 5:
      right = col;
      break;
    case 6:
      left = rightEnd;
      break;
    case 7:
      top = bottomEnd;
      right = col;
      break;
    case 8:
      top = bottomEnd;
      break;
    case 9:
      top = bottomEnd;
      left = rightEnd;
      break;
    default:
      // Styles not listed, 1 among them, open from the middle. Height 5 starts with one row, two
      // below the top; height 4 starts with none, as the halves meet.
      top = row + height / 2;
      bottom = row + height - height / 2;
      left = col + width / 2;
      right = col + width - width / 2;
      break;
  }
  // Columns grow faster than rows so that a wide window finishes both ways at about the same time:
  // 20 wide by 10 high gives 20 / 10 + 1 = 3 columns a step, and 4 is the most. The test on height
  // avoids a division by zero.
  const int step = height > 0 ? std::min(width / height + 1, 4) : 4;
  for (;;) {
    // Growing comes before drawing, so a full-size start is drawn once and a start with no cells
    // is never drawn empty. Each edge stops at its final place, and the others may go on.
    if (top > row) --top;
    if (bottom < bottomEnd) ++bottom;
    if (left > col) left = std::max(left - step, col);
    if (right < rightEnd) right = std::min(right + step, rightEnd);
    const int h = bottom - top;
    const int w = right - left;
    // The fill comes before the frame: it wipes the smaller box's frame wherever an edge has moved
    // outward.
    fillInterior(top, left, h, w, colour, borderStyle);
    drawFrame(top, left, h, w, colour, borderStyle);
    if (shadowType != 0) drawShadow(top, left, h, w, shadowType);
    if (top == row && left == col && bottom == bottomEnd && right == rightEnd) break;
    // With snowCheck_ at 0 each intermediate box is shown and held for a pause; otherwise the
    // steps run straight through. The finished box has already left the loop and is not presented
    // here.
    if (snowCheck_ == 0) {
      pc_.console.present(pc_.screen);
      pc_.console.animationPause();
    }
  }
}

void WindowStack::drawFrame(int top, int left, int height, int width, int colour, int borderStyle) {
  // The low byte of a style from 256 up is the character: 298 is 256 + 42, a frame of '*'. It
  // stays in customFrameChar_, so a later call with plain style 17 draws the same character.
  if (borderStyle >= 256) {
    customFrameChar_ = static_cast<unsigned char>(borderStyle & 0xFF);
    borderStyle = customStyle;
  }
  if (borderStyle < 0 || borderStyle >= frameStyles) borderStyle = 0;
  if (height < 1 || width < 1) return;
  FrameSet set = frameSets[static_cast<std::size_t>(borderStyle)];
  if (borderStyle == customStyle) {
    const unsigned char c = customFrameChar_;
    set = {c, c, c, c, c, c, c};
  }
  auto& screen = pc_.screen;
  const auto attr = static_cast<std::uint8_t>(colour);
  auto cell = [attr](unsigned char character) { return platform::makeCell(character, attr); };
  const int lastRow = top + height - 1;
  const int lastCol = left + width - 1;
  for (int c = left + 1; c <= lastCol - 1; ++c) screen.put(top, c, cell(set.topEdge));
  for (int c = left + 1; c <= lastCol - 1; ++c) screen.put(lastRow, c, cell(set.bottomEdge));
  for (int r = top; r < lastRow; ++r) {
    screen.put(r, left, cell(set.side));
    screen.put(r, lastCol, cell(set.side));
  }
  // Corners go last because the side loop starts on the top row. In a box one row high, the bottom
  // corners replace the top ones.
  screen.put(top, left, cell(set.topLeft));
  screen.put(top, lastCol, cell(set.topRight));
  screen.put(lastRow, left, cell(set.bottomLeft));
  screen.put(lastRow, lastCol, cell(set.bottomRight));
}

void WindowStack::drawShadow(int top, int left, int height, int width, int shadowType) {
  auto& screen = pc_.screen;
  // Both strips are as long as the box and shifted by one cell, so they meet at a corner. For rows
  // 5 to 9 and columns 10 to 29, type 1 fills column 9 from row 6 to 10 and row 10 from column 9
  // to 28. The spaces replace what was there, so these cells must lie in the saved region.
  auto strips = [&](int vRow, int vCol, int hRow, int hCol) {
    fillRect(screen, vRow, vCol, height, 1, shadowAttribute, ' ');
    fillRect(screen, hRow, hCol, 1, width, shadowAttribute, ' ');
  };
  switch (shadowType) {
    case 1:
      strips(top + 1, left - 1, top + height, left - 1);
      break;
    case 2:
      strips(top + 1, left + width, top + height, left + 1);
      break;
    case 3:
      strips(top - 1, left - 1, top - 1, left - 1);
      break;
    case 4:
      strips(top - 1, left + width, top - 1, left + 1);
      break;
    default:
      break;
  }
}

void WindowStack::fillInterior(int top, int left, int height, int width, int colour,
                               int borderStyle) {
  if (borderStyle != 0) {
    fillRect(pc_.screen, top + 1, left + 1, height - 2, width - 2, colour, ' ');
  } else {
    fillRect(pc_.screen, top, left, height, width, colour, ' ');
  }
}

// The window extended by its shadow. An area too big for the work buffer
// (only a window of nearly the whole screen with a shadow) is saved as the
// whole screen, which holds every cell such a window can touch.
WindowStack::Region WindowStack::savedRegion(const WindowRecord& w) const {
  // Must agree with drawShadow: types 1 and 3 reach one column to the left, 3 and 4 one row up,
  // and all four add a row and a column. A region of 25 by 81 is 2,025 cells and fits the 2,049 of
  // the work buffer; 26 by 81 is 2,106 and does not.
  Region region{w.row, w.col, w.height, w.width};
  switch (w.shadow) {
    case 1:
      region = {w.row, w.col - 1, w.height + 1, w.width + 1};
      break;
    case 2:
      region = {w.row, w.col, w.height + 1, w.width + 1};
      break;
    case 3:
      region = {w.row - 1, w.col - 1, w.height + 1, w.width + 1};
      break;
    case 4:
      region = {w.row - 1, w.col, w.height + 1, w.width + 1};
      break;
    default:
      break;
  }
  // An empty window has no cells to save or restore but still takes a level.
  if (region.height < 1 || region.width < 1) return {region.row, region.col, 0, 0};
  if (static_cast<long long>(region.height) * region.width > workBufferWords) {
    return {1, 1, platform::screenRows, platform::screenCols};
  }
  return region;
}

void WindowStack::saveArea(int row, int col, int height, int width, int shadow) {
  const int level = windowCount_ + 1;
  WindowRecord& record = table_[level];
  // The level below left this offset when it was saved (level 1 starts at 0), so it must survive
  // the reset of the record.
  const int offset = record.saveOffset;
  record = WindowRecord{row, col, height, width, 0, 0, shadow, offset, 0, 0};
  windowCount_ = level;

  const Region region = savedRegion(record);
  const std::span<platform::Cell> area(workBuffer_.data(),
                                       static_cast<std::size_t>(region.height * region.width));
  saveRect(pc_.screen, region.row, region.col, region.height, region.width, area);

  const PackedLengths lengths = packScreen(area, packed_);
  const int total = lengths.attrBytes + lengths.charBytes;
  // The offset counts words and the total counts bytes, hence the doubling. An area that ends
  // exactly at the pool's last byte is accepted.
  if (offset * 2L + total <= poolBytes) {
    for (int i = 0; i < total; ++i) {
      // Two bytes share a word, the even one in the low half and the odd one in the high half; the
      // other half is preserved. With offset 10, byte 5 goes into the high half of word 12.
      std::uint16_t& word = savePool_[static_cast<std::size_t>(offset + i / 2)];
      const std::uint16_t byte = packed_[static_cast<std::size_t>(i)];
      word = i % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00) | byte)
                        : static_cast<std::uint16_t>((word & 0x00FF) | (byte << 8));
    }
    record.charBytes = lengths.charBytes;
    record.attrBytes = lengths.attrBytes;
    inReserve_[level] = false;
    // At offset 0, 7 bytes use words 0 to 3 and the next level starts at 3 + 2 = 5. The result may
    // lie past the end of the pool; the test above then sends the next level to the reserve.
    table_[level + 1].saveOffset = offset + total / 2 + 2;
  } else {
    // The pool is full: this level's area stays uncompressed in its reserve
    // slot, and the pool is left as it was for the levels above.
    std::copy(area.begin(), area.end(),
              reserve_.begin() + static_cast<std::ptrdiff_t>(level - 1) * workBufferWords);
    // restoreArea needs this flag, as the record's byte counts stay 0 for an area kept here.
    inReserve_[level] = true;
    table_[level + 1].saveOffset = offset;
  }
}

void WindowStack::restoreArea() {
  const int level = windowCount_;
  const WindowRecord& record = table_[level];
  // Worked out again from the record, so place, size and shadow must be as they were at saving, or
  // the cells would go back to the wrong places.
  const Region region = savedRegion(record);
  const auto cells = static_cast<std::size_t>(region.height * region.width);
  if (inReserve_[level]) {
    const auto slot = reserve_.begin() + static_cast<std::ptrdiff_t>(level - 1) * workBufferWords;
    std::copy(slot, slot + static_cast<std::ptrdiff_t>(cells), workBuffer_.begin());
  } else {
    const int total = record.attrBytes + record.charBytes;
    packed_.resize(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
      const std::uint16_t word = savePool_[static_cast<std::size_t>(record.saveOffset + i / 2)];
      packed_[static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(i % 2 == 0 ? word & 0xFF : word >> 8);
    }
    unpackScreen(packed_, {record.charBytes, record.attrBytes},
                 std::span<platform::Cell>(workBuffer_.data(), cells));
  }
  restoreRect(pc_.screen, region.row, region.col, region.height, region.width,
              std::span<const platform::Cell>(workBuffer_.data(), cells));
}

void WindowStack::checkVideoMode() {
  if (!supportedVideoMode(pc_.bios.videoMode())) fatal("Not a supported video mode.");
}

void WindowStack::fatal(std::string_view message) {
  auto& screen = pc_.screen;
  // The text is written at the cursor and also carried by the exception. The throw is what keeps
  // openWindow from pushing past the last level and closeWindow from restoring level 0.
  putText(screen, screen.cursorRow(), screen.cursorCol(), 7, message);
  throw platform::FatalError(std::string(message));
}

}  // namespace tallix::textwin
