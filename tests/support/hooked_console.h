#pragma once
// The headless console, able to do something just before a key is taken:
// a test looks at the screen at every key wait, or changes the world the
// program runs in.

#include <functional>

#include "platform/headless_console.h"

namespace tallix::testing {

class HookedConsole : public platform::HeadlessConsole {
 public:
  platform::Key readKey() override {
    if (beforeKey) beforeKey();
    return HeadlessConsole::readKey();
  }
  std::function<void()> beforeKey;
};

}  // namespace tallix::testing
