#pragma once
// A command that runs without the screen, run as the program runs it on the
// system's files: its exit status and what it wrote on each output.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

struct CommandOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline CommandOutcome runCommandLine(CommandRun command, const std::vector<std::string>& args,
                                     const CommandSettings& settings = {}) {
  platform::SystemFileSystem files;
  std::ostringstream out;
  std::ostringstream err;
  CommandOutcome outcome;
  outcome.status = command(args, files, out, err, settings);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

// The bytes of a file the command wrote.
inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tallix::shell
