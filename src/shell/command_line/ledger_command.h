#pragma once
// The treasurer's report from the command line, without the screen:
//   tallix ledger DIR [--week N] [--format text|csv|pdf|html]
//                 [--paper a4|letter] [-o OUT]
// The book of the data directory DIR (LEDGER.DB) with the season's week
// files: arrears by team and bowler to week N (the latest week by
// default), what each part of the fee collected and paid out and its
// balance, and the payouts and expenses. The book is only read. -o writes
// the report to a file whole, never over a league file or the book.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// args are the words after "ledger". Returns exitStatus::done when the
// report was written; failed when the book cannot be read (missing, not a
// book, damaged, of a newer TALLIX), holds no season, the week files cannot
// be listed, or the output cannot be written; usage for a bad command line.
int runLedgerCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view ledgerUsage =
    "usage: tallix ledger DIR [--week N] [--format text|csv|pdf|html] [--no-bom] "
    "[--paper a4|letter] [-o OUT]";

// The command's lines of the program's help, shown also by "ledger --help".
inline constexpr std::string_view ledgerHelp =
    "  ledger DIR                  the treasurer's book of DIR (LEDGER.DB) to\n"
    "                              the latest week: arrears by team and\n"
    "                              bowler, each part of the fee collected,\n"
    "                              paid out and its balance; the book is\n"
    "                              only read\n"
    "  --week N                    to week N instead\n"
    "  --format FORMAT             text (the default), csv, pdf or html;\n"
    "                              -o OUT as for report\n";

}  // namespace tallix::shell
