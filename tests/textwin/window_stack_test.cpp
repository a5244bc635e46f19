/*
 * Opens, prints in and closes windows on a headless machine and compares the cells, the save pool,
 * the recorded sounds and what the console is told with exact expected values. Opening a window
 * saves the cells it covers, packed into a pool or set aside in a reserve, and closing it puts
 * them back, so windows come off in the reverse order of opening. The tests mostly build a new
 * machine per case, because open windows, the last custom frame character and the sound mode carry
 * over from one call to the next. A second kind of machine keeps a copy of the screen at each
 * animation step.
 */
#include "textwin/window_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/headless_platform.h"
#include "textwin/screen_primitives.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using platform::Cell;
using platform::makeCell;
using testing::cellsOf;
using testing::ToolkitMachine;
using Snapshot = std::vector<Cell>;

// A screen where almost every cell differs from its neighbours, with the
// packing markers (attribute 8, character 26) among the cells.
void paintBusyScreen(CellScreen& screen) {
  // The casts keep the low byte, so row 10, column 10 gets 310 + 70 = 380, stored as 124. Along a
  // row the character moves by 7 and the attribute by 3, so neighbours never share a byte and
  // run-length packing gains next to nothing.
  for (int r = 1; r <= platform::screenRows; ++r) {
    for (int c = 1; c <= platform::screenCols; ++c) {
      screen.put(r, c,
                 makeCell(static_cast<std::uint8_t>(r * 31 + c * 7),
                          static_cast<std::uint8_t>(r * 17 + c * 3)));
    }
  }
  // A single marker cell among ordinary ones: packed as it stands, it would read as the start of a
  // record.
  screen.put(10, 10, makeCell(26, 8));
  fillRect(screen, 12, 20, 2, 9, 8, 26);  // runs of both markers
}

TEST(OpenWindow, AdjustsThePositionToKeepTheWindowOnTheScreen) {
  // A window that fits may reach row 25, but one that has to move up stops a row earlier: height
  // 10 at row 20 would end on row 29 and goes to row 15, ending on 24. Columns follow suit, 75
  // becoming 70 so that width 10 ends on column 79. A shadow of style 1 needs one more row below
  // and one more column on the left.
  struct Case {
    int row, col, height, width, shadow, wantRow, wantCol;
  };
  const Case cases[] = {
      {20, 5, 10, 20, 0, 15, 5},  // ends on row 24
      {20, 5, 6, 20, 0, 20, 5},   // ends on row 25
      {20, 5, 6, 20, 1, 19, 5},   // its shadow needs row 25
      {5, 1, 5, 10, 1, 5, 2},     // room for a shadow on the left
      {5, 1, 5, 10, 0, 5, 1},    {0, -4, 5, 10, 0, 1, 1},
      {5, 75, 5, 10, 0, 5, 70},  // ends on column 79
  };
  for (const Case& c : cases) {
    ToolkitMachine m;
    m.tk.windows.openWindow(c.row, c.col, c.height, c.width, 0x1F, 2, c.shadow, 0);
    EXPECT_EQ(m.tk.windows.top().row, c.wantRow) << c.row << "," << c.col << " shadow " << c.shadow;
    EXPECT_EQ(m.tk.windows.top().col, c.wantCol) << c.row << "," << c.col << " shadow " << c.shadow;
    EXPECT_EQ(m.tk.windows.top().height, c.height);
    EXPECT_EQ(m.tk.windows.top().width, c.width);
  }
}

TEST(OpenWindow, DrawsAFilledDoubleFrameWithShadow) {
  ToolkitMachine m;
  m.tk.windows.openWindow(3, 10, 4, 8, 0x1F, 2, 1, 1);
  // The texts take in one column on either side of the window, columns 10 to 17, so a frame drawn
  // too wide would show.
  EXPECT_EQ(m.hp.row(3, 9, 18), " ╔══════╗ ");
  EXPECT_EQ(m.hp.row(4, 9, 18), " ║      ║ ");
  EXPECT_EQ(m.hp.row(6, 9, 18), " ╚══════╝ ");
  EXPECT_EQ(m.screen().at(4, 12), makeCell(' ', 0x1F));
  // 0xC9 is ╔ in code page 437, the same corner that the row text above shows as Unicode.
  EXPECT_EQ(m.screen().at(3, 10), makeCell(0xC9, 0x1F));
  // Shadow 1: the column on the left from the second row, the row below.
  EXPECT_EQ(m.screen().at(3, 9), makeCell(' ', 7));
  for (int r = 4; r <= 7; ++r) EXPECT_EQ(m.screen().at(r, 9), makeCell(' ', 0x88)) << r;
  for (int c = 9; c <= 16; ++c) EXPECT_EQ(m.screen().at(7, c), makeCell(' ', 0x88)) << c;
  // The shadow is shifted one column to the left, so its bottom row stops at column 16, one short
  // of the window's right edge.
  EXPECT_EQ(m.screen().at(7, 17), makeCell(' ', 7));
}

