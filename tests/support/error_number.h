#pragma once
// The program's error number that an action raised, for tests of failures.

#include <functional>

#include "platform/errors.h"

namespace tallix::testing {

// The number of the RunTimeError the action threw, or 0 when it threw none.
inline int errorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::RunTimeError& failure) {
    return failure.number();
  }
  return 0;
}

}  // namespace tallix::testing
