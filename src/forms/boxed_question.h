#pragma once
// The one-line questions of the forms: a framed box in the dialog colours
// (border style 10, shadow, opening style 1) with the question as its title,
// the first key typed replacing the answer offered.

#include <functional>
#include <string>
#include <string_view>

#include "forms/prompts.h"
#include "forms/screen_context.h"

namespace tallix::forms {

// Edits the answer offered in a box at (row, col) with F1 showing helpTopic;
// F2 opens the calculator and the box comes again with what was typed.
// Returns the entry without trailing blanks and the key that left the box
// (27 for Esc, the entry then being the answer offered).
Entry askInBox(ScreenContext& ctx, int row, int col, std::string_view title, std::string offered,
               int helpTopic);

// Asks until accepted(entry) holds, with the error tone after each refusal
// and the refused entry offered again. Esc always leaves the question (end
// key 27): the caller then keeps the value it had stored.
Entry askInBoxUntil(ScreenContext& ctx, int row, int col, std::string_view title,
                    std::string offered, int helpTopic,
                    const std::function<bool(const std::string& entry)>& accepted);

}  // namespace tallix::forms
