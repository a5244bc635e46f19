#pragma once
// Runs another program directly (never through a shell) with an argument
// list, hands it bytes on its standard input and keeps the first line it
// writes on its standard error: the way the week's mail is handed to the
// system's sendmail.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::platform {

struct ProgramRun {
  bool started = false;   // false: the program could not be run (see problem)
  bool timedOut = false;  // ended by the program, having taken too long
  int exitStatus = -1;    // its exit status, when it ended by itself
  std::string errorLine;  // the first line it wrote on standard error
  std::string problem;    // why it could not be run
  bool succeeded() const { return started && !timedOut && exitStatus == 0; }
};

// arguments[0] is the program: a path, or a name looked for on PATH.
ProgramRun runProgram(const std::vector<std::string>& arguments, std::string_view input,
                      std::chrono::milliseconds limit);

// A command line split into words as the program does it, not a shell:
// words stand between blanks (spaces and tabs); a word in double or single
// quotes may hold blanks; nothing else ($, *, ;, |, \) means anything.
// Empty with problem set for an unclosed quote or no words.
std::vector<std::string> commandWords(std::string_view line, std::string& problem);

}  // namespace tallix::platform
