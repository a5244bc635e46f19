/*
 * Drives the pull-down menu with scripted keys on a simulated console, then reads rows, attributes
 * and open windows back to see where the menu stands. testMenus builds the tables, MenuRunner
 * takes them into its own machine and types the script; a script that does not end the menu leaves
 * its windows open, so the highlight can be read. A selection is the menu number times 100 plus
 * the item number: 105 is item 5 of menu 1, 200 is a title alone, and 0 starts on the bar or
 * reports that nothing was chosen. The later tests call the table and drawing functions directly.
 */
#include "textwin/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "textwin/default_resources.h"
#include "textwin/help_file.h"
#include "textwin/menu_file.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using testing::ToolkitMachine;

// Has to differ from the other colours below, because highlighted() finds the chosen line by its
// attribute alone.
constexpr int highlightColour = 0x4F;
// The order matters, since tests pick entries by index: 0 is the bar, 1 the highlighted title, 2 a
// title's first letter, 3 the bar's frame style, 5 the highlighted item, 7 the pull-down's frame
// style and 9 the pointer.
constexpr MenuColours testColours = {0x1F, 0x70, 0x1E, 0,    0x30, highlightColour,
                                     0x34, 1,    0x31, 0x3E, 0};

// Takes two calls for an item with a hot letter, because code 5 reads its text argument as the
// letter and not as the item's text. A blank means no hot letter, so the second call is left out.
void item(MenuTables& menus, int menu, int number, int code, const std::string& text,
          char hot = ' ') {
  setMenuItem(menus, menu, number, code, text);
  if (hot != ' ') setMenuItem(menus, menu, number, 5, std::string(1, hot));
}

// Bar: File (col 3), Run (col 9, no items), Options (col 14, all inactive),
// Tools (col 23). File mixes every kind of line; two of its items share P.
MenuTables testMenus() {
  // The codes give the kinds: 1 normal, 0 inactive, 2 marked, and -1 to -3 the lines that cannot
  // be chosen. Number 0 is the menu's title. The columns follow from the title lengths with two
  // blanks between: File at 3, then 3 + 4 + 2 = 9, 9 + 3 + 2 = 14 and 14 + 7 + 2 = 23.
  MenuTables menus;
  menus.menuColours = testColours;
  item(menus, 1, 0, 1, "File", 'F');
  item(menus, 1, 1, 1, "Load", 'L');
  item(menus, 1, 2, -3, "");
  item(menus, 1, 3, 0, "Save", 'S');
  item(menus, 1, 4, -1, "");
  item(menus, 1, 5, 1, "Print", 'P');
  item(menus, 1, 6, -2, "");
  item(menus, 1, 7, 1, "Purge", 'P');
  item(menus, 2, 0, 1, "Run", 'R');
  item(menus, 3, 0, 1, "Options", 'O');
  // Makes items "A" to "D" with no hot letters, so typing a letter in this pull-down finds
  // nothing.
  for (int k = 1; k <= 4; ++k) item(menus, 3, k, 0, std::string(1, static_cast<char>('A' + k - 1)));
  item(menus, 4, 0, 1, "Tools", 'T');
  item(menus, 4, 1, 2, " Sound", 'S');
  item(menus, 4, 2, 1, "Beep", 'B');
  return menus;
}

// A machine with its own copy of the menu tables. Tests build a new one after a script that ran
// out, since that run's windows are still open on the old machine.
struct MenuRunner : ToolkitMachine {
  explicit MenuRunner(MenuTables tables) : menus(std::move(tables)) {}
  MenuTables menus;

  // Runs the menu on the script; false when the script ran out first (the
  // menu's windows are then still open for inspection).
  bool run(int& selection, std::string_view script) {
    // The keys must be queued before the menu starts, as it reads them while it runs.
    type(script);
    return testing::finishesOnTheScript(
        [&] { pullDownMenu(tk, menus, selection, menus.menuColours); });
  }
  // The highlighted line of the open pull-down, 0 for none.
  int highlighted() const {
    // Relies on the pull-down being the window opened last. Call it only with a pull-down open,
    // because otherwise the top window is the bar.
    const WindowRecord& box = tk.windows.top();
    for (int k = 1; k <= maxItemNumber && k < box.height - 1; ++k) {
      if (attr(box.row + k, box.col + 2) == menus.menuColours[5]) return k;
    }
    return 0;
  }
  // The highlighted bar title's screen column, 0 for none.
  int highlightedTitle(int titleRow = 1) const {
    // The scan runs from the left and returns the first match, which is the title's first letter,
    // so File gives 3.
    for (int c = 1; c <= 80; ++c) {
      if (attr(titleRow, c) == menus.menuColours[1]) return c;
    }
    return 0;
  }
};

