#include "screens/printing/prepare_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/printer_destination.h"
#include "screens/printing/print_fixture.h"
#include "support/screen_snapshot.h"

namespace tallix::screens {
namespace {

using testing::screenSnapshot;

constexpr int esc = textwin::endKey::esc;
constexpr int notReady = 208;  // ready with the acknowledge bit: still not ready

// The "Printing" window's text row, between its frame lines.
const std::string printingRow =
    "║" + std::string(17, ' ') + "Printing" + std::string(17, ' ') + "║";

TEST_F(PrintTest, EscAtTheFirstPromptPrintsNothingAndLeavesNoWindow) {
  const std::string before = screenSnapshot(pc.screen);
  type("{Esc}");
  preparePrinter(screen);
  EXPECT_EQ(tk.lastKey, esc);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(screenSnapshot(pc.screen), before);
  EXPECT_EQ(printer.statusQueries(), 0);
  ASSERT_EQ(console.shown.size(), 1u);
  testing::expectGoldenScreen(console.shown[0], "printer_prompt");
}

TEST_F(PrintTest, AReadyPrinterLeavesThePrintingWindowOpen) {
  type("{Enter}");
  preparePrinter(screen);
  EXPECT_NE(tk.lastKey, esc);
  EXPECT_EQ(windows(), 2);
  EXPECT_EQ(row(13, 18, 61), printingRow);
  EXPECT_EQ(row(11), std::string(80, ' '));  // the prompt is gone
  EXPECT_EQ(printer.statusQueries(), 1);
  EXPECT_EQ(tones(), 0);
  EXPECT_EQ(pc.screen.cursorShape(), platform::CursorShape::hidden);
}

// Only 144 is ready. Abort and Esc give up, Ignore, an empty answer or any
// other goes on printing.
TEST_F(PrintTest, NotReadyAsksAbortRetryIgnore) {
  struct Case {
    int status;
    const char* answer;
    bool prints;
  };
  const Case cases[] = {
      {notReady, "a{Enter}", false}, {platform::printerUnavailable, "A{Enter}", false},
      {notReady, "{Esc}", false},    {0xB0, "i{Enter}", true},  // out of paper
      {notReady, "{Enter}", true},   {notReady, "x{Enter}", true},
  };
  for (const Case& c : cases) {
    printer.setStatus(c.status);
    console.shown.clear();
    const long tonesBefore = tones();
    type(std::string("{Enter}") + c.answer);
    preparePrinter(screen);
    EXPECT_EQ(tones(), tonesBefore + 1) << c.answer;
    EXPECT_EQ(tk.toolkitHelpTopic, 43) << c.answer;  // what F1 shows in the answer's field
    ASSERT_GE(console.shown.size(), 2u);
    EXPECT_EQ(platform::rowText(console.shown[1], 13, 18, 61),
              "║  Printer Error <A>bort <R>etry <I>gnore  ║")
        << c.answer;
    if (c.prints) {
      EXPECT_NE(tk.lastKey, esc) << c.answer;
      EXPECT_EQ(row(13, 18, 61), printingRow) << c.answer;
      EXPECT_EQ(windows(), 2) << c.answer;
      tk.windows.closeWindow();
    } else {
      EXPECT_EQ(tk.lastKey, esc) << c.answer;
      EXPECT_EQ(windows(), 1) << c.answer;
    }
  }
}

TEST_F(PrintTest, TheNotReadyQuestion) {
  printer.setStatus(notReady);
  type("{Enter}a{Enter}");
  preparePrinter(screen);
  testing::expectGoldenScreen(console.shown[1], "printer_not_ready");
}

// A destination that knows what keeps it from printing says so on a line of
// its own under the question, and that line goes with the window.
TEST_F(PrintTest, TheNotReadyQuestionSaysWhatIsWrong) {
  platform::DocumentPrinter missing(
      platform::DocumentFiles{"pdf", dir.file("pdfout"), platform::Paper::a4});
  printer.sendTo(missing);
  const std::string before = screenSnapshot(pc.screen);
  type("{Enter}a{Enter}");
  preparePrinter(screen);
  ASSERT_GE(console.shown.size(), 2u);
  EXPECT_EQ(platform::rowText(console.shown[1], 13, 18, 61),
            "║  Printer Error <A>bort <R>etry <I>gnore  ║");
  EXPECT_EQ(platform::rowText(console.shown[1], 14, 18, 61),
            "║         pdfout: no such directory        ║");
  EXPECT_EQ(platform::rowText(console.shown[1], 15, 18, 18), "╚");
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(screenSnapshot(pc.screen), before);
}

// "r" is R: the first prompt comes again and the printer is asked again.
TEST_F(PrintTest, RetryStartsAgainAndAsksThePrinterAgain) {
  printer.answerStatuses({notReady, platform::printerReady});
  type("{Enter}r{Enter}{Enter}");
  preparePrinter(screen);
  EXPECT_EQ(printer.statusQueries(), 2);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(windows(), 2);
  EXPECT_EQ(row(13, 18, 61), printingRow);
  EXPECT_EQ(screenSnapshot(console.shown.back()), screenSnapshot(console.shown.front()));
}

}  // namespace
}  // namespace tallix::screens
