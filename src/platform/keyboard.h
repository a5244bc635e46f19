#pragma once
// Key reading as the toolkit uses it: the screen is brought up to date before
// every wait, and the Insert toggle lives in the emulated BIOS keyboard flags
// (off at start, flipped by Ins; the Ins key itself is still delivered).
// Keys taken from the console by waitNewKey stay waiting here, ahead of the
// console's own, until they are read or discarded.

#include <deque>

#include "platform/bios_data_area.h"
#include "platform/cell_screen.h"
#include "platform/console.h"
#include "platform/key.h"

namespace tallix::platform {

class Keyboard {
 public:
  Keyboard(Console& console, CellScreen& screen, BiosDataArea& bios)
      : console_(console), screen_(screen), bios_(bios) {}

  // Shows the screen, waits for a key stroke and takes it.
  Key waitKey();
  // True when a key stroke is waiting (shows the screen first).
  bool keyWaiting();
  // Drops every waiting key stroke.
  void discardKeys();
  // Shows the screen and waits for the next key stroke the program has not
  // seen, leaving it waiting behind those held before.
  void waitNewKey();
  bool insertOn() const { return bios_.insertOn(); }

 private:
  Console& console_;
  CellScreen& screen_;
  BiosDataArea& bios_;
  std::deque<Key> held_;
};

}  // namespace tallix::platform