TEST(PullDownMenu, FirstCallShowsTheBarWithMenuOneHighlighted) {
  MenuRunner m(testMenus());
  int selection = 0;
  EXPECT_FALSE(m.run(selection, ""));
  EXPECT_EQ(m.tk.windows.windowCount(), 1);  // the bar only
  EXPECT_EQ(m.row(1, 1, 30), "  File  Run  Options  Tools   ");
  EXPECT_EQ(m.highlightedTitle(), 3);
  EXPECT_EQ(m.attr(1, 9), 0x1E);   // first letter of a title
  EXPECT_EQ(m.attr(1, 10), 0x1F);  // the rest in the bar colour
}

// 203 means menu 2, item 3 of the default menu file. The first run has no keys and shows where the
// menu opens; the second presses Enter at once and must return the same choice, with lastKey 0 and
// all windows closed.
TEST(PullDownMenu, ReopensOnTheLastChoiceWithItsItemHighlighted) {
  MenuTables menus;
  MemorySource shipped(defaultMenuFile());
  ListColours listColours{};
  HelpSettings helpSettings;
  readMenuFile(shipped, menus, listColours, helpSettings);
  MenuRunner m(menus);
  int selection = 203;
  EXPECT_FALSE(m.run(selection, ""));
  ASSERT_EQ(m.tk.windows.windowCount(), 2);
  EXPECT_EQ(m.highlighted(), 3);
  EXPECT_NE(m.row(m.tk.windows.top().row + 3).find("Help"), std::string::npos);

  MenuRunner again(menus);
  EXPECT_TRUE(again.run(selection, "{Enter}"));
  EXPECT_EQ(selection, 203);
  EXPECT_EQ(again.tk.lastKey, 0);
  EXPECT_EQ(again.tk.windows.windowCount(), 0);
}

TEST(PullDownMenu, CursorSkipsLinesAndInactiveItemsAndWraps) {
  struct Case {
    const char* keys;
    int item;
  };
  const Case cases[] = {
      {"", 1},     {"{Down}", 5},   {"{Space}", 5}, {"{Down}{Down}", 7}, {"{Down}{Down}{Down}", 1},
      {"{Up}", 7}, {"{Up}{Up}", 5}, {"{End}", 7},   {"{End}{Home}", 1},
  };
  for (const Case& c : cases) {
    MenuRunner m(testMenus());
    int selection = 101;
    // No script here holds Enter or Esc, so the run must end with the keys used up and the
    // pull-down still open.
    EXPECT_FALSE(m.run(selection, c.keys));
    EXPECT_EQ(m.highlighted(), c.item) << c.keys;
  }
}

// An unusable starting item is moved forward, not refused: 102 passes 3 and 4 and becomes 105,
// while 199 lies past item 7 and wraps to 101. One machine serves both runs because Enter closes
// the windows of the first.
TEST(PullDownMenu, StartingOnALineMovesToTheNextSelectableItem) {
  MenuRunner m(testMenus());
  int selection = 102;  // the separator
  EXPECT_TRUE(m.run(selection, "{Enter}"));
  EXPECT_EQ(selection, 105);
  selection = 199;  // beyond the last item
  EXPECT_TRUE(m.run(selection, "{Enter}"));
  EXPECT_EQ(selection, 101);
}

