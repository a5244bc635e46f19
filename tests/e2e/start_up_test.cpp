#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/headless_platform.h"
#include "shell/app.h"
#include "shell/run_program.h"

namespace tallix::shell {
namespace {

using platform::makeCell;

// Keeps the screen as it was shown at every key wait.
class WaitRecordingConsole : public platform::HeadlessConsole {
 public:
  using HeadlessConsole::HeadlessConsole;
  platform::Key readKey() override {
    shown.push_back(lastPresented());
    return HeadlessConsole::readKey();
  }
  std::vector<platform::CellScreen> shown;
};

struct Session {
  explicit Session(std::string_view script) : console(script) {}
  WaitRecordingConsole console;
  platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
  platform::RecordingPrinter printer;
  platform::SystemFileSystem files;
  platform::Platform pc{console, clock, printer, files};
  App app{pc};
};

std::string row(const platform::CellScreen& screen, int r, int first, int last) {
  return platform::rowText(screen, r, first, last);
}

std::string repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(StartUp, TitleWindowsThenTheLargeTitleThenTheDesktop) {
  Session run("{Enter}{Enter}");
  startUp(run.app);
  ASSERT_EQ(run.console.shown.size(), 2u);

  // The ten small windows, the last one on top in black on grey.
  const platform::CellScreen& title = run.console.shown[0];
  EXPECT_EQ(row(title, 7, 31, 50), "╔" + repeat("═", 18) + "╗");
  EXPECT_EQ(row(title, 9, 31, 50), "║      TALLIX      ║");
  EXPECT_EQ(row(title, 16, 31, 50), "╚" + repeat("═", 18) + "╝");
  EXPECT_EQ(title.at(9, 38), makeCell('T', 112));
  EXPECT_EQ(title.at(12, 30), makeCell(' ', 0x88));  // its shadow on the left
  EXPECT_EQ(title.at(17, 40), makeCell(' ', 0x88));  // and below
  // Window 3 at the top right, window 4 at the top left, not covered.
  EXPECT_EQ(row(title, 1, 60, 79), "╔" + repeat("═", 18) + "╗");
  EXPECT_EQ(title.at(1, 60), makeCell(0xC9, 78));
  EXPECT_EQ(row(title, 3, 67, 72), "TALLIX");
  EXPECT_EQ(row(title, 3, 10, 15), "TALLIX");
  EXPECT_EQ(title.at(3, 10), makeCell('T', 166));

  // The large title after a key; the small ones are gone.
  const platform::CellScreen& large = run.console.shown[1];
  EXPECT_EQ(row(large, 6, 11, 70), "╔" + repeat("═", 24) + "[ TALLIX " + repeat("═", 25) + "╗");
  EXPECT_EQ(large.at(7, 12), makeCell(' ', 0x30));
  EXPECT_EQ(row(large, 17, 11, 70), "╚" + repeat("═", 58) + "╝");
  EXPECT_EQ(row(large, 1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(large.at(1, 70), makeCell(' ', 0x1F));

  // The desktop with its four lines of stars; both title keys were discarded.
  EXPECT_EQ(run.console.keysLeft(), 0u);
  const platform::CellScreen desktop = run.pc.screen;
  const std::string stars = std::string(9, ' ') + "*" + repeat(std::string(19, ' ') + "*", 3);
  for (int r = 1; r <= 25; ++r) {
    const bool starRow = r == 4 || r == 10 || r == 16 || r == 22;
    const std::string expected =
        starRow ? stars + std::string(80 - stars.size(), ' ') : std::string(80, ' ');
    EXPECT_EQ(row(desktop, r, 1, 80), expected) << "row " << r;
  }
  EXPECT_EQ(desktop.at(10, 30), makeCell('*', 0x1F));
  EXPECT_EQ(desktop.at(25, 80), makeCell(' ', 0x1F));
  EXPECT_EQ(desktop.cursorShape(), platform::CursorShape::hidden);

  // The end of the program leaves the screen it found.
  EXPECT_THROW(endProgram(run.app), platform::ProgramEnd);
  EXPECT_EQ(run.app.tk.windows.windowCount(), 0);
  EXPECT_EQ(run.pc.screen.at(4, 10), makeCell(' ', 7));
  EXPECT_EQ(run.pc.screen.cursorRow(), 25);
  EXPECT_EQ(run.pc.screen.cursorCol(), 1);
  EXPECT_GT(run.console.pauses(), 0);  // the windows grew from their centres
}

TEST(StartUp, KeysTypedAfterTheTitleReachTheMenu) {
  Session run("{F1}x{Down}");
  startUp(run.app);
  EXPECT_EQ(run.console.keysLeft(), 1u);
  EXPECT_EQ(row(run.pc.screen, 4, 10, 10), "*");
}

TEST(StartUp, RecordsTheStartDirectoryAndTheHelpSettings) {
  const auto previous = std::filesystem::current_path();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tallix-start-" + std::to_string(::getpid())) /
                                    "a-directory-name-long-enough-to-pass-fifty-two-characters";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  Session run("ab");
  startUp(run.app);
  std::filesystem::current_path(previous);
  const std::string expected = std::filesystem::canonical(dir).string() + "/";
  EXPECT_EQ(run.app.league.homeDir, expected);
  EXPECT_EQ(run.app.tk.helpSettings.helpDir, expected);  // not cut: help must open from here
  EXPECT_EQ(run.app.tk.helpSettings.helpMode, 1);
  EXPECT_EQ(run.app.tk.helpSettings.perTopicFiles, 0);
  EXPECT_EQ(run.app.tk.windows.windowCount(), 1);  // the desktop
  std::filesystem::remove_all(dir.parent_path());
}

TEST(StartUp, UnsupportedVideoModeEndsAtTheFirstWindow) {
  Session run("");
  run.pc.bios.setVideoMode(0);
  try {
    runProgram(run.app);
    FAIL() << "the program went on";
  } catch (const platform::FatalError& e) {
    EXPECT_STREQ(e.what(), "Not a supported video mode.");
  }
}

}  // namespace
}  // namespace tallix::shell
