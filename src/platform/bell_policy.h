#pragma once
// Which sounds ring the terminal bell. A beep rings it; a click is silent; a
// sweep of tones (15 steps when a window opens or closes, and the error buzz)
// rings it once, at its first audible step, instead of fifteen times. A sweep
// is a run of tones with nothing else between them: any other sound or any
// other console operation ends it.

#include "platform/console.h"

namespace tallix::platform {

class BellPolicy {
 public:
  // True when `sound` rings the bell.
  bool ring(const Sound& sound);
  // Something other than a sound happened: the next tone starts a new sweep.
  void interrupt() { inSweep_ = false; }

 private:
  bool inSweep_ = false;
};

}  // namespace tallix::platform
