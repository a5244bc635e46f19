/*
 * Turns thrown failures into a number, a file name and a line of text, and checks that the
 * recovery shows that text and clears the screen back to the desktop. The first tests need no
 * screen: a helper runs a throwing action and reads the failure from inside the catch. The fixture
 * tests queue a key before they call recoverFromError, because its message box waits for one, and
 * then look at the rows shown, the tones, the open windows and the keys left.
 */
#include "shell/error_recovery.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "forms/prompts_fixture.h"
#include "platform/errors.h"
#include "platform/headless_console.h"

namespace tallix::shell {
namespace {

TEST(ErrorMessage, FixedTableAndCatchAll) {
  // The same file name goes in with each row, but only the texts for 53, 100 and 101 use it. 6, 9
  // and unexpectedFailure get the catch-all text with their number in it, so the last row also
  // holds unexpectedFailure to 51.
  const std::pair<int, const char*> cases[] = {
      {5, "Illegal Function Call"},
      {7, "Out Of Memory"},
      {14, "Out of String Space"},
      {24, "Device Timeout"},
      {27, "Printer Error"},
      {52, "Bad Filename Or Number"},
      {53, "INVOICE.TXT Not Found"},
      {57, "Device I/O Error"},
      {61, "Disk full"},
      {62, "Input Past End Of File"},
      {68, "Device Unavailable"},
      {70, "Write protected Disk/ Permission Denided"},
      {71, "Disk Not Ready"},
      {72, "Disk Media Error"},
      {76, "Path Not Found"},
      {100, "INVOICE.TXT is not a valid league file"},
      {101, "INVOICE.TXT is too large"},
      {6, "An error--6 Trying to recover"},
      {9, "An error--9 Trying to recover"},
      {unexpectedFailure, "An error--51 Trying to recover"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(errorMessage(number, "INVOICE.TXT"), text) << number;
  }
  EXPECT_EQ(errorMessage(53, ""), " Not Found");
  // A name of 60 characters is left out, and the text is worded to stand without it.
  EXPECT_EQ(errorMessage(100, std::string(60, 'A')), "Not a valid league file");
}

// currentFailure works on the exception being handled, so it has to be called inside the catch.
// When it throws instead of returning, that exception passes through here to the test.
Failure failureOf(const std::function<void()>& fail) {
  try {
    fail();
  } catch (...) {
    return currentFailure();
  }
  // -1 is none of the numbers the tests expect, so an action that throws nothing fails its test.
  return {-1, {}, {}};
}

int numberOf(const std::function<void()>& fail) {
  return failureOf(fail).number;
}

TEST(ErrorNumber, AFailureKeepsTheFileItIsAbout) {
  const Failure missing = failureOf(
      [] { throw platform::RunTimeError(53, "/srv/x/INVOICE.TXT: gone", "/srv/x/INVOICE.TXT"); });
  EXPECT_EQ(missing.number, 53);
  EXPECT_EQ(missing.file, "/srv/x/INVOICE.TXT");
  EXPECT_EQ(failureOf([] { throw std::bad_alloc(); }).file, "");
}

TEST(ErrorNumber, FailuresMapOntoTheProgramsNumbers) {
  EXPECT_EQ(numberOf([] { throw platform::RunTimeError(61, "disk"); }), 61);
  EXPECT_EQ(numberOf([] { throw std::bad_alloc(); }), 7);
  // This and the next two are all kinds of std::logic_error, yet a length_error counts as string
  // space running out and the others as an illegal call.
  EXPECT_EQ(numberOf([] { throw std::length_error("text"); }), 14);
  EXPECT_EQ(numberOf([] { throw std::out_of_range("index"); }), 5);
  EXPECT_EQ(numberOf([] { throw std::invalid_argument("value"); }), 5);
  EXPECT_EQ(numberOf([] { throw std::runtime_error("other"); }), unexpectedFailure);
}

TEST(ErrorNumber, TheProgramsOwnEndsAreNotRecovered) {
  EXPECT_THROW(numberOf([] { throw platform::FatalError("Too many windows."); }),
               platform::FatalError);
  EXPECT_THROW(numberOf([] { throw platform::ProgramEnd(); }), platform::ProgramEnd);
  EXPECT_THROW(numberOf([] { throw platform::ScriptExhausted("keys"); }),
               platform::ScriptExhausted);
}

using ErrorRecoveryTest = forms::PromptsTest;

TEST_F(ErrorRecoveryTest, ClosesFilesAndWindowsDownToTheDesktop) {
  // A copy taken before the windows open, to compare with the screen after the recovery.
  const platform::CellScreen desktop = pc.screen;
  for (int k = 0; k < 4; ++k) tk.windows.openWindow(3 + k, 5 + k, 6, 30, 0x30, 2, 1, 1);
  const std::string name = ::testing::TempDir() + "recovery_open_file.txt";
  ASSERT_GE(tk.dos.createFile(name, 0), 0);
  ASSERT_EQ(tk.dos.openFileCount(), 1);
  type("x");
  // Named without its directory.
  recoverFromError(screen, {platform::error::fileNotFound, "/home/sec/INVOICE.TXT", {}});
  EXPECT_EQ(tk.dos.openFileCount(), 0);
  EXPECT_EQ(tk.windows.windowCount(), 1);
  EXPECT_NE(shownRow(11).find("INVOICE.TXT Not Found"), std::string::npos);
  EXPECT_EQ(tones(), 1);
  // ASSERT stops at the first differing cell instead of reporting up to 2000 of them.
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(pc.screen.at(r, c), desktop.at(r, c));
  }
}

// A damaged side file that reaches the recovery (the Season view reads it)
// is said by its line and reason, not as a league file.
TEST_F(ErrorRecoveryTest, ADamagedSideFileIsSaidWithItsLineAndReason) {
  type("x");
  recoverFromError(screen,
                   {.number = platform::error::badLeagueFile,
                    .file = "/home/sec/LEAGUE.TXT",
                    .said = {},
                    .detail = "/home/sec/LEAGUE.TXT: line 2: an unknown section \"[rule]\""});
  // The rows are joined with line ends, so a phrase is found only when it stands whole on one row.
  std::string shown;
  for (int r = 1; r <= 25; ++r) shown += shownRow(r) + "\n";
  EXPECT_NE(shown.find("The league's rules in LEAGUE.TXT cannot be used:"), std::string::npos);
  EXPECT_NE(shown.find("line 2: an unknown section \"[rule]\""), std::string::npos);
  EXPECT_EQ(shown.find("not a valid league file"), std::string::npos);
  EXPECT_EQ(tk.windows.windowCount(), 1);
}

TEST_F(ErrorRecoveryTest, AFailureInItsOwnMessageBoxIsRecoveredFromInTurn) {
  console.failNextKeyWait(platform::error::deviceTimeout);
  // One key serves both boxes: the first wait fails without taking it, and the second box uses it
  // up.
  type("x");
  recoverFromError(screen, {platform::error::diskFull, {}, {}});
  // The first box died waiting for its key; the second tells of that failure.
  EXPECT_EQ(tones(), 2);
  EXPECT_NE(shownRow(11).find("Device Timeout"), std::string::npos);
  EXPECT_EQ(tk.windows.windowCount(), 1);
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace tallix::shell
