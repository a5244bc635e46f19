#pragma once
// The lines of the side file's sections, for the readers and writers of the
// sections: "key = value" in UTF-8, the key made of words, whole numbers and
// texts in double quotes (a quote inside doubled), the value as the section
// writes it. What a section cannot read it refuses with the line's number
// and the reason, and the whole file is refused.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league/league_side.h"

namespace tallix::league {

// One "key = value" line as written, blanks around the key and the value
// left out.
struct SideEntry {
  int line = 0;
  std::string key{};
  std::string value{};

  // Raises RunTimeError badLeagueFile: "line N: reason".
  [[noreturn]] void refuse(const std::string& reason) const;
};

// A line a section writes.
struct SideLine {
  std::string key;
  std::string value;
};
using SideLines = std::vector<SideLine>;

// Raised by a section's writer for a value its reader would refuse, before
// anything is written: RunTimeError illegalFunctionCall "not saved: ...".
[[noreturn]] void refuseToWriteSide(const std::string& problem);

// A part of a key: a word or number as it stands, or a quoted text with its
// quotes taken off (still UTF-8).
struct KeyPart {
  std::string text;
  bool quoted = false;
};

// The parts of the entry's key, split at blanks outside quotes. A quote that
// is not closed, or text right after a closing quote, is refused.
std::vector<KeyPart> keyParts(const SideEntry& entry);

// A key's words as they are compared: blanks around and between them made
// one blank, letters in lower case ("Bye  Team" is "bye team").
std::string plainWords(std::string_view text);

// A text of the league (code page 437) in double quotes, in UTF-8.
std::string quotedText(std::string_view cp437);

// A whole number of decimal digits in low..high, or refused naming `what`.
int wholeNumber(const SideEntry& entry, std::string_view text, int low, int high,
                std::string_view what);

// Points as the side file writes them: "3", "2.5"; never an exponent.
std::string pointsText(float points);
// Points written so (digits, at most one point), at most mostPoints, or refused.
float readPoints(const SideEntry& entry, std::string_view text);
inline constexpr float mostPoints = 99999;
// A figure written as points are, from 0 to most, or refused naming `what`.
float readFigure(const SideEntry& entry, std::string_view text, float most, std::string_view what);

// A value of named figures, "30 won, 12000 pins": "figure name" parts
// separated by commas, each name once and in any order; only the names
// given, each with the most it may be. Figures not in the value are 0.
struct FigureName {
  std::string_view name;
  float most;
};
std::vector<float> namedFigures(const SideEntry& entry, const std::vector<FigureName>& names);
// The value namedFigures reads, the figures that are not 0 in the order of
// the names ("0" and the first name when all are).
std::string namedFiguresText(const std::vector<FigureName>& names,
                             const std::vector<float>& figures);

// A list of weeks, "1, 16", rising, each from lowest to 99; or refused.
std::vector<int> readWeekList(const SideEntry& entry, std::string_view text, int lowest = 1);
std::string weekListText(const std::vector<int>& weeks, std::string_view what, int lowest = 1);

// A week as keys name it: week 3 "14 Jan 2027". A section that keeps what a
// new season's set-up holds (its week 0, the week before its first night)
// takes weeks from 0.
std::string weekKeyText(const WeekKey& week, int lowestWeek = 1);
// The week that parts[at], parts[at + 1] and parts[at + 2] name; at moves past them.
WeekKey readWeekKey(const SideEntry& entry, const std::vector<KeyPart>& parts, std::size_t& at,
                    int lowestWeek = 1);
// The date text as the side file gives it back: a league's date through the
// file's UTF-8 and back to code page 437, so that a week of the league in
// memory finds the week the file keeps for it.
std::string keptDate(std::string_view cp437);

}  // namespace tallix::league
