/*
 * Feeds literal bytes to readCsv and readTabLines and compares the whole result: cells, the line
 * each record starts on, separator, encoding and any problem reported. Well-formed input runs
 * through tables of ReadCase and expectReads, with cellsOf and linesOf reducing a table to plain
 * vectors that compare in one step. Tests for problems and encodings have their own case types,
 * because they look at other fields of the table.
 */
#include "basics/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::basics {
namespace {

using namespace std::string_literals;
using Cells = std::vector<std::vector<std::string>>;

Cells cellsOf(const CsvTable& table) {
  Cells cells;
  for (const auto& record : table.records) cells.push_back(record.cells);
  return cells;
}

// The numbers run parallel to the records of cellsOf and count lines of the file, not records, so
// gaps show where lines were skipped or a cell spanned several.
std::vector<int> linesOf(const CsvTable& table) {
  std::vector<int> lines;
  for (const auto& record : table.records) lines.push_back(record.line);
  return lines;
}

struct ReadCase {
  const char* what;
  std::string bytes;
  char separator;
  Cells cells;
  std::vector<int> lines;
};

// Only EXPECT checks are used, so one failing case does not hide the ones after it; the label in
// what tells which case failed.
void expectReads(const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    const CsvTable table = readCsv(c.bytes);
    EXPECT_EQ(table.problem, "") << c.what;
    EXPECT_EQ(table.separator, c.separator) << c.what;
    EXPECT_EQ(cellsOf(table), c.cells) << c.what;
    EXPECT_EQ(linesOf(table), c.lines) << c.what;
  }
}

TEST(CsvReader, ReadsRecordsWithTheHeadersSeparator) {
  const std::vector<ReadCase> cases = {
      {"commas, CR LF, no line end at the end",
       "Team,Bowler\r\n1,Ann Lee\r\n2,Bob",
       ',',
       {{"Team", "Bowler"}, {"1", "Ann Lee"}, {"2", "Bob"}},
       {1, 2, 3}},
      {"semicolons, the commas in cells kept",
       "Team;Bowler\n1;Smith, Bob\n",
       ';',
       {{"Team", "Bowler"}, {"1", "Smith, Bob"}},
       {1, 2}},
      {"tabs", "Team\tG1\n1\t150\n", '\t', {{"Team", "G1"}, {"1", "150"}}, {1, 2}},
      {"the separator the header uses most, quotes not counted",
       "\"a,b,c\";x;y\n1;2;3\n",
       ';',
       {{"a,b,c", "x", "y"}, {"1", "2", "3"}},
       {1, 2}},
      {"a tie goes to the comma", "a,b;c\n", ',', {{"a", "b;c"}}, {1}},
      {"one column", "Team\n1\n", ',', {{"Team"}, {"1"}}, {1, 2}},
      {"sep= names the separator and is no record",
       "sep=;\r\nTeam;Name, first\r\n1;Al\r\n",
       ';',
       {{"Team", "Name, first"}, {"1", "Al"}},
       {2, 3}},
      {"empty lines left out, their lines counted; a lone CR ends a line",
       "\n\nA,B\r\r\n1,2\n\n",
       ',',
       {{"A", "B"}, {"1", "2"}},
       {3, 5}},
      {"empty cells, a separator at the end",
       "A,B,C\n,,\n1,,\n",
       ',',
       {{"A", "B", "C"}, {"", "", ""}, {"1", "", ""}},
       {1, 2, 3}},
      {"blanks in an unquoted cell are kept",
       "A,B\n Ann , x\n",
       ',',
       {{"A", "B"}, {" Ann ", " x"}},
       {1, 2}},
  };
  expectReads(cases);
}

TEST(CsvReader, QuotedCells) {
  const std::vector<ReadCase> cases = {
      {"separators, doubled quotes and an empty quoted cell",
       "A,B,C\n\"Smith, Bob\",\"say \"\"hi\"\"\",\"\"\n",
       ',',
       {{"A", "B", "C"}, {"Smith, Bob", "say \"hi\"", ""}},
       {1, 2}},
      {"a line end inside quotes: the next record's line counts it",
       "A,B\n\"two\r\nlines\",x\n1,2\n",
       ',',
       {{"A", "B"}, {"two\r\nlines", "x"}, {"1", "2"}},
       {1, 2, 4}},
      {"blanks around a quoted cell are not part of it",
       "A,B\n  \"x y\" ,1\n",
       ',',
       {{"A", "B"}, {"x y", "1"}},
       {1, 2}},
      {"a quote inside an unquoted cell stays", "A\n5'11\"\n", ',', {{"A"}, {"5'11\""}}, {1, 2}},
  };
  expectReads(cases);
}

