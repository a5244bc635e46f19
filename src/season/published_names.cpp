/*
 * Turns people's names into the form in which they may be published. readHiddenPeople parses the
 * list of people to hide, PublishedNames matches it against the season and builds a map from
 * folded name to label, and publishedSeason copies a season and passes its names through
 * PublishedNames::of. Places and sub numbers are resolved to names on construction, so hiding
 * afterwards goes by name, whichever way a person was listed. Map keys and lookups both need
 * weekly::foldedName, or they would not meet.
 */
#include "season/published_names.h"

#include <algorithm>
#include <utility>

#include "basics/plain_text.h"
#include "platform/cp437.h"
#include "weekly/name_matching.h"

namespace tallix::season {
namespace {

std::vector<std::string> wordsOf(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : name) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no certain content, so it is emptied before the next word. In a
      // run of blanks the word is then empty and nothing is added.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// A word's first letter or digit (a code page 437 byte), or 0.
char initialOf(std::string_view word) {
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (basics::isLetter(c) || basics::isDigit(c) || byte >= 128) return c;
  }
  return 0;
}

std::string shortened(std::string_view name, NamesShown shown) {
  std::vector<std::string> words;
  // "Smith- Bob" is how a name field keeps "Smith, Bob": the first name
  // comes after the "-".
  const std::size_t comma = name.find_first_of(",-");
  // The blank after the mark tells "Smith- Bob", which becomes "Bob S.", from "Anne-Marie Olsen",
  // which keeps its order as "Anne-Marie O.". The size is tested first so that a mark at the very
  // end is not read past.
  if (comma != std::string_view::npos && comma + 1 < name.size() && name[comma + 1] == ' ') {
    words = wordsOf(name.substr(comma + 1));
    for (std::string& word : wordsOf(name.substr(0, comma))) words.push_back(std::move(word));
  } else {
    words = wordsOf(name);
  }
  std::string out;
  for (std::size_t w = 0; w < words.size(); ++w) {
    std::string part;
    if (w == 0 && shown == NamesShown::firstInitial) {
      part = words[w];
    } else if (const char initial = initialOf(words[w]); initial != 0) {
      part = std::string(1, basics::upperCase(initial)) + ".";
    }
    // A word without a letter or digit, such as a lone "&", has no initial and is dropped without
    // leaving a second blank.
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

std::optional<int> wholeNumberOf(std::string_view text) {
  // Four digits at most keep the value well within an int. Signs, blanks and letters give no
  // number, which lets readHiddenPeople try its next reading of the line.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!basics::isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<NamesShown> namesShownOf(std::string_view word) {
  if (word == "full") return NamesShown::full;
  if (word == "first-initial") return NamesShown::firstInitial;
  if (word == "initials") return NamesShown::initials;
  return std::nullopt;
}

HiddenPeople readHiddenPeople(std::string_view text, std::vector<std::string>& problems) {
  HiddenPeople hidden;
  std::vector<int> nameLines;
  std::vector<int> placeLines;
  std::vector<int> subLines;
  int number = 0;
  std::size_t start = 0;
  if (text.starts_with("\xEF\xBB\xBF")) start = 3;  // a byte-order mark
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // The encoding is decided line by line, so a code page 437 line among UTF-8 ones is still read
    // as such.
    const std::string line = basics::withoutBlanksAround(
        platform::isUtf8(raw) ? platform::utf8ToCp437(raw) : std::string(raw));
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    const std::size_t dash = line.find('-');
    const std::string lower = weekly::foldedName(line);
    // Both sides of the first dash must be numbers: "3-2" is team 3, place 2, while "Anne-Marie
    // Olsen" falls through to the names.
    if (dash != std::string::npos && wholeNumberOf(line.substr(0, dash)) &&
        wholeNumberOf(line.substr(dash + 1))) {
      hidden.places.emplace_back(*wholeNumberOf(line.substr(0, dash)),
                                 *wholeNumberOf(line.substr(dash + 1)));
      placeLines.push_back(number);
    } else if (lower.starts_with("sub ") && wholeNumberOf(lower.substr(4))) {
      hidden.subs.push_back(*wholeNumberOf(lower.substr(4)));
      subLines.push_back(number);
    } else if (std::any_of(line.begin(), line.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 32; })) {
      problems.push_back("line " + std::to_string(number) + ": a control character in the name");
    } else {
      hidden.names.push_back(lower);
      nameLines.push_back(number);
    }
    if (end == text.size()) break;
  }
  hidden.lines = nameLines;
  hidden.lines.insert(hidden.lines.end(), placeLines.begin(), placeLines.end());
  hidden.lines.insert(hidden.lines.end(), subLines.begin(), subLines.end());
  return hidden;
}

PublishedNames::PublishedNames(const Season& season, NamesShown shown, const HiddenPeople& hidden,
                               std::vector<std::string>* problems)
    : shown_(shown) {
  const auto placeOf = [](const PersonLine& line) {
    return line.kind == PersonKind::bowler
               ? "Team " + std::to_string(line.team) + ", bowler " + std::to_string(line.place)
               : "Sub " + std::to_string(line.place);
  };
  std::size_t entry = 0;
  // Has to run once for each entry, found or not and even without a problems list, because it
  // moves entry on; a skipped call would give later messages the wrong line number.
  const auto unmatched = [&](bool found) {
    if (!found && problems != nullptr) {
      problems->push_back("line " + std::to_string(hidden.lines[entry]) +
                          ": nobody of the season's weeks is there, so nobody is hidden by it");
    }
    ++entry;
  };
  for (const std::string& name : hidden.names) {
    bool found = false;
    for (const PersonLine& line : season.people) {
      if (weekly::foldedName(line.name) != name) continue;
      // The first label stays: a bowler with lines in two teams is shown by the first of them
      // everywhere, and later matches change nothing.
      hidden_.try_emplace(name, placeOf(line));
      found = true;
    }
    // A name of the high-score tables only (a bowler gone from the league)
    // is hidden all the same.
    if (!found) hidden_.try_emplace(name, "A bowler");
    unmatched(found);
  }
  const auto hideLines = [&](PersonKind kind, int team, int place) {
    bool found = false;
    // The search goes on after a match, since several people may have held the place during the
    // season. Each is hidden by name, and so also on lines he has elsewhere.
    for (const PersonLine& line : season.people) {
      if (line.kind != kind || line.team != team || line.place != place) continue;
      hidden_.try_emplace(weekly::foldedName(line.name), placeOf(line));
      found = true;
    }
    unmatched(found);
  };
  for (const auto& [team, place] : hidden.places) hideLines(PersonKind::bowler, team, place);
  for (const int sub : hidden.subs) hideLines(PersonKind::sub, 0, sub);
}

bool PublishedNames::hides(std::string_view name) const {
  return hidden_.contains(weekly::foldedName(name));
}

std::string PublishedNames::of(std::string_view name) const {
  // Blank names go back unchanged, so empty roster places stay empty instead of being shortened or
  // looked up.
  if (basics::withoutBlanksAround(name).empty()) return std::string(name);
  if (const auto found = hidden_.find(weekly::foldedName(name)); found != hidden_.end()) {
    return found->second;
  }
  if (shown_ == NamesShown::full) return std::string(name);
  return shortened(name, shown_);
}

Season publishedSeason(const Season& season, const PublishedNames& names) {
  // Only names change in the copy; the order of weeks and people stays, so indices into the season
  // remain valid. The names object has to be built from the season before publishing, because its
  // keys are the folded original names.
  Season out = season;
  for (PersonLine& line : out.people) line.name = names.of(line.name);
  for (SeasonWeek& week : out.weeks) {
    league::League& league = week.league;
    for (int t = 1; t <= league.teamCount; ++t) {
      for (int b = 1; b <= league::maxSlot; ++b) {
        league.bowlerNames[t][b] = names.of(league.bowlerNames[t][b]);
      }
    }
    for (int s = 1; s <= league::maxSubs; ++s) league.subNames[s] = names.of(league.subNames[s]);
    for (int k = 1; k <= league::highScoreEntries; ++k) {
      league.highNames[k] = names.of(league.highNames[k]);
    }
    league.presidentName = names.of(league.presidentName);
    league.secretaryName = names.of(league.secretaryName);
  }
  return out;
}

}  // namespace tallix::season
