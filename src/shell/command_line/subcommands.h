#pragma once
// The commands that run from the command line without the screen ("tallix
// report ..."). They are one table: a new command is one row, found by the
// same scan of the program's options. Each takes the words after its name
// and returns the program's exit status.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/paper.h"
#include "platform/printer_destination.h"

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
};

using CommandRun = int (*)(std::span<const std::string> args, platform::FileSystem& files,
                           std::ostream& out, std::ostream& err, const CommandSettings& settings);

struct Subcommand {
  std::string_view name;
  CommandRun run;
};

// The command of that name, or nullptr.
const Subcommand* findSubcommand(std::string_view name);

}  // namespace tallix::shell
