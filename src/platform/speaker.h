#pragma once
// The PC speaker over the console: clicks, beeps and tones. The terminal
// turns beeps and tones into its bell and clicks into silence; the headless
// backend records every sound.

#include "platform/console.h"

namespace tallix::platform {

class Speaker {
 public:
  explicit Speaker(Console& console) : console_(console) {}
  void click() { console_.sound({SoundKind::click, 0, 0}); }
  void beep() { console_.sound({SoundKind::beep, 0, 0}); }
  void tone(int hertz, int tenthsOfTick) { console_.sound({SoundKind::tone, hertz, tenthsOfTick}); }

 private:
  Console& console_;
};

}  // namespace tallix::platform
