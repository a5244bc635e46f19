#pragma once
// How the commands that run without the screen say what went wrong: one
// line on standard error naming the file and the problem, nothing of the
// file or of its name reaching the terminal as a control character.

#include <ostream>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace tallix::shell {

// "tallix: PATH: PROBLEM"
void reportProblem(std::ostream& err, const std::string& path, std::string_view problem);

// The failure's problem in words ("permission denied", "the disk is full"),
// with its own detail after it where it says more than the path.
void reportFailure(std::ostream& err, const std::string& path,
                   const platform::RunTimeError& failure);

// Says the problem of a bad command line, if there is one, and the usage
// line; returns exitStatus::usage.
int usageFailure(std::ostream& err, std::string_view problem, std::string_view usage);

}  // namespace tallix::shell