// Print (5) and Purge (7) share P, in either case of the letter. From item 1 the search goes
// forward to 5, then 7, then round to 5 again. The S of Save is ignored because that item is
// inactive.
TEST(PullDownMenu, HotLetterMovesTheHighlightWithoutChoosing) {
  struct Case {
    const char* keys;
    int item;
  };
  const Case cases[] = {
      {"p", 5},   {"pP", 7},  // the next item with the same letter
      {"pPp", 5},             // and round again
      {"ps", 5},              // an inactive item's letter does nothing
      {"px", 5},
  };
  for (const Case& c : cases) {
    MenuRunner m(testMenus());
    int selection = 101;
    EXPECT_FALSE(m.run(selection, c.keys));
    EXPECT_EQ(m.tk.windows.windowCount(), 2);
    EXPECT_EQ(m.highlighted(), c.item) << c.keys;
  }
  // Only Enter chooses: after two presses of P the highlight is on item 7, and 107 is returned.
  MenuRunner m(testMenus());
  int selection = 101;
  EXPECT_TRUE(m.run(selection, "pP{Enter}"));
  EXPECT_EQ(selection, 107);
}

// Starting from 0 keeps the menu on the bar, so one window is open throughout. Four steps right
// pass columns 9, 14 and 23 and wrap to 3; one step left from 3 wraps to 23.
TEST(PullDownMenu, BarKeysMoveBetweenTitlesAndWrap) {
  struct Case {
    const char* keys;
    int column;
  };
  const Case cases[] = {
      {"{Space}", 9}, {"{Right}{Right}", 14}, {"{Space}{Space}{Space}{Space}", 3},
      {"{Left}", 23}, {"{End}{Home}", 3},     {"{End}", 23},
      {"{F9}x", 3},  // other keys do nothing
  };
  for (const Case& c : cases) {
    MenuRunner m(testMenus());
    int selection = 0;
    EXPECT_FALSE(m.run(selection, c.keys));
    EXPECT_EQ(m.tk.windows.windowCount(), 1) << c.keys;
    EXPECT_EQ(m.highlightedTitle(), c.column) << c.keys;
  }
}

// Tools has only two items, so 405 also starts past the end. Esc takes two steps to leave: the
// first closes the pull-down but keeps Tools highlighted on the bar, the second ends the menu.
TEST(PullDownMenu, EscInAPullDownGoesBackToTheBarAndEscThereEndsIt) {
  MenuRunner m(testMenus());
  int selection = 405;
  EXPECT_FALSE(m.run(selection, "{Esc}"));
  EXPECT_EQ(m.tk.windows.windowCount(), 1);
  EXPECT_EQ(m.highlightedTitle(), 23);

  MenuRunner both(testMenus());
  EXPECT_TRUE(both.run(selection, "{Esc}{Esc}"));
  EXPECT_EQ(selection, 0);
  // Callers can tell Esc from a choice in two ways: the selection is 0, and lastKey holds 27 where
  // a choice leaves 0.
  EXPECT_EQ(both.tk.lastKey, 27);
  EXPECT_EQ(both.tk.windows.windowCount(), 0);
  // Down on the bar opens the pull-down again, on its first item.
  MenuRunner reopened(testMenus());
  // Set again because the run before ended with Esc and left 0, which would start on the bar.
  selection = 405;
  EXPECT_FALSE(reopened.run(selection, "{Esc}{Down}"));
  EXPECT_EQ(reopened.highlighted(), 1);
}

// With four inactive items the search has nowhere to land, and its step limit is what keeps it
// from going round for ever. The highlight stays off, yet Enter still returns the item the search
// stopped on, so callers can receive an inactive item here.
TEST(PullDownMenu, AllInactivePullDownShowsNoHighlight) {
  MenuRunner m(testMenus());
  int selection = 0;
  EXPECT_FALSE(m.run(selection, "{Right}{Right}{Down}{Down}{Up}{Home}{End}a"));
  ASSERT_EQ(m.tk.windows.windowCount(), 2);
  EXPECT_EQ(m.highlighted(), 0);
  const WindowRecord& box = m.tk.windows.top();
  // The box is five columns wide for a one-letter text: a frame and a blank on both sides of it.
  EXPECT_EQ(m.row(box.row + 1, box.col, box.col + 4), "│ A │");
  // The search for a selectable item gives up after 30 steps, on item 3 of 4.
  MenuRunner chosen(testMenus());
  EXPECT_TRUE(chosen.run(selection, "{Right}{Right}{Down}{Down}{Enter}"));
  EXPECT_EQ(selection, 303);
}

