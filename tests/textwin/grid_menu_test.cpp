/*
 * Drives the multi-column menu and the file list built on it with scripted keys, checking the
 * cursor rules, paging, scrolling and what comes back to the caller. Every run gets its own
 * ListMachine, which holds the keys, screen and toolkit state. Scripts ending in Enter or Esc test
 * the result; the others run dry inside runUntilKeysRunOut, which leaves the menu on screen for
 * cell() and cursorText() to read. Items are numbered from 1 along the rows, so with four columns
 * item 5 starts the second row.
 */
#include "textwin/grid_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using testing::highlightColour;
using testing::ListMachine;
using testing::numberedItems;
using testing::runUntilKeysRunOut;

// The grid window: row 3, column 5, 8 visible lines, 4 columns of 15 from
// column 7 (the window is 64 wide).
constexpr int gridRow = 3;
constexpr int gridCol = 5;
// Eight lines of items and the two borders.
constexpr int gridHeight = 10;
constexpr int columns = 4;
constexpr int columnWidth = 15;

// count is a copy here, so a count lowered by gridMenu does not reach the caller.
int grid(ListMachine& m, const std::vector<std::string>& items, int count, int selection = 0) {
  gridMenu(m.tk, gridRow, gridCol, gridHeight, columns, columnWidth, selection, items, count,
           m.tk.listColours);
  return selection;
}

// The text in the cell of line k, column v.
std::string cell(const ListMachine& m, int k, int v) {
  // Lines and columns count from 1: column 2 starts at 5 + 2 + 15 = 22.
  const int c = gridCol + 2 + (v - 1) * columnWidth;
  return m.hp.row(gridRow + k, c, c + 2);
}

// The text under the highlight, "" when none.
std::string cursorText(const ListMachine& m) {
  // The search goes through all 32 cells instead of stopping at the first hit, so a highlight left
  // behind by a move is reported as well.
  std::string found;
  for (int k = 1; k <= 8; ++k) {
    for (int v = 1; v <= columns; ++v) {
      if (m.attr(gridRow + k, gridCol + 2 + (v - 1) * columnWidth) == highlightColour) {
        EXPECT_EQ(found, "") << "two cells highlighted";
        found = cell(m, k, v);
      }
    }
  }
  return found;
}

TEST(GridMenu, CursorRulesOnAShortLastRow) {
  struct Case {
    int count;
    const char* keys;
    int chosen;
  };
  // Ten items make rows of 4, 4 and 2. PgDn moves eight rows, or 32 items: with 40 items it goes
  // from 1 to 33, then stops at 37 in the last row. With 33 items, item 4 would lead to 36, which
  // does not exist, so the cursor takes 32 in the row above. End goes to the first item of the
  // last row.
  const std::vector<Case> cases = {
      {10, "{End}", 9},
      {10, "{End}{Right}{Right}{Right}", 10},  // nothing right of item 10
      {10, "{Down}{Right}{Right}{Down}", 7},   // nothing below item 7
      {10, "{Down}{Right}{Down}", 10},
      {12, "{End}", 9},
      {12, "{End}{Home}", 1},
      {10, "{Left}", 1},
      {10, "{Down}{Left}", 4},
      {10, "{Right}{Right}{Right}{Right}", 5},  // on into the next row
      {10, "{Up}", 1},
      {10, "{End}{Up}{Up}", 1},
      {10, "xq{Tab}P", 1},
      // A page on: the last row, or the row above when its cell there is empty.
      {10, "{Right}{PgDn}", 10},
      {10, "{Right}{Right}{PgDn}", 7},
      {10, "{End}{PgDn}", 9},
      {40, "{PgDn}", 33},
      {40, "{PgDn}{PgDn}", 37},
      {40, "{PgDn}{PgDn}{PgUp}", 5},
      {40, "{End}", 37},
      {40, "{End}{PgUp}", 5},
      {40, "{Down}{Down}{PgUp}", 1},
      {33, "{Right}{Right}{Right}{PgDn}", 32},  // the last row's cell is empty: the page moves up
  };
  for (const Case& c : cases) {
    ListMachine m(std::string(c.keys) + "{Enter}");
    // A value the menu would not leave, so the 0 below proves that Enter sets it.
    m.tk.lastKey = 99;
    EXPECT_EQ(grid(m, numberedItems(c.count, "N"), c.count), c.chosen) << c.count << " " << c.keys;
    EXPECT_EQ(m.tk.lastKey, 0);
    EXPECT_EQ(m.tk.windows.windowCount(), 0);
  }
}

