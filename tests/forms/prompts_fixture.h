#pragma once
// A headless machine with the desktop open and the prompts over a fresh league
// and fresh screen state; the fixture of the screen tests, and the machine of
// a test that runs their scripts on another terminal.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/prompts.h"
#include "league/league.h"
#include "platform/errors.h"
#include "platform/headless_platform.h"
#include "support/faulty_file_system.h"
#include "support/hooked_console.h"
#include "support/test_printer.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::forms {

// The headless console, able to fail once when the program next waits for a
// key; it keeps the screen as it was shown at every key wait.
class FlakyConsole : public testing::HookedConsole {
 public:
  platform::Key readKey() override {
    shown.push_back(lastPresented());
    if (failNext_ != 0) {
      const int number = std::exchange(failNext_, 0);
      throw platform::RunTimeError(number, "key wait failed");
    }
    return HookedConsole::readKey();
  }
  void failNextKeyWait(int number) { failNext_ = number; }

  std::vector<platform::CellScreen> shown;

 private:
  int failNext_ = 0;
};

// The machine of the screen tests: on a terminal of `size`, the desktop open.
struct PromptsMachine {
  explicit PromptsMachine(platform::TerminalSize size = {}) {
    console.resize(size);
    league.soundMode = 0;  // only the error tone sounds
    menus.menuColours[0] = 0x1F;
    menus.menuColours[1] = 0x70;
    tk.windows.openWindow(1, 1, 25, 80, 0x1F, 0, 0, 0);
  }
  PromptsMachine(const PromptsMachine&) = delete;
  PromptsMachine& operator=(const PromptsMachine&) = delete;

  void type(std::string_view script) { console.type(script); }
  // Error tones so far: each sweeps down from 3500 Hz.
  long tones() const {
    const auto& sounds = console.sounds();
    return std::count_if(sounds.begin(), sounds.end(), [](const platform::Sound& s) {
      return s.kind == platform::SoundKind::tone && s.hertz == 3500;
    });
  }
  // A row of the screen as it was when the program last waited for a key.
  std::string shownRow(int r) const { return platform::rowText(console.lastPresented(), r); }
  std::string row(int r, int first = 1, int last = 80) const {
    return platform::rowText(pc.screen, r, first, last);
  }

  FlakyConsole console;
  platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
  testing::TestPrinter printer;     // records every job; can answer set statuses
  testing::FaultyFileSystem files;  // the system's own calls until a test makes one fail
  platform::Platform pc{console, clock, printer, files};
  league::League league;
  textwin::Toolkit tk{pc, {league.snowCheck, league.soundMode}};
  ScreenState state;
  textwin::MenuTables menus;
  textwin::CalculatorState calculator;
  ScreenContext screen{tk, league, state, menus, calculator};
};

class PromptsTest : public ::testing::Test, public PromptsMachine {};

}  // namespace tallix::forms
