/*
 * Runs the scrolling pick list on scripted keys and checks the page shown, the highlighted line,
 * the item returned, the beeps and lastKey. The fixture's pick() passes a starting item and
 * returns the result, while open() lets the script run out so the list stays on the screen for
 * line(), page() and highlightedLine() to read. Item numbers start at 1, and 0 stands for no
 * choice.
 */
#include "textwin/pick_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using testing::highlightColour;
using testing::itemColour;
using testing::ListMachine;
using testing::numberedItems;
using testing::pointerColour;
using testing::runUntilKeysRunOut;

// The list window: row 3, column 10, 8 visible lines, items of width 20 from
// column 12 (the window is 24 wide).
constexpr int listRow = 3;
constexpr int listCol = 10;
constexpr int listHeight = 10;
constexpr int listWidth = 20;

struct PickListTest : ::testing::Test {
  // Entry 0 is not shown in the list, so items[9] is "Item 09" and an item number serves directly
  // as the index.
  std::vector<std::string> items = numberedItems(20, "Item ");

  // selection and count are copies here, although pickList changes both through references. Only
  // the selection comes back; a test of the count has to call pickList itself.
  int pick(ListMachine& m, int selection, int count = 20, int centred = 0) {
    pickList(m.tk, listRow, listCol, listHeight, listWidth, centred, selection, items, count,
             m.tk.listColours);
    return selection;
  }
  // Opens the list and leaves it open when the keys run out.
  void open(ListMachine& m, int selection) {
    runUntilKeysRunOut([&] { pick(m, selection); });
  }
  // The item text shown on line k.
  static std::string line(const ListMachine& m, int k) {
    // Seven columns, just the length of "Item 09".
    return m.hp.row(listRow + k, listCol + 2, listCol + 8);
  }
  static std::vector<std::string> page(const ListMachine& m) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 8; ++k) lines.push_back(line(m, k));
    return lines;
  }
  // The line of the highlight bar, 0 when none.
  static int highlightedLine(const ListMachine& m) {
    // Reads on after a match so that a bar left behind on an old line is noticed.
    int found = 0;
    for (int k = 1; k <= 8; ++k) {
      if (m.attr(listRow + k, listCol + 1) == highlightColour) {
        EXPECT_EQ(found, 0) << "two lines highlighted";
        found = k;
      }
    }
    return found;
  }
  // The texts of items first..last.
  std::vector<std::string> itemRange(int first, int last) const {
    // The + 1 makes the range include item last.
    return {items.begin() + first, items.begin() + last + 1};
  }
};

TEST_F(PickListTest, StartingPageIsAlignedOrTheLastPage) {
  struct Case {
    int selection, firstItem, line;
  };
  for (const Case c : {Case{11, 9, 3}, Case{18, 13, 6}, Case{0, 1, 1}, Case{8, 1, 8}, Case{9, 9, 1},
                       Case{20, 13, 8}, Case{25, 13, 8}}) {
    ListMachine m;
    open(m, c.selection);
    EXPECT_EQ(line(m, 1), items[c.firstItem]) << "selection " << c.selection;
    EXPECT_EQ(highlightedLine(m), c.line) << "selection " << c.selection;
  }
  ListMachine m;
  open(m, 11);
  EXPECT_EQ(page(m), itemRange(9, 16));
  EXPECT_EQ(m.hp.row(listRow, listCol, listCol + 23), "╔═════════Title════════╗");
  EXPECT_EQ(m.attr(listRow + 3, listCol + 22), highlightColour);  // the whole line
  EXPECT_EQ(m.attr(listRow + 2, listCol + 22), itemColour);
}

TEST_F(PickListTest, KeysMoveTheBar) {
  struct Case {
    const char* keys;
    int chosen;
  };
  const std::vector<Case> cases = {
      {"{Down}{Enter}", 12},  {"P{Enter}", 12},      {"p{Enter}", 11},     {"{Right}{Enter}", 12},
      {"M{Enter}", 12},       {"+{Enter}", 12},      {" {Enter}", 12},     {"{Up}{Enter}", 10},
      {"H{Enter}", 10},       {"{Left}{Enter}", 10}, {"K{Enter}", 10},     {"-{Enter}", 10},
      {"{Home}{Enter}", 1},   {"G{Enter}", 1},       {"{End}{Enter}", 20}, {"O{Enter}", 20},
      {"{PgDn}{Enter}", 15},  {"Q{Enter}", 15},      {"{PgUp}{Enter}", 3}, {"I{Enter}", 3},
      {"xh{Tab}{Enter}", 11},
  };
  for (const Case& c : cases) {
    ListMachine m(c.keys);
    m.tk.lastKey = 99;
    EXPECT_EQ(pick(m, 11), c.chosen) << c.keys;
    EXPECT_EQ(m.tk.lastKey, 0) << c.keys;
    EXPECT_EQ(m.tk.windows.windowCount(), 0);
  }
}

