#pragma once
// A scores or roster file checked against a league from the command line,
// without the screen:
//   tallix import FILE.TLX SCORES.CSV --check
//   tallix import --roster SETUP.TLX ROSTER.CSV --check
// The matching report goes to standard output as UTF-8 text, one line per
// row of the file, then the rows counted and what the night or the set-up
// makes of the file. Nothing is written.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// Some rows matched only closely or as new subs: the file can be used, after a look.
inline constexpr int importFlagged = 3;

// args are the words after "import". Returns exitStatus::done when every row
// matched as it stands, importFlagged when some matched only closely or as
// new subs, failed when a row was refused or a file could not be read (one
// line on err names the file and the problem), usage for a bad command line.
int runImportCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view importUsage =
    "usage: tallix import FILE.TLX SCORES.CSV --check\n"
    "       tallix import --roster SETUP.TLX ROSTER.CSV --check";

// The command's lines of the program's help, shown also by "import --help".
inline constexpr std::string_view importHelp =
    "  import FILE.TLX SCORES.CSV --check\n"
    "                              how a night's scores file matches the league:\n"
    "                              a line per row, nothing written\n"
    "  import --roster SETUP.TLX ROSTER.CSV --check\n"
    "                              how a roster file fits a new league's set-up\n";

}  // namespace tallix::shell
