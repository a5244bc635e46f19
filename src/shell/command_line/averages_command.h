#pragma once
// The season's final averages from the command line, without the screen:
//   tallix averages FILE.TLX [--format text|csv|pdf|html] [--min-games N]
//                   [--no-bom] [--paper a4|letter] [-o OUT]
// Every bowler and sub of the week file (the season's last, normally) with
// his team, games, pins, average, high game and series, sorted by name; only
// those of N games or more with --min-games. The printed list goes to
// standard output as UTF-8 text with LF line ends, or the CSV for an
// association's portal or a spreadsheet (with the byte-order mark unless
// --no-bom), the PDF or the HTML page. -o writes
// it to a file whole, or leaves what was there, and never over a league file.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// args are the words after "averages". Returns exitStatus::done when the
// averages were written; failed when the league file could not be read or
// the output could not be written; usage for a bad command line (one line
// on err says which).
int runAveragesCommand(std::span<const std::string> args, platform::FileSystem& files,
                       std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view averagesUsage =
    "usage: tallix averages FILE.TLX [--format text|csv|pdf|html] [--min-games N] [--no-bom] "
    "[--paper a4|letter] [-o OUT]";

// The command's lines of the program's help, shown also by "averages --help".
inline constexpr std::string_view averagesHelp =
    "  averages FILE.TLX           the season's final averages for the\n"
    "                              association: every bowler and sub of the\n"
    "                              file with team, games, pins, average, high\n"
    "                              game and series, sorted by name\n"
    "  --min-games N               only those of N games or more\n"
    "  --format FORMAT             text (the default), csv, pdf or html;\n"
    "                              -o OUT as for report\n";

}  // namespace tallix::shell
