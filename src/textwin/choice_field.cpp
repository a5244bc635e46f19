/*
 * Asks a two-way question in a small window and returns 1 for the left word or 0 for the right
 * one. The loop highlights the current word, waits for a key and redraws the word plainly before
 * acting on it. Movement keys only change the position q; Enter, Esc or a word's first letter ends
 * the loop and closes the window.
 */
#include "textwin/choice_field.h"

#include <string>

#include "textwin/key_input.h"

namespace tallix::textwin {

namespace {

// 14 pairs of 5-character words: word 2p answers 0, word 2p + 1 answers 1.
constexpr std::string_view wordTable =
    "No   Yes  FalseTrue Off  On   Bad  Good Down Up   Out  In   Low  High UnderOver RightLeft "
    "Back FrontSmallLargeCloseOpen Col  Row  ResetSet  ";
constexpr std::size_t wordLength = 5;

std::string_view word(int number) {
  const std::size_t start = static_cast<std::size_t>(number) * wordLength;
  // A number outside the table gives an empty word rather than a failing substr.
  if (number < 0 || start >= wordTable.size()) return {};
  return wordTable.substr(start, wordLength);
}

}  // namespace

void choiceField(Toolkit& tk, int row, int col, int pair, std::string_view prompt, int& value,
                 int normalColour, int highlightColour, int borderStyle, int shadowType) {
  int width = static_cast<int>(prompt.size()) + 4;
  // Prompts of up to 15 characters all get width 25; one of 16 gets exactly 20.
  if (width < 20) width = 25;
  tk.windows.openWindow(row, col, 4, width, normalColour, borderStyle, shadowType, 0);

  // Position 0 (left) holds the answer 1, position 1 (right) the answer 0.
  const std::string_view words[2] = {word(2 * pair + 1), word(2 * pair)};
  std::string hotLetters;
  // An empty word still adds a character, so an index in hotLetters stays equal to the word's
  // position.
  for (const std::string_view w : words) hotLetters += w.empty() ? '\0' : w.front();

  tk.windows.printInWindow(1, 2, prompt);
  tk.windows.printInWindow(2, 2, words[0]);
  tk.windows.printInWindow(2, 9, words[1]);

  // Any value but 1 starts on the right word.
  int q = value == 1 ? 0 : 1;
  for (;;) {
    tk.windows.printAt(2, 2 + 7 * q, highlightColour, words[q]);
    const std::string key = readKeyText(tk, true);
    tk.windows.printInWindow(2, 2 + 7 * q, words[q]);

    if (key == keyTexts::left || key == keyTexts::home || key == "4" || key == "7") {
      q = 0;
    } else if (key == keyTexts::right || key == keyTexts::end || key == "6" || key == "1") {
      q = 1;
    } else if (key == keyTexts::space) {
      q = 1 - q;
    } else if (key == keyTexts::enter) {
      value = 1 - q;
      tk.lastKey = 0;
      break;
    } else if (key == keyTexts::esc) {
      value = 257;
      tk.lastKey = endKey::esc;
      break;
    } else if (key.size() == 1 && key[0] != '\0' && hotLetters.find(key[0]) != std::string::npos) {
      // For pair 0 the letters are "YN", so N gives q = 1 and the answer 0. The word is
      // highlighted again because it was just redrawn plainly.
      q = static_cast<int>(hotLetters.find(key[0]));
      tk.windows.printAt(2, 2 + 7 * q, highlightColour, words[q]);
      value = 1 - q;
      tk.lastKey = 0;
      break;
    }
  }
  tk.windows.closeWindow();
}

}  // namespace tallix::textwin