TEST(GridMenu, PagesShowTheirRows) {
  const auto items = numberedItems(33, "N");
  ListMachine m("{Right}{Right}{Right}{PgDn}");
  runUntilKeysRunOut([&] { grid(m, items, 33); });
  EXPECT_EQ(cursorText(m), "N32");
  // The cursor is on row 8 of 9, and the page starts there: 29 to 32 on the first line, 33 alone
  // on the second.
  EXPECT_EQ(cell(m, 1, 1), "N29");
  EXPECT_EQ(cell(m, 2, 1), "N33");
  EXPECT_EQ(cell(m, 2, 2), "   ");
  EXPECT_EQ(cell(m, 3, 1), "   ");

  // A page on that passes the last row starts at the cursor's row; on the row
  // above a short last row, beyond its items, the page stays.
  for (const char* keys : {"{Right}{PgDn}", "{Down}{Right}{Right}{PgDn}"}) {
    ListMachine page(keys);
    runUntilKeysRunOut([&] { grid(page, numberedItems(10, "N"), 10); });
    EXPECT_EQ(cell(page, 1, 1), "N01") << keys;
  }
  // The page starts at the row the cursor was on before PgDn. Here that is row 2 with item 6, so
  // N05 comes to the top while the cursor drops to item 10 in the same column.
  ListMachine moved("{Down}{Right}{PgDn}");
  runUntilKeysRunOut([&] { grid(moved, numberedItems(10, "N"), 10); });
  EXPECT_EQ(cell(moved, 1, 1), "N05");
  EXPECT_EQ(cursorText(moved), "N10");

  ListMachine end("{End}");
  runUntilKeysRunOut([&] { grid(end, numberedItems(10, "N"), 10); });
  EXPECT_EQ(cursorText(end), "N09");
  EXPECT_EQ(end.hp.row(gridRow + 3, gridCol, gridCol + 63),
            "║ N09            N10                                           ║");
  // Five letters in 64 columns leave 59, so the title starts 29 columns in.
  EXPECT_EQ(end.hp.row(gridRow, gridCol + 27, gridCol + 36), "══Title═══");
}

TEST(GridMenu, ScrollsByRowsWhenThereAreMoreRowsThanLines) {
  const auto items = numberedItems(40, "N");
  // Eight steps down lead from item 1 to 1 + 8 * 4 = 33 in row 9. Only eight rows fit, so the last
  // step scrolls by one row and N05 becomes the top.
  ListMachine m("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}");
  runUntilKeysRunOut([&] { grid(m, items, 40); });
  EXPECT_EQ(cursorText(m), "N33");
  EXPECT_EQ(cell(m, 8, 1), "N33");
  EXPECT_EQ(cell(m, 8, 4), "N36");
  EXPECT_EQ(cell(m, 1, 1), "N05");
  EXPECT_EQ(cell(m, 7, 4), "N32");

  // Seven steps up stay within the visible lines; the eighth passes the top and scrolls back to
  // N01.
  ListMachine back(
      "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}");
  runUntilKeysRunOut([&] { grid(back, items, 40); });
  EXPECT_EQ(cursorText(back), "N01");
  EXPECT_EQ(cell(back, 1, 1), "N01");
  EXPECT_EQ(cell(back, 2, 1), "N05");
  EXPECT_EQ(cell(back, 8, 4), "N32");
}

TEST(GridMenu, StartsOnItemOneAndEscKeepsTheCursorItem) {
  const auto items = numberedItems(10, "N");
  // The incoming selection has no effect on the start, whether it is in range or not.
  for (int selection : {-3, 0, 7, 10}) {
    ListMachine m("{Enter}");
    EXPECT_EQ(grid(m, items, 10, selection), 1) << selection;
  }
  ListMachine esc("{Down}{Esc}");
  // Esc still stores the item under the cursor, so only lastKey tells a cancelled menu from a
  // choice.
  EXPECT_EQ(grid(esc, items, 10), 5);
  EXPECT_EQ(esc.tk.lastKey, 27);
  EXPECT_EQ(esc.tk.windows.windowCount(), 0);

  ListMachine help("{F1}{Esc}");
  EXPECT_EQ(grid(help, items, 10), 1);
  // More than the list holds. gridMenu lowers it to the 10 items present, and End then finds item
  // 9 at the start of the third row.
  int count = 50;
  int selection = 0;
  ListMachine lowered("{End}{Enter}");
  gridMenu(lowered.tk, gridRow, gridCol, gridHeight, columns, columnWidth, selection, items, count,
           lowered.tk.listColours);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(selection, 9);
}

TEST(FileList, NoMatchReturnsAtOnceAndShowsNothing) {
  testing::ScratchDirectory dir;
  dir.write("NOTES.TXT");
  ListMachine m;
  // Entry 0 is for the title and names start at 1, which leaves room for 150.
  std::vector<std::string> table(151);
  const std::string before = m.hp.row(10);
  EXPECT_EQ(fileList(m.tk, 7, 9, "*.TLX", table), 0);
  // The result 0 comes with a nonzero lastKey, so a caller can't take it for a choice made with
  // Enter.
  EXPECT_NE(m.tk.lastKey, 0);
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
  EXPECT_EQ(m.hp.row(10), before);
  EXPECT_EQ(table[1], "");
}

