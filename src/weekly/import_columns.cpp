/*
 * Turns the header line and cells of an imported file into columns, names and values.
 * ImportColumns reduces each heading to its columnKey once; find and games look columns up by that
 * key, and cellOf turns the indexes they give back into text row by row. A missing column stays -1
 * all the way through and cellOf reads it as "". A heading named twice is only noted in problem(),
 * so that has to be looked at after the lookups.
 */
#include "weekly/import_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "basics/cp437.h"
#include "basics/name_case.h"
#include "basics/number_forms.h"
#include "basics/plain_letters.h"
#include "basics/plain_text.h"
#include "weekly/name_matching.h"

namespace tallix::weekly {
namespace {

// The game number of a key "game1", "gm1" or "g1"; 0 for any other key.
int gameNumber(std::string_view key) {
  for (const std::string_view prefix : {"game", "gm", "g"}) {
    if (!key.starts_with(prefix)) continue;
    const std::string_view digits = key.substr(prefix.size());
    // At most two digits and no leading zero: "game12" gives 12, "g0" and "g01" give 0, and
    // std::stoi cannot overflow.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') continue;
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
    return std::stoi(std::string(digits));
  }
  return 0;
}

}  // namespace

std::string columnKey(std::string_view header) {
  std::string key;
  for (const char c : header) {
    // Unsigned, since where char is signed an accented letter is negative and would never reach
    // 0x80.
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 0x80) {
      for (const char letter : basics::plainLetters(basics::cp437ToUnicode(code))) {
        key += basics::lowerCase(letter);
      }
    } else if (basics::isLetter(c) || basics::isDigit(c)) {
      key += basics::lowerCase(c);
    }
  }
  return key;
}

ImportColumns::ImportColumns(const basics::CsvRecord& header) {
  for (const auto& cell : header.cells) {
    keys_.push_back(columnKey(cell));
    // headers_.size() is this cell's index before the push, so keys_ and headers_ stay parallel.
    headers_.push_back(cellOf(header, static_cast<int>(headers_.size())));
  }
}

int ImportColumns::find(std::initializer_list<std::string_view> keys) {
  // The keys are in order of preference: with both a Bowler and a Name column, findNameColumns
  // takes Bowler, and that is no problem.
  for (const std::string_view key : keys) {
    int found = -1;
    for (std::size_t column = 0; column < keys_.size(); ++column) {
      if (keys_[column] != key) continue;
      // The search goes on past the first match, or a second column of the same name would go
      // unseen. The -1 is the same as for a missing column; only problem_ tells the two apart, and
      // it keeps the first problem met.
      if (found >= 0) {
        if (problem_.empty()) problem_ = "two columns are named " + headers_[column];
        return -1;
      }
      found = static_cast<int>(column);
    }
    if (found >= 0) return found;
  }
  return -1;
}

std::map<int, int> ImportColumns::games() {
  std::map<int, int> games;
  for (std::size_t column = 0; column < keys_.size(); ++column) {
    const int game = gameNumber(keys_[column]);
    if (game == 0) continue;
    if (!games.emplace(game, static_cast<int>(column)).second && problem_.empty()) {
      problem_ = "two columns are game " + std::to_string(game);
    }
  }
  return games;
}

NameColumns findNameColumns(ImportColumns& columns) {
  NameColumns found;
  found.bowler = columns.find({"bowler", "name", "bowlername"});
  found.first = columns.find({"firstname", "first"});
  found.last = columns.find({"lastname", "last", "surname"});
  return found;
}

int bowlerNumberColumn(ImportColumns& columns) {
  return columns.find(
      {"id", "member", "membershipnumber", "membernumber", "memberno", "bowlerid", "bowlernumber"});
}

std::string givenName(const basics::CsvRecord& record, const NameColumns& columns,
                      std::vector<std::string>* forms) {
  std::vector<std::string> written;
  if (columns.bowler >= 0) {
    written.push_back(cellOf(record, columns.bowler));
  } else {
    const std::string first = cellOf(record, columns.first);
    const std::string last = cellOf(record, columns.last);
    if (first.empty() || last.empty()) {
      written.push_back(first + last);
    } else {
      // Bob and Smith give "Bob Smith", "Smith, Bob" and "Smith Bob"; the first must stay in
      // front, as it is the name returned.
      written = {first + " " + last, last + ", " + first, last + " " + first};
    }
  }
  if (forms != nullptr) {
    for (const auto& name : written) forms->push_back(foldedName(name));
  }
  return written.front();
}

std::string leagueName(const basics::CsvRecord& record, const NameColumns& columns,
                       std::string_view nameCase) {
  // Cased cell by cell: "ann" and "LEE" are each in one case, but "ann LEE" joined would not be.
  const auto cased = [&](int column) {
    return basics::nameFromFile(cellOf(record, column), nameCase);
  };
  if (columns.bowler >= 0) return cased(columns.bowler);
  const std::string first = cased(columns.first);
  const std::string last = cased(columns.last);
  return first.empty() || last.empty() ? first + last : first + " " + last;
}

std::string cellOf(const basics::CsvRecord& record, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= record.cells.size()) return {};
  std::string cell = record.cells[static_cast<std::size_t>(column)];
  // Blanked before the trimming, so that a line end at the edge of a cell goes too. The code is
  // unsigned, or letters from 0x80 up could count as below 0x20.
  for (char& c : cell) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code < 0x20 || code == 0x7F) c = ' ';
  }
  return basics::withoutBlanksAround(cell);
}

bool blankRecord(const basics::CsvRecord& record) {
  for (std::size_t column = 0; column < record.cells.size(); ++column) {
    if (!cellOf(record, static_cast<int>(column)).empty()) return false;
  }
  return true;
}

std::optional<bool> yesOrNo(std::string_view cell) {
  const std::string key = columnKey(cell);
  if (key.empty() || key == "n" || key == "no") return false;
  if (key == "y" || key == "yes") return true;
  return std::nullopt;
}

std::optional<float> sexOf(std::string_view cell) {
  const std::string key = columnKey(cell);
  if (key.empty()) return 0.0f;
  if (key == "m" || key == "male" || key == "1") return 1.0f;
  if (key == "f" || key == "female" || key == "2") return 2.0f;
  return std::nullopt;
}

std::optional<double> numberOf(std::string_view cell, char separator) {
  std::string text(cell);
  // One comma and no point: the comma is the decimal one.
  if (separator != ',' && std::ranges::count(text, ',') == 1 &&
      text.find('.') == std::string::npos) {
    std::ranges::replace(text, ',', '.');
  }
  double value = 0;
  // Empty text has no back() to look at, hence the order. The last character must be a digit,
  // which turns away "150." and "150%".
  if (text.empty() || !basics::isDigit(text.back()) || !basics::parseNumber(text, value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<long> wholeNumber(std::string_view cell, char separator) {
  const auto value = numberOf(cell, separator);
  // The limit is checked before the cast, so the value fits a long: 150.0 gives 150, while 150.5
  // and 1000001 give none.
  if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e6) return std::nullopt;
  return static_cast<long>(*value);
}

}  // namespace tallix::weekly
