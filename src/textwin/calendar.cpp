/*
 * Draws one month in a pop-up window by first building all the day numbers as a single string. The
 * weekday of the first sets how many blanks lead that string, which is then cut into six window
 * lines. The blinking day is found by searching the same string, so its place on screen follows
 * from its index there.
 */
#include "textwin/calendar.h"

#include <string>
#include <string_view>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "platform/errors.h"

namespace tallix::textwin {

namespace {

constexpr std::string_view monthLengths = "312831303130313130313031";
constexpr std::string_view monthNames =
    "January  February March    April    May      June     July     August   "
    "SeptemberOctober  November December";
constexpr std::string_view weekdayHeader = "Sun  Mon  Tue  Wed  Thu  Fri  Sat ";
constexpr int gridLines = 6;
constexpr int gridLineLength = 35;

bool isLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Gives 28 for February; callers add the leap day themselves.
int monthLength(int month) {
  const auto at = static_cast<std::size_t>(month - 1) * 2;
  return (monthLengths[at] - '0') * 10 + (monthLengths[at + 1] - '0');
}

std::string monthTitle(int month, int year) {
  return basics::withoutTrailingBlanks(
             monthNames.substr(static_cast<std::size_t>(month - 1) * 9, 9)) +
         basics::signedDecimal(year);
}

// Days from 1 January 1899 (a Sunday) to the first of the month.
int daysBeforeMonth(int month, int year) {
  int days = 0;
  // A year adds only its remainder modulo 7 (365 leaves 1, 366 leaves 2), so the result serves for
  // weekdays, not as a day count. March 1900 gives 1 + 31 + 28 = 60, and 60 % 7 = 4 is a Thursday.
  for (int y = 1899; y < year; ++y) days += isLeapYear(y) ? 2 : 1;
  for (int m = 1; m < month; ++m) days += monthLength(m);
  if (isLeapYear(year) && month > 2) days += 1;
  return days;
}

// Six lines of seven 5-character day columns, the first day under its weekday.
std::string dayGrid(int month, int year, int firstWeekday) {
  int length = monthLength(month);
  if (month == 2 && isLeapYear(year)) length = 29;
  std::string grid(gridLines * gridLineLength, ' ');
  for (int d = 1; d <= length; ++d) {
    grid.replace(static_cast<std::size_t>(5 * d - 4), 2, basics::fittedRight(std::to_string(d), 2));
  }
  // At most 6 + 31 = 37 of the 42 cells are used, so six lines hold any month.
  return std::string(static_cast<std::size_t>(firstWeekday) * 5, ' ') + grid;
}

}  // namespace

void showCalendar(Toolkit& tk, int row, int col, int month, int day, int year, int& colour,
                  int borderStyle, int shadowType, int openingStyle) {
  if (month < 1 || month > 12) {
    throw platform::RunTimeError(platform::error::illegalFunctionCall,
                                 "calendar month " + std::to_string(month));
  }
  // The mark adds 128 for blinking, so the base colour must stay below that.
  if (colour > 127) colour -= 128;

  const int s = daysBeforeMonth(month, year);
  const std::string grid = dayGrid(month, year, s % 7);

  tk.windows.openWindow(row, col, 11, 38, colour, borderStyle, shadowType, openingStyle);
  tk.windows.windowTitle(2, "[ " + monthTitle(month, year) + " ]");
  tk.windows.printInWindow(2, 2, weekdayHeader);
  for (int k = 0; k < gridLines; ++k) {
    tk.windows.printInWindow(k + 4, 2,
                             std::string_view(grid).substr(
                                 static_cast<std::size_t>(k * gridLineLength), gridLineLength - 1));
  }
  if (day == 0) return;
  const std::string mark = basics::signedDecimal(day);
  const auto found = grid.find(mark);
  // A day the month lacks, such as 31 in April, leaves nothing blinking.
  if (found == std::string::npos) return;
  const int p = static_cast<int>(found) + 1;
  tk.windows.printAt(p / gridLineLength + 4, p % gridLineLength + 1, colour + 128, mark);
}

}  // namespace tallix::textwin