TEST_F(PickListTest, DownAtTheBottomScrollsToTheLastItemThenBeeps) {
  std::string keys;
  for (int i = 0; i < 7 + 12; ++i) keys += "{Down}";
  ListMachine m(keys);
  open(m, 0);
  EXPECT_EQ(m.beeps(), 0);
  EXPECT_EQ(page(m), itemRange(13, 20));
  EXPECT_EQ(highlightedLine(m), 8);
  EXPECT_EQ(m.hp.row(listRow + 9, listCol, listCol + 23), "╚══════════════════════╝");

  ListMachine past(keys + "{Down}{Enter}");
  EXPECT_EQ(pick(past, 0), 20);
  EXPECT_EQ(past.beeps(), 1);
}

TEST_F(PickListTest, UpAtTheTopScrollsBackThenBeeps) {
  ListMachine m("{Up}");
  open(m, 9);
  EXPECT_EQ(line(m, 1), "Item 08");
  EXPECT_EQ(line(m, 2), "Item 09");
  EXPECT_EQ(line(m, 8), "Item 15");
  EXPECT_EQ(highlightedLine(m), 1);
  EXPECT_EQ(m.beeps(), 0);

  ListMachine top("{Up}{Left}{Enter}");
  EXPECT_EQ(pick(top, 0), 1);
  EXPECT_EQ(top.beeps(), 2);
}

TEST_F(PickListTest, PageDownGoesToTheLastPageAndPageUpBack) {
  struct Case {
    const char* keys;
    int firstItem;
  };
  for (const Case c : {Case{"{PgDn}", 9}, Case{"{PgDn}{PgDn}", 13}, Case{"{PgDn}{PgDn}{PgDn}", 13},
                       Case{"{PgDn}{PgDn}{PgUp}", 5}, Case{"{PgDn}{PgDn}{PgUp}{PgUp}", 1}}) {
    ListMachine m(c.keys);
    open(m, 0);
    EXPECT_EQ(line(m, 1), items[c.firstItem]) << c.keys;
    EXPECT_EQ(highlightedLine(m), 1) << c.keys;
  }
}

TEST_F(PickListTest, EscReturnsZeroAndLeavesLastKey) {
  ListMachine m("{Down}{Esc}");
  // Must be read before the list opens, to show that closing it restores the row.
  const std::string before = m.hp.row(listRow + 3);
  m.tk.lastKey = 42;
  EXPECT_EQ(pick(m, 11), 0);
  EXPECT_EQ(m.tk.lastKey, 42);
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
  EXPECT_EQ(m.hp.row(listRow + 3), before);
}

TEST_F(PickListTest, F1ShowsTheToolkitHelpTopic) {
  ListMachine m("{F1}{Esc}");
  m.tk.toolkitHelpTopic = 7;
  m.tk.lastKey = 42;
  EXPECT_EQ(pick(m, 1), 0);
  // The negative value can only come from the help call, as Esc leaves lastKey alone.
  EXPECT_LT(m.tk.lastKey, 0);  // there is no help file here
}

TEST_F(PickListTest, CentredItemsAndThePointerOfAFramelessList) {
  ListMachine m;
  runUntilKeysRunOut([&] { pick(m, 2, 20, 1); });
  // Column 10 + 24 / 2 - 7 / 2 = 18.5, to the even 18.
  EXPECT_EQ(m.hp.row(listRow + 1, listCol + 1, listCol + 22), "       Item 01        ");

  // Without a frame the highlighted line also gets a pointer, character 16, in the column before
  // the text.
  ListMachine frameless;
  frameless.tk.listColours[3] = 0;
  open(frameless, 2);
  EXPECT_EQ(platform::cellChar(frameless.hp.pc.screen.at(listRow + 2, listCol + 1)), 16);
  EXPECT_EQ(frameless.attr(listRow + 2, listCol + 1), pointerColour);
  EXPECT_EQ(platform::cellChar(frameless.hp.pc.screen.at(listRow + 1, listCol + 1)), ' ');
}

TEST_F(PickListTest, CountIsLoweredToTheTable) {
  ListMachine m("{End}{Enter}");
  EXPECT_EQ(pick(m, 0, 30), 20);
  // A variable of its own, so that the lowered count can be seen after the call.
  int count = 30;
  int selection = 0;
  ListMachine again("{End}{Enter}");
  pickList(again.tk, listRow, listCol, listHeight, listWidth, 0, selection, items, count,
           again.tk.listColours);
  EXPECT_EQ(count, 20);
}

// Five items leave part of the eight-line window unused, and the bar must not enter it. Down on
// item 5 beeps; PgDn stays there without a beep.
TEST_F(PickListTest, AShortListNeverMovesPastItsLastItem) {
  ListMachine m("{End}{Down}{PgDn}{Enter}");
  EXPECT_EQ(pick(m, 0, 5), 5);
  EXPECT_EQ(m.beeps(), 1);
  ListMachine start("{Enter}");
  EXPECT_EQ(pick(start, 4, 5), 4);
}

}  // namespace
}  // namespace tallix::textwin