// Moving sideways inside a pull-down opens the neighbour's pull-down too, wrapping from Tools at
// column 23 to File at column 3. The neighbour opens on its first selectable item.
TEST(PullDownMenu, RightFromTheLastMenuOpensMenuOne) {
  MenuRunner m(testMenus());
  int selection = 402;
  EXPECT_FALSE(m.run(selection, "{Right}"));
  EXPECT_EQ(m.tk.windows.windowCount(), 2);
  EXPECT_EQ(m.highlightedTitle(), 3);
  EXPECT_EQ(m.tk.windows.top().col, 3);
  EXPECT_EQ(m.highlighted(), 1);
  MenuRunner back(testMenus());
  EXPECT_FALSE(back.run(selection, "{Right}{Left}"));
  EXPECT_EQ(back.tk.windows.windowCount(), 2);
  EXPECT_EQ(back.highlightedTitle(), 23);
  EXPECT_EQ(back.highlighted(), 1);
}

// Run has a title but no items. Chosen from the bar it gives 200, item number 0; reached through a
// pull-down or with Down it opens a placeholder window, and Enter there gives 201. A caller must
// accept both values for this command.
TEST(PullDownMenu, TitleWithoutItemsIsACommand) {
  struct Case {
    int start;
    const char* keys;
    int selection;
  };
  const Case cases[] = {
      {0, "r", 200},                     // its hot letter on the bar chooses it
      {0, "{Right}{Enter}", 200},        // and so does Enter on it
      {0, "{Right}{Down}{Enter}", 201},  // a placeholder gives its item 1
      {402, "{Left}{Left}{Enter}", 201},
      {101, "{Right}{Esc}", 0},  // Esc in a placeholder ends the menu
  };
  for (const Case& c : cases) {
    MenuRunner m(testMenus());
    int selection = c.start;
    EXPECT_TRUE(m.run(selection, c.keys)) << c.keys;
    EXPECT_EQ(selection, c.selection) << c.keys;
    EXPECT_EQ(m.tk.windows.windowCount(), 0) << c.keys;
  }
  MenuRunner m(testMenus());
  int selection = 0;
  EXPECT_FALSE(m.run(selection, "{Right}{Down}"));
  // The placeholder is a real window, so the count is 2 as with a normal pull-down, but it sits at
  // row 1, column 79 and not under its title.
  ASSERT_EQ(m.tk.windows.windowCount(), 2);
  EXPECT_EQ(m.tk.windows.top().row, 1);
  EXPECT_EQ(m.tk.windows.top().col, 79);
  MenuRunner letter(testMenus());
  EXPECT_FALSE(letter.run(selection, "{Right}{Down}t"));  // a bar letter moves on
  EXPECT_EQ(letter.highlightedTitle(), 23);
  EXPECT_EQ(letter.highlighted(), 1);
}

// A hot letter on the bar opens the pull-down at once, while one inside it only moves the
// highlight. So "tb" opens Tools and goes to Beep, and Enter is still needed to return 402.
TEST(PullDownMenu, BarHotLetterOpensItsPullDown) {
  MenuRunner m(testMenus());
  int selection = 0;
  EXPECT_FALSE(m.run(selection, "t"));
  EXPECT_EQ(m.highlightedTitle(), 23);
  EXPECT_EQ(m.highlighted(), 1);
  MenuRunner chosen(testMenus());
  EXPECT_TRUE(chosen.run(selection, "tb{Enter}"));
  EXPECT_EQ(selection, 402);
}

// A help file whose topic n (0..5) shows "Topic n" at row 5, column 10.
std::vector<std::uint8_t> numberedHelpFile() {
  // The position of a record gives its topic number, so they must be added in order from 0.
  std::vector<std::vector<std::uint8_t>> records;
  for (int n = 0; n <= 5; ++n) {
    const std::string text = "Topic " + std::to_string(n);
    std::vector<platform::Cell> image;
    // The cast keeps a character code above 127 from turning negative where char is signed.
    for (const char c : text) image.push_back(platform::makeCell(static_cast<std::uint8_t>(c), 7));
    // The text's length goes into the head and must agree with the number of cells in the image.
    const HelpTopicHead head{2, 0, 0, 0, 0, 7, 5, 10, 1, static_cast<int>(text.size()), 1};
    records.push_back(helpRecordBytes(head, image));
  }
  return helpFileBytes(records);
}

