#pragma once
// The reports from the command line, without the screen:
//   tallix report [--as-printed] standings|recap FILE.TLX
//                 [--format text|pdf|html|csv] [--teams] [--paper a4|letter]
//                 [-o OUT]
// The page goes to standard output for scripts: UTF-8 text with LF line ends
// and no form feed at its end. With --as-printed it is exactly the bytes the
// printer gets: CR LF line ends, the closing form feed where the league asks
// for one, in the printer encoding (UTF-8, or code page 437 unchanged).
// --format pdf, html or csv gives the report as that document instead (CSV:
// the bowlers, or with --teams the teams). -o writes the output to a file
// whole, or leaves what was there: never a half-written file, and never over
// a league file.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// args are the words after "report": the report's name, the league file and
// the flags, in any order. Returns exitStatus::done when the report was
// written, failed when the league file could not be read or the output could
// not be written (one line on err names the file and the problem, its
// control characters escaped), usage for a bad command line.
int runReportCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view reportUsage =
    "usage: tallix [--printer-encoding utf8|cp437] report [--as-printed] standings|recap "
    "FILE.TLX [--format text|pdf|html|csv] [--teams] [--no-bom] [--paper a4|letter] [-o OUT]";

// The command's lines of the program's help, shown also by "report --help".
inline constexpr std::string_view reportHelp =
    "  report standings FILE.TLX   the week's standings report, or\n"
    "  report recap FILE.TLX       its recap sheet, on standard output for\n"
    "                              scripts: UTF-8 text with LF line ends and\n"
    "                              no form feed at the end\n"
    "  report --as-printed ...     the exact bytes the printer gets: CR LF\n"
    "                              line ends, the closing form feed when the\n"
    "                              league asks for one, in the printer\n"
    "                              encoding\n"
    "  --format FORMAT             text (the default), pdf, html, or csv (one\n"
    "                              row per bowler; with --teams, per team)\n"
    "  -o OUT                      the report into the file OUT, whole or not\n"
    "                              at all (never over a league file)\n";

}  // namespace tallix::shell
