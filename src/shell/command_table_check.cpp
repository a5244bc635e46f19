/*
 * Compares the rows of the command table with loaded menu tables and a help file, and describes
 * each disagreement in one line of text. One pass goes from the rows to the menus, a second from
 * the menus back to the rows, and a third looks at what each row runs and at its help topics. The
 * messages quote both sides in the notation of the menu file, so that a wrong line can be compared
 * with the wanted one. Nothing is thrown or stopped here for a disagreement: an empty result means
 * that none was found.
 */
#include "shell/command_table_check.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp437.h"
#include "textwin/help_file.h"

namespace tallix::shell {
namespace {

namespace kinds = textwin::itemKinds;

std::string quoted(std::string_view text) {
  return '"' + platform::cp437ToUtf8(text) + '"';
}

std::string place(int menu, int item) {
  return "menu " + std::to_string(menu) + " item " + std::to_string(item);
}

std::string kindName(std::uint8_t kind) {
  switch (kind) {
    case kinds::inactive:
      return "inactive";
    case kinds::normal:
      return "normal";
    case kinds::marked:
      return "marked";
    case kinds::separator:
      return "separator";
    case kinds::shaded:
      return "shaded";
    case kinds::blank:
      return "blank";
    // Cleared items end up here too, as does a kind with no case above.
    default:
      return "empty";
  }
}

// A line as resources/menu.txt writes it.
std::string statement(int item, std::uint8_t kind, std::string_view text, char hotLetter,
                      int topic) {
  // A command gives, for example, item 3 normal "Open" hot O topic 12, while a separator ends
  // after its kind: item 4 separator.
  std::string line = "item " + std::to_string(item) + " " + kindName(kind);
  if (textwin::holdsCommand(kind)) {
    line += " " + quoted(text) + " hot " + platform::cp437ToUtf8(std::string(1, hotLetter)) +
            " topic " + std::to_string(topic);
  }
  return line;
}

std::string statementOf(const MenuCommand& row) {
  if (row.line == MenuLine::barTitle) {
    return "menu " + std::to_string(row.menu()) + " " + quoted(row.label) + " topic " +
           std::to_string(row.helpTopics.item());
  }
  // A command row wants a normal item, so a marked or inactive one in the menus counts as a
  // disagreement even when its text matches.
  const std::uint8_t kind = row.line == MenuLine::separator ? kinds::separator : kinds::normal;
  return statement(row.item(), kind, row.label, row.hotLetter, row.helpTopics.item());
}

std::string statementOf(const textwin::MenuTables& menus, int menu, int item) {
  const textwin::MenuItemInfo& info = menus.menuItemInfo[menu][item];
  return statement(item, info.itemKind, menus.menuText[menu][item], info.hotLetter,
                   info.itemHelpTopic);
}

// A topic the file has no record of its own for is shown as topic 0.
bool hasText(textwin::ByteSource& helpFile, int topic) {
  // findTopic may change the number it is given, so it works on a copy that is then compared with
  // the topic asked for.
  int found = topic;
  std::uint32_t offset = 0;
  if (!textwin::findTopic(helpFile, found, offset) || found != topic) return false;
  int none = 0;
  std::uint32_t noneOffset = 0;
  // A topic that shares its offset with topic 0 has no text of its own; topic 0 itself is spared
  // this comparison.
  return topic == 0 || (textwin::findTopic(helpFile, none, noneOffset) && offset != noneOffset);
}

}  // namespace

bool holdsLineOf(const textwin::MenuTables& menus, const MenuCommand& row) {
  const int menu = row.menu();
  const int item = row.item();
  // The menu number is tested first, because lastItem may only be read for a menu on the bar.
  if (menu > menus.barMenuCount || item > menus.menuShape[menu].lastItem) return false;
  const textwin::MenuItemInfo& info = menus.menuItemInfo[menu][item];
  if (row.line == MenuLine::separator) return info.itemKind == kinds::separator;
  return info.itemKind == kinds::normal && menus.menuText[menu][item] == row.label &&
         info.hotLetter == row.hotLetter && info.itemHelpTopic == row.helpTopics.item();
}

std::vector<std::string> commandTableDisagreements(std::span<const MenuCommand> rows,
                                                   const textwin::MenuTables& menus,
                                                   textwin::ByteSource& helpFile) {
  std::vector<std::string> found;
  for (const MenuCommand& row : rows) {
    if (row.line == MenuLine::none) continue;
    const int menu = row.menu();
    const int item = row.item();
    if (holdsLineOf(menus, row)) continue;
    // Repeats the range test of holdsLineOf, since that may be why the row failed and statementOf
    // indexes the tables unchecked.
    const bool there = menu <= menus.barMenuCount && item <= menus.menuShape[menu].lastItem &&
                       menus.menuItemInfo[menu][item].itemKind != kinds::cleared;
    found.push_back(place(menu, item) + ": resources/menu.txt has " +
                    (there ? statementOf(menus, menu, item) : "no such line") +
                    "; the row of choice " + std::to_string(row.choice) + " wants " +
                    statementOf(row) + " under menu " + std::to_string(menu));
  }
  for (int menu = 1; menu <= menus.barMenuCount; ++menu) {
    // Starts at 1, so a bar title (item 0) without a row is not reported.
    for (int item = 1; item <= menus.menuShape[menu].lastItem; ++item) {
      const std::uint8_t kind = menus.menuItemInfo[menu][item].itemKind;
      if (!textwin::holdsCommand(kind) && kind != kinds::separator) continue;
      // The inverse of menu() and item(): menu 3, item 7 gives choice 307.
      const int choice = menu * 100 + item;
      if (std::ranges::any_of(rows, [&](const MenuCommand& row) {
            return row.choice == choice && row.line != MenuLine::none;
          })) {
        continue;
      }
      found.push_back(place(menu, item) + ": resources/menu.txt has " +
                      statementOf(menus, menu, item) +
                      ", but the command table has no row of choice " + std::to_string(choice));
    }
  }
  for (const MenuCommand& row : rows) {
    const bool runsNothing = row.line == MenuLine::separator || row.line == MenuLine::barTitle;
    // Reports both mismatches: a command without a function and a separator or bar title with one.
    // Rows without a menu line are not skipped here, so they must run something too.
    if ((row.run == nullptr) != runsNothing) {
      found.push_back("the row of choice " + std::to_string(row.choice) +
                      (row.run == nullptr ? " runs nothing"
                                          : " is a separator or a bar title that runs a command"));
    }
    for (const int topic : row.helpTopics.all()) {
      if (hasText(helpFile, topic)) continue;
      found.push_back("the row of choice " + std::to_string(row.choice) + " names help topic " +
                      std::to_string(topic) + ", which has no text in resources/help");
    }
  }
  return found;
}

}  // namespace tallix::shell
