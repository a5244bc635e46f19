#pragma once
// The calendar date a week's date text names. The date of a week is free
// text: the program offers "January  14  2027", a secretary may type
// "1-14-2027", "Jan 14 2027" or "2027-01-14" instead.

#include <optional>
#include <string>
#include <string_view>

namespace tallix::basics {

// The date as year-month-day, "2027-01-14", when the text names one: a
// month's name (or its first three letters or more), the day and the
// four-digit year in either order of month and day, or the month, day and
// year in figures (month first, or the year first). Blanks, commas, dashes,
// slashes and points all separate. Nothing for any other text.
std::optional<std::string> isoDateOf(std::string_view text);

}  // namespace tallix::basics
