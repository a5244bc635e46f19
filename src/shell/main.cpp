// The program's entry: the command line, the terminal, the machine over it
// and the run. Every way out of the run restores the terminal before a
// message is written to standard error.

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basics/plain_text.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/printer_destination.h"
#include "platform/terminal/terminal_console.h"
#include "shell/app.h"
#include "shell/command_line/options.h"
#include "shell/command_line/subcommands.h"
#include "shell/run_program.h"
#include "shell/start_files.h"

namespace {

using namespace tallix;

// The paper of PDF reports: as the option says, or else as the locale has it.
platform::Paper paperOf(const shell::Options& options) {
  return options.paper.value_or(
      platform::defaultPaper(std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG")));
}

// A refusal to run, or a fatal window error, for standard error: named as
// the program's other messages are; a second line says what was found.
void sayFatal(const platform::FatalError& e) {
  std::cerr << "tallix: " << e.what() << '\n';
}

// The console of the interactive run: the terminal.
std::unique_ptr<platform::Console> openConsole() {
  return std::make_unique<platform::TerminalConsole>();
}

int runInteractive(const shell::Options& options) {
  const std::string startDir = shell::currentDirectoryPath();
  const std::string printerDestination = shell::resolvePrinter(options, startDir);
  // A terminal the program cannot run on is refused before any file is written.
  try {
    for (const std::string& warning : platform::TerminalConsole::check().warnings)
      std::cerr << "tallix: " << warning << '\n';
  } catch (const platform::FatalError& e) {
    sayFatal(e);
    return EXIT_FAILURE;
  }
  platform::SystemFileSystem files;
  shell::removeLeftTemporaries(startDir, files);
  // While standard error is still the plain terminal.
  shell::provideStartFiles(startDir, std::cerr, files);
  std::unique_ptr<platform::Console> console;
  try {
    console = openConsole();
    platform::SystemClock clock;
    const auto printer = platform::makePrinter(printerDestination, options.printerEncoding,
                                               startDir, files, paperOf(options));
    platform::Platform pc{*console, clock, *printer, files};
    const auto app = std::make_unique<shell::App>(pc);
    app->state.csvByteOrderMark = options.csvByteOrderMark;
    app->state.paper = paperOf(options);
    shell::runProgram(*app);
  } catch (const platform::ProgramEnd& end) {
    console.reset();
    if (!end.reason().empty()) {
      std::cerr << basics::controlsEscaped("tallix: " + end.reason()) << '\n';
    }
    return end.exitStatus();
  } catch (const platform::EndRequested& e) {
    // The recovery copy is kept; the terminal is given back, then the
    // signal ends the program as it would have without it.
    console.reset();
    if (e.signalNumber() != 0) {
      std::signal(e.signalNumber(), SIG_DFL);
      std::raise(e.signalNumber());
    }
    std::cerr << "tallix: " << e.what() << '\n';
    return EXIT_FAILURE;
  } catch (const platform::FatalError& e) {
    console.reset();  // gives the terminal back
    sayFatal(e);
    return EXIT_FAILURE;
  } catch (const std::exception& e) {
    console.reset();
    std::cerr << "tallix: " << e.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);

  const char* envPrinter = std::getenv("TALLIX_PRINTER");
  const shell::ParsedOptions parsed = shell::parseOptions(
      args, envPrinter != nullptr ? std::optional<std::string_view>(envPrinter) : std::nullopt);
  if (!parsed.error.empty()) {
    std::cerr << "tallix: " << parsed.error << '\n';
    return shell::exitStatus::usage;
  }
  if (parsed.options.help || parsed.options.version) {
    std::cout << (parsed.options.help ? shell::usageText() : shell::versionText());
    return shell::finishOutput(std::cout, std::cerr, shell::exitStatus::done);
  }
  if (const shell::Subcommand* command = shell::findSubcommand(parsed.options.command)) {
    platform::SystemFileSystem files;
    const shell::CommandSettings settings{
        parsed.options.printerEncoding, paperOf(parsed.options), ::isatty(STDOUT_FILENO) == 1,
        parsed.options.csvByteOrderMark ? reports::CsvMark::byteOrderMark : reports::CsvMark::none};
    return shell::runSubcommand(*command, parsed.options.commandArgs, files, std::cout, std::cerr,
                                settings);
  }
  return runInteractive(parsed.options);
}
