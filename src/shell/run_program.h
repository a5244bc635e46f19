#pragma once
// The program's top level: the start-up (desktop, title, start directory,
// help settings), then the main loop until the program ends by
// platform::ProgramEnd or a platform::FatalError.

#include <string>

#include "platform/errors.h"
#include "shell/app.h"

namespace tallix::shell {

// The start-up steps, up to the main loop.
void startUp(App& app);

// The start-up, then the main loop; never returns. Ended from outside
// (platform::EndRequested), it keeps the recovery copy before it goes.
[[noreturn]] void runProgram(App& app);

// Ends the program: closes every window down to the screen the program found,
// puts the cursor at the start of the last row and throws `end` (a plain end
// unless it says otherwise).
[[noreturn]] void endProgram(App& app, const platform::ProgramEnd& end = {});

// The current directory as an absolute path ending in "/".
std::string currentDirectoryPath();

}  // namespace tallix::shell
