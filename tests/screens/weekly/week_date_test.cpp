/*
 * Runs enterWeekDate against a set clock and typed keys, then compares the screens shown with the
 * date and week left in the league. The date is asked first and stored before the week is asked,
 * so Esc has a different effect at each question. Both windows must be closed again on either way
 * out.
 */
#include "screens/weekly/week_date.h"

#include <gtest/gtest.h>

#include "basics/plain_text.h"
#include "screens_fixture.h"

namespace tallix::screens {
namespace {

class WeekDateTest : public WeeklyScreenTest {
 protected:
  WeekDateTest() { league.weekNumber = 7; }
};

TEST_F(WeekDateTest, OffersTodayAndTheWeekAfterTheStoredOne) {
  struct Case {
    // Day, month, year, then the weekday counted from Sunday as 0: 30 September 1989 was a
    // Saturday, hence 6.
    platform::Date today;
    const char* offered;  // the date field, 20 columns
    const char* title;    // the calendar's
  };
  const Case cases[] = {
      {{5, 3, 1989, 0}, "March  5  1989      ", "[ March 1989 ]"},
      {{30, 9, 1989, 6}, "September  30  1989 ", "[ September 1989 ]"},
  };
  for (const Case& c : cases) {
    clock.set(c.today);
    // The case before left the week at 8, so it is put back for 8 to be the right offer again.
    league.weekNumber = 7;
    league.weekDate = "an old date";
    // Screens pile up over the calls; without this, waits 0 and 1 would still be those of the
    // first case.
    console.shown.clear();
    type("{Enter}{Enter}");
    enterWeekDate(screen);
    EXPECT_EQ(shownAt(0, 21, 17, 59), std::string("Please enter the date: ") + c.offered)
        << c.offered;
    EXPECT_NE(shownAt(0, 7).find(c.title), std::string::npos) << shownAt(0, 7);
    EXPECT_EQ(shownAt(1, 21, 17, 48), "Please enter the Week Number:  8");
    EXPECT_EQ(league.weekDate, basics::withoutTrailingBlanks(c.offered));
    EXPECT_EQ(league.weekNumber, 8);
    EXPECT_EQ(tk.lastKey, 0);
    EXPECT_EQ(windows(), 1);  // both windows closed: only the desktop is left
  }
}

TEST_F(WeekDateTest, TypedDateAndWeekAreTaken) {
  // The month typed in small letters is stored with its capital.
  type("march 12 1989{Enter}11{Enter}");
  enterWeekDate(screen);
  EXPECT_EQ(league.weekDate, "March 12 1989");
  EXPECT_EQ(league.weekNumber, 11);
}

TEST_F(WeekDateTest, WeekNinetyNineOffersTheLastTwoFigures) {
  league.weekNumber = 99;
  type("{Enter}{Enter}");
  enterWeekDate(screen);
  // 99 + 1 is 100, and the field's two columns hold its last two figures, so the week is stored as
  // 0.
  EXPECT_EQ(shownRow(21, 47, 48), "00");
  EXPECT_EQ(league.weekNumber, 0);
}

TEST_F(WeekDateTest, EscAtTheDateKeepsBoth) {
  league.weekDate = "Feb 22";
  // The x typed before Esc is dropped along with the field.
  type("x{Esc}");
  enterWeekDate(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(league.weekDate, "Feb 22");
  EXPECT_EQ(league.weekNumber, 7);
  EXPECT_EQ(windows(), 1);
}

TEST_F(WeekDateTest, EscAtTheWeekKeepsTheNewDateAndTheOldWeek) {
  // Enter takes the offered date, which is kept although Esc then throws away the typed 3.
  type("{Enter}3{Esc}");
  enterWeekDate(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(league.weekDate, "March  1  1989");
  EXPECT_EQ(league.weekNumber, 7);
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
