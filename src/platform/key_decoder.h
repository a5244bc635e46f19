#pragma once
// Turns the bytes a terminal sends into key strokes as the PC keyboard gave
// them: UTF-8 characters become their code page 437 codes (others are
// dropped), the escape sequences of the usual terminals (xterm, VT220, rxvt,
// the Linux console, tmux and screen) become extended keys, and sequences
// for keys the PC did not have (modified cursor keys, mouse reports) are
// dropped whole. The unambiguous encoding of the progressive keyboard
// enhancement protocol (Esc as "CSI 27 u", Ctrl keys and the keypad as
// "CSI code ; modifiers u") is read as well, and its terminal's answer to the
// question "CSI ? u" is noted for the caller. Pure: the caller reads the
// terminal and keeps the time.

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace tallix::platform {

class KeyDecoder {
 public:
  // How long a held Esc waits for the rest of a sequence, counted from the
  // last byte that came: short enough that Esc answers within a frame (16 ms),
  // longer than the 8.3 ms between two bytes at 1200 baud, so a sequence that
  // a slow line or a network splits still arrives whole.
  static constexpr std::chrono::milliseconds escapeDelay{10};

  // Takes bytes as they were read; the keys they complete become available.
  void feed(std::string_view bytes);
  // True while the bytes taken so far may still be the start of a sequence
  // (a lone Esc): the caller waits the escape delay for more, then expires.
  bool incomplete() const { return !held_.empty(); }
  // The escape delay ran out: a held Esc is the Esc key, a cut UTF-8
  // character is dropped.
  void expire();

  bool keyReady() const { return !keys_.empty(); }
  std::optional<Key> next();
  // True once after the terminal answered "CSI ? u" (with "CSI ? flags u"):
  // it has the unambiguous encoding and may be asked to use it.
  bool takeKeyboardAnswer();
  // Drops everything, held bytes and decoded keys.
  void clear();

 private:
  void decodeHeld(bool final);

  std::string held_;
  std::deque<Key> keys_;
  bool keyboardAnswered_ = false;
};

}  // namespace tallix::platform
