#include "basics/date_text.h"

#include <cstdio>
#include <vector>

#include "basics/month_names.h"
#include "basics/number_forms.h"
#include "basics/plain_text.h"

namespace tallix::basics {
namespace {

// The words and numbers of the text; anything else separates them, and a
// text with any other character (or a word run into a number) gives none.
std::optional<std::vector<std::string_view>> tokensOf(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == ',' || c == '-' || c == '/' || c == '.') {
      ++i;
      continue;
    }
    const bool digits = isDigit(c);
    if (!digits && !isLetter(c)) return std::nullopt;
    std::size_t end = i;
    while (end < text.size() && (digits ? isDigit(text[end]) : isLetter(text[end]))) ++end;
    if (end < text.size() && (isDigit(text[end]) || isLetter(text[end]))) return std::nullopt;
    tokens.push_back(text.substr(i, end - i));
    i = end;
  }
  return tokens;
}

// 1 to 12 for a month's name or its first three letters or more, any case.
int monthNamed(std::string_view word) {
  if (word.size() < 3) return 0;
  for (int month = 1; month <= 12; ++month) {
    const std::string_view name = monthName(month);
    if (word.size() > name.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) {
      same = upperCase(word[k]) == upperCase(name[k]);
    }
    if (same) return month;
  }
  return 0;
}

// The number a token of at most four digits holds, or -1.
int numberOf(std::string_view token) {
  return digitsValue(token, 4).value_or(-1);
}

std::optional<CalendarDate> dateOf(int year, int month, int day) {
  if (year < 1000 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return CalendarDate{year, month, day};
}

}  // namespace

std::optional<CalendarDate> calendarDateOf(std::string_view text, TwoDigitYear twoDigits) {
  const auto tokens = tokensOf(text);
  if (!tokens || tokens->size() != 3) return std::nullopt;
  const std::string_view a = (*tokens)[0];
  const std::string_view b = (*tokens)[1];
  const std::string_view c = (*tokens)[2];
  const bool shortYear = twoDigits == TwoDigitYear::read && c.size() == 2;
  if (c.size() != 4 && a.size() != 4 && !shortYear) return std::nullopt;
  int lastYear = numberOf(c);
  if (shortYear && lastYear >= 0) lastYear += lastYear < 50 ? 2000 : 1900;
  if (const int month = monthNamed(a); month != 0) return dateOf(lastYear, month, numberOf(b));
  if (const int month = monthNamed(b); month != 0) return dateOf(lastYear, month, numberOf(a));
  if (a.size() == 4) return dateOf(numberOf(a), numberOf(b), numberOf(c));
  return dateOf(lastYear, numberOf(a), numberOf(b));
}

std::optional<std::string> isoDateOf(std::string_view text) {
  const auto date = calendarDateOf(text);
  if (!date) return std::nullopt;
  // Room for any three ints, so that the compiler sees no truncation; the
  // year has four digits at most (numberOf), so the text is 10 characters.
  char iso[40];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", date->year, date->month, date->day);
  return std::string(iso);
}

}  // namespace tallix::basics
