/*
 * One flag, set by the first audible tone, silences the rest of its run.
 */
#include "platform/bell_policy.h"

namespace tallix::platform {

bool BellPolicy::ring(const Sound& sound) {
  switch (sound.kind) {
    case SoundKind::click:
      inSweep_ = false;
      return false;
    case SoundKind::beep:
      inSweep_ = false;
      return true;
    case SoundKind::tone:
      break;
  }
  // A silent step leaves the flag alone: tones of 0, 440 and 880 hertz give false, true, false.
  if (sound.hertz == 0 || inSweep_) return false;
  inSweep_ = true;
  return true;
}

}  // namespace tallix::platform
