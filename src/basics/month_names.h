#pragma once
// The months' names as the program writes them in dates.

#include <string_view>

namespace tallix::basics {

// "January" for 1 to "December" for 12; empty for any other number.
std::string_view monthName(int month);

}  // namespace tallix::basics
