#pragma once
// The program's own files in the start directory: the menu file and the help
// file it names. Before the screen is taken over, a missing one is written
// from the copies built into the program, and a menu file of an earlier
// version gains the menu items added since.

#include <ostream>
#include <string>

#include "platform/file_system.h"

namespace tallix::shell {

inline constexpr const char* menuFileName = "TALLIX.MNU";
inline constexpr const char* helpFileName = "TALLIX.HLP";

// Writes each missing file into startDir (ending in "/") and says so in one
// line on messages; where one cannot be written, the program runs with its
// built-in copy (one line says so). A menu file of an earlier
// version is written again with the items added since (one line says so);
// when it cannot be, the items are added each time it is loaded.
void provideStartFiles(const std::string& startDir, std::ostream& messages,
                       platform::FileSystem& files);

// Removes the temporary files that saves cut short by a kill left in dir (the
// start directory, which is the data directory at start): those of the
// data directory's files (screens::isDataDirectoryFile), the menu and help files
// whose process is gone. Another program's files are never touched.
void removeLeftTemporaries(const std::string& dir, platform::FileSystem& files);

}  // namespace tallix::shell
