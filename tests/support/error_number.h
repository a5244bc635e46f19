#pragma once
// The program's error number that an action raised, and the file it named,
// for tests of failures.

#include <functional>
#include <string>

#include "platform/errors.h"

namespace tallix::testing {

struct RaisedError {
  int number = 0;
  std::string file;
};

// The number and file of the RunTimeError the action threw; number 0 when it
// threw none.
inline RaisedError errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::RunTimeError& failure) {
    return {failure.number(), failure.file()};
  }
  return {};
}

inline int errorNumberOf(const std::function<void()>& action) {
  return errorOf(action).number;
}

}  // namespace tallix::testing
