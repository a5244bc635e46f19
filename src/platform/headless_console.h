#pragma once
// The do-nothing twin of the terminal: keys come from a script, the screen is
// kept for inspection, sounds are recorded. A test that waits for a key after
// the script is used up fails at once with the screen in the message.
//
// Script syntax: plain characters stand for themselves; names in braces are
// keys: {Enter} {Esc} {Tab} {Backspace} {Space} {Up} {Down} {Left} {Right}
// {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1}..{F10} {Ctrl-A}..{Ctrl-Z},
// {#N} for the plain code N, {@N} for the extended scan code N, {{} for "{".
//
// The script stands for keys typed in answer to the screen, so discarding the
// waiting keys drops only a key the program has already seen waiting (tested
// with keyWaiting) without taking it: the rest are not typed yet.
//
// It stands for a terminal of 80x25 unless resized: at every present it
// places the screen in the terminal's size as the terminal backend does and
// keeps the terminal's picture up to date by the same frames (scrolls, then
// the runs of changed cells), so a test sees what a terminal of that size
// would show.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/screen_diff.h"
#include "platform/screen_view.h"

namespace tallix::platform {

class ScriptExhausted : public InputClosed {
 public:
  using InputClosed::InputClosed;
};

std::vector<Key> parseKeyScript(std::string_view script);

class HeadlessConsole : public Console {
 public:
  HeadlessConsole() = default;
  explicit HeadlessConsole(std::string_view script) { type(script); }

  // Appends keys to the script.
  void type(std::string_view script);
  void press(Key key) { keys_.push_back(key); }
  std::size_t keysLeft() const { return keys_.size(); }

  void present(const CellScreen& screen) override;
  bool keyWaiting() override;
  Key readKey() override;
  void discardKeys() override;
  // Marks the next key as seen waiting; throws ScriptExhausted when none is left.
  void waitForKey();
  void sound(const Sound& sound) override { sounds_.push_back(sound); }
  void animationPause() override { ++pauses_; }
  void keepInSight(const Sight& sight) override { sight_ = sight; }

  // As a user resizes the terminal: the next present shows the screen anew.
  void resize(TerminalSize size);
  TerminalSize size() const { return size_; }
  // What the toolkit last asked to keep in sight.
  const Sight& sight() const { return sight_; }
  // Where the screen stood at the last present, and what the terminal showed.
  const ScreenView& view() const { return view_; }
  const TerminalPicture& picture() const { return picture_; }

  // The screen as last presented (the keyboard presents before each key wait).
  const CellScreen& lastPresented() const { return presented_; }
  const std::vector<Sound>& sounds() const { return sounds_; }
  void clearSounds() { sounds_.clear(); }
  int presentCount() const { return presentCount_; }
  int pauses() const { return pauses_; }

 private:
  std::deque<Key> keys_;
  bool frontSeen_ = false;  // the first key was reported waiting and not taken yet
  CellScreen presented_;
  std::vector<Sound> sounds_;
  int presentCount_ = 0;
  int pauses_ = 0;
  TerminalSize size_;
  Sight sight_;
  ScreenView view_;
  TerminalPicture picture_;
  bool repaintAll_ = true;
};

// The screen's rows as UTF-8 text, one line each, for failure messages.
std::string screenDump(const CellScreen& screen);
// Row `row` (1-based) as UTF-8 text, all 80 columns.
std::string rowText(const CellScreen& screen, int row);
// Columns first..last of a row as UTF-8 text.
std::string rowText(const CellScreen& screen, int row, int first, int last);
// Columns first..last of a terminal's row as UTF-8 text.
std::string rowText(const TerminalPicture& picture, int row, int first, int last);

}  // namespace tallix::platform
