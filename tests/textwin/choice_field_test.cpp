/*
 * Runs the two-word choice box with scripted keys and checks its answer, its layout and the words
 * it offers. A script that ends the box yields the answer through ask(). An empty script instead
 * throws ScriptExhausted while the box is still open, so its cells can be examined; such a test
 * must close the window itself before the next box.
 */
#include "textwin/choice_field.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using platform::ScriptExhausted;

class ChoiceFieldTest : public testing::ToolkitTest {
 protected:
  static constexpr int normal = 0x17;
  static constexpr int highlight = 0x71;

  int ask(int pair, int value, std::string_view keys, std::string_view prompt = "Continue?") {
    type(keys);
    choiceField(tk, 10, 20, pair, prompt, value, normal, highlight, 2, 1);
    // choiceField changes value in place, so the one variable carries the starting answer in and
    // the chosen one out.
    return value;
  }
};

TEST_F(ChoiceFieldTest, KeysChooseTheAnswer) {
  // Answer 1 is the left-hand word and 0 the right-hand one. A space switches between them, so two
  // spaces return to the start, while a hot letter answers at once without Enter.
  const struct {
    int value;
    const char* keys;
    int answer;
  } cases[] = {
      {0, "{Enter}", 0},
      {1, "{Enter}", 1},
      {0, "y", 1},
      {1, "n", 0},
      {0, "Y", 1},
      {1, "N", 0},
      {1, " {Enter}", 0},
      {1, "  {Enter}", 1},
      {1, "{Right}{Enter}", 0},
      {1, "{End}{Enter}", 0},
      {1, "6{Enter}", 0},
      {1, "1{Enter}", 0},
      {0, "{Left}{Enter}", 1},
      {0, "{Home}{Enter}", 1},
      {0, "4{Enter}", 1},
      {0, "7{Enter}", 1},
      {0, "qz{F1}{Enter}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(ask(0, c.value, c.keys), c.answer);
    EXPECT_EQ(tk.lastKey, 0);
    EXPECT_EQ(hp.console.keysLeft(), 0u);
  }
}

TEST_F(ChoiceFieldTest, HotLettersFollowThePair) {
  EXPECT_EQ(ask(1, 0, "t"), 1);  // False / True
  EXPECT_EQ(ask(1, 1, "f"), 0);
  EXPECT_EQ(ask(8, 0, "l"), 1);   // Right / Left
  EXPECT_EQ(ask(13, 1, "r"), 0);  // Reset / Set
}

TEST_F(ChoiceFieldTest, EscAnswers257) {
  // 257 can't be confused with answers 0 and 1, and it replaces the value even after the highlight
  // has moved.
  EXPECT_EQ(ask(0, 1, "{Right}{Esc}"), 257);
  EXPECT_EQ(tk.lastKey, 27);
}

TEST_F(ChoiceFieldTest, BoxShowsThePromptAndHighlightsTheStartingWord) {
  paintBackground();
  const auto before = cells();
  EXPECT_THROW(ask(0, 0, "", "Data has not been saved, Continue anyway?"), ScriptExhausted);
  ASSERT_EQ(tk.windows.windowCount(), 1);
  // The prompt has 41 characters, and the borders and blanks beside it add four.
  EXPECT_EQ(tk.windows.top().width, 45);
  EXPECT_EQ(row(11, 20, 64), "║ Data has not been saved, Continue anyway? ║");
  EXPECT_EQ(row(12, 20, 34), "║ Yes    No    ");
  for (int c = 22; c <= 26; ++c) EXPECT_EQ(attr(12, c), normal);
  for (int c = 29; c <= 33; ++c) EXPECT_EQ(attr(12, c), highlight);  // "No" on the right
  tk.windows.closeWindow();

  EXPECT_EQ(ask(0, 0, "{Enter}"), 0);
  EXPECT_EQ(cells(), before);
}

TEST_F(ChoiceFieldTest, BoxWidthFollowsThePrompt) {
  const struct {
    std::size_t promptLength;
    // Prompts of up to 15 characters get 25 columns; from 16 on the width is the length plus 4.
    // The box for 16 characters is therefore narrower than the one for 15.
    int width;
  } cases[] = {{10, 25}, {15, 25}, {16, 20}, {30, 34}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.promptLength);
    EXPECT_THROW(ask(0, 1, "", std::string(c.promptLength, 'p')), ScriptExhausted);
    EXPECT_EQ(tk.windows.top().width, c.width);
    tk.windows.closeWindow();
  }
}

TEST_F(ChoiceFieldTest, WordsComeFromTheFixedTable) {
  const struct {
    int pair;
    const char* words;
  } cases[] = {{0, "Yes    No   "},  {1, "True   False"},  {7, "Over   Under"}, {9, "Front  Back "},
               {10, "Large  Small"}, {12, "Row    Col  "}, {13, "Set    Reset"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    EXPECT_THROW(ask(c.pair, 1, ""), ScriptExhausted);
    // Each word is filled out to five columns with two blanks between them, which makes the 12
    // columns read here.
    EXPECT_EQ(row(12, 22, 33), c.words);
    tk.windows.closeWindow();
  }
}

}  // namespace
}  // namespace tallix::textwin
