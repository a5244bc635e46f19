#pragma once
// One run of the whole program on a fresh headless machine, and what the
// scenario tests share: the keys past the title, the menu bar, the line of a
// message box, and a start directory holding the shipped menu and help files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "basics/rounding.h"
#include "platform/headless_console.h"
#include "platform/headless_platform.h"
#include "shell/app.h"
#include "shell/run_program.h"
#include "shell/start_files.h"
#include "support/faulty_file_system.h"
#include "support/hooked_console.h"
#include "support/scratch_directory.h"
#include "support/screen_snapshot.h"
#include "support/season_plan.h"
#include "support/test_printer.h"

namespace tallix::shell {

// The two keys that take the program past its title windows.
inline constexpr std::string_view pastTitle = "{Enter}{Enter}";
inline constexpr std::string_view endProgramKeys = "{Esc}y";
// Load on the File menu, then the first file of the list.
inline constexpr std::string_view loadFirstFile = "F{Enter}{Enter}";
// The hand-written week of the league file tests.
inline const std::string leagueFixturePath =
    std::string(TALLIX_SOURCE_DIR) + "/tests/league/fixtures/05MAR02.TLX";
// The menu bar as the shipped menu file draws it.
inline constexpr std::string_view menuBar =
    "║ File  League  Edit  Print  Options  Treasurer                                ║";

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Row 11 with a message box's text: the box is centred on column 38 and
// drawn over the empty desktop row.
inline std::string messageBoxLine(const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int col = basics::roundHalfEven(38.0 - length / 2.0);
  std::string line(static_cast<std::size_t>(col - 1), ' ');
  line += "║ " + text + " ║";
  line += std::string(static_cast<std::size_t>(80 - (col - 1) - (length + 4)), ' ');
  return line;
}

using testing::HookedConsole;

// One run of the program on a fresh machine.
struct Session {
  HookedConsole console;
  platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
  testing::TestPrinter printer;     // records every job; can hand it to a real destination
  testing::FaultyFileSystem files;  // the system's own calls until a test makes one fail
  platform::Platform pc{console, clock, printer, files};
  std::unique_ptr<App> app = std::make_unique<App>(pc);
  bool ended = false;
  int exitStatus = -1;    // once ended
  std::string endReason;  // the line main writes for an end for a fault

  explicit Session(int soundMode = 0) { app->league.soundMode = soundMode; }

  // Runs with the keys until the program ends (ended) or waits for a key
  // that the script does not have. The run ends with its script: a session
  // started after it in the same directory is a later run, not a second
  // copy beside it (a test that wants one starts it from beforeKey).
  void start(std::string_view script) {
    console.type(script);
    try {
      runProgram(*app);
    } catch (const platform::ProgramEnd& end) {
      ended = true;
      exitStatus = end.exitStatus();
      endReason = end.reason();
    } catch (const platform::ScriptExhausted&) {
      app->locks.release();
    }
  }
  // A row of the screen as it was when the program last waited for a key.
  std::string shown(int row) const { return platform::rowText(console.lastPresented(), row); }
  std::string shown(int row, int first, int last) const {
    return platform::rowText(console.lastPresented(), row, first, last);
  }
  bool shows(std::string_view text) const {
    for (int row = 1; row <= platform::screenRows; ++row) {
      if (shown(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  int shownAttr(int row, int col) const {
    return platform::cellAttr(console.lastPresented().at(row, col));
  }
};

// Runs the program on the steps' keys, the screen checked at every wait
// (the text shown) and gone (the text no longer shown) before the next key.
inline void playSteps(Session& session, const testing::season::Steps& steps) {
  using testing::season::Step;
  struct Check {
    std::size_t beforeKey;
    Step step;
  };
  std::vector<Check> checks;
  std::size_t keys = 0;
  for (const Step& step : steps.all()) {
    if (step.kind == Step::Kind::keys) {
      keys += platform::parseKeyScript(step.text).size();
    } else {
      checks.push_back({keys, step});
    }
  }
  std::size_t taken = 0;
  std::size_t next = 0;
  session.console.beforeKey = [&] {
    for (; next < checks.size() && checks[next].beforeKey == taken; ++next) {
      const Step& step = checks[next].step;
      const bool shown = session.shows(step.text);
      if (shown != (step.kind == Step::Kind::wait)) {
        ADD_FAILURE() << "before key " << taken << " the screen "
                      << (shown ? "still shows " : "does not show ") << step.text << "\n"
                      << platform::screenDump(session.console.lastPresented());
      }
    }
    ++taken;
  };
  session.start(steps.script());
  session.console.beforeKey = nullptr;
}

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() { provideStartFiles(dir.path().string() + "/", messages, files); }
  platform::SystemFileSystem files;
  testing::ScratchDirectory dir;
  std::ostringstream messages;
};

}  // namespace tallix::shell
