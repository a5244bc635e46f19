#pragma once
// The commands that run from the command line without the screen ("tallix
// report ..."). They are one table: a new command is one row, found by the
// same scan of the program's options. Each takes the words after its name
// and returns the program's exit status.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/paper.h"
#include "platform/printer_destination.h"
#include "reports/csv_tables.h"

namespace tallix::shell {

// The program's exit statuses.
namespace exitStatus {
inline constexpr int done = 0;
inline constexpr int failed = 1;  // a file or the terminal could not be used
inline constexpr int usage = 2;   // a bad command line
}  // namespace exitStatus

// What the program's options before the command say.
struct CommandSettings {
  platform::PrinterEncoding encoding = platform::PrinterEncoding::utf8;  // for output as printed
  platform::Paper paper = platform::Paper::a4;  // unless --paper or the locale says otherwise
  bool outputIsTerminal = false;                // a PDF is not written to a terminal
  reports::CsvMark csvMark = reports::CsvMark::byteOrderMark;  // unless --no-bom
  const platform::Clock* clock = nullptr;  // now, for the mail; the system's when null
};

using CommandRun = int (*)(std::span<const std::string> args, platform::FileSystem& files,
                           std::ostream& out, std::ostream& err, const CommandSettings& settings);

struct Subcommand {
  std::string_view name;
  CommandRun run;
  std::string_view usage;  // its usage line, said with a bad command line
  std::string_view help;   // its lines of the program's help
};

// The command of that name, or nullptr.
const Subcommand* findSubcommand(std::string_view name);
// Every command, in the order the program's help gives them.
std::span<const Subcommand> subcommands();

// Runs the command on its words. "--help" (or "-h") among them prints its
// usage and help instead (exit status done). Whatever the command wrote,
// standard output that could not be written is a failure, said in one line
// on err unless the command failed already.
int runSubcommand(const Subcommand& command, std::span<const std::string> args,
                  platform::FileSystem& files, std::ostream& out, std::ostream& err,
                  const CommandSettings& settings);

// The exit status once the program's output is written: out is flushed, and
// when it could not be written, done (or any status but failed) becomes
// failed with one line on err saying so.
int finishOutput(std::ostream& out, std::ostream& err, int status);

}  // namespace tallix::shell
