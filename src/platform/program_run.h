#pragma once
// Runs another program directly (never through a shell) with an argument
// list, hands it bytes on its standard input and keeps the first line it
// writes on its standard error: the way a print job is handed to lp and the
// week's mail to the system's sendmail. Its standard output goes nowhere,
// since the terminal belongs to the screen. A run that outlasts its time
// limit is ended; the program is reaped on every way out, so that nothing
// of it is left behind.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace tallix::platform {

struct ProgramRun {
  bool started = false;   // false: it could not be run (failure, problem)
  bool timedOut = false;  // it outlasted the time limit and was ended
  int exitStatus = -1;    // its exit status when it ended by itself; 128 + the signal
  int signal = 0;         // the signal that ended it, 0 when none did
  int inputFailure = 0;   // errno of the write of its input that failed (EPIPE: it
                          // stopped reading); 0 when it took all of it
  int failure = 0;        // errno of what failed in running it: its start, or the wait for it
  std::string errorLine;  // the first line it wrote on standard error, as it wrote it
  std::string problem;    // that failure in words: "msmtp: No such file or directory"
  bool succeeded() const {
    return started && !timedOut && failure == 0 && exitStatus == 0 && inputFailure == 0;
  }
};

// The program a name stands for: a name with a "/" as it is, any other the
// first executable regular file of that name on PATH. nullopt with
// failure set (ENOENT, or EACCES for one found that may not be run).
std::optional<std::string> findProgram(const std::string& name, int& failure);

// arguments[0] is the program, found as findProgram finds it; its open
// files (the pipes) are owned through files.
ProgramRun runProgram(FileSystem& files, const std::vector<std::string>& arguments,
                      std::string_view input, std::chrono::milliseconds limit);

// A command line split into words as the program does it, not a shell:
// words stand between blanks (spaces and tabs); a word in double or single
// quotes may hold blanks; nothing else ($, *, ;, |, \) means anything.
// Empty with problem set for an unclosed quote or no words.
std::vector<std::string> commandWords(std::string_view line, std::string& problem);

}  // namespace tallix::platform
