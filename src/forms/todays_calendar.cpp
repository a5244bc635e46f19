/*
 * Reads the date once, draws the calendar from it in the current dialog colours and hands the same
 * day, month and year to the caller.
 */
#include "forms/todays_calendar.h"

#include "forms/prompts.h"
#include "textwin/calendar.h"
#include "textwin/low_level_services.h"

namespace tallix::forms {

Today showTodaysCalendar(ScreenContext& ctx) {
  Today today{};
  int weekday = 0;
  textwin::getDate(ctx.tk.pc, today.day, today.month, today.year, weekday);
  int colour = dialogAttr(ctx);
  textwin::showCalendar(ctx.tk, 7, 22, today.month, today.day, today.year, colour, 2, 1, 1);
  return today;
}

}  // namespace tallix::forms
