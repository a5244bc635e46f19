/*
 * Checks which written dates isoDateOf turns into year-month-day text and which it refuses.
 */
#include "basics/date_text.h"

#include <gtest/gtest.h>

namespace tallix::basics {
namespace {

TEST(DateText, TheDatesASecretaryWritesAreRead) {
  // Month names may be shortened to Jan or Sept but not to Ja, and extra letters are refused. The
  // year needs all four digits, and an ordinal such as 14th is no day.
  const struct {
    const char* text;
    const char* date;  // nullptr: no date
  } cases[] = {
      {"January  14  2027", "2027-01-14"},  // as the week's date is offered
      {"SEPTEMBER  30  1989", "1989-09-30"},
      {"Sept 3- 2027", "2027-09-03"},
      {"14 Jan 2027", "2027-01-14"},
      {"1-14-2027", "2027-01-14"},
      {"01/04/2027", "2027-01-04"},  // the month first
      {"2027.01.14", "2027-01-14"},
      {"Ja 14 2027", nullptr},
      {"Januaryx 14 2027", nullptr},
      {"13-14-2027", nullptr},
      {"January 32 2027", nullptr},
      {"January 14 27", nullptr},
      {"January 14", nullptr},
      {"14th January 2027", nullptr},
      {"Caf\x82 1 2027", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto date = isoDateOf(c.text);
    if (c.date == nullptr) {
      EXPECT_FALSE(date) << c.text << " gave " << date.value_or("");
    } else {
      // A refused date reads as "none" here and so fails the comparison.
      EXPECT_EQ(date.value_or("none"), c.date) << c.text;
    }
  }
}

}  // namespace
}  // namespace tallix::basics
