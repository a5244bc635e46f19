#pragma once
// Reading the CSV files that spreadsheets and lane scoring systems write
// (RFC 4180): records of cells split by a separator, a cell in double quotes
// holding separators, line ends and doubled quotes. The separator is the
// comma, the semicolon or the tab, whichever the header line uses most
// (outside quotes; a tie goes to the comma, then the semicolon); a first
// line "sep=;" as a spreadsheet writes it names it instead. The text is
// UTF-8, with or without a byte-order mark, or else Windows-1252, the code
// page a spreadsheet on a Windows PC saves a CSV file in. Every cell comes
// back as the program's code page 437 text: a character the code page lacks
// becomes its plain letters (Ł: L), a typographic quote, dash or blank its
// plain form, anything else "?"; code page 437's own control-code glyphs
// are never made from a file's character, so no cell holds a control
// character the file did not hold itself.

#include <string>
#include <string_view>
#include <vector>

namespace tallix::basics {

enum class CsvEncoding { utf8, windows1252 };

struct CsvRecord {
  int line = 0;  // the file's line the record starts on, from 1
  std::vector<std::string> cells;
};

struct CsvTable {
  char separator = ',';
  CsvEncoding encoding = CsvEncoding::utf8;
  bool byteOrderMark = false;
  // The header first; empty lines are left out.
  std::vector<CsvRecord> records;
  // Empty when the whole file was read; otherwise what is wrong with it, on
  // problemLine, and records holds the records before it.
  std::string problem;
  int problemLine = 0;
};

// Reads the whole text. An empty file gives no records and no problem.
// Problems: a quoted cell not closed by the end of the file, text after a
// cell's closing quote, a NUL byte (not a text file), UTF-16 text.
CsvTable readCsv(std::string_view bytes);

// The tab-separated text a lane scoring system exports: every line a record
// of cells split at tabs, none of them quoted (a quote is a character like
// any other), in the encodings readCsv reads.
CsvTable readTabLines(std::string_view bytes);

}  // namespace tallix::basics
