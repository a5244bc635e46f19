#pragma once
// The season's schedule from the command line, without the screen:
//   tallix schedule FILE.TLX [--weeks N] [--first-lane L]
//                   [--format csv|text|pdf|html] [--paper a4|letter] [-o OUT]
// The schedule of the league's teams from the week after the file's week,
// one round (a week fewer than there are teams) unless --weeks says how many
// weeks, on lanes from 1 or from --first-lane. The printed schedule goes to
// standard output as UTF-8 text with LF line ends, or the CSV (the form the
// lane step reads back as SCHEDULE.CSV), the PDF or the HTML page. -o writes
// it to a file whole, or leaves what was there, and never over a league file.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// args are the words after "schedule". Returns exitStatus::done when the
// schedule was written; failed when the league file could not be read, has
// no even number of teams, or the output could not be written; usage for a
// bad command line, weeks or lanes (one line on err says which).
int runScheduleCommand(std::span<const std::string> args, platform::FileSystem& files,
                       std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view scheduleUsage =
    "usage: tallix schedule FILE.TLX [--weeks N] [--first-lane L] [--format csv|text|pdf|html] "
    "[--no-bom] [--paper a4|letter] [-o OUT]";

// The command's lines of the program's help, shown also by "schedule --help".
inline constexpr std::string_view scheduleHelp =
    "  schedule FILE.TLX           the season's schedule of the league's teams\n"
    "                              from the week after the file's: who bowls\n"
    "                              whom on which lanes, week by week\n"
    "  --weeks N                   1 to 99 weeks (default: one round, a week\n"
    "                              fewer than there are teams)\n"
    "  --first-lane L              the first lane (default 1); the last lane\n"
    "                              must not pass 99\n"
    "  --format FORMAT             text (the default), csv (as SCHEDULE.CSV),\n"
    "                              pdf or html; -o OUT as for report\n";

}  // namespace tallix::shell
