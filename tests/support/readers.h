#pragma once
// The real readers the document tests read their files back with (poppler's
// tools, Python's html.parser and csv module in tests/reports/readers, a
// headless browser driven from tests/season/readers): run as a command line,
// their standard output taken.

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace tallix::testing {

struct CommandOutput {
  int status = -1;
  std::string text;
};

// Runs a command line (its file names are the test's own) and takes its
// standard output; a reader's complaints go to the test's standard error.
inline CommandOutput runCommand(const std::string& command) {
  CommandOutput output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.text.append(buffer, got);
  const int status = ::pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// The command line of a reader of tests/FOLDER/readers, followed by a blank.
inline std::string readerCommand(const std::string& name, const std::string& folder = "reports") {
  return "python3 '" + std::string(TALLIX_SOURCE_DIR) + "/tests/" + folder + "/readers/" + name +
         "' ";
}

}  // namespace tallix::testing
