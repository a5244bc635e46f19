#pragma once
// The menu-file loop and the main loop: load the menu file (again after every
// load and save), then one pass per command: colours, league menus, option
// marks, the help panel, the status line, the pull-down menu and the command.
// Every run-time failure inside a pass ends in the error recovery and the
// loop goes on; only the confirmed exit (platform::ProgramEnd) and the fatal
// errors leave it.

namespace tallix::shell {

struct App;

// Runs the loops until the program ends; never returns normally.
[[noreturn]] void runMainLoop(App& app);

}  // namespace tallix::shell