TEST(WindowStack, ClosingInReverseOrderRestoresEveryCell) {
  ToolkitMachine m;
  paintBusyScreen(m.screen());
  struct Open {
    int row, col, height, width, border, shadow, opening;
  };
  // The mix covers overlapping windows, several shadow and opening styles, a custom frame (300 is
  // 256 plus the character 44) and a full-screen window that asks for a shadow it has no room for.
  const Open opens[] = {
      {1, 1, 25, 80, 0, 0, 0},    {2, 3, 10, 30, 2, 1, 1},    {8, 9, 12, 20, 9, 2, 2},
      {11, 19, 5, 12, 10, 3, 9},  {10, 40, 8, 30, 300, 4, 5}, {1, 1, 25, 80, 1, 1, 1},
      {12, 15, 4, 20, 18, 0, 12},
  };
  std::vector<Snapshot> before;
  int colour = 0x10;
  for (const Open& o : opens) {
    // The screen before window n is opened lands at index n - 1, which is also the window count
    // once window n is closed again. After the first close the count is 6, and before[6] is the
    // screen the seventh window covered.
    before.push_back(cellsOf(m.screen()));
    m.tk.windows.openWindow(o.row, o.col, o.height, o.width, colour++, o.border, o.shadow,
                            o.opening);
    // Text inside the window changes more of the covered cells, so that only a true restore can
    // match the snapshot.
    m.tk.windows.printInWindow(1, 1, "text");
  }
  ASSERT_EQ(m.tk.windows.windowCount(), 7);
  while (m.tk.windows.windowCount() > 0) {
    m.tk.windows.closeWindow();
    EXPECT_EQ(cellsOf(m.screen()), before[static_cast<std::size_t>(m.tk.windows.windowCount())])
        << "after closing level " << m.tk.windows.windowCount() + 1;
  }
}

TEST(WindowStack, StoresTheAreaInThePoolInTheCodedFormat) {
  ToolkitMachine m;
  // Two marker cells in the top left corner of the area to be saved, so the packer meets its own
  // markers as data.
  fillRect(m.screen(), 5, 5, 1, 2, 8, 26);
  m.tk.windows.openWindow(5, 5, 3, 4, 0x1F, 1, 0, 0);
  const WindowRecord& record = m.tk.windows.level(1);
  // Attributes: 8 8 7 7 | 7 x 10 -> record(8, 2) record(7, 10);
  // characters: 26 26 ' ' ' ' | ' ' x 10 -> record(26, 2) record(' ', 10).
  EXPECT_EQ(record.saveOffset, 0);
  EXPECT_EQ(record.attrBytes, 8);
  EXPECT_EQ(record.charBytes, 8);
  // A record is two words: the value in the high byte with the marker in the low byte, then the
  // count. 0x0708, 0x000A is thus attribute 7 ten times, with 8 as the marker, and 0x201A, 0x000A
  // is ten spaces, with 26 as the marker.
  const std::vector<std::uint16_t> expected = {0x0808, 0x0002, 0x0708, 0x000A,
                                               0x1A1A, 0x0002, 0x201A, 0x000A};
  const auto pool = m.tk.windows.savePool();
  EXPECT_EQ(std::vector<std::uint16_t>(pool.begin(), pool.begin() + 8), expected);
  // Offsets count 16-bit words: 16 bytes make 8 words, and 2 more are left after each area, so the
  // next one starts at 10.
  EXPECT_EQ(m.tk.windows.nextSaveOffset(), 0 + 16 / 2 + 2);

  m.tk.windows.openWindow(10, 10, 2, 2, 0x1F, 1, 0, 0);  // 4 cells: 4 + 4 bytes
  EXPECT_EQ(m.tk.windows.level(2).saveOffset, 10);
  EXPECT_EQ(m.tk.windows.nextSaveOffset(), 10 + 4 + 2);
  m.tk.windows.closeWindow();
  m.tk.windows.closeWindow();
  EXPECT_EQ(m.screen().at(5, 5), makeCell(26, 8));
  EXPECT_EQ(m.screen().at(5, 7), makeCell(' ', 7));
  // Closing gives the pool space back, so the stack ends at the offset it started from.
  EXPECT_EQ(m.tk.windows.nextSaveOffset(), 0);
}

