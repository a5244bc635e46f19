#pragma once
// The console on the real terminal (ncursesw). It takes the terminal over on
// standard input and output in raw mode, paints only the cells that changed
// since the last present, reads keys itself through the KeyDecoder and gives
// the terminal back as it found it on every way out: the destructor,
// restore(), and the terminating and crash signals (the handler writes the
// saved terminal modes back and re-raises).
//
// Only one TerminalConsole may be open at a time; it is the only unit that
// includes the curses header.

#include <memory>

#include "platform/console.h"

namespace tallix::platform {

class TerminalConsole : public Console {
 public:
  // Takes the terminal over. Throws FatalError("Not a supported video mode.")
  // when standard input and output are not a terminal of at least 80 columns
  // by 25 rows, and FatalError naming TERM when curses does not know it; the
  // terminal is left as it was in both cases.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Gives the terminal back as it was at start; safe to call more than once.
  // The console does nothing after it.
  void restore();

  void present(const CellScreen& screen) override;
  bool keyWaiting() override;
  Key readKey() override;
  void sound(const Sound& sound) override;
  void animationPause() override;

  struct State;

 private:
  // Waits until a key stroke is waiting, without taking it.
  void waitForKey();
  std::unique_ptr<State> state_;
};

}  // namespace tallix::platform
