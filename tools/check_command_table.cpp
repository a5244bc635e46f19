// Checks the command table against the menu and help files built into the
// program, so that the build stops when a row and resources/ disagree: it
// prints each disagreement and exits 1. Usage: check_command_table

#include <iostream>

#include "shell/command_table.h"
#include "shell/command_table_check.h"
#include "textwin/byte_source.h"
#include "textwin/default_resources.h"
#include "textwin/menu_file.h"
#include "textwin/toolkit.h"

int main() {
  tallix::textwin::MenuTables menus;
  tallix::textwin::ListColours listColours{};
  tallix::textwin::HelpSettings helpSettings;
  tallix::textwin::MemorySource menuFile(tallix::textwin::defaultMenuFile());
  tallix::textwin::readMenuFile(menuFile, menus, listColours, helpSettings);
  tallix::textwin::MemorySource helpFile(tallix::textwin::defaultHelpFile());
  const auto disagreements =
      tallix::shell::commandTableDisagreements(tallix::shell::menuCommands(), menus, helpFile);
  for (const auto& line : disagreements) std::cerr << "command table: " << line << '\n';
  return disagreements.empty() ? 0 : 1;
}