TEST(WindowStack, AreasThatDoNotFitThePoolGoToTheReserve) {
  ToolkitMachine m;
  paintBusyScreen(m.screen());
  const Snapshot desktop = cellsOf(m.screen());
  std::vector<Snapshot> before;
  std::vector<std::uint16_t> poolAfterFirst;
  bool someInPool = false;
  bool someInReserve = false;
  for (int level = 1; level <= maxWindows; ++level) {
    before.push_back(cellsOf(m.screen()));
    // Full-screen shadowed windows over a screen that barely compresses.
    m.tk.windows.openWindow(1, 1, 25, 80, level, 2, 1 + level % 4, 0);
    // Repainting gives the next level an area that packs just as badly. The level number is what
    // tells the snapshots apart; without it, restoring the wrong level could go unnoticed.
    paintBusyScreen(m.screen());
    putText(m.screen(), 1, 1, 0x1F, std::to_string(level));
    someInPool = someInPool || !m.tk.windows.inReserve(level);
    someInReserve = someInReserve || m.tk.windows.inReserve(level);
    if (level == 1) {
      // The contents are copied now, to be compared with the pool after all the later levels have
      // been opened.
      poolAfterFirst.assign(m.tk.windows.savePool().begin(), m.tk.windows.savePool().end());
    }
  }
  EXPECT_TRUE(someInPool);
  EXPECT_TRUE(someInReserve);
  // Levels kept in the reserve leave the pool untouched.
  EXPECT_TRUE(m.tk.windows.inReserve(2));
  EXPECT_EQ(
      std::vector<std::uint16_t>(m.tk.windows.savePool().begin(), m.tk.windows.savePool().end()),
      poolAfterFirst);
  while (m.tk.windows.windowCount() > 0) {
    m.tk.windows.closeWindow();
    EXPECT_EQ(cellsOf(m.screen()), before[static_cast<std::size_t>(m.tk.windows.windowCount())])
        << "after closing level " << m.tk.windows.windowCount() + 1;
  }
  EXPECT_EQ(cellsOf(m.screen()), desktop);
}

TEST(WindowStack, FatalEndsPrintTheirMessageAtTheCursor) {
  {
    ToolkitMachine m;
    m.screen().setCursor(25, 1);
    // EXPECT_THROW checks only the type, so the inner handler checks the message and throws again
    // to let the macro see the exception.
    EXPECT_THROW(
        {
          try {
            m.tk.windows.closeWindow();
          } catch (const platform::FatalError& e) {
            EXPECT_STREQ(e.what(), "No window to remove.");
            throw;
          }
        },
        platform::FatalError);
    EXPECT_EQ(m.hp.row(25, 1, 20), "No window to remove.");
  }
  {
    ToolkitMachine m;
    for (int i = 0; i < maxWindows; ++i) m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0);
    m.screen().setCursor(2, 40);
    EXPECT_THROW(m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0), platform::FatalError);
    EXPECT_EQ(m.hp.row(2, 40, 56), "Too many windows.");
    // The refused window is not counted; the stack stays at its limit.
    EXPECT_EQ(m.tk.windows.windowCount(), maxWindows);
  }
  // Modes 0 and 1 are 40-column text and 4, 6 and 8 are graphics. The refusal comes before a
  // window is counted, and with no cursor set here the message starts at row 1, column 1.
  for (const int mode : {0, 1, 4, 6, 8}) {
    ToolkitMachine m;
    m.hp.pc.bios.setVideoMode(static_cast<std::uint8_t>(mode));
    EXPECT_THROW(m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0), platform::FatalError) << mode;
    EXPECT_EQ(m.hp.row(1, 1, 27), "Not a supported video mode.") << mode;
    EXPECT_EQ(m.tk.windows.windowCount(), 0);
  }
  // The 80-column text modes. There is nothing to compare: an exception from either call would
  // fail the test.
  for (const int mode : {2, 3, 7}) {
    ToolkitMachine m;
    m.hp.pc.bios.setVideoMode(static_cast<std::uint8_t>(mode));
    m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0);
    m.tk.windows.closeWindow();
  }
}