// The topic comes from the highlighted item, or from the title (item 0) when nothing is
// highlighted or the menu is a placeholder. Topic 4 sits on an inactive item and must not appear;
// the third case would show it if inactive items counted.
TEST(PullDownMenu, F1ShowsTheTopicOfTheTitleOrOfTheHighlightedItem) {
  MenuTables menus = testMenus();
  menus.menuItemInfo[1][0].itemHelpTopic = 1;
  menus.menuItemInfo[1][5].itemHelpTopic = 2;
  menus.menuItemInfo[3][0].itemHelpTopic = 3;
  menus.menuItemInfo[3][3].itemHelpTopic = 4;  // inactive: never the topic
  menus.menuItemInfo[2][0].itemHelpTopic = 5;
  struct Case {
    int start;
    const char* keys;
    const char* shown;
  };
  const Case cases[] = {
      {0, "{F1}", "Topic 1"},                      // on the bar: the title's topic
      {105, "{F1}", "Topic 2"},                    // in a pull-down: the item's
      {0, "{Right}{Right}{Down}{F1}", "Topic 3"},  // no selectable item: the title's
      {0, "{Right}{Down}{F1}", "Topic 5"},         // a placeholder: the title's
  };
  // Declared outside the loop so that the help file exists for all the runs below.
  testing::ScratchDirectory dir;
  dir.write("TALLIX.HLP", numberedHelpFile());
  // Applied to one machine at a time, because the help settings belong to its toolkit.
  const auto withHelp = [&](MenuRunner& m) {
    m.tk.helpSettings.helpDir = dir.dir();
    m.tk.helpSettings.helpFileName = "TALLIX.HLP";
  };
  for (const Case& c : cases) {
    MenuRunner m(menus);
    withHelp(m);
    int selection = c.start;
    EXPECT_FALSE(m.run(selection, c.keys));
    // "Topic n" has seven characters, so it fills columns 10 to 16.
    EXPECT_EQ(m.row(5, 10, 16), c.shown) << c.keys;
  }
  // Help closes and the menu goes on where it was.
  MenuRunner m(menus);
  withHelp(m);
  int selection = 105;
  EXPECT_TRUE(m.run(selection, "{F1}{Esc}{Down}{Enter}"));
  EXPECT_EQ(selection, 107);
}

// A frame puts the titles on row 2 and the box on row 3. The bar's own title is item 0 of menu 0;
// " Test " appears as "═ Test═" because the leading blank is kept and the trailing one dropped
// when the text is stored.
TEST(PullDownMenu, FramedBarPlacesTitlesAndBoxesOneRowLower) {
  MenuTables menus = testMenus();
  menus.menuColours[3] = 2;
  item(menus, 0, 0, 1, " Test ");
  MenuRunner m(menus);
  int selection = 101;
  EXPECT_FALSE(m.run(selection, ""));
  EXPECT_EQ(m.row(1, 1, 4), "╔═══");
  EXPECT_NE(m.row(1).find("═ Test═"), std::string::npos);
  EXPECT_EQ(m.row(2, 3, 6), "File");
  EXPECT_EQ(m.tk.windows.top().row, 3);
  EXPECT_EQ(m.highlightedTitle(2), 3);
}

// The menu must bring bad values into range itself: a bar count of 99 where ten is the limit, a
// text width of 255, and 7799, which asks for menu 77, item 99. The test asks only that the keys
// end the menu and no window stays open, not which item results.
TEST(PullDownMenu, DamagedTablesStayInsideTheTables) {
  MenuTables menus = testMenus();
  menus.barMenuCount = 99;
  menus.menuShape[1].lastItem = 30;
  menus.menuShape[1].textWidth = 255;
  MenuRunner m(menus);
  int selection = 7799;
  EXPECT_TRUE(m.run(selection, "{Down}{Up}{End}{Right}{Left}{Home}{Enter}"));
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
}

