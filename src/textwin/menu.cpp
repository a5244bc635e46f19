/*
 * Keeps the tables of a menu bar with pull-down boxes, draws them and lets the user pick an entry
 * by keyboard. setMenuItem and clearMenus maintain the tables, and pullDownMenu runs a MenuRun
 * over them. That run is a small state machine: barKey and pullDownKey each handle one key and
 * return the next state, sharing the current title m_ and item i_. The bar window stays open for
 * the whole run with at most one box above it, so the box must be closed before the bar. The
 * result leaves through selection as menu * 100 + item, with tk.lastKey telling how the run ended.
 */
#include "textwin/menu.h"

#include <algorithm>
#include <string_view>

#include "basics/plain_text.h"
#include "textwin/help_viewer.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"

namespace tallix::textwin {
namespace {

bool validMenu(int menu) {
  return menu >= 0 && menu <= maxMenuNumber;
}
bool validItem(int item) {
  return item >= 0 && item <= maxItemNumber;
}

// Cursor movement passes over inactive items and the three kinds of line.
bool selectable(std::uint8_t kind) {
  // This test works by exclusion, so a kind not listed here can take the cursor, while choosable
  // admits just two kinds for hot letters.
  return kind != itemKinds::inactive && kind != itemKinds::blank && kind != itemKinds::shaded &&
         kind != itemKinds::separator;
}

bool choosable(std::uint8_t kind) {
  return kind == itemKinds::normal || kind == itemKinds::marked;
}

struct SeparatorChars {
  unsigned char left;
  unsigned char line;
  unsigned char right;
};

// The separator's junctions match the box frame; styles without a table
// entry get a plain line.
SeparatorChars separatorChars(int borderStyle) {
  if (borderStyle > 1000) {
    // Styles above 1000 carry their own character: 1219 stands for character 219 in all three
    // places.
    const auto c = static_cast<unsigned char>((borderStyle - 1000) & 0xFF);
    return {c, c, c};
  }
  switch (borderStyle) {
    case 1:
    case 13:
    case 15:
      return {0xC3, 0xC4, 0xB4};
    case 2:
    case 14:
    case 16:
      return {0xCC, 0xCD, 0xB9};
    case 3:
      return {0xC7, 0xC4, 0xB6};
    case 4:
      return {0xC6, 0xCD, 0xB5};
    case 5:
      return {0xB0, 0xB0, 0xB0};
    case 6:
      return {0xB1, 0xB1, 0xB1};
    case 7:
      return {0xB2, 0xB2, 0xB2};
    case 8:
      return {0xDB, 0xDB, 0xDB};
    case 12:
      return {0xCD, 0xCD, 0xCD};
    default:
      return {0xC4, 0xC4, 0xC4};
  }
}

// Boxes drawn without side frames use a separate line colour and a pointer.
bool openStyle(int borderStyle) {
  return borderStyle == 0 || (borderStyle >= 9 && borderStyle <= 12);
}

// One run of the bar and its pull-downs.
class MenuRun {
 public:
  MenuRun(Toolkit& tk, MenuTables& menus, const MenuColours& colours)
      : tk_(tk), menus_(menus), colours_(colours) {}

  void run(int& selection);

 private:
  enum class State { bar, pullDown, done };

  int lastItem(int menu) const { return menus_.menuShape[menu].lastItem; }
  std::uint8_t kind(int item) const { return menus_.menuItemInfo[m_][item].itemKind; }

  void openBar();
  void drawTitle(int k, bool highlighted);
  // Highlights title m and opens its box (or the placeholder of a title
  // without items) on startItem, moved on to a selectable item.
  void openPullDown(int startItem);
  void closePullDown();
  void highlightItem();
  void unhighlightItem();
  void showHelpFor(int item);
  int barHotLetter(const std::string& key) const;
  // Both steps wrap within 1 to lastItem and never give 0, which belongs to the menu's title.
  int nextItem(int item) const { return item >= lastItem(m_) ? 1 : item + 1; }
  int previousItem(int item) const { return item <= 1 ? lastItem(m_) : item - 1; }
  void wrapMenu();
  void finish(int& selection, int value, int lastKey);

  State barKey(int& selection);
  State pullDownKey(int& selection);