// Border numbers below 256 pick a frame style, and 256 plus a character code draws the whole frame
// with that character, so 256 + '*' is 298. Some styles leave sides out: 9 has only a top, 11 only
// top and bottom, 14 only the two sides, running through the corner rows.
TEST(Frames, HalfBlockStylesAndCornersAndCustomCharacter) {
  struct Case {
    int border;
    const char* top;
    const char* middle;
    const char* bottom;
  };
  const Case cases[] = {
      {9, "▀▀▀▀▀▀", "      ", "      "},  {10, "▀▀▀▀▀▀", "      ", "▄▄▄▄▄▄"},
      {1, "┌────┐", "│    │", "└────┘"},  {3, "╓────╖", "║    ║", "╙────╜"},
      {4, "╒════╕", "│    │", "╘════╛"},  {11, "──────", "      ", "──────"},
      {14, "║    ║", "║    ║", "║    ║"}, {16, "◄════╗", "║    ║", "╚════╝"},
      {0, "      ", "      ", "      "},  {256 + '*', "******", "*    *", "******"},
  };
  for (const Case& c : cases) {
    ToolkitMachine m;
    m.tk.windows.openWindow(5, 10, 3, 6, 0x1F, c.border, 0, 0);
    EXPECT_EQ(m.hp.row(5, 10, 15), c.top) << c.border;
    EXPECT_EQ(m.hp.row(6, 10, 15), c.middle) << c.border;
    EXPECT_EQ(m.hp.row(7, 10, 15), c.bottom) << c.border;
    EXPECT_EQ(m.tk.windows.top().border, c.border);
  }
  // Both windows must be opened on one machine, since style 17 depends on the custom character
  // left by the window before it.
  ToolkitMachine m;
  m.tk.windows.openWindow(5, 10, 3, 6, 0x1F, 256 + '+', 0, 0);
  m.tk.windows.openWindow(10, 10, 3, 6, 0x1F, 17, 0, 0);  // style 17 keeps the last custom one
  EXPECT_EQ(m.hp.row(10, 10, 15), "++++++");
}

// Keeps a copy of the screen at every step of an animation.
class FrameConsole : public platform::HeadlessConsole {
 public:
  // The cells are copied because the screen goes on changing after the call; the base class still
  // does its own part first.
  void present(const CellScreen& screen) override {
    HeadlessConsole::present(screen);
    frames.push_back(cellsOf(screen));
  }
  std::vector<Snapshot> frames;
};

// The order of the members matters: they are built from top to bottom, and pc needs the four
// devices before it, as windows needs pc and both settings. The settings are read when a window
// opens, so a test may change them after construction.
struct AnimatedMachine {
  FrameConsole console;
  platform::FixedClock clock{platform::Date{}};
  platform::RecordingPrinter printer;
  platform::SystemFileSystem files;
  platform::Platform pc{console, clock, printer, files};
  int snowCheck = 0;
  int soundMode = 0;
  WindowStack windows{pc, snowCheck, soundMode};
};

TEST(Opening, StylesGrowTheBoxWithAPauseBetweenSteps) {
  {
    AnimatedMachine m;
    m.windows.openWindow(5, 10, 3, 30, 0x1F, 2, 0, 1);
    // From the centre, 4 columns a step: 8, 16, 24, then all 30.
    ASSERT_EQ(m.console.pauses(), 3);
    // One frame per pause, for the widths 8, 16 and 24; the full box is drawn without a further
    // step.
    ASSERT_EQ(m.console.frames.size(), 3u);
    // rowText reads from a screen, so the kept cells are copied back into one.
    CellScreen first;
    std::copy(m.console.frames[0].begin(), m.console.frames[0].end(),
              const_cast<Cell*>(first.cells().data()));
    // The window spans columns 10 to 39, so the first box of 8 lies on columns 21 to 28. All three
    // rows are there from the first step.
    EXPECT_EQ(platform::rowText(first, 5, 20, 29), " ╔══════╗ ");
    EXPECT_EQ(platform::rowText(first, 7, 20, 29), " ╚══════╝ ");
  }
  {
    AnimatedMachine m;
    m.windows.openWindow(5, 10, 3, 30, 0x1F, 2, 0, 0);
    EXPECT_EQ(m.console.pauses(), 0);
  }
  {
    AnimatedMachine m;
    m.snowCheck = 1;  // the retrace wait replaces the pause
    m.windows.openWindow(5, 10, 3, 30, 0x1F, 2, 0, 1);
    EXPECT_EQ(m.console.pauses(), 0);
  }
  // Whatever way the box grows, the finished window must equal the one drawn at once with style 0,
  // shadow included.
  for (int style = 2; style <= 9; ++style) {
    AnimatedMachine grown;
    AnimatedMachine drawn;
    grown.windows.openWindow(4, 10, 8, 20, 0x1F, 2, 1, style);
    drawn.windows.openWindow(4, 10, 8, 20, 0x1F, 2, 1, 0);
    EXPECT_GT(grown.console.pauses(), 0) << style;
    EXPECT_EQ(cellsOf(grown.pc.screen), cellsOf(drawn.pc.screen)) << style;
  }
}

