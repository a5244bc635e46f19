#include "platform/keyboard.h"

namespace tallix::platform {

Key Keyboard::waitKey() {
  console_.present(screen_);
  const Key key = console_.readKey();
  if (key.extended() && key.scan == scan::ins) bios_.toggleInsert();
  return key;
}

bool Keyboard::keyWaiting() {
  console_.present(screen_);
  return console_.keyWaiting();
}

void Keyboard::discardKeys() {
  console_.discardKeys();
}

}  // namespace tallix::platform