TEST(CsvReader, ProblemsNameTheirLine) {
  struct Case {
    std::string bytes;
    std::string problem;
    int line;
    // How many records the table still holds when the problem is reported, the header among them.
    std::size_t recordsBefore;
  };
  const std::vector<Case> cases = {
      {"A,B\n1,2\n\"open,\n3,4\n", "a quoted cell is not closed", 3, 2},
      {"A,B\n\"x\"y,2\n", "text after the closing quote of a cell", 2, 1},
      {"A,B\n1,2\n3,\x00\n"s, "a NUL byte: this is not a text file", 3, 0},
      {"\xFF\xFE"
       "A\x00,\x00"s,
       "UTF-16 text: save the file as CSV in UTF-8 or as a plain CSV file", 1, 0},
  };
  for (const auto& c : cases) {
    const CsvTable table = readCsv(c.bytes);
    EXPECT_EQ(table.problem, c.problem) << c.bytes;
    EXPECT_EQ(table.problemLine, c.line) << c.bytes;
    EXPECT_EQ(table.records.size(), c.recordsBefore) << c.bytes;
  }
}

TEST(CsvReader, EmptyFiles) {
  // A byte-order mark, bare line ends or a sep= line alone make no record, and none of them is a
  // problem.
  for (const std::string bytes : {"", "\xEF\xBB\xBF", "\r\n\r\n", "sep=;"}) {
    const CsvTable table = readCsv(bytes);
    EXPECT_EQ(table.problem, "") << bytes;
    EXPECT_TRUE(table.records.empty()) << bytes;
  }
}

// Cells come back as code page 437 texts whichever encoding the file has.
TEST(CsvReader, TextEncodings) {
  struct Case {
    const char* what;
    std::string bytes;
    CsvEncoding encoding;
    bool byteOrderMark;
    std::string cell;
  };
  // Without a mark, bytes that are not valid UTF-8 select Windows-1252: the \xE9 before a blank
  // lacks its continuation bytes. With a mark the encoding stays UTF-8 and the bad byte becomes a
  // question mark. In the expected cells \x82 is é and \xA4 is ñ in code page 437.
  const std::vector<Case> cases = {
      {"UTF-8", "Name\nJos\xC3\xA9 Mu\xC3\xB1oz\n", CsvEncoding::utf8, false, "Jos\x82 Mu\xA4oz"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFName\nJos\xC3\xA9\n", CsvEncoding::utf8, true,
       "Jos\x82"},
      {"Windows-1252", "Name\nJos\xE9 Mu\xF1oz\n", CsvEncoding::windows1252, false,
       "Jos\x82 Mu\xA4oz"},
      {"Windows-1252 curly quote and dash",
       "Name\nO\x92"
       "Brien \x96 Jr\n",
       CsvEncoding::windows1252, false, "O'Brien - Jr"},
      {"letters code page 437 lacks: their plain letters", "Name\n\xC5\x81ukasz Jo\xC3\xA3o\n",
       CsvEncoding::utf8, false, "Lukasz Joao"},
      {"a no-break blank is a blank", "Name\nAnn\xC2\xA0Lee\n", CsvEncoding::utf8, false,
       "Ann Lee"},
      {"characters with no plain form", "Name\n\xE4\xB8\xAD \xE2\x98\xBA\n", CsvEncoding::utf8,
       false, "? ?"},
      {"malformed UTF-8 after a byte-order mark",
       "\xEF\xBB\xBFName\nA\xFF"
       "B\n",
       CsvEncoding::utf8, true, "A?B"},
  };
  for (const auto& c : cases) {
    const CsvTable table = readCsv(c.bytes);
    ASSERT_EQ(table.problem, "") << c.what;
    EXPECT_EQ(table.encoding, c.encoding) << c.what;
    EXPECT_EQ(table.byteOrderMark, c.byteOrderMark) << c.what;
    // Fatal, because the next checks index records 0 and 1 and would read past the end of a
    // shorter table.
    ASSERT_EQ(table.records.size(), 2U) << c.what;
    // Also shows that a byte-order mark does not end up in the first cell.
    EXPECT_EQ(table.records[0].cells, std::vector<std::string>{"Name"}) << c.what;
    EXPECT_EQ(table.records[1].cells, std::vector<std::string>{c.cell}) << c.what;
  }
}

// A lane system's tab export: cells at tabs only, a quote a character like
// any other, the lines numbered as they stand, Windows-1252 read too.
TEST(CsvReader, TabLinesAreNeverQuoted) {
  // The quote before open is never closed, which readCsv would report as a problem; here it is
  // plain text. The comma in 5,5 does not split the cell either.
  const CsvTable table =
      readTabLines("\xEF\xBB\xBF*\t01/14/2027\r\n\r\n001\t\"Bud\" Lee\t5,5\n002\t\"open\r\n");
  EXPECT_EQ(table.problem, "");
  EXPECT_EQ(table.separator, '\t');
  EXPECT_EQ(cellsOf(table),
            (Cells{{"*", "01/14/2027"}, {"001", "\"Bud\" Lee", "5,5"}, {"002", "\"open"}}));
  EXPECT_EQ(linesOf(table), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(readTabLines("Name\nJos\xE9\n").records[1].cells, std::vector<std::string>{"Jos\x82"});
  EXPECT_EQ(readTabLines("A\t\x00"s).problem, "a NUL byte: this is not a text file");
}

}  // namespace
}  // namespace tallix::basics
