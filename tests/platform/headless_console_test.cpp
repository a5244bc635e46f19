/*
 * Drives the keyboard and screen code without a terminal: a script of keys stands for the user,
 * and the picture a terminal would show is kept for comparison. A script is parsed into keys,
 * which the keyboard takes one at a time and may hold as waiting before they are read. When the
 * script is used up, a wait throws instead of blocking, so a test that asks for too many keys
 * fails at once. The last tests check the view of a screen that does not match the terminal's
 * size, and writes past a row's end.
 */
#include "platform/headless_console.h"

#include <gtest/gtest.h>

#include "platform/headless_platform.h"

namespace tallix::platform {
namespace {

TEST(KeyScript, NamesAndCharacters) {
  // {#200} gives a plain key by its code and {@133} an extended one. Ctrl-Y is 25 because Y is the
  // 25th letter, {{} is the way to write a brace, and é becomes 130, its code in code page 437.
  const auto keys = parseKeyScript("Ab{Enter}{Down}{F2}{Ctrl-Y}{#200}{@133}{{}é");
  const std::vector<Key> expected = {
      plainKey('A'), plainKey('b'), plainKey(13),     extendedKey(80), extendedKey(60),
      plainKey(25),  plainKey(200), extendedKey(133), plainKey('{'),   plainKey(130)};
  EXPECT_EQ(keys, expected);
}

TEST(KeyScript, UnknownNameIsRefused) {
  EXPECT_THROW(parseKeyScript("{Bogus}"), std::invalid_argument);
  EXPECT_THROW(parseKeyScript("{Enter"), std::invalid_argument);
}

TEST(HeadlessConsole, RunningOutOfKeysFailsWithTheScreen) {
  HeadlessPlatform machine("x");
  // The Q is put on the screen so that it can be looked for in the exception's text, which has to
  // carry what the screen showed.
  machine.pc.screen.put(1, 1, makeCell('Q', 7));
  EXPECT_EQ(machine.pc.keyboard.waitKey(), plainKey('x'));
  try {
    machine.pc.keyboard.waitKey();
    FAIL() << "no exception";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("Q"), std::string::npos);
  }
}

TEST(Keyboard, InsToggleIsKeptAndDelivered) {
  HeadlessPlatform machine("{Ins}{Ins}");
  EXPECT_FALSE(machine.pc.keyboard.insertOn());
  EXPECT_EQ(machine.pc.keyboard.waitKey(), extendedKey(scan::ins));
  EXPECT_TRUE(machine.pc.keyboard.insertOn());
  // Bit 0x80 of the BIOS keyboard flags at 0:0417 is the insert state, so code that peeks there
  // must agree with insertOn.
  EXPECT_EQ(machine.pc.bios.peek(0, 0x417) & 0x80, 0x80);
  machine.pc.keyboard.waitKey();
  EXPECT_FALSE(machine.pc.keyboard.insertOn());
}

TEST(Keyboard, DiscardDropsOnlyAKeySeenWaiting) {
  HeadlessPlatform machine("ab");
  machine.pc.keyboard.discardKeys();  // nothing typed ahead yet
  EXPECT_EQ(machine.console.keysLeft(), 2u);
  // Asking is what brings the first key from the script into waiting, so this call must come
  // before the discard for it to have anything to drop.
  EXPECT_TRUE(machine.pc.keyboard.keyWaiting());
  machine.pc.keyboard.discardKeys();  // the key seen waiting goes
  EXPECT_EQ(machine.pc.keyboard.waitKey(), plainKey('b'));
}

TEST(Keyboard, NewKeysStayWaitingUntilReadOrDiscarded) {
  HeadlessPlatform machine("abc");
  machine.pc.keyboard.waitNewKey();
  machine.pc.keyboard.waitNewKey();
  // The two waits took a and b from the script and kept both, in order; only c is left to be
  // typed.
  EXPECT_EQ(machine.console.keysLeft(), 1u);
  EXPECT_TRUE(machine.pc.keyboard.keyWaiting());
  EXPECT_EQ(machine.pc.keyboard.waitKey(), plainKey('a'));
  machine.pc.keyboard.waitNewKey();  // takes c behind the held b
  EXPECT_EQ(machine.pc.keyboard.waitKey(), plainKey('b'));
  EXPECT_EQ(machine.pc.keyboard.waitKey(), plainKey('c'));
  EXPECT_FALSE(machine.pc.keyboard.keyWaiting());

  HeadlessPlatform other("xyz");
  other.pc.keyboard.waitNewKey();
  other.pc.keyboard.discardKeys();  // the held x goes; y and z are typed later
  EXPECT_EQ(other.pc.keyboard.waitKey(), plainKey('y'));
}

TEST(HeadlessConsole, WaitForKeyLeavesTheKeyWaiting) {
  HeadlessConsole console("q");
  console.waitForKey();
  EXPECT_EQ(console.keysLeft(), 1u);
  EXPECT_EQ(console.readKey(), plainKey('q'));
  EXPECT_THROW(console.waitForKey(), ScriptExhausted);
}

// The picture kept by the frames a terminal would get is the picture of the
// screen in the view, also after the view moved and after a resize.
TEST(HeadlessConsole, ShowsWhatATerminalOfItsSizeShows) {
  HeadlessConsole console;
  CellScreen screen;
  screen.setCursorShape(CursorShape::hidden);
  for (int row = 1; row <= screenRows; ++row) {
    for (int col = 1; col <= screenCols; ++col) {
      // The letter changes with row plus column, so a picture that is off by one row or one column
      // cannot match by chance.
      screen.put(row, col, makeCell(static_cast<std::uint8_t>('A' + (row + col) % 26), 0x1F));
    }
  }
  const auto expectShown = [&](const char* when) {
    // Composed afresh from the screen and the current view, as the reference for the picture that
    // was built up frame by frame.
    const TerminalPicture composed =
        composePicture(screen, console.view(), console.size(), console.sight().margin);
    EXPECT_TRUE(console.picture() == composed) << when;
  };
  console.present(screen);
  EXPECT_EQ(console.view(), ScreenView{});
  // One row fewer than the screen's 25, so the view cannot show all of it and has to follow what
  // is kept in sight.
  console.resize({24, 80});
  console.keepInSight({{5, 21}, 0x1F});
  console.present(screen);
  EXPECT_EQ(console.view().firstRow, 2);
  expectShown("from row 2");
  console.keepInSight({{1, 3}, 0x1F});
  // A cell changes in the same frame in which the view moves, so the frame has to bring both.
  screen.put(3, 3, makeCell('*', 0x4F));
  console.present(screen);
  EXPECT_EQ(console.view().firstRow, 1);
  expectShown("back to row 1");
  console.resize({43, 132});
  console.present(screen);
  // 43 rows less 25 leave 18, nine above and nine below, so the screen starts at terminal row 10.
  EXPECT_EQ(console.view().top, 10);
  expectShown("centred");
}

TEST(CellScreen, WritesRunOnLinearlyAndStopAtTheEnd) {
  // A cell's place is (row - 1) * 80 + col - 1: (1, 81) gives 80, the first cell of row 2; (25,
  // 81) gives 2000, one past the last; (0, 80) gives -1.
  CellScreen screen;
  screen.put(1, 81, makeCell('A', 7));  // the first cell of row 2
  EXPECT_EQ(cellChar(screen.at(2, 1)), 'A');
  screen.put(25, 81, makeCell('B', 7));  // past the end: dropped
  screen.put(0, 80, makeCell('C', 7));   // before the start: dropped
  EXPECT_EQ(cellChar(screen.at(25, 80)), ' ');
}

}  // namespace
}  // namespace tallix::platform