TEST(Opening, StyleOutsideTheTableActsAsFromTheCentre) {
  AnimatedMachine centre;
  AnimatedMachine other;
  centre.windows.openWindow(5, 10, 6, 30, 0x1F, 2, 1, 1);
  other.windows.openWindow(5, 10, 6, 30, 0x1F, 2, 1, 12);
  // The frames have to be compared as well, because the final screen is the same for the other
  // opening styles too and would prove nothing about the animation.
  EXPECT_EQ(other.console.frames, centre.console.frames);
  EXPECT_EQ(cellsOf(other.pc.screen), cellsOf(centre.pc.screen));
}

TEST(Sounds, FollowTheSoundMode) {
  using platform::Sound;
  using platform::SoundKind;
  ToolkitMachine m;
  m.vars.soundMode = 0;
  m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0);
  m.tk.windows.closeWindow();
  EXPECT_TRUE(m.hp.console.sounds().empty());
  m.vars.soundMode = 1;
  m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0);
  EXPECT_EQ(m.hp.console.sounds(), (std::vector<Sound>{Sound{SoundKind::click, 0, 0}}));
  m.hp.console.clearSounds();
  // The mode changes while the window is open: it is looked up at each opening and closing, not
  // kept with the window.
  m.vars.soundMode = 2;
  m.tk.windows.closeWindow();
  EXPECT_EQ(m.hp.console.sounds(), (std::vector<Sound>{Sound{SoundKind::beep, 0, 0}}));
  m.hp.console.clearSounds();
  m.vars.soundMode = 3;
  m.tk.windows.openWindow(5, 5, 3, 3, 7, 1, 0, 0);
  m.tk.windows.closeWindow();
  const auto& sounds = m.hp.console.sounds();
  ASSERT_EQ(sounds.size(), 30u);
  // Mode 3 plays 15 tones up on opening, 0 to 3500 in steps of 250, and the same tones down on
  // closing, which makes the 30.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(sounds[static_cast<std::size_t>(i)], (Sound{SoundKind::tone, i * 250, 1}));
    EXPECT_EQ(sounds[static_cast<std::size_t>(15 + i)],
              (Sound{SoundKind::tone, 3500 - i * 250, 1}));
  }
}

TEST(Printing, GoesRelativeToTheTopWindow) {
  ToolkitMachine m;
  m.tk.windows.openWindow(3, 10, 10, 30, 0x1F, 2, 0, 0);
  m.tk.windows.printCentred(1, "Hello");  // 10 + 15 - 2.5 = 22.5 rounds to 22
  EXPECT_EQ(m.hp.row(4, 22, 26), "Hello");
  EXPECT_EQ(m.screen().at(4, 21), makeCell(' ', 0x1F));
  m.tk.windows.printCentredAttr(2, 0x4E, "Hi!");  // 23.5 rounds to 24
  EXPECT_EQ(m.screen().at(5, 24), makeCell('H', 0x4E));
  // Positions count from the frame, which is row 0 and column 0: row 3, column 2 in a window at
  // (3, 10) is screen cell (6, 12).
  m.tk.windows.printAt(3, 2, 0x70, "at");
  EXPECT_EQ(m.screen().at(6, 12), makeCell('a', 0x70));
  m.tk.windows.printInWindow(4, 1, "in");
  EXPECT_EQ(m.screen().at(7, 11), makeCell('i', 0x1F));
  m.tk.windows.clearWindow();
  // The inside runs from column 11 to 38, which is 30 less the two frame columns.
  EXPECT_EQ(m.hp.row(4, 11, 38), std::string(28, ' '));
  EXPECT_EQ(m.hp.row(3, 10, 10), "╔");  // the frame stays
}

