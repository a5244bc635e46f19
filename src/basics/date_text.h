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

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Whether a year of two digits, last in the text, is read as a year: 88 as
// 1988, 27 as 2027 (1950 to 2049).
enum class TwoDigitYear { refused, read };

// The date the text names, as isoDateOf reads it.
std::optional<CalendarDate> calendarDateOf(std::string_view text,
                                           TwoDigitYear twoDigits = TwoDigitYear::refused);

}  // namespace tallix::basics
