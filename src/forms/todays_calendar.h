#pragma once
// This month's calendar with today blinking, beside the prompts that ask for
// a date or a file name.

#include "forms/screen_context.h"

namespace tallix::forms {

struct Today {
  int day;
  int month;
  int year;
};

// Opens the calendar at row 7, column 22 in the dialog colours and leaves it
// open for the caller to close; returns the date it shows.
Today showTodaysCalendar(ScreenContext& ctx);

}  // namespace tallix::forms
