/*
 * Reads the program's own options up to the first subcommand, checks the printer destination,
 * makes it independent of the current directory and puts the help text together. parseOptions
 * checks a given destination but keeps it as typed; resolvePrinter turns it into its final form
 * later. resolvePrinter does not catch the exception that a bad destination raises, so the
 * destination has to be checked before.
 */
#include "shell/command_line/options.h"

#include <stdexcept>

#include "platform/printer_destination.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {
namespace {

constexpr std::string_view filePrefix = "file:";

}  // namespace

// The destination rules live with the printer itself.
std::string checkPrinterDestination(std::string_view destination) {
  // Only whether the destination parses matters here. The result is dropped, so "/" does as well
  // as any other start directory. Returns the parser's own reason, or an empty string when the
  // destination will do.
  try {
    platform::parsePrinterDestination(destination, "/");
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

// Stops at the first error and returns with `error` set; the options read up to then are still in
// the result, so a caller has to look at `error` first.
ParsedOptions parseOptions(std::span<const std::string> args,
                           std::optional<std::string_view> envPrinter) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  bool printerGiven = false;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    // Tested before the options at each step. What follows the subcommand is left to it unread: in
    // "--no-bom ledger DIR --week 3" this loop takes --no-bom, and the ledger command gets DIR,
    // --week and 3.
    if (findSubcommand(scan.word()) != nullptr) {
      // take() has to come before rest(), or the command's name would be among its own arguments.
      options.command = scan.take();
      options.commandArgs = scan.rest();
      break;
    }
    if (scan.flag("--help") || scan.flag("-h")) {
      options.help = true;
    } else if (scan.flag("--version")) {
      options.version = true;
    } else if (scan.flag("--no-bom")) {
      options.csvByteOrderMark = false;
    } else if (scan.option("--printer")) {
      const auto& destination = scan.value();
      if (!destination) {
        parsed.error =
            "--printer needs a destination (file:PATH, lp, lp:QUEUE, pdf:DIR, html:DIR or csv:DIR)";
        return parsed;
      }
      if (std::string reason = checkPrinterDestination(*destination); !reason.empty()) {
        parsed.error = "--printer: " + reason;
        return parsed;
      }
      options.printer = *destination;
      // Remembered apart from the value, since options.printer alone does not tell a destination
      // that was given from the default.
      printerGiven = true;
    } else if (scan.option("--printer-encoding")) {
      const auto& encoding = scan.value();
      // The value is an optional: when it is missing it equals neither name, so it ends in the
      // same error as an unknown encoding.
      if (encoding == "utf8") {
        options.printerEncoding = platform::PrinterEncoding::utf8;
      } else if (encoding == "cp437") {
        options.printerEncoding = platform::PrinterEncoding::cp437;
      } else {
        parsed.error = "--printer-encoding must be utf8 or cp437";
        return parsed;
      }
    } else if (scan.option("--paper")) {
      const auto& paper = scan.value();
      // A missing value and an unknown name both leave this empty, so one test covers the two.
      options.paper = paper ? platform::paperNamed(*paper) : std::nullopt;
      if (!options.paper) {
        parsed.error = "--paper must be a4 or letter";
        return parsed;
      }
    } else {
      parsed.error = "unknown argument '" + scan.word() + "' (try --help)";
      return parsed;
    }
  }
  // The environment's destination is looked at only when the program itself is to run, so a bad
  // TALLIX_PRINTER does not stop --help, --version or a subcommand.
  const bool prints = !options.help && !options.version && options.command.empty();
  // The command line wins over the environment, and a variable set to nothing counts as not set.
  if (prints && !printerGiven && envPrinter && !envPrinter->empty()) {
    if (std::string reason = checkPrinterDestination(*envPrinter); !reason.empty()) {
      parsed.error = "TALLIX_PRINTER: " + reason;
      return parsed;
    }
    options.printer = std::string(*envPrinter);
  }
  return parsed;
}

// Puts the start directory into the destination, so a later change of directory does not move the
// output: with /league as the start directory, file:PRINTER.TXT becomes file:/league/PRINTER.TXT.
// Destinations of other kinds, such as lp:QUEUE, come back as given.
std::string resolvePrinter(const Options& options, std::string_view startDir) {
  const auto parsed = platform::parsePrinterDestination(options.printer, startDir);
  if (parsed.kind == platform::PrinterDestination::Kind::file) {
    return std::string(filePrefix) + parsed.path;
  }
  if (parsed.kind == platform::PrinterDestination::Kind::documents) {
    // The format goes back in front of the path, so pdf:DIR stays a pdf destination and the result
    // can be parsed again.
    return parsed.format + ":" + parsed.path;
  }
  return options.printer;
}

std::string usageText() {
  std::string commands;
  for (const Subcommand& command : subcommands()) {
    // A help block such as importHelp ends with its own newline, so this one leaves a blank line
    // before each block.
    commands += "\n";
    commands += command.help;
  }
  // The usage lines and the exit numbers are typed out here, while the commands' help comes from
  // subcommands(). A change to a value such as importFlagged, which is the 3 below, has to be made
  // in this text too.
  return "Usage: tallix [OPTION]...\n"
         "       tallix [OPTION]... report [--as-printed] standings|recap FILE.TLX\n"
         "                          [--format FORMAT] [--teams] [-o OUT]\n"
         "       tallix site DIR -o OUTDIR [--title TEXT] [--honours THRESHOLDS]\n"
         "       tallix [OPTION]... schedule FILE.TLX [--weeks N] [--first-lane L]\n"
         "                          [--format FORMAT] [-o OUT]\n"
         "       tallix import [--roster] FILE.TLX FILE.CSV --check\n"
         "       tallix [OPTION]... ledger DIR [--week N] [--format FORMAT] [-o OUT]\n"
         "       tallix [OPTION]... averages FILE.TLX [--min-games N] [--format FORMAT]\n"
         "                          [-o OUT]\n"
         "Keeps the records of a ten-pin bowling league.\n"
         "\n"
         "  --printer DEST            where reports are printed: file:PATH appends\n"
         "                            to a file, lp or lp:QUEUE hands each job to\n"
         "                            the print spooler, pdf:DIR, html:DIR or\n"
         "                            csv:DIR keeps each report as a document in\n"
         "                            DIR (default: file:PRINTER.TXT in the start\n"
         "                            directory; also TALLIX_PRINTER)\n"
         "  --printer-encoding ENC    utf8 (default) or cp437 for a raw printer\n"
         "  --paper a4|letter         the paper of PDF reports (default: the\n"
         "                            locale's)\n"
         "  --no-bom                  CSV files without the UTF-8 byte-order mark\n"
         "                            that spreadsheets need for accents (also an\n"
         "                            option of report, site, schedule and ledger)\n"
         "  --help                    show this help and exit\n"
         "  --version                 show the version and exit\n" +
         commands +
         "\n"
         "Exit status: 0 done, 1 a file or the terminal could not be used,\n"
         "2 a bad command line; import --check: 3 when some rows matched only\n"
         "closely or as new subs, 1 when a row was refused. See tallix(1).\n";
}

std::string versionText() {
  return "tallix 0.1.0\n";
}

}  // namespace tallix::shell