TEST(FileList, ListsMatchingNamesInFourColumnsAndReturnsTheChoice) {
  testing::ScratchDirectory dir;
  for (const char* name : {"12MAR03.TLX", "05mar02.tlx", "NOTES.TXT", "A LONG LEAGUE.TLX"}) {
    dir.write(name);
  }
  std::vector<std::string> table(151);
  table[0] = "Files";
  ListMachine m("{Right}");
  runUntilKeysRunOut([&] { fileList(m.tk, 7, 9, "*.TLX", table); });
  // Names come sorted and are filled out to 12 characters; longer ones are stored whole. The
  // pattern ignores case, so the lower-case file is listed too.
  EXPECT_EQ(table[1], "05mar02.tlx ");
  EXPECT_EQ(table[2], "12MAR03.TLX ");
  EXPECT_EQ(table[3], "A LONG LEAGUE.TLX");
  // An empty entry marks the end of the names.
  EXPECT_EQ(table[4], "");
  // Ten rows high, 4 x 15 + 4 wide.
  EXPECT_EQ(m.hp.row(7, 9, 72), "╔════════════════════════════Files═════════════════════════════╗");
  EXPECT_EQ(m.hp.row(8, 9, 50), "║ 05mar02.tlx    12MAR03.TLX    A LONG LEA");
  EXPECT_EQ(m.hp.row(16, 9, 9), "╚");

  ListMachine enter("{Right}{Enter}");
  EXPECT_EQ(fileList(enter.tk, 7, 9, "*.tlx", table), 2);
  EXPECT_EQ(enter.tk.lastKey, 0);
  ListMachine esc("{Right}{Esc}");
  // Unlike gridMenu, fileList answers 0 after Esc and not the item under the cursor.
  EXPECT_EQ(fileList(esc.tk, 7, 9, "*.TLX", table), 0);
  EXPECT_EQ(esc.tk.lastKey, 27);

  // Room for the title and two names, so the third match is left out. Both names share one row,
  // which makes End go back to item 1.
  std::vector<std::string> small(3);
  ListMachine full("{End}{Enter}");
  EXPECT_EQ(fileList(full.tk, 7, 9, "*.TLX", small), 1);
  EXPECT_EQ(small[2], "12MAR03.TLX ");
}

TEST(FileList, ALongNameIsCutToItsColumn) {
  testing::ScratchDirectory dir;
  for (const char* name : {"01AVERYVERYVERYLONGFILENAME.TLX", "02B.TLX", "03C.TLX",
                           "04DVERYLONGNAMEINTHELASTCOLUMN.TLX"}) {
    dir.write(name);
  }
  std::vector<std::string> table(151);
  // The cursor on the first name, then on the last.
  for (const char* keys : {"", "{End}{Right}{Right}{Right}"}) {
    ListMachine m(keys);
    runUntilKeysRunOut([&] { fileList(m.tk, 7, 9, "*.TLX", table); });
    EXPECT_EQ(m.hp.row(8, 9, 72),
              "║ 01AVERYVERYVER 02B.TLX        03C.TLX        04DVERYLONGNAM  ║")
        << keys;
  }
  EXPECT_EQ(table[1], "01AVERYVERYVERYLONGFILENAME.TLX");  // the choice is the whole name
}

TEST(FileList, AFilterLeavesFilesOut) {
  testing::ScratchDirectory dir;
  for (const char* name : {"NIGHT.CSV", "SCHEDULE.CSV", "ROSTER.CSV"}) dir.write(name);
  // The filter returns true for a name that is to be kept.
  const FileFilter notTheSchedule = [](std::string_view name) { return name != "SCHEDULE.CSV"; };
  std::vector<std::string> table(151);
  ListMachine m("{Right}{Enter}");
  EXPECT_EQ(fileList(m.tk, 7, 9, "*.CSV", table, notTheSchedule), 2);
  EXPECT_EQ(table[1], "NIGHT.CSV   ");
  EXPECT_EQ(table[2], "ROSTER.CSV  ");
  EXPECT_EQ(table[3], "");
  // matchingFiles returns the names as they are, without the blanks that fileList adds in its
  // table.
  EXPECT_EQ(matchingFiles(m.tk, "*.csv", notTheSchedule),
            (std::vector<std::string>{"NIGHT.CSV", "ROSTER.CSV"}));

  // Nothing left to show: nothing is shown.
  ListMachine none;
  // The file matches the pattern but the filter rejects it, which has to end just like a pattern
  // without matches.
  EXPECT_EQ(fileList(none.tk, 7, 9, "SCHEDULE.CSV", table, notTheSchedule), 0);
  EXPECT_NE(none.tk.lastKey, 0);
  EXPECT_EQ(none.tk.windows.windowCount(), 0);
}

}  // namespace
}  // namespace tallix::textwin
