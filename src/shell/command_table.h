#pragma once
// The command table of the main menu: a choice (menu x 100 + item) runs
// exactly one command to its end, and the table says where the main loop
// goes on.

#include <string>
#include <string_view>

#include "textwin/menu.h"

namespace tallix::shell {

struct App;

enum class AfterCommand {
  mainLoop,       // end-of-command resets, then the top of the main loop
  menuFile,       // end-of-command resets, then the menu file is loaded again
  withoutResets,  // straight back to the top of the main loop
};

AfterCommand runCommand(App& app, int choice);

// The end-of-program question; returns when the user declines, otherwise the
// desktop is closed and the program ends (platform::ProgramEnd).
void confirmExit(App& app);

// Ends the program in its start directory, as a confirmed exit does.
[[noreturn]] void endInStartDirectory(App& app);

// Whether the menus hold every item that the command table runs, each a
// normal, marked or inactive item of a menu on the bar: a menu file cut short
// or damaged leaves some of them out.
bool menusHoldEveryCommand(const textwin::MenuTables& menus);

// The league file's base name as the program keeps it: the name up to its
// first "." with only its last five characters ("05MAR02.TLX" gives "MAR02").
std::string leagueBaseName(std::string_view fileName);

}  // namespace tallix::shell
