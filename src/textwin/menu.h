#pragma once
// The pull-down menu: the menu tables, the changes the program makes to them
// at run time, and the bar with its pull-down boxes.
//
// Menus are numbered 0..30 and items 0..30; every table is that size and no
// operation reads or writes outside it: menu and item numbers beyond the
// tables are ignored, lastItem never exceeds 30, barMenuCount never exceeds 10
// and lastMenu stays below 30.

#include <array>
#include <cstdint>
#include <string>

#include "textwin/toolkit.h"

namespace tallix::textwin {

inline constexpr int maxMenuNumber = 30;
inline constexpr int maxItemNumber = 30;
inline constexpr int maxBarMenus = 10;

// itemKind bytes: 128 + the setMenuItem code.
namespace itemKinds {
inline constexpr std::uint8_t inactive = 0x80;
inline constexpr std::uint8_t normal = 0x81;
inline constexpr std::uint8_t marked = 0x82;
inline constexpr std::uint8_t separator = 0x7D;
inline constexpr std::uint8_t shaded = 0x7E;
inline constexpr std::uint8_t blank = 0x7F;
inline constexpr std::uint8_t cleared = 0x20;
}  // namespace itemKinds

// The kinds of item that hold a command: a text, a hot letter and a help topic.
inline constexpr bool holdsCommand(std::uint8_t kind) {
  return kind == itemKinds::normal || kind == itemKinds::marked || kind == itemKinds::inactive;
}

// The words of menuColours.
namespace menuColour {
inline constexpr int bar = 0;             // the bar and its titles; fields after editing
inline constexpr int barHighlight = 1;    // the highlighted title; fields being edited
inline constexpr int barHotLetter = 2;    // first letters of the titles
inline constexpr int barBorder = 3;       // border style, 0 = one row without frame
inline constexpr int pullDown = 4;        // the pull-down box and its items
inline constexpr int itemHighlight = 5;   // the highlighted item
inline constexpr int itemHotLetter = 6;   // hot letters of the other items
inline constexpr int pullDownBorder = 7;  // border style of the pull-downs
inline constexpr int separator = 8;       // separator lines
inline constexpr int pointer = 9;         // the pointer left of the highlighted item
inline constexpr int pullDownShadow = 10;
}  // namespace menuColour

using MenuColours = std::array<int, 11>;

struct MenuItemInfo {
  std::uint8_t itemKind = itemKinds::cleared;
  int itemHelpTopic = 0;
  char hotLetter = ' ';
};

struct MenuShape {
  int lastItem = 0;   // 0 = the title has no pull-down
  int textWidth = 0;  // longest text among items 1 and up
};

// The whole menu definition. The list colours loaded with it live in the
// toolkit (Toolkit::listColours), their one copy.
struct MenuTables {
  std::array<std::array<std::string, maxItemNumber + 1>, maxMenuNumber + 1> menuText;
  std::array<std::array<MenuItemInfo, maxItemNumber + 1>, maxMenuNumber + 1> menuItemInfo;
  std::array<MenuShape, maxMenuNumber + 1> menuShape;
  int barMenuCount = 0;
  int lastMenu = 0;
  MenuColours menuColours{};
};

// Codes: -4 clears text, hot letter and help topic; -3..2 set the kind
// (separator, shaded, blank, inactive, normal, marked) and, when text is not
// empty, the text; 5 sets the hot letter to text's first character.
void setMenuItem(MenuTables& menus, int menu, int item, int code, const std::string& text);
void clearMenus(MenuTables& menus, int clearTexts);

// Runs the bar and its pull-downs. selection in: where to start (menu * 100 +
// item; item 0 opens on the bar); out: the choice with lastKey 0, or 0 with
// lastKey 27 after Esc on the bar. Every window it opens is closed again.
void pullDownMenu(Toolkit& tk, MenuTables& menus, int& selection, const MenuColours& colours);
// Draws line `item` of menu's open pull-down (the window on top).
void drawMenuItem(Toolkit& tk, const MenuTables& menus, int menu, int item, int textColour,
                  int hotColour, int lineColour);

}  // namespace tallix::textwin
