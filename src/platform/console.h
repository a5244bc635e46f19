#pragma once
// The one interface between the program and a display: the terminal backend
// (ncursesw) and the headless backend (tests, benchmarks) implement it.
// Everything above talks to a Console only through the platform services.

#include <string>

#include "platform/cell_screen.h"
#include "platform/key.h"
#include "platform/screen_view.h"

namespace tallix::platform {

enum class SoundKind { click, beep, tone };

struct Sound {
  SoundKind kind = SoundKind::beep;
  int hertz = 0;         // tone only; 0 is a silent step
  int tenthsOfTick = 0;  // tone only: length in tenths of a clock tick
  friend bool operator==(const Sound&, const Sound&) = default;
};

class Console {
 public:
  virtual ~Console() = default;

  // Brings the display up to date with the cells and the cursor. Called before
  // every key wait and during the opening animation; never throws.
  virtual void present(const CellScreen& screen) = 0;
  // True when a key stroke is waiting.
  virtual bool keyWaiting() = 0;
  // Waits for the next key stroke and takes it. The headless backend throws
  // ScriptExhausted instead of waiting when its script is used up.
  virtual Key readKey() = 0;
  // Drops the key strokes typed ahead, before the program asked for them.
  virtual void discardKeys() {
    while (keyWaiting()) readKey();
  }
  virtual void sound(const Sound& sound) = 0;
  // The rows the user works on and the desktop's colour, from the toolkit
  // at every change of its windows: a display that shows fewer rows than the
  // screen's keeps these in sight. Nothing to do for one that shows them all.
  virtual void keepInSight(const Sight& sight) { static_cast<void>(sight); }
  // The pause between two steps of a window's opening animation.
  virtual void animationPause() = 0;
};

}  // namespace tallix::platform