// Item k is drawn on row 5 + k of a box of 7 items plus two frame rows. The separator, item 2,
// covers the frame columns as well, 10 to 18, so that its ends can join the frame. For border
// styles 0, 11 and 12 it takes the line colour 0x31, for the others here the box colour 0x30.
TEST(DrawMenuItem, ItemKindsAndSeparatorsFollowTheBoxFrame) {
  struct Case {
    int border;
    const char* separator;
    int colour;
  };
  const Case cases[] = {
      {0, "─────────", 0x31},    {1, "├───────┤", 0x30},  {2, "╠═══════╣", 0x30},
      {3, "╟───────╢", 0x30},    {4, "╞═══════╡", 0x30},  {6, "▒▒▒▒▒▒▒▒▒", 0x30},
      {11, "─────────", 0x31},   {12, "═════════", 0x31}, {14, "╠═══════╣", 0x30},
      {1042, "*********", 0x30},
  };
  for (const Case& c : cases) {
    MenuTables menus = testMenus();
    ToolkitMachine m;
    m.tk.windows.openWindow(5, 10, 9, 9, 0x30, c.border, 0, 0);
    for (int k = 1; k <= 7; ++k) drawMenuItem(m.tk, menus, 1, k, 0x30, 0x34, 0x31);
    EXPECT_EQ(m.row(7, 10, 18), c.separator) << c.border;
    EXPECT_EQ(m.attr(7, 10), c.colour) << c.border;
    EXPECT_EQ(m.row(6, 11, 17), " Load  ");
    EXPECT_EQ(m.attr(6, 12), 0x34);  // the hot letter
    EXPECT_EQ(m.attr(6, 13), 0x30);
    EXPECT_EQ(m.row(8, 11, 17), " Save  ");   // inactive: like a normal item
    EXPECT_EQ(m.row(9, 11, 17), "       ");   // blank line
    EXPECT_EQ(m.row(11, 11, 17), "░░░░░░░");  // shaded line
  }
  // A marked item's text needs a leading blank, as in " Sound", because the mark is drawn over it.
  MenuTables menus = testMenus();
  ToolkitMachine m;
  m.tk.windows.openWindow(5, 10, 4, 10, 0x30, 1, 0, 0);
  drawMenuItem(m.tk, menus, 4, 1, 0x30, 0x34, 0x31);
  EXPECT_EQ(m.row(6, 11, 18), " √Sound ");
  EXPECT_EQ(m.attr(6, 13), 0x34);  // S of Sound; the mark covers the blank before it
}

// Frame style 0 for the pull-down turns the pointer on. It goes in the column before the text, in
// colour entry 9, and the other lines keep a blank there.
TEST(PullDownMenu, HighlightedLineInAnOpenStyleBoxGetsThePointer) {
  MenuTables menus = testMenus();
  menus.menuColours[7] = 0;
  MenuRunner m(menus);
  int selection = 105;
  EXPECT_FALSE(m.run(selection, ""));
  const WindowRecord& box = m.tk.windows.top();
  EXPECT_EQ(m.row(box.row + 5, box.col + 1, box.col + 1), "►");
  EXPECT_EQ(m.attr(box.row + 5, box.col + 1), 0x3E);
  EXPECT_EQ(m.row(box.row + 1, box.col + 1, box.col + 1), " ");
}

