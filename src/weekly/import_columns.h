#pragma once
// The columns and cells of a file imported into the league (a night's
// scores, a roster; the schedule's cells too), as a spreadsheet names and
// fills them. A column is known by its name in the header line, whatever its
// case, blanks and punctuation: "First name", "FIRST_NAME" and "firstname"
// are one name.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basics/csv_reader.h"

namespace tallix::weekly {

// A header's name as columns are compared: its letters (accents off) and
// digits, in lower case.
std::string columnKey(std::string_view header);

class ImportColumns {
 public:
  explicit ImportColumns(const basics::CsvRecord& header);

  // The column of the first of the names that the header has (names as
  // columnKey gives them); -1 when it has none of them. A name the header
  // has twice is a problem: which of the two is meant cannot be told.
  int find(std::initializer_list<std::string_view> keys);
  // The game columns by game number: "Game 1", "Game1", "G1", "Gm1".
  std::map<int, int> games();

  // Empty unless a column the import uses is named twice.
  const std::string& problem() const { return problem_; }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> headers_;
  std::string problem_;
};

// The columns of a bowler's name: Bowler (or Name), else First name and
// Last name.
struct NameColumns {
  int bowler = -1;
  int first = -1;
  int last = -1;
  bool found() const { return bowler >= 0 || (first >= 0 && last >= 0); }
};
NameColumns findNameColumns(ImportColumns& columns);
inline constexpr std::string_view noNameColumns =
    "no Bowler column (nor Name, nor First name and Last name)";

// The column of a bowler's number: ID, Member, Membership number, Member
// number, Bowler ID or Bowler number; -1 when there is none.
int bowlerNumberColumn(ImportColumns& columns);

// The name a row gives ("First Last" from two columns), and when forms is
// given the folded forms it may stand in on a roster: "Smith, Bob" and
// "Smith Bob" too.
std::string givenName(const basics::CsvRecord& record, const NameColumns& columns,
                      std::vector<std::string>* forms = nullptr);
// The name a row gives as the league writes it: each of its cells as the
// file spells it, or by the league's name case when the cell is written in
// one case ("ann" and "LEE": "Ann Lee"; "Zoe O'Brien" as it stands).
std::string leagueName(const basics::CsvRecord& record, const NameColumns& columns,
                       std::string_view nameCase);

// A cell as the imports read it: its blanks around it taken off and any
// control character (a line end in a quoted cell, a tab) as a blank; ""
// for a column the record does not reach or for column -1.
std::string cellOf(const basics::CsvRecord& record, int column);

// True when every cell of the record is empty or blank.
bool blankRecord(const basics::CsvRecord& record);

// Y or Yes (true), N, No or nothing (false), any case; none for anything else.
std::optional<bool> yesOrNo(std::string_view cell);

// M, Male or 1 (1); F, Female or 2 (2); nothing (0); none for anything else.
std::optional<float> sexOf(std::string_view cell);

// A number ("150", "-150", "152.67", "+7"); none for anything else. In a
// file whose cells the semicolon or the tab separates (separator), as a
// spreadsheet of a comma-decimal locale writes it, a decimal comma is read
// too: "151,5".
std::optional<double> numberOf(std::string_view cell, char separator = ',');
// A whole number ("150", "-150", "150.0", "150,0" as numberOf reads it);
// none for anything else.
std::optional<long> wholeNumber(std::string_view cell, char separator = ',');

}  // namespace tallix::weekly
