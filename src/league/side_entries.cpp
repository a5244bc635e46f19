/*
 * Splits, checks and formats the keys and values that the sections of the side file are made of.
 * The readers raise badLeagueFile through the entry, with its line number; the writers raise
 * illegalFunctionCall for a value that could not be read back. A key is cut up by keyParts, and
 * readWeekKey then takes the week from the parts and moves the index on, so that a section can
 * read what follows. Texts are UTF-8 in the file and code page 437 in the league, and they change
 * over in quotedText and readWeekKey. Nothing is kept between calls.
 */
#include "league/side_entries.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "basics/cp437.h"
#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "league/league_file.h"
#include "platform/errors.h"

namespace tallix::league {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isDigits(std::string_view text) {
  // all_of holds for an empty range, so without this test readFigure would accept "2." and ".5",
  // which have no digits on one side of the point.
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), basics::isDigit);
}

}  // namespace

void SideEntry::refuse(const std::string& reason) const {
  throw platform::RunTimeError(platform::error::badLeagueFile,
                               "line " + std::to_string(line) + ": " + reason);
}

void refuseToWriteSide(const std::string& problem) {
  throw platform::RunTimeError(platform::error::illegalFunctionCall, "not saved: " + problem);
}

// The key week 3 "14 Jan 2027" gives three parts: week, 3 and, marked as quoted, 14 Jan 2027. An
// empty pair of quotes still gives a part, with an empty text.
std::vector<KeyPart> keyParts(const SideEntry& entry) {
  std::vector<KeyPart> parts;
  const std::string_view key = entry.key;
  std::size_t i = 0;
  while (i < key.size()) {
    if (isBlank(key[i])) {
      ++i;
      continue;
    }
    KeyPart part;
    if (key[i] == '"') {
      part.quoted = true;
      ++i;
      for (;;) {
        if (i == key.size()) entry.refuse("a quote that is not closed");
        if (key[i] == '"') {
          // A doubled quote has to be looked for before the quote is taken as the closing one;
          // otherwise the first of the pair would end the text.
          if (i + 1 < key.size() && key[i + 1] == '"') {
            part.text += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        part.text += key[i++];
      }
      // Parts must be set apart by blanks on both sides of a quoted text; the word branch below
      // refuses a quote that follows a word directly.
      if (i < key.size() && !isBlank(key[i])) entry.refuse("text right after a closing quote");
    } else {
      while (i < key.size() && !isBlank(key[i])) {
        if (key[i] == '"') entry.refuse("a quote inside a word");
        part.text += key[i++];
      }
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

// A blank is only remembered, and written when the next word begins. Blanks at the end are
// therefore dropped, and those at the start are too, because out is still empty then.
std::string plainWords(std::string_view text) {
  std::string out;
  bool gap = false;
  for (char c : text) {
    if (isBlank(c)) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += basics::lowerCase(c);
  }
  return out;
}

std::string quotedText(std::string_view cp437) {
  // Every code as its glyph, tabs and line ends too: the reader takes a tab
  // for a blank and refuses other control characters, and a text typed with
  // one must read back as it was.
  std::string out = "\"";
  for (char c : cp437) {
    // The first of the two quotes; the conversion on the next line adds the second.
    if (c == '"') out += '"';
    basics::appendUtf8(out, basics::cp437ToUnicode(static_cast<std::uint8_t>(c)));
  }
  return out + '"';
}

int wholeNumber(const SideEntry& entry, std::string_view text, int low, int high,
                std::string_view what) {
  const auto value = basics::digitsValue(text, 9);
  // A text that gives no number and a number out of range get the same refusal. The value is
  // looked at only once it is known to be there.
  if (!value || *value < low || *value > high) {
    entry.refuse(std::string(what) + " " + basics::quotedForMessage(text) +
                 " is not a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
  }
  return *value;
}

std::string pointsText(float points) {
  std::array<char, 64> digits{};
  // Without a precision, to_chars gives the shortest digits that read back as the same float, so
  // points survive being saved and loaded unchanged.
  const auto [end, failed] =
      std::to_chars(digits.data(), digits.data() + digits.size(), points, std::chars_format::fixed);
  if (failed != std::errc{}) refuseToWriteSide("points that cannot be written");
  return std::string(digits.data(), end);
}

float readPoints(const SideEntry& entry, std::string_view text) {
  return readFigure(entry, text, mostPoints, "points");
}

float readFigure(const SideEntry& entry, std::string_view text, float most, std::string_view what) {
  const auto point = text.find('.');
  // from_chars alone would also take "-1", "inf" and "nan". Asking for digits on both sides of the
  // first point shuts these out, and "1.2.3" as well, which is why no test for figures below 0 is
  // needed.
  const bool written = point == std::string_view::npos
                           ? isDigits(text)
                           : isDigits(text.substr(0, point)) && isDigits(text.substr(point + 1));
  float figure = 0;
  const auto [end, failed] =
      std::from_chars(text.data(), text.data() + text.size(), figure, std::chars_format::fixed);
  if (!written || failed != std::errc{} || end != text.data() + text.size() || figure > most) {
    entry.refuse(std::string(what) + " " + basics::quotedForMessage(text) +
                 (what == "points" ? " are" : " is") + " not a number of " + std::string(what) +
                 " from 0 to " + pointsText(most));
  }
  return figure;
}

// The result follows the order of names, not of the value: with the names won and pins, "12000
// pins, 30 won" gives 30 and then 12000.
std::vector<float> namedFigures(const SideEntry& entry, const std::vector<FigureName>& names) {
  std::vector<float> figures(names.size(), 0);
  std::vector<bool> given(names.size(), false);
  std::string_view rest = entry.value;
  for (;;) {
    const auto comma = rest.find(',');
    const std::string part = basics::withoutBlanksAround(rest.substr(0, comma));
    // The figure ends at the first blank and all the rest is the name, so a name may have several
    // words. It is compared after plainWords, so the names given must be in lower case with single
    // blanks.
    const auto blank = part.find(' ');
    const std::string name = blank == std::string::npos ? "" : plainWords(part.substr(blank + 1));
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const FigureName& n) { return n.name == name; });
    if (named == names.end()) {
      std::string known;
      for (const FigureName& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
      entry.refuse(basics::quotedForMessage(part) + " is not a figure and one of " + known);
    }
    const auto k = static_cast<std::size_t>(named - names.begin());
    // Kept apart from the figures because a 0 may be written out: "0 won, 5 won" is refused too.
    if (given[k]) entry.refuse("the " + name + " twice");
    given[k] = true;
    figures[k] = readFigure(entry, part.substr(0, blank), named->most, name);
    // The last part is handled before the loop ends, so a comma at the end leaves an empty part,
    // which is refused as naming no figure.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return figures;
}

std::string namedFiguresText(const std::vector<FigureName>& names,
                             const std::vector<float>& figures) {
  std::string text;
  for (std::size_t k = 0; k < names.size() && k < figures.size(); ++k) {
    if (figures[k] == 0) continue;
    // Put as a negated test so that a NaN, for which both comparisons fail, is refused along with
    // negative and too large figures.
    if (!(figures[k] > 0 && figures[k] <= names[k].most)) {
      refuseToWriteSide(std::string(names[k].name) + " that are not from 0 to " +
                        pointsText(names[k].most));
    }
    text += (text.empty() ? "" : ", ") + pointsText(figures[k]) + " " + std::string(names[k].name);
  }
  // names must hold at least one entry when no figure is written, as the first name is used then:
  // "0 won".
  return text.empty() ? "0 " + std::string(names.front().name) : text;
}

std::vector<int> readWeekList(const SideEntry& entry, std::string_view text, int lowest) {
  std::vector<int> weeks;
  for (;;) {
    const auto comma = text.find(',');
    const std::string week = basics::withoutBlanksAround(text.substr(0, comma));
    weeks.push_back(wholeNumber(entry, week, lowest, 99, "week"));
    // Equal weeks are refused as well as falling ones, so the list returned has no duplicates: "1,
    // 16" passes, "16, 1" and "1, 1" do not.
    if (weeks.size() > 1 && weeks.back() <= weeks[weeks.size() - 2]) {
      entry.refuse("weeks that do not rise: " + std::to_string(weeks.back()) + " after " +
                   std::to_string(weeks[weeks.size() - 2]));
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return weeks;
}

std::string weekListText(const std::vector<int>& weeks, std::string_view what, int lowest) {
  std::string text;
  for (std::size_t k = 0; k < weeks.size(); ++k) {
    // The same range and strict rise that readWeekList asks for; the test of k keeps the first
    // week from being compared with one before it.
    if (weeks[k] < lowest || weeks[k] > 99 || (k > 0 && weeks[k] <= weeks[k - 1])) {
      refuseToWriteSide(std::string(what) + " that are not rising weeks from " +
                        std::to_string(lowest) + " to 99");
    }
    text += (k == 0 ? "" : ", ") + std::to_string(weeks[k]);
  }
  return text;
}

std::string weekKeyText(const WeekKey& week, int lowestWeek) {
  if (week.week < lowestWeek || week.week > 99) {
    refuseToWriteSide("week " + std::to_string(week.week) + " is not from " +
                      std::to_string(lowestWeek) + " to 99");
  }
  // Measured in code page 437, one byte a character, before quotedText adds quotes and longer
  // UTF-8 forms; readWeekKey measures the same way.
  if (week.date.size() > maxTextLength) refuseToWriteSide("a date longer than a league file's");
  return "week " + std::to_string(week.week) + " " + quotedText(week.date);
}

WeekKey readWeekKey(const SideEntry& entry, const std::vector<KeyPart>& parts, std::size_t& at,
                    int lowestWeek) {
  // The count comes first, as the tests after it index up to at + 2. The week number must stand
  // without quotes and the date within them, so week "3" is refused.
  if (at + 3 > parts.size() || parts[at].quoted || plainWords(parts[at].text) != "week" ||
      parts[at + 1].quoted || !parts[at + 2].quoted) {
    entry.refuse("a key that does not begin with a week and its date in quotes: week 3 \"date\"");
  }
  WeekKey week;
  week.week = wholeNumber(entry, parts[at + 1].text, lowestWeek, 99, "week");
  // Converted before its length is checked: an accented letter can take two bytes in UTF-8 but one
  // in the league's code page.
  week.date = basics::utf8ToCp437(parts[at + 2].text);
  if (week.date.size() > maxTextLength) {
    entry.refuse("a date of " + std::to_string(week.date.size()) + " characters, more than the " +
                 std::to_string(maxTextLength) + " a league file holds");
  }
  // Moved only once the whole week has been accepted; parts[at] is then the first part after the
  // date, if there is one.
  at += 3;
  return week;
}

std::string keptDate(std::string_view cp437) {
  // Dates from readWeekKey have already come through utf8ToCp437, so a league's date must take the
  // same way before the two are compared.
  return basics::utf8ToCp437(basics::cp437ToUtf8(cp437));
}

}  // namespace tallix::league
