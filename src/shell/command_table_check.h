#pragma once
// What the shipped menu and help files must hold for the command table, so
// that the build stops when a row and resources/ disagree: each row's line
// in its menu (an item with the row's text, hot letter and help topic, or a
// separator), a row for every item and separator of the menus, a command
// for every row but a separator, and the text of every help topic a row
// names. Blank and shaded lines are the menu's own.

#include <span>
#include <string>
#include <vector>

#include "shell/command_table.h"
#include "textwin/byte_source.h"
#include "textwin/menu.h"

namespace tallix::shell {

// Whether the menus hold the row's line as the row says it: a normal item
// with its text, hot letter and help topic, or a separator.
bool holdsLineOf(const textwin::MenuTables& menus, const MenuCommand& row);

// One line per disagreement, saying what to write where; none when the
// files hold what the rows say.
std::vector<std::string> commandTableDisagreements(std::span<const MenuCommand> rows,
                                                   const textwin::MenuTables& menus,
                                                   textwin::ByteSource& helpFile);

}  // namespace tallix::shell
