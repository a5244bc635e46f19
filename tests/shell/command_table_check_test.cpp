/*
 * Checks the comparison of the command table with the menu and help files, which gives one line of
 * text for each difference. The shipped tables must give none. Each case then changes one thing in
 * fresh copies of the menus or the rows, so the single line that comes back can only stem from
 * that change.
 */
#include "shell/command_table_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "textwin/byte_source.h"
#include "textwin/default_resources.h"
#include "textwin/menu_file.h"
#include "textwin/toolkit.h"

namespace tallix::shell {
namespace {

// One pass over the file fills the list colours and help settings as well; they are needed for the
// call and then dropped.
textwin::MenuTables shippedMenus() {
  textwin::MenuTables menus;
  textwin::ListColours listColours{};
  textwin::HelpSettings helpSettings;
  textwin::MemorySource file(textwin::defaultMenuFile());
  textwin::readMenuFile(file, menus, listColours, helpSettings);
  return menus;
}

// The choice must be in the rows: the result of find is dereferenced unchecked. The reference
// lasts only until rows are added or erased.
MenuCommand& rowOf(std::vector<MenuCommand>& rows, int choice) {
  return *std::ranges::find(rows, choice, &MenuCommand::choice);
}

std::vector<std::string> disagreements(std::span<const MenuCommand> rows,
                                       const textwin::MenuTables& menus) {
  // The help text is opened anew for each call, so no comparison depends on how far an earlier one
  // had read.
  textwin::MemorySource help(textwin::defaultHelpFile());
  return commandTableDisagreements(rows, menus, help);
}

TEST(CommandTableCheckTest, TheShippedFilesHoldWhatTheRowsSay) {
  // Compared with an empty list rather than tested with empty(), so that a failure prints the
  // lines.
  EXPECT_EQ(disagreements(menuCommands(), shippedMenus()), std::vector<std::string>{});
}

// Each fault of the menu file, or of the rows, gives the one line that says
// what to write where.
TEST(CommandTableCheckTest, EachDisagreementIsSaidOnce) {
  // A copy that can be altered, as menuCommands() gives its rows as constants.
  const std::vector<MenuCommand> shippedRows(menuCommands().begin(), menuCommands().end());
  struct Case {
    const char* fault;
    std::function<void(textwin::MenuTables&, std::vector<MenuCommand>&)> make;
    std::string said;
  };
  // A choice is the menu times 100 plus the item: menu 2 item 5 belongs to choice 205.
  const Case cases[] = {
      {"another text in the menu",
       [](textwin::MenuTables& m, std::vector<MenuCommand>&) { m.menuText[2][5] = "Schedules"; },
       "menu 2 item 5: resources/menu.txt has item 5 normal \"Schedules\" hot S topic 72; the "
       "row of choice 205 wants item 5 normal \"Schedule\" hot S topic 72 under menu 2"},
      {"another help topic on the item",
       [](textwin::MenuTables& m, std::vector<MenuCommand>&) {
         m.menuItemInfo[3][6].itemHelpTopic = 13;
       },
       "menu 3 item 6: resources/menu.txt has item 6 normal \"Swap a sub in\" hot w topic 13; "
       "the row of choice 306 wants item 6 normal \"Swap a sub in\" hot w topic 12 under menu 3"},
      {"a row without its line",
       [](textwin::MenuTables& m, std::vector<MenuCommand>&) { m.menuShape[4].lastItem = 8; },
       "menu 4 item 9: resources/menu.txt has no such line; the row of choice 409 wants item 9 "
       "normal \"Final averages\" hot F topic 140 under menu 4"},
      {"a separator gone blank",
       [](textwin::MenuTables& m, std::vector<MenuCommand>&) {
         // Separators have rows of their own, so a change of kind is noticed even on a line that
         // cannot be chosen.
         m.menuItemInfo[4][4].itemKind = textwin::itemKinds::blank;
       },
       "menu 4 item 4: resources/menu.txt has item 4 blank; the row of choice 404 wants item 4 "
       "separator under menu 4"},
      {"a line without its row",
       [](textwin::MenuTables&, std::vector<MenuCommand>& rows) {
         // The opposite direction: the menu keeps its line for choice 203 and the table no longer
         // knows it.
         std::erase_if(rows, [](const MenuCommand& row) { return row.choice == 203; });
       },
       "menu 2 item 3: resources/menu.txt has item 3 normal \"Help\" hot H topic 49, but the "
       "command table has no row of choice 203"},
      {"a row that runs nothing",
       [](textwin::MenuTables&, std::vector<MenuCommand>& rows) { rowOf(rows, 205).run = nullptr; },
       "the row of choice 205 runs nothing"},
      {"a help topic without its text",
       [](textwin::MenuTables&, std::vector<MenuCommand>& rows) {
         // Topic 1 has its text, so only 47 may be named although both are in the list.
         rowOf(rows, 101).helpTopics = {1, 47};
       },
       "the row of choice 101 names help topic 47, which has no text in resources/help"},
      {"a help topic past the file's last",
       [](textwin::MenuTables&, std::vector<MenuCommand>& rows) {
         // A number beyond the last topic must be reported like a gap, not stop the check.
         rowOf(rows, 101).helpTopics = {1, 900};
       },
       "the row of choice 101 names help topic 900, which has no text in resources/help"},
  };
  for (const Case& c : cases) {
    // New copies for each case; otherwise the faults of earlier cases would add their lines.
    textwin::MenuTables menus = shippedMenus();
    std::vector<MenuCommand> rows = shippedRows;
    c.make(menus, rows);
    EXPECT_EQ(disagreements(rows, menus), std::vector<std::string>{c.said}) << c.fault;
  }
}

}  // namespace
}  // namespace tallix::shell
