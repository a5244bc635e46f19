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

void closeBoth(forms::ScreenContext& ctx) {
  ctx.tk.windows.closeWindow();  // the prompt
  ctx.tk.windows.closeWindow();  // the calendar
}

}  // namespace

void enterWeekDate(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  for (int m = 1; m <= 12; ++m) {
    league.pickItems[static_cast<std::size_t>(m)] = std::string(basics::monthName(m));
  }
  const auto [day, month, year] = forms::showTodaysCalendar(ctx);

  windows.openWindow(20, 15, 3, 50, forms::dialogAttr(league), 2, 1, 1);
  windows.printInWindow(1, 2, "Please enter the date:");
  league.fieldRow = 21;
  league.fieldCol = 39;
  league.fieldWidth = 20;
  league.helpTopic = dateHelpTopic;
  const std::string today = league.pickItems[static_cast<std::size_t>(month)] + " " +
                            basics::signedDecimal(day) + " " + basics::signedDecimal(year);
  for (const int pass : {1, 0}) {
    league.displayPass = pass;
    league.editBuffer = today;
    forms::textField(ctx);
  }
  if (league.lastKey == textwin::endKey::esc) {
    closeBoth(ctx);
    return;
  }
  league.weekDate = league.editBuffer;

  windows.clearWindow();
  windows.printInWindow(1, 2, "Please enter the Week Number:");
  league.fieldWidth = 2;
  league.allowedChars = "1234567890";
  league.helpTopic = weekHelpTopic;
  league.editBuffer = std::to_string(league.weekNumber + 1);
  forms::numberField(ctx, 0, 21, 46);
  if (league.lastKey != textwin::endKey::esc) {
    league.weekNumber = basics::roundHalfEven(basics::typedValue(league.editBuffer));
  }
  closeBoth(ctx);
}

}  // namespace tallix::screens
