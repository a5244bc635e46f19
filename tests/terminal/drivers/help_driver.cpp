// Shows one help topic of the shipped help file on the terminal, as F1 does
// (interactive mode), then gives the terminal back and prints what showHelp
// returned. The help file is written into the current directory when it is
// not there. Argument: the topic number.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/terminal/terminal_console.h"
#include "textwin/default_files.h"
#include "textwin/default_resources.h"
#include "textwin/help_viewer.h"
#include "textwin/toolkit.h"

int main(int argc, char** argv) {
  using namespace tallix;
  if (argc != 2) {
    std::cerr << "usage: help_driver TOPIC\n";
    return 2;
  }
  const std::string dir = std::filesystem::current_path().string() + "/";
  platform::SystemFileSystem files;
  if (textwin::writeFileIfMissing(files, dir, "TALLIX.HLP", textwin::defaultHelpFile()) ==
      textwin::DefaultFile::failed) {
    std::cerr << "help_driver: cannot write TALLIX.HLP\n";
    return 1;
  }
  int result = 0;
  int lastKey = 0;  // told once the terminal is given back
  textwin::ToolkitVariables variables;
  try {
    auto console = std::make_unique<platform::TerminalConsole>();
    platform::SystemClock clock;
    platform::RecordingPrinter printer;
    platform::Platform pc{*console, clock, printer, files};
    textwin::Toolkit tk(pc, variables.refs());
    tk.helpSettings.helpDir = dir;
    tk.helpSettings.helpFileName = "TALLIX.HLP  ";
    int topic = std::atoi(argv[1]);
    result = textwin::showHelp(tk, topic, tk.helpSettings);
    lastKey = tk.lastKey;
  } catch (const std::exception& e) {
    std::cerr << "help_driver: " << e.what() << "\n";
    return 1;
  }
  std::cout << "help result " << result << " lastKey " << lastKey << "\n";
  return 0;
}
