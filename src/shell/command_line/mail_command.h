#pragma once
// The week's standings mailed from the command line, without the screen:
//   tallix mail DIR --contacts CONTACTS.CSV [--week N] [--dry-run OUTDIR]
//               [--sendmail CMD] [--from ADDRESS] [--again]
// One message to each contact who opted in, handed to the system's sendmail
// (/usr/sbin/sendmail -t -i unless --sendmail names another command, split
// into words by the program: blanks part words, quotes hold blanks,
// nothing else has a meaning); --dry-run writes each message as an .eml
// file instead. What was sent is kept in DIR's MAILSENT.TXT, and a second
// run sends only what was not sent (--again: everything).

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// Returns exitStatus::done when every message went (or was written), failed
// when one did not (each recipient said with sendmail's own words), when a
// contact's row was refused, or when DIR or the contacts cannot be read;
// usage for a bad command line.
int runMailCommand(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view mailUsage =
    "usage: tallix mail DIR --contacts CONTACTS.CSV [--week N] [--dry-run OUTDIR] "
    "[--sendmail CMD] [--from ADDRESS] [--again]";

// The command's lines of the program's help, shown also by "mail --help".
inline constexpr std::string_view mailHelp =
    "  mail DIR --contacts CSV     the week's standings mailed to each bowler\n"
    "                              of CSV (Name, Email, Opt in) who opted in,\n"
    "                              through the system's sendmail\n"
    "  --week N                    that week instead of the latest\n"
    "  --dry-run OUTDIR            each message as an .eml file, none sent\n"
    "  --sendmail CMD              another sendmail command, split at blanks\n"
    "                              (quotes hold blanks; no shell runs it)\n"
    "  --from ADDRESS              the From address (else sendmail's)\n"
    "  --again                     send to those sent to before, too\n";
}  // namespace tallix::shell