  Toolkit& tk_;
  MenuTables& menus_;
  const MenuColours& colours_;
  int barCount_ = 0;
  int titleRow_ = 1;
  // Indexed by menu number from 1; element 0 is not used.
  std::array<int, maxBarMenus + 2> titleCol_{};  // screen column of each title
  // Current title, from 1 to barCount_, or 1 when the bar is empty.
  int m_ = 1;
  int i_ = 0;
  // Set by openPullDown for the open box. The cursor loops in pullDownKey end only when it is
  // true.
  bool hasSelectable_ = false;
};

void MenuRun::openBar() {
  const bool framed = colours_[menuColour::barBorder] != 0;
  tk_.windows.openWindow(1, 1, framed ? 3 : 1, 80, colours_[menuColour::bar],
                         framed ? colours_[menuColour::barBorder] : 0, 0, 0);
  if (framed) tk_.windows.windowTitle(2, menus_.menuText[0][0]);
  titleRow_ = framed ? 2 : 1;
  int x = 2;
  for (int k = 1; k <= barCount_; ++k) {
    // Titles start in column 3 with two blanks between them: after a four-letter title in column
    // 3, the next one starts in column 9.
    titleCol_[k] = 1 + x;
    x += static_cast<int>(menus_.menuText[k][0].size()) + 2;
    drawTitle(k, false);
  }
}

void MenuRun::drawTitle(int k, bool highlighted) {
  // With an empty bar m_ is still 1, so this check keeps a title without a column from being
  // drawn.
  if (k < 1 || k > barCount_) return;
  const std::string& title = menus_.menuText[k][0];
  CellScreen& screen = tk_.pc.screen;
  if (highlighted) {
    putText(screen, titleRow_, titleCol_[k], colours_[menuColour::barHighlight], title);
    return;
  }
  putText(screen, titleRow_, titleCol_[k], colours_[menuColour::bar], title);
  putText(screen, titleRow_, titleCol_[k], colours_[menuColour::barHotLetter], title.substr(0, 1));
}

void MenuRun::openPullDown(int startItem) {
  drawTitle(m_, true);
  const int last = lastItem(m_);
  if (last == 0) {
    const bool framed = colours_[menuColour::barBorder] != 0;
    // A title without items still gets a tiny window, so that closePullDown has a window of its
    // own to close and does not take away the bar.
    tk_.windows.openWindow(framed ? 2 : 1, framed ? 78 : 79, 1, 2, colours_[menuColour::bar], 0, 0,
                           0);
    i_ = 1;
    hasSelectable_ = false;
    return;
  }
  // Two rows and two columns go to the frame, and two more columns to a blank on each side of the
  // text. Five items with a longest text of 10 give a box of 7 rows by 14 columns. The box must be
  // open before the items are drawn, because drawMenuItem takes its position from the top window.
  tk_.windows.openWindow(titleRow_ + 1, titleCol_[m_], last + 2, menus_.menuShape[m_].textWidth + 4,
                         colours_[menuColour::pullDown], colours_[menuColour::pullDownBorder],
                         colours_[menuColour::pullDownShadow], 0);
  for (int k = 1; k <= last; ++k) {
    drawMenuItem(tk_, menus_, m_, k, colours_[menuColour::pullDown],
                 colours_[menuColour::itemHotLetter], colours_[menuColour::separator]);
  }
  i_ = (startItem < 1 || startItem > last) ? 1 : startItem;
  // The step limit ends the search when no item can take the cursor; hasSelectable_ then records
  // that case.
  for (int steps = 0; steps < maxItemNumber && !selectable(kind(i_)); ++steps) i_ = nextItem(i_);
  hasSelectable_ = selectable(kind(i_));
}

void MenuRun::closePullDown() {
  tk_.windows.closeWindow();
}

void MenuRun::highlightItem() {
  drawMenuItem(tk_, menus_, m_, i_, colours_[menuColour::itemHighlight],
               colours_[menuColour::itemHighlight], colours_[menuColour::separator]);
  if (openStyle(colours_[menuColour::pullDownBorder])) {
    // The pointer goes on after the item, whose background fill covers this cell. The same fill
    // removes the pointer again in unhighlightItem.
    const WindowRecord& box = tk_.windows.top();
    putText(tk_.pc.screen, box.row + i_, box.col + 1, colours_[menuColour::pointer], "\x10");
  }
}

void MenuRun::unhighlightItem() {
  drawMenuItem(tk_, menus_, m_, i_, colours_[menuColour::pullDown],
               colours_[menuColour::itemHotLetter], colours_[menuColour::separator]);
}

void MenuRun::showHelpFor(int item) {
  // showHelp takes the topic by reference, so a copy is passed and the menu table keeps its own
  // value.
  int topic = menus_.menuItemInfo[m_][item].itemHelpTopic;
  showHelp(tk_, topic, tk_.helpSettings);
}

// Position (1-based) of a one-character key among the bar titles' hot
// letters, or 0.
int MenuRun::barHotLetter(const std::string& key) const {
  if (key.size() != 1) return 0;
  for (int k = 1; k <= barCount_; ++k) {
    // The key arrives in upper case and is compared as it is, so a title's hot letter has to be
    // stored in upper case to be found. With duplicates the leftmost title wins.
    if (menus_.menuItemInfo[k][0].hotLetter == key[0]) return k;
  }
  return 0;
}

void MenuRun::wrapMenu() {
  // With three titles, going right from 3 gives 4 and wraps to 1, and going left from 1 gives 0
  // and wraps to 3. An empty bar ends up at 1.
  if (m_ > barCount_) m_ = 1;
  if (m_ < 1) m_ = std::max(barCount_, 1);
}

void MenuRun::finish(int& selection, int value, int lastKey) {
  selection = value;
  tk_.lastKey = lastKey;
  // This closes whatever window is on top, so a caller with an open pull-down must close it first.
  tk_.windows.closeWindow();
}

MenuRun::State MenuRun::barKey(int& selection) {
  drawTitle(m_, true);
  const std::string key = readKeyText(tk_, true);
  if (key == keyTexts::enter) {
    tk_.lastKey = 0;
    if (lastItem(m_) == 0) {
      // A title without items is itself the choice: the third one returns 300.
      finish(selection, m_ * 100, 0);
      return State::done;
    }
    openPullDown(1);
    return State::pullDown;
  }
  if (key == keyTexts::esc) {
    finish(selection, 0, 27);
    return State::done;
  }
  if (key == keyTexts::f1) {
    showHelpFor(0);
  } else if (key == keyTexts::left) {
    drawTitle(m_, false);
    --m_;
  } else if (key == keyTexts::right || key == keyTexts::space) {
    drawTitle(m_, false);
    ++m_;
  } else if (key == keyTexts::home) {
    drawTitle(m_, false);
    m_ = 1;
  } else if (key == keyTexts::end) {
    drawTitle(m_, false);
    m_ = barCount_;
  } else if (key == keyTexts::down) {
    openPullDown(1);
    return State::pullDown;
  } else if (const int p = barHotLetter(key); p > 0) {
    tk_.lastKey = 0;
    drawTitle(m_, false);
    m_ = p;
    drawTitle(m_, true);
    if (lastItem(m_) == 0) {
      finish(selection, m_ * 100, 0);
      return State::done;
    }
    openPullDown(1);
    return State::pullDown;
  }
  wrapMenu();
  return State::bar;
}

MenuRun::State MenuRun::pullDownKey(int& selection) {
  if (hasSelectable_) highlightItem();
  const std::string key = readKeyText(tk_, true);
  if (key == keyTexts::enter) {
    closePullDown();
    // Menu 2 with item 5 returns 205, which run can take back later to open the same box on the
    // same item.
    finish(selection, m_ * 100 + i_, 0);
    return State::done;
  }
  if (key == keyTexts::esc) {
    tk_.lastKey = endKey::esc;
    closePullDown();
    // Esc goes back one level when the menu has items. On a title without items it ends the whole
    // run with selection 0.
    if (lastItem(m_) > 0) {
      i_ = 0;
      return State::bar;
    }
    finish(selection, 0, 27);
    return State::done;
  }
  if (key == keyTexts::f1) {
    showHelpFor(hasSelectable_ ? i_ : 0);
    return State::pullDown;
  }
  if (key == keyTexts::left || key == keyTexts::right) {
    closePullDown();
    drawTitle(m_, false);
    m_ += key == keyTexts::left ? -1 : 1;
    // The number has to be wrapped before openPullDown, which uses m_ to index the menu tables.
    if (m_ < 1) m_ = std::max(barCount_, 1);
    if (m_ > barCount_) m_ = 1;
    openPullDown(1);
    return State::pullDown;
  }
  const bool moves = key == keyTexts::up || key == keyTexts::down || key == keyTexts::space ||
                     key == keyTexts::home || key == keyTexts::end;
  if (moves) {
    // Without this exit the loops below would search for a selectable item forever.
    if (!hasSelectable_) return State::pullDown;
    unhighlightItem();
    if (key == keyTexts::up) {
      // Steps at least once and then passes over lines. If only one item is selectable, the cursor
      // comes round to it again.
      do i_ = previousItem(i_);
      while (!selectable(kind(i_)));
    } else if (key == keyTexts::home || key == keyTexts::end) {
      i_ = key == keyTexts::home ? 1 : lastItem(m_);
      while (!selectable(kind(i_))) i_ = key == keyTexts::home ? nextItem(i_) : previousItem(i_);
    } else {
      do i_ = nextItem(i_);
      while (!selectable(kind(i_)));
    }
    return State::pullDown;
  }
  tk_.lastKey = 0;
  if (lastItem(m_) == 0) {
    // In a title without items, letters act as they do on the bar and move to another title, whose
    // box opens at once.
    if (const int p = barHotLetter(key); p > 0) {
      closePullDown();
      drawTitle(m_, false);
      m_ = p;
      openPullDown(1);
    }
    return State::pullDown;
  }
  if (!hasSelectable_ || key.size() != 1 || key[0] == '\0') return State::pullDown;
  const auto hot = [&](int item) {
    const MenuItemInfo& info = menus_.menuItemInfo[m_][item];
    return choosable(info.itemKind) && basics::upperCase(info.hotLetter) == key[0];
  };
  int found = 0;
  // The search starts behind the cursor and then restarts from item 1, so pressing a shared letter
  // repeatedly cycles through its items. If items 2 and 5 both use S, S moves from 2 to 5 and then
  // back to 2.
  for (int k = i_ + 1; k <= lastItem(m_) && found == 0; ++k) {
    if (hot(k)) found = k;
  }
  for (int k = 1; k <= lastItem(m_) && found == 0; ++k) {
    if (hot(k)) found = k;
  }
  if (found != 0) {
    unhighlightItem();
    // A hot letter only moves the cursor; Enter is still needed to choose the item.
    i_ = found;
  }
  return State::pullDown;
}

void MenuRun::run(int& selection) {
  barCount_ = std::clamp(menus_.barMenuCount, 0, maxBarMenus);
  // A selection of 205 opens menu 2 on item 5, and 200 starts on the bar at title 2. A menu number
  // outside the bar falls back to 1, and zero or negative item parts start on the bar.
  m_ = selection / 100;
  if (m_ < 1 || m_ > barCount_) m_ = 1;
  const int item = selection % 100;
  openBar();
  State state = State::bar;
  if (item > 0) {
    openPullDown(item);
    state = State::pullDown;
  }
  while (state != State::done) {
    state = state == State::bar ? barKey(selection) : pullDownKey(selection);
  }
}

}  // namespace

// The code decides what is set: -4 clears the text, hot letter and help topic, -3 to 2 set the
// kind and the text, and 5 sets the hot letter from the first character. Other codes and numbers
// out of range change nothing.
void setMenuItem(MenuTables& menus, int menu, int item, int code, const std::string& text) {
  if (!validMenu(menu) || !validItem(item)) return;
  MenuItemInfo& info = menus.menuItemInfo[menu][item];
  MenuShape& shape = menus.menuShape[menu];
  if (code == -4) {
    menus.menuText[menu][item].clear();
    info.hotLetter = ' ';
    info.itemHelpTopic = 0;
  } else if (code >= -3 && code <= 2) {
    // Codes -3 to 2 are stored as 125 to 130.
    info.itemKind = static_cast<std::uint8_t>(128 + code);
    if (item > shape.lastItem) shape.lastItem = item;
    // An empty text keeps the old one, so the kind of an item can be changed alone.
    if (!text.empty()) menus.menuText[menu][item] = basics::withoutTrailingBlanks(text);
    // A title alone does not extend the bar; its menu needs an item above 0. Setting up menu 3
    // also brings menus 1 and 2 into the count.
    if (menu <= maxBarMenus && menu > menus.barMenuCount && shape.lastItem > 0) {
      menus.barMenuCount = menu;
    }
    if (menus.lastMenu < menu && menu < maxMenuNumber) menus.lastMenu = menu;
    const int length = static_cast<int>(text.size());
    // The width only grows and leaves out the title, item 0. It is measured before trailing blanks
    // are removed, so padding in the text widens the box.
    if (item > 0 && length > shape.textWidth) shape.textWidth = length;
  } else if (code == 5) {
    info.hotLetter = text.empty() ? ' ' : text[0];
  }
}

void clearMenus(MenuTables& menus, int clearTexts) {
  const int lastMenu = std::clamp(menus.lastMenu, 0, maxMenuNumber);
  for (int menu = 0; menu <= lastMenu; ++menu) {
    MenuShape& shape = menus.menuShape[menu];
    // The bounds are read before the shape and counters are reset below; resetting them first
    // would leave old items uncleared.
    const int lastItem = std::clamp(shape.lastItem, 0, maxItemNumber);
    for (int item = 0; item <= lastItem; ++item) {
      MenuItemInfo& info = menus.menuItemInfo[menu][item];
      info.itemKind = itemKinds::cleared;
      info.hotLetter = ' ';
      info.itemHelpTopic = 0;
      if (clearTexts != 0) menus.menuText[menu][item].clear();
    }
    shape = MenuShape{};
  }
  menus.barMenuCount = 0;
  menus.lastMenu = 0;
}

// Each call starts a new MenuRun, so the position carries over between calls only through
// selection.
void pullDownMenu(Toolkit& tk, MenuTables& menus, int& selection, const MenuColours& colours) {
  MenuRun(tk, menus, colours).run(selection);
}

void drawMenuItem(Toolkit& tk, const MenuTables& menus, int menu, int item, int textColour,
                  int hotColour, int lineColour) {
  if (!validMenu(menu) || !validItem(item)) return;
  const WindowRecord& box = tk.windows.top();
  CellScreen& screen = tk.pc.screen;
  // Row box.row holds the top frame, so item 1 lies directly below it.
  const int row = box.row + item;
  const MenuItemInfo& info = menus.menuItemInfo[menu][item];
  const std::string& text = menus.menuText[menu][item];
  switch (info.itemKind) {
    case itemKinds::inactive:
    case itemKinds::normal:
    case itemKinds::marked: {
      fillRect(screen, row, box.col + 1, 1, box.width - 2, textColour, ' ');
      putText(screen, row, box.col + 2, textColour, text);
      // The first exact match is coloured, with case counting. A hot letter missing from the text
      // colours nothing, and a blank one changes only the colour of the first blank.
      if (const auto n = text.find(info.hotLetter); n != std::string::npos) {
        putText(screen, row, box.col + static_cast<int>(n) + 2, hotColour,
                std::string(1, info.hotLetter));
      }
      // The mark is drawn last and covers the first character of the text, so texts of marked
      // items need a spare character there.
      if (info.itemKind == itemKinds::marked) putText(screen, row, box.col + 2, textColour, "\xFB");
      break;
    }
    case itemKinds::separator: {
      // tk.windows.top().border is the style the box was opened with.
      const int style = box.border;
      const SeparatorChars chars = separatorChars(style);
      const int colour = openStyle(style) ? lineColour : textColour;
      // The line spans the whole box, since its junctions replace the frame at both sides: a text
      // width of 10 gives 12 line characters plus 2 junctions, 14 in all.
      const int lineLength = std::clamp(menus.menuShape[menu].textWidth + 2, 0, 255);
      std::string line(1, static_cast<char>(chars.left));
      line.append(static_cast<std::size_t>(lineLength), static_cast<char>(chars.line));
      line.push_back(static_cast<char>(chars.right));
      putText(screen, row, box.col, colour, line);
      break;
    }
    case itemKinds::shaded:
      fillRect(screen, row, box.col + 1, 1, box.width - 2, textColour, 0xB0);
      break;
    default:
      fillRect(screen, row, box.col + 1, 1, box.width - 2, textColour, ' ');
  }
}

}  // namespace tallix::textwin
