/*
 * Presents the screen before asking the console for keys, and hands out held keys, oldest first,
 * ahead of the console's.
 */
#include "platform/keyboard.h"

namespace tallix::platform {

Key Keyboard::waitKey() {
  console_.present(screen_);
  Key key;
  if (held_.empty()) {
    key = console_.readKey();
  } else {
    key = held_.front();
    held_.pop_front();
  }
  // A held Ins flips the toggle when taken, not when it arrives.
  if (key.extended() && key.scan == scan::ins) bios_.toggleInsert();
  return key;
}

bool Keyboard::keyWaiting() {
  console_.present(screen_);
  return !held_.empty() || console_.keyWaiting();
}

void Keyboard::discardKeys() {
  held_.clear();
  console_.discardKeys();
}

void Keyboard::waitNewKey() {
  console_.present(screen_);
  held_.push_back(console_.readKey());
}

}  // namespace tallix::platform
