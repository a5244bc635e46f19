#pragma once
// The command line: where printed reports go and in which encoding, and a
// command (`report`, ...) with its own words after it. Options are read once
// by main; a bad option ends the program with a one-line message and exit
// status 2.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paper.h"
#include "platform/printer_destination.h"

namespace tallix::shell {

struct Options {
  bool help = false;
  bool version = false;
  // "file:PATH", "lp", "lp:QUEUE", "pdf:DIR", "html:DIR" or "csv:DIR"; empty
  // means the default file, PRINTER.TXT in the start directory.
  std::string printer;
  platform::PrinterEncoding printerEncoding = platform::PrinterEncoding::utf8;
  // The paper of PDF reports; unset means the locale's.
  std::optional<platform::Paper> paper;
  // CSV files begin with the UTF-8 byte-order mark unless --no-bom.
  bool csvByteOrderMark = true;
  // The command that runs without the screen (a name of the subcommand
  // table), and the words after it; empty for the interactive run.
  std::string command;
  std::vector<std::string> commandArgs;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
};

// Parses the arguments after the program name, up to a command's name.
// envPrinter is the value of TALLIX_PRINTER, used when --printer is not given;
// it is checked only for the interactive run (--help, --version and a
// command do not print).
ParsedOptions parseOptions(std::span<const std::string> args,
                           std::optional<std::string_view> envPrinter);

// Checks a print destination; returns the reason it is refused, or "".
std::string checkPrinterDestination(std::string_view destination);

// The destination with the default filled in and a relative file path made
// absolute against the start directory (which ends in "/"), so that changing
// the data directory later does not move the printer file.
std::string resolvePrinter(const Options& options, std::string_view startDir);

std::string usageText();
std::string versionText();

}  // namespace tallix::shell
