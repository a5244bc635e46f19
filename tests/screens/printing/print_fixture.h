#pragma once
// The printing screens on a headless machine with the desktop open, in a
// fresh start directory; the printer records every job and can hand it on to
// a real destination.

#include <gtest/gtest.h>

#include <string>

#include "forms/prompts_fixture.h"
#include "league/league.h"
#include "support/scratch_directory.h"

namespace tallix::screens {

class PrintTest : public forms::PromptsTest {
 protected:
  PrintTest() { setUp(); }

  // Puts a sample league in memory, with the test's own settings.
  void useLeague(const league::League& sample) {
    league = sample;
    setUp();
  }

  int windows() const { return tk.windows.windowCount(); }
  std::string fileText(const std::string& name) const {
    const auto bytes = dir.read(name);
    return {bytes.begin(), bytes.end()};
  }

  testing::ScratchDirectory dir;

 private:
  // White on red dialogs, the error tone alone heard, started here.
  void setUp() {
    league.soundMode = 0;
    state.dialogFg = 15;
    state.dialogBg = 4;
    league.homeDir = dir.dir();
  }
};

}  // namespace tallix::screens
