#pragma once
// Other processes as a lock or a temporary file names them: by number on
// this host.

#include <string>

namespace tallix::platform {

// True while a process of this host has that number. One that may not be
// signalled is there all the same.
bool processRunning(long pid);

// This host's name as the system gives it; "" when it gives none.
std::string hostName();

}  // namespace tallix::platform
