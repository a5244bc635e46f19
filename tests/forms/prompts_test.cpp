/*
 * Drives the prompts on a headless machine: a test queues its keys with type, calls one prompt,
 * then checks what it returned and what it left behind. The keys must be queued before the call,
 * since the prompt reads them while it runs. Boxes and questions are gone when the call returns,
 * so their look is taken from the screen last presented at a key wait, while fields are read from
 * the live screen. A window count of 1 means that only the fixture's desktop is still open.
 */
#include "forms/prompts.h"

#include <gtest/gtest.h>

#include "forms/prompts_fixture.h"
#include "platform/cell_screen.h"

namespace tallix::forms {
namespace {

// One row of the naming table; lastKey matters as much as nameCase, because 27 (Esc) and 72 (Up)
// leave the letters as typed even under "P".
struct CaseRule {
  const char* nameCase;
  int lastKey;
  const char* typed;
  const char* stored;
};

TEST_F(PromptsTest, CapitaliseNameFollowsTheNameCase) {
  const CaseRule rules[] = {
      {"P", 0, "MACDONALD", "MacDonald"},
      {"P", 0, "mack smith", "Mack Smith"},
      {"P", 0, "o'brien", "O'brien"},
      {"P", 0, "j.r. mcneil", "J.R. McNeil"},
      {"P", 0, "mac smith", "Mac Smith"},
      {"P", 0, "mc smith", "Mc Smith"},
      {"P", 0, "  ", ""},
      {"P", 0, "m", "m"},  // one letter: textField makes it upper case
      {"P", 0, "mac", "Mac"},
      {"U", 0, "van der berg  ", "VAN DER BERG"},
      {"N", 0, "mIxEd  ", "mIxEd"},
      {"P", 27, "left with esc  ", "left with esc"},
      {"P", 72, "UP KEY", "UP KEY"},
  };
  for (const auto& rule : rules) {
    EXPECT_EQ(capitaliseName(rule.typed, rule.nameCase, rule.lastKey), rule.stored)
        << rule.nameCase << " \"" << rule.typed << '"';
  }
}

TEST_F(PromptsTest, TextFieldReplacesEveryComma) {
  type("Smith, Jr., Bob{Enter}");
  // The place is row, column, width and help topic; the text starts one column right of the given
  // column, so column 10 with width 20 fills 11 to 30.
  const Entry entry = textField(screen, {5, 10, 20, 31}, "");
  EXPECT_EQ(entry.text, "Smith- Jr.- Bob");
  EXPECT_EQ(entry.endKey, 0);
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(tk.toolkitHelpTopic, 31);  // what F1 showed while it was edited
  EXPECT_EQ(row(5, 11, 30), "Smith- Jr.- Bob     ");
  EXPECT_EQ(platform::cellAttr(pc.screen.at(5, 11)), 0x1F);
}

TEST_F(PromptsTest, ASingleCharacterComesBackUpperCase) {
  // "N" leaves the case of names alone, so the capital Y there must come from the one-character
  // rule and not from the name case.
  for (const char* nameCase : {"P", "N"}) {
    league.nameCase = nameCase;
    type("y{Enter}");
    EXPECT_EQ(textField(screen, {5, 10, 1}, "N").text, "Y") << nameCase;
  }
}

TEST_F(PromptsTest, TextFieldDisplayPassOnlyShowsTheValue) {
  // A value set beforehand shows whether the display pass overwrites the shared last key.
  tk.lastKey = 72;
  // No keys: it must not read any.
  const Entry entry = textField(screen, {7, 20, 8}, "  Lanes ", Pass::display);
  EXPECT_EQ(row(7, 21, 28), "  Lanes ");
  EXPECT_EQ(entry.text, "Lanes");
  EXPECT_EQ(entry.endKey, 0);
  EXPECT_EQ(tk.lastKey, 72);  // the key of the last field read stays
}

TEST_F(PromptsTest, MessageBoxIsCentredWithHalvesToEven) {
  // The column is 38 less half the length, halves going to even: 41 gives 17.5 and so 18, 43 gives
  // 16.5 and so 16. Rounding halves up would put the second at 17.
  for (const auto& [length, column] : {std::pair{41, 18}, std::pair{43, 16}, std::pair{10, 33}}) {
    type("x");
    messageBox(screen, std::string(static_cast<std::size_t>(length), 'm'));
    EXPECT_EQ(messageBoxColumn(length), column) << length;
    // The box's corner, seen while "Press any key" waited.
    EXPECT_EQ(platform::rowText(console.lastPresented(), 10, column, column), "╔") << length;
    EXPECT_NE(shownRow(22).find("Press any key"), std::string::npos);
  }
  // One tone for each of the three boxes.
  EXPECT_EQ(tones(), 3);
  EXPECT_EQ(tk.windows.windowCount(), 1);
}

TEST_F(PromptsTest, MessageBoxRescuesUnreadableDialogColours) {
  // Text and background alike would hide the message; the replacement pair, 15 on 0, is written
  // back to the shared state and not just used for this box.
  state.dialogFg = 4;
  state.dialogBg = 4;
  type("x");
  messageBox(screen, "Disk full");
  EXPECT_EQ(state.dialogFg, 15);
  EXPECT_EQ(state.dialogBg, 0);
  EXPECT_EQ(platform::cellAttr(console.lastPresented().at(11, 40)), 0x0F);
}

TEST_F(PromptsTest, PressAnyKeyKeepsKeysTypedAfterIt) {
  type("ab");
  pressAnyKey(screen);
  // The a closes the prompt; the b must stay queued for whatever reads next.
  EXPECT_EQ(console.keysLeft(), 1u);
  EXPECT_EQ(tk.windows.windowCount(), 1);
}

TEST_F(PromptsTest, NumberFieldRefusesACharacterAndReopensWithZero) {
  type("12a{Enter}");
  type("{Enter}");  // the field again, now holding 0
  const Entry entry = numberField(screen, {6, 30, 4}, "7", "0123456789");
  EXPECT_EQ(tones(), 1);
  // Neither the 12 typed before the bad character nor the starting 7 survives; the 0 is padded to
  // the width of 4.
  EXPECT_EQ(entry.text, "   0");
  EXPECT_EQ(row(6, 31, 34), "   0");
}

TEST_F(PromptsTest, NumberFieldIsRightAligned) {
  const FieldPlace place{6, 30, 5};
  // Display pass: cut from the left.
  EXPECT_EQ(numberField(screen, place, "123456", "0123456789.", Pass::display).text, "23456");
  type("{Ctrl-Y}42{Enter}");
  EXPECT_EQ(numberField(screen, place, "23456", "0123456789.").text, "   42");
  EXPECT_EQ(tones(), 0);
}

TEST_F(PromptsTest, F2OpensTheCalculatorAndComesBackToTheField) {
  // With "N" the letters come back as typed, so the result shows only whether ab and cd were
  // joined.
  league.nameCase = "N";
  const platform::CellScreen before = pc.screen;
  type("ab{F2}12+30={Esc}cd{Enter}");
  const Entry entry = textField(screen, {8, 40, 10}, "");
  EXPECT_EQ(calculator.accumulator, 42.0);
  // The calculator put nothing into the field: the keys after it go on
  // where ab left off.
  EXPECT_EQ(entry.text, "abcd");
  EXPECT_EQ(entry.endKey, 0);
  EXPECT_EQ(tk.windows.windowCount(), 1);
  // Everything but the field itself is as it was.
  for (int col = 1; col <= 80; ++col) {
    if (col >= 41 && col <= 50) continue;
    EXPECT_EQ(pc.screen.at(20, col), before.at(20, col)) << col;
  }
}

TEST_F(PromptsTest, HelpAndTheCalculatorLeaveTheKeysOfANumberFieldAsTheyWere) {
  // Each row interrupts the edit at a different point. Were the field to start afresh after the
  // calculator, the 0 typed after 17 would replace it and give "  0" instead of "170".
  const struct {
    const char* keys;
    const char* text;
  } cases[] = {
      {"{F2}{Esc}{Enter}", "  5"},
      {"{F1}80{Enter}", " 80"},  // the first key still replaces the value
      {"{F2}{Esc}80{Enter}", " 80"},
      {"17{F2}{Esc}0{Enter}", "170"},  // and after 17 the 0 comes third
      {"1{F2}{Esc}{Esc}", "  5"},      // Esc still gives back the value it started with
  };
  for (const auto& c : cases) {
    type(c.keys);
    const Entry entry = numberField(screen, {6, 30, 3}, "5", "0123456789");
    EXPECT_EQ(entry.text, c.text) << c.keys;
  }
}

TEST_F(PromptsTest, AskIsCorrectAsksUntilYOrN) {
  // The x is refused with a tone and the question put again; the small n is accepted and comes
  // back as a capital.
  type("x{Enter}n{Enter}");
  EXPECT_EQ(askIsCorrect(screen, "Y", 0), "N");
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(tk.windows.windowCount(), 1);
}

TEST_F(PromptsTest, AskIsCorrectPutsTheAnswerBetweenTheColons) {
  type("{Enter}");
  EXPECT_EQ(askIsCorrect(screen, "Y", 0), "Y");
  const std::string row = platform::rowText(console.lastPresented(), 23, 28, 53);
  EXPECT_EQ(row, "Is this correct (Y/N)? :Y:");
}

TEST_F(PromptsTest, AYesNoQuestionOfItsOwnWidthAndEscThatLeaves) {
  type("{Enter}");
  EXPECT_EQ(askYesNo(screen, "View the standings (Y/N)?", "Y", 0), "Y");
  // The question is centred by its own length: these 29 characters start at column 26, the 26 of
  // the shorter question at 28.
  EXPECT_EQ(platform::rowText(console.lastPresented(), 23, 26, 54),
            "View the standings (Y/N)? :Y:");
  // With leaves, Esc gives an empty answer and no tone, so the single tone counted below belongs
  // to the x.
  type("{Esc}");
  EXPECT_EQ(askIsCorrect(screen, "", 0, EscAtQuestion::leaves), "");
  type("x{Enter}{Esc}");  // a wrong answer, then Esc
  EXPECT_EQ(askIsCorrect(screen, "", 0, EscAtQuestion::leaves), "");
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(tk.windows.windowCount(), 1);
}

TEST_F(PromptsTest, ShowValidKeysLeavesItsPanelOpen) {
  showValidKeys(screen);
  // The desktop and the panel: unlike the message box, this call returns with its window still
  // open.
  EXPECT_EQ(tk.windows.windowCount(), 2);
  EXPECT_NE(row(21).find("[ Valid Keys ]"), std::string::npos);
  EXPECT_NE(row(22).find("↑↓ PG UP - PG DN Scrolls."), std::string::npos);
  EXPECT_NE(row(23).find("^Y ^U Del/Restore line. <Enter> Accepts. <Esc> Aborts."),
            std::string::npos);
}

}  // namespace
}  // namespace tallix::forms
