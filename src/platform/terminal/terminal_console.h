#pragma once
// The console on the real terminal. It takes the terminal over on standard
// input and output in raw mode, paints only the cells that changed since the
// last present with the control sequences terminfo gives for the terminal
// (TerminalPainter), reads keys itself through the KeyDecoder and gives
// the terminal back as it found it on every way out: the destructor,
// restore(), and the terminating and crash signals (the handler writes the
// saved terminal modes back and re-raises). A terminal that answers the
// keyboard question of the progressive keyboard enhancement protocol at start
// is told to send unambiguous keys (Esc whole, without the escape delay) as
// soon as the answer comes (the terminal is read during the opening
// animations too), until the terminal is given back; a terminal without a
// screen of its own to give back is left cleared.
//
// The program's 80x25 screen is placed on the terminal as chooseView says:
// whole and centred on a larger one, the margin in the desktop's background
// (the terminal's own without colour), 24 of its rows on one of 24 rows,
// following what the toolkit keeps in sight; a move of those rows is a
// scroll of the terminal's rows where that sends less.
//
// Only one TerminalConsole may be open at a time.

#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"

namespace tallix::platform {

// What the check of the terminal found that does not stop the program.
struct TerminalCheck {
  std::vector<std::string> warnings;  // one line each, for standard error
};

class TerminalConsole : public Console {
 public:
  // Whether the program can run on standard input and output, touching
  // nothing: throws FatalError "Not a supported video mode." with a second
  // line saying what was found when they are not a terminal of at least 80
  // columns by 24 rows, and FatalError naming TERM when terminfo does not know
  // it or it cannot place the cursor (dumb). A locale that is not UTF-8 is a
  // warning: the screen is drawn in UTF-8 all the same.
  static TerminalCheck check();

  // Takes the terminal over, after the same check; the terminal is left as it
  // was when it throws.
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
  void keepInSight(const Sight& sight) override;

  struct State;

 private:
  // Waits until a key stroke is waiting, without taking it.
  void waitForKey();
  std::unique_ptr<State> state_;
};

}  // namespace tallix::platform
