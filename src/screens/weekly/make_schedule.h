#pragma once
// The League menu's Schedule: the season's schedule of the league in memory,
// from the week after its week, made from a small form (how many weeks, the
// first lane), kept in the data directory as SCHEDULE.CSV for the lane step
// of the nights to come, and shown week by week and team by team.

#include "forms/screen_context.h"

namespace tallix::screens {

// A SCHEDULE.CSV already there is replaced only when the secretary answers
// Y. lastKey is 27 when the form was left with Esc (nothing made).
void makeScheduleCommand(forms::ScreenContext& ctx);

}  // namespace tallix::screens
