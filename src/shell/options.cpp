/*
 * Reads the command line and the printer setting from the environment into Options, and turns the
 * printer choice into a full destination. Each destination is checked before it is stored, and
 * resolvePrinter relies on that check. Parsing stops at the first error with the options only
 * partly filled, so the caller must look at the error text first.
 */
#include "shell/options.h"

#include <algorithm>

namespace tallix::shell {
namespace {

constexpr std::string_view filePrefix = "file:";
constexpr std::string_view spoolerPrefix = "lp:";

bool startsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal.
  return text.substr(0, prefix.size()) == prefix;
}

// A queue name goes to the spooler as one argument; one that starts with "-"
// would read as an option, so such names are refused with the blank and
// control characters that no queue name holds.
bool goodQueueName(std::string_view queue) {
  if (queue.empty() || queue.front() == '-') return false;
  return std::ranges::none_of(queue, [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast, refusing names with UTF-8 letters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F || c == '/' || c == '#';
  });
}

}  // namespace

// Returns the reason for a refusal, or an empty string when the destination is good. A bare "lp"
// names no queue and is accepted, while "lp:" has an empty queue name and is refused.
std::string checkPrinterDestination(std::string_view destination) {
  if (destination == "lp") return "";
  if (startsWith(destination, spoolerPrefix)) {
    if (goodQueueName(destination.substr(spoolerPrefix.size()))) return "";
    return "bad print queue name in '" + std::string(destination) + "'";
  }
  if (startsWith(destination, filePrefix)) {
    const std::string_view path = destination.substr(filePrefix.size());
    if (path.empty()) return "no file name in '" + std::string(destination) + "'";
    // A zero byte would end the path early once it is handed on as a C string.
    if (path.find('\0') != std::string_view::npos) return "bad file name";
    return "";
  }
  return "unknown printer destination '" + std::string(destination) +
         "' (use file:PATH, lp or lp:QUEUE)";
}

ParsedOptions parseOptions(std::span<const std::string_view> args,
                           std::optional<std::string_view> envPrinter) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  bool printerGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // "--name=value" and "--name value" both give a value.
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
      // Call this only after named(name) has matched, as the last line counts on the "=". In the
      // two-word form the index moves on, so the loop does not read the value as an option;
      // "--printer --help" therefore takes "--help" as the destination. "--printer=lp" drops ten
      // characters and gives "lp".
      if (arg == name) {
        if (i + 1 == args.size()) return std::nullopt;
        return args[++i];
      }
      return arg.substr(name.size() + 1);
    };
    // The "=" test keeps "--printer-encoding" from matching "--printer", since its next character
    // is "-"; the order of the branches below is thus free.
    auto named = [&](std::string_view name) {
      return arg == name ||
             (startsWith(arg, name) && arg.size() > name.size() && arg[name.size()] == '=');
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad argument after this one is still reported as an error.
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (named("--printer")) {
      const auto destination = value("--printer");
      if (!destination) {
        parsed.error = "--printer needs a destination (file:PATH, lp or lp:QUEUE)";
        return parsed;
      }
      if (std::string reason = checkPrinterDestination(*destination); !reason.empty()) {
        parsed.error = "--printer: " + reason;
        return parsed;
      }
      options.printer = std::string(*destination);
      printerGiven = true;
    } else if (named("--printer-encoding")) {
      const auto encoding = value("--printer-encoding");
      // A missing value equals neither name and so ends in the same error as a wrong one.
      if (encoding == "utf8") {
        options.printerEncoding = PrinterEncoding::utf8;
      } else if (encoding == "cp437") {
        options.printerEncoding = PrinterEncoding::cp437;
      } else {
        parsed.error = "--printer-encoding must be utf8 or cp437";
        return parsed;
      }
    } else {
      parsed.error = "unknown argument '" + std::string(arg) + "' (try --help)";
      return parsed;
    }
  }
  // The option wins over the environment, whose value is then not even checked; an empty variable
  // counts as unset.
  if (!printerGiven && envPrinter && !envPrinter->empty()) {
    if (std::string reason = checkPrinterDestination(*envPrinter); !reason.empty()) {
      parsed.error = "TALLIX_PRINTER: " + reason;
      return parsed;
    }
    options.printer = std::string(*envPrinter);
  }
  return parsed;
}

// startDir must end with "/", because the file name is joined straight to it: "file:out.txt" with
// "/home/a/" gives "file:/home/a/out.txt".
std::string resolvePrinter(const Options& options, std::string_view startDir) {
  if (options.printer.empty())
    return std::string(filePrefix) + std::string(startDir) + "PRINTER.TXT";
  if (!startsWith(options.printer, filePrefix)) return options.printer;
  const std::string_view path = std::string_view(options.printer).substr(filePrefix.size());
  // front() needs a path that is not empty, which checkPrinterDestination has made sure of for
  // parsed options.
  if (path.front() == '/') return options.printer;
  return std::string(filePrefix) + std::string(startDir) + std::string(path);
}

std::string usageText() {
  return "Usage: tallix [OPTION]...\n"
         "Keeps the records of a ten-pin bowling league.\n"
         "\n"
         "  --printer DEST            where reports are printed: file:PATH appends\n"
         "                            to a file, lp or lp:QUEUE hands each job to\n"
         "                            the print spooler (default: file:PRINTER.TXT\n"
         "                            in the start directory; also TALLIX_PRINTER)\n"
         "  --printer-encoding ENC    utf8 (default) or cp437 for a raw printer\n"
         "  --help                    show this help and exit\n"
         "  --version                 show the version and exit\n";
}

std::string versionText() {
  return "tallix 0.1.0\n";
}

}  // namespace tallix::shell
