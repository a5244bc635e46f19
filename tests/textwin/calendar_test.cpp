/*
 * Draws month calendars on the fixture's screen and reads the cells back to check the layout,
 * weekday sums, leap years, marked day and refused months. show() leaves its window open, so a
 * test that draws again closes it first. The row and column numbers in the tests hold only for the
 * window position that show() passes.
 */
#include "textwin/calendar.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

// The calendar's window at row 3, column 20: the header is on row 5 and grid
// line k on row 7 + k, each from column 22.
class CalendarTest : public testing::ToolkitTest {
 protected:
  // showCalendar can change this, so it is a member that a test sets before show() and reads
  // afterwards; a changed value also carries into the next show().
  int colour = 0x1F;

  void show(int month, int year, int day = 0) {
    showCalendar(tk, 3, 20, month, day, year, colour, 2, 1, 0);
  }
  // Seven cells of five columns, less the last blank, give the 34 columns from 22 to 55.
  std::string gridLine(int k) const { return row(7 + k, 22, 55); }
  std::string grid() const {
    std::string all;
    for (int k = 0; k < 6; ++k) all += gridLine(k) + "|";
    return all;
  }
};

TEST_F(CalendarTest, MarchNineteenEightyNine) {
  show(3, 1989);
  EXPECT_EQ(tk.windows.windowCount(), 1);  // left open for the caller
  EXPECT_EQ(tk.windows.top().height, 11);
  EXPECT_EQ(tk.windows.top().width, 38);
  EXPECT_EQ(row(3, 32, 45), "[ March 1989 ]");
  EXPECT_EQ(row(5, 22, 55), "Sun  Mon  Tue  Wed  Thu  Fri  Sat ");
  EXPECT_EQ(gridLine(0), "                 1    2    3    4 ");
  EXPECT_EQ(gridLine(1), "  5    6    7    8    9   10   11 ");
  EXPECT_EQ(gridLine(4), " 26   27   28   29   30   31      ");
  EXPECT_EQ(gridLine(5), std::string(34, ' '));
}

TEST_F(CalendarTest, FirstDayFallsOnItsWeekday) {
  const struct {
    int month;
    int year;
    int weekday;  // 0 = Sunday
  } cases[] = {{3, 1989, 3}, {1, 1900, 1}, {3, 1900, 4},  {1, 2000, 6}, {2, 2000, 2},
               {3, 2000, 3}, {2, 1988, 1}, {12, 1999, 3}, {9, 2024, 0}, {1, 2100, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
    show(c.month, c.year);
    const std::string first = gridLine(0);
    // A day is right-aligned in the first three columns of its cell. March 1989 starts on weekday
    // 3, so its 1 stands at offset 5 * 3 + 2 = 17.
    EXPECT_EQ(first.find('1'), static_cast<std::size_t>(5 * c.weekday + 2)) << first;
    tk.windows.closeWindow();
  }
}

TEST_F(CalendarTest, FebruaryFollowsTheLeapYears) {
  const struct {
    int year;
    int days;
  } cases[] = {{1900, 28}, {1988, 29}, {1989, 28}, {2000, 29}, {2100, 28}, {2024, 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    show(2, c.year);
    const std::string days = grid();
    EXPECT_NE(days.find(std::to_string(c.days)), std::string::npos) << days;
    // The last day must be present and the next number absent: 1989 shows 28 but no 29.
    EXPECT_EQ(days.find(std::to_string(c.days + 1)), std::string::npos) << days;
    tk.windows.closeWindow();
  }
}

TEST_F(CalendarTest, ThirtyOneDaysFromASaturdayFillTheSixthLine) {
  show(1, 2000);
  EXPECT_EQ(gridLine(0), std::string(32, ' ') + "1 ");
  EXPECT_EQ(gridLine(5), " 30   31" + std::string(26, ' '));
}

TEST_F(CalendarTest, DayBlinksAndABlinkingColourIsMadeSteady) {
  colour = 143;
  show(3, 1989, 15);
  // 143 is 15 plus the blink bit, 128. The bit is taken off the window colour so that only the
  // marked day blinks.
  EXPECT_EQ(colour, 15);
  EXPECT_EQ(attr(5, 22), 15);
  EXPECT_EQ(attr(3, 20), 15);
  EXPECT_EQ(row(9, 37, 39), " 15");
  for (int c = 37; c <= 39; ++c) EXPECT_EQ(attr(9, c), 143) << c;
  EXPECT_EQ(attr(9, 36), 15);
  EXPECT_EQ(attr(9, 40), 15);
  tk.windows.closeWindow();

  show(3, 1989, 5);
  EXPECT_EQ(row(8, 23, 24), " 5");
  EXPECT_EQ(attr(8, 24), 15 + 128);
}

TEST_F(CalendarTest, DayZeroMarksNothing) {
  // 32 lies past the end of the month and marks nothing, just as 0 does.
  for (const int day : {0, 32}) {
    SCOPED_TRACE(day);
    show(3, 1989, day);
    for (int r = 4; r <= 12; ++r) {
      for (int c = 21; c <= 56; ++c) EXPECT_LT(attr(r, c), 128) << r << "," << c;
    }
    tk.windows.closeWindow();
  }
}

TEST_F(CalendarTest, MonthOutsideTheYearIsARunTimeError) {
  for (const int month : {0, 13}) {
    try {
      show(month, 1989);
      ADD_FAILURE() << month;
    } catch (const platform::RunTimeError& e) {
      EXPECT_EQ(e.number(), platform::error::illegalFunctionCall);
    }
  }
  // A refused month must not leave a window behind.
  EXPECT_EQ(tk.windows.windowCount(), 0);
}

}  // namespace
}  // namespace tallix::textwin
