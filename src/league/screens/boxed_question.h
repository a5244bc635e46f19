#pragma once
// The one-line questions of the rosters: a framed box in the dialog colours
// with the question as its title, the first key typed replacing the answer
// offered.

#include <functional>
#include <string>
#include <string_view>

#include "forms/screen_context.h"

namespace tallix::league {

// Asks until accepted(entry) holds, with the error tone after each refusal
// and the refused entry offered again; returns the entry without trailing
// blanks. toolkitHelpTopic becomes helpTopic for F1.
std::string askInBox(forms::ScreenContext& ctx, int row, int col, std::string_view title,
                     std::string offered,
                     const std::function<bool(const std::string& entry)>& accepted);

}  // namespace tallix::league
