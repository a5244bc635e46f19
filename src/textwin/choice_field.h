#pragma once
// A two-way question in a small box: a prompt and, under it, the two words of
// one fixed pair (No/Yes, False/True, ...), one of them highlighted.

#include <string_view>

#include "textwin/toolkit.h"

namespace tallix::textwin {

// Asks the prompt with word pair `pair` (0..13). value: in, the answer
// highlighted first (1 the left word, 0 the right one); out, the answer, or
// 257 on Esc. tk.lastKey: 0 when a word was chosen, 27 on Esc.
void choiceField(Toolkit& tk, int row, int col, int pair, std::string_view prompt, int& value,
                 int normalColour, int highlightColour, int borderStyle, int shadowType);

}  // namespace tallix::textwin