// Follows one item through the codes, so the steps depend on those before: the text, kind and help
// topic set earlier are what the later codes must keep or clear.
TEST(SetMenuItem, CodesChangeKindTextHotLetterAndShape) {
  MenuTables menus;
  setMenuItem(menus, 3, 4, 1, "Teams   ");
  EXPECT_EQ(menus.menuItemInfo[3][4].itemKind, itemKinds::normal);
  EXPECT_EQ(menus.menuText[3][4], "Teams");
  EXPECT_EQ(menus.menuShape[3].lastItem, 4);
  EXPECT_EQ(menus.menuShape[3].textWidth, 8);  // counted before the blanks go
  EXPECT_EQ(menus.barMenuCount, 3);
  EXPECT_EQ(menus.lastMenu, 3);

  setMenuItem(menus, 3, 2, 2, "");  // an empty text leaves the text
  EXPECT_EQ(menus.menuItemInfo[3][2].itemKind, itemKinds::marked);
  // A lower item number does not bring lastItem down: it stays at 4 after item 2 is set.
  EXPECT_EQ(menus.menuShape[3].lastItem, 4);
  setMenuItem(menus, 3, 4, 0, "");
  EXPECT_EQ(menus.menuItemInfo[3][4].itemKind, itemKinds::inactive);
  EXPECT_EQ(menus.menuText[3][4], "Teams");
  setMenuItem(menus, 3, 4, 5, "Tx");
  EXPECT_EQ(menus.menuItemInfo[3][4].hotLetter, 'T');
  setMenuItem(menus, 3, 4, 5, "");
  EXPECT_EQ(menus.menuItemInfo[3][4].hotLetter, ' ');
  for (const int code : {-3, -2, -1}) {
    setMenuItem(menus, 3, 5, code, "");
    // The line kinds are stored as 125, 126 and 127 for the codes -3, -2 and -1.
    EXPECT_EQ(menus.menuItemInfo[3][5].itemKind, 128 + code);
  }
  menus.menuItemInfo[3][4].itemHelpTopic = 9;
  setMenuItem(menus, 3, 4, 5, "T");
  setMenuItem(menus, 3, 4, -4, "");
  EXPECT_EQ(menus.menuText[3][4], "");
  EXPECT_EQ(menus.menuItemInfo[3][4].hotLetter, ' ');
  EXPECT_EQ(menus.menuItemInfo[3][4].itemHelpTopic, 0);
  EXPECT_EQ(menus.menuItemInfo[3][4].itemKind, itemKinds::inactive);  // kind stays

  // Unknown codes and menu or item numbers outside the tables must be ignored without a trace, so
  // the texts are compared as a whole with a copy.
  const MenuTables before = menus;
  for (const int code : {-5, 3, 4, 6}) setMenuItem(menus, 3, 4, code, "X");
  setMenuItem(menus, 31, 1, 1, "X");
  setMenuItem(menus, 1, 31, 1, "X");
  setMenuItem(menus, -1, 1, 1, "X");
  EXPECT_EQ(menus.menuText, before.menuText);
  EXPECT_EQ(menus.menuShape[3].lastItem, before.menuShape[3].lastItem);
}

// Two counts with different limits. barMenuCount rises only for menus up to 10 that have an item,
// while lastMenu also counts titles and menus beyond the bar, yet is not raised by menu 30.
TEST(SetMenuItem, BarCountAndLastMenuHaveTheirLimits) {
  MenuTables menus;
  setMenuItem(menus, 5, 0, 1, "Title");  // a title alone is not yet on the bar
  EXPECT_EQ(menus.barMenuCount, 0);
  EXPECT_EQ(menus.lastMenu, 5);
  EXPECT_EQ(menus.menuShape[5].textWidth, 0);  // titles do not count
  setMenuItem(menus, 12, 1, 1, "Beyond the bar");
  EXPECT_EQ(menus.barMenuCount, 0);
  EXPECT_EQ(menus.lastMenu, 12);
  setMenuItem(menus, 30, 1, 1, "Not counted");
  EXPECT_EQ(menus.lastMenu, 12);
  setMenuItem(menus, 10, 1, 1, "Last on the bar");
  EXPECT_EQ(menus.barMenuCount, 10);
}

// The second argument decides about the texts: 0 keeps them, 1 empties them. Kinds, hot letters,
// help topics and counts are reset.
TEST(ClearMenus, ClearsEveryItemInUseAndTheCounts) {
  MenuTables menus = testMenus();
  menus.menuItemInfo[1][1].itemHelpTopic = 3;
  clearMenus(menus, 0);
  EXPECT_EQ(menus.menuText[1][1], "Load");  // texts kept
  EXPECT_EQ(menus.menuItemInfo[1][1].itemKind, itemKinds::cleared);
  EXPECT_EQ(menus.menuItemInfo[1][1].hotLetter, ' ');
  EXPECT_EQ(menus.menuItemInfo[1][1].itemHelpTopic, 0);
  EXPECT_EQ(menus.menuShape[1].lastItem, 0);
  EXPECT_EQ(menus.menuShape[1].textWidth, 0);
  EXPECT_EQ(menus.barMenuCount, 0);
  EXPECT_EQ(menus.lastMenu, 0);
  // Built afresh, because the first call already set the counts to 0.
  menus = testMenus();
  clearMenus(menus, 1);
  EXPECT_EQ(menus.menuText[1][1], "");
  EXPECT_EQ(menus.menuText[4][2], "");
}

}  // namespace
}  // namespace tallix::textwin
