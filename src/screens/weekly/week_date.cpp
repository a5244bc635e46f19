/*
 * Asks for the date text and then the week number in one window over the calendar, and stores each
 * in the league as it is accepted. Month names are put in ctx.state.pickItems first, and the
 * offered date is built from them.
 */
#include "screens/weekly/week_date.h"

#include <array>
#include <string>
#include <string_view>

#include "basics/month_names.h"
#include "basics/number_forms.h"
#include "basics/rounding.h"
#include "forms/prompts.h"
#include "forms/todays_calendar.h"

namespace tallix::screens {
namespace {

constexpr int dateHelpTopic = 23;
constexpr int weekHelpTopic = 48;

// The prompt lies over the calendar, so it is closed first; enterWeekDate calls this on both ways
// out.
void closeBoth(forms::ScreenContext& ctx) {
  ctx.tk.windows.closeWindow();  // the prompt
  ctx.tk.windows.closeWindow();  // the calendar
}

}  // namespace

void enterWeekDate(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  auto& pickItems = ctx.state.pickItems;
  for (int m = 1; m <= 12; ++m) {
    pickItems[static_cast<std::size_t>(m)] = std::string(basics::monthName(m));
  }
  const auto [day, month, year] = forms::showTodaysCalendar(ctx);

  windows.openWindow(20, 15, 3, 50, forms::dialogAttr(ctx), 2, 1, 1);
  windows.printInWindow(1, 2, "Please enter the date:");
  const forms::FieldPlace datePlace{21, 39, 20, dateHelpTopic};
  const std::string today = pickItems[static_cast<std::size_t>(month)] + " " +
                            basics::signedDecimal(day) + " " + basics::signedDecimal(year);
  forms::textField(ctx, datePlace, today, forms::Pass::display);
  const forms::Entry date = forms::textField(ctx, datePlace, today);
  if (date.endKey == textwin::endKey::esc) {
    closeBoth(ctx);
    return;
  }
  league.weekDate = date.text;

  // The same window serves the second prompt, so closeBoth still has just two to close.
  windows.clearWindow();
  windows.printInWindow(1, 2, "Please enter the Week Number:");
  // A stored week of 7 offers 8; Esc leaves the 7, though the date above is already taken.
  const forms::Entry week = forms::numberField(ctx, {21, 46, 2, weekHelpTopic},
                                               std::to_string(league.weekNumber + 1), "1234567890");
  if (week.endKey != textwin::endKey::esc) {
    league.weekNumber = basics::roundHalfEven(basics::typedValue(week.text));
  }
  closeBoth(ctx);
}

}  // namespace tallix::screens