// Positions 1 to 3 run along the top and 4 to 6 along the bottom, at the left, centre and right; 7
// and 8 run down the left and right sides. End titles leave the corner and one frame cell free: 10
// + 2 = 12 on the left, and columns 34 to 37 on the right. Centred ones start at 10 + 15 - 2 = 23,
// or at row 3 + 5 - 2 = 6.
TEST(Printing, TitlesSitOnTheFrame) {
  struct Case {
    int position, row, col;
    bool down;
  };
  // Window at (3, 10), 10 rows by 30 columns; the title "ABCD" (4 long).
  const Case cases[] = {
      {1, 3, 12, false},  {2, 3, 23, false},  {3, 3, 34, false}, {4, 12, 12, false},
      {5, 12, 23, false}, {6, 12, 34, false}, {7, 6, 10, true},  {8, 6, 39, true},
  };
  for (const Case& c : cases) {
    ToolkitMachine m;
    m.tk.windows.openWindow(3, 10, 10, 30, 0x1F, 2, 0, 0);
    m.tk.windows.windowTitle(c.position, "ABCD");
    for (int i = 0; i < 4; ++i) {
      const int r = c.down ? c.row + i : c.row;
      const int col = c.down ? c.col : c.col + i;
      EXPECT_EQ(m.screen().at(r, col), makeCell(static_cast<std::uint8_t>('A' + i), 0x1F))
          << "position " << c.position << " character " << i;
    }
  }
}

// What the console is told after each change of the stack: the windows over
// the desktop while they fit on 24 rows together, else the top one.
TEST(Sight, FollowsTheWindowsTheUserWorksOn) {
  ToolkitMachine m;
  auto& w = m.tk.windows;
  const auto sight = [&] { return m.hp.console.sight(); };
  w.openWindow(1, 1, 25, 80, 0x1F, 0, 0, 0);  // the desktop
  EXPECT_EQ(sight(), (platform::Sight{{1, 25}, 0x1F}));
  w.openWindow(1, 1, 3, 80, 0x70, 16, 0, 0);  // a menu bar
  w.openWindow(3, 3, 7, 18, 0x70, 1, 1, 0);   // its pull-down, shadow to row 10
  // The pull-down ends on row 3 + 7 - 1 = 9; its shadow on row 10 does not count. The colour
  // remains that of the desktop, not of the menu.
  EXPECT_EQ(sight(), (platform::Sight{{1, 9}, 0x1F}));
  w.closeWindow();
  w.closeWindow();
  w.openWindow(5, 15, 17, 50, 0x1E, 2, 1, 1);  // a form
  w.openWindow(8, 40, 1, 20, 0x70, 0, 0, 0);   // the field edited on it
  EXPECT_EQ(sight(), (platform::Sight{{5, 21}, 0x1F}));
  w.openWindow(1, 10, 4, 60, 0x1E, 2, 0, 0);   // rows 1 to 4
  w.openWindow(20, 10, 6, 40, 0x4F, 2, 0, 0);  // rows 20 to 25: too many together
  // Together the windows would span rows 1 to 25, one more than the 24 allowed, so only the top
  // one is shown.
  EXPECT_EQ(sight().rows, (platform::RowSpan{20, 25}));
  w.keepInSight(21, 25);
  EXPECT_EQ(sight().rows, (platform::RowSpan{21, 25}));
  w.closeWindow();
  // The narrowed rows go with the window they were set for, and the three left fit again: rows 1
  // to 4 and 5 to 21.
  EXPECT_EQ(sight().rows, (platform::RowSpan{1, 21}));
  w.closeWindow();
  w.closeWindow();
  w.closeWindow();
  EXPECT_EQ(sight().rows, (platform::RowSpan{1, 25}));

  // Without a desktop every window counts, and the margin is plain.
  ToolkitMachine bare;
  bare.tk.windows.openWindow(5, 5, 3, 20, 0x1F, 2, 0, 0);
  EXPECT_EQ(bare.hp.console.sight(), (platform::Sight{{5, 7}, 0x07}));
}

TEST(Rounding, CentredTextsRoundHalvesToEven) {
  // 10 + 15 - 2.5 = 22.5 goes down to the even 22, where rounding halves up would give 23. The
  // second case, 1 + 40 - 3 = 38, has no half to round.
  EXPECT_EQ(centredColumn(10, 30, 5), 22);
  EXPECT_EQ(centredColumn(1, 80, 6), 38);
}

}  // namespace
}  // namespace tallix::textwin
