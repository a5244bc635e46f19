#pragma once
// The week's date and number, asked before the lanes of a league night and
// at a mid-season start.

#include "forms/screen_context.h"

namespace tallix::screens {

// Shows this month's calendar with today marked and asks for the date text
// (today offered) and the week number (the stored week + 1 offered). lastKey
// is 27 when either prompt was left with Esc; the date may have been taken
// even then, the week number not.
void enterWeekDate(forms::ScreenContext& ctx);

}  // namespace tallix::screens
