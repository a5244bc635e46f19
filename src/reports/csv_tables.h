#pragma once
// The standings and the recap as CSV tables for a spreadsheet (RFC 4180):
// a heading row, then one row per bowler or per team, every line ended by
// CR LF; a field holding a comma, a quote or a line end is quoted, its
// quotes doubled. Texts are UTF-8. A name that a
// spreadsheet would run as a formula is kept a text (csvRecord).

#include <string>
#include <string_view>
#include <vector>

#include "reports/report_data.h"

namespace tallix::reports {

// Team, bowler, games, pins, average, handicap, high game and high series
// of every regular bowler, team by team, then of every sub.
std::string csvBowlers(const StandingsReport& report);
// The team standings in standings order.
std::string csvTeams(const StandingsReport& report);
// The week of every bowler and sub who bowled it, a sub's row marked Y in
// the Sub column and given the team he bowled for where the week tells it.
std::string csvBowlers(const RecapReport& report);
// Every team's week with handicap, season pins, games and average.
std::string csvTeams(const RecapReport& report);

// Whether a CSV file for people begins with the UTF-8 byte-order mark. With
// it, spreadsheets that take a file without one as their own code page
// (LibreOffice, Excel on Windows) read the accents right; a program that
// does not expect a mark may ask for none. The program's own CSV reader
// takes either.
enum class CsvMark { byteOrderMark, none };
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// A table's records as a file: behind the mark when there is one.
std::string csvFile(std::string_view records, CsvMark mark);

// One record: the fields (UTF-8) quoted where they must be, and CR LF. A
// text that a spreadsheet would take as a formula (one beginning with =, +,
// -, @, a tab or a carriage return) is written with a ' in front; a figure,
// negative ones included, is written as it is.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace tallix::reports
