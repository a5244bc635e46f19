/*
 * Turns the bytes of a CSV or tab-separated file into records of code page 437 cells. Both entry
 * points first have the bytes checked for a byte-order mark, for text that cannot be read and for
 * the encoding, then settle the separator, then let the parser split the text. They share one
 * table: separator and encoding must be in it before the parser runs, since the parser reads them
 * there and adds records or a problem. Cells are split as raw bytes and converted afterwards, so a
 * curly quote that becomes a plain one cannot open or close a cell.
 */
#include "basics/csv_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "basics/cp437.h"
#include "basics/plain_letters.h"
#include "basics/plain_text.h"

namespace tallix::basics {
namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr char quote = '"';

// Windows-1252 from 0x80 to 0x9F; 0 where the code page has no character.
// From 0xA0 on it is Latin-1, the Unicode characters of the same numbers.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

// The plain form of the punctuation a spreadsheet puts in for the plain
// one (curly quotes, dashes, blanks of other widths).
std::optional<std::string_view> plainPunctuation(char32_t c) {
  switch (c) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0x2039:
    case 0x203A:
      return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
      return "\"";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
      return "-";
    case 0x2026:
      return "...";
    case 0x00A0:
    case 0x2007:
    case 0x202F:
      return " ";
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0xFEFF:
      return "";
    default:
      if (c >= 0x2000 && c <= 0x200A) return " ";
      return std::nullopt;
  }
}

void appendCp437(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  // Asked before the code page, because the two can overlap: a no-break space has a code of its
  // own there but must come out as an ordinary blank.
  if (const auto plain = plainPunctuation(c)) {
    out += *plain;
    return;
  }
  // Only the code page's upper half: its lower codes are control characters.
  if (const auto code = unicodeToCp437(c); code && *code >= 0x80) {
    out += static_cast<char>(*code);
    return;
  }
  const std::string_view letters = plainLetters(c);
  out += letters.empty() ? std::string_view("?") : letters;
}

std::string cellText(std::string_view bytes, CsvEncoding encoding) {
  std::string out;
  out.reserve(bytes.size());
  if (encoding == CsvEncoding::windows1252) {
    for (const char byte : bytes) {
      const auto code = static_cast<std::uint8_t>(byte);
      if (code >= 0x80 && code < 0xA0) {
        // Byte 0x93, for example, is entry 0x13 of the table, 0x201C, and ends up as a plain
        // double quote.
        const char32_t c = kWindows1252[code - 0x80];
        appendCp437(out, c == 0 ? U'?' : c);
      } else {
        appendCp437(out, code);
      }
    }
    return out;
  }
  while (!bytes.empty()) {
    const Utf8Char next = firstUtf8Char(bytes);
    // The last character is cut off. It becomes one '?', and the loop must stop here, as a length
    // of 0 would never move it on.
    if (next.length == 0) {
      out += '?';
      break;
    }
    // Malformed bytes give one '?' for the whole length skipped. They get this far only after a
    // UTF-8 byte-order mark; without one, such a file is read as Windows-1252.
    appendCp437(out, next.character.value_or(U'?'));
    bytes.remove_prefix(next.length);
  }
  return out;
}

bool isSeparator(char c) {
  return c == ',' || c == ';' || c == '\t';
}

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The header line's separator: the one used most outside quotes.
char separatorOf(std::string_view text) {
  int commas = 0;
  int semicolons = 0;
  int tabs = 0;
  bool quoted = false;
  // Leading empty lines are passed over, or the count would stop before the header. In a text of
  // nothing but line ends the search gives npos, and the minimum leaves an empty view.
  text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
  for (const char c : text) {
    // A doubled quote flips this twice and so changes nothing. Line ends inside quotes do not end
    // the header either.
    if (c == quote) quoted = !quoted;
    if (quoted) continue;
    if (isLineEnd(c)) break;
    commas += c == ',';
    semicolons += c == ';';
    tabs += c == '\t';
  }
  // A tab must beat both others; a tie of commas and semicolons goes to the comma, as does a
  // header with no separator. "Name;Team;1,5" has two semicolons to one comma and gives ';'.
  if (tabs > commas && tabs > semicolons) return '\t';
  if (semicolons > commas) return ';';
  return ',';
}

class Parser {
 public:
  Parser(std::string_view text, int firstLine, CsvTable& table, bool quoted)
      : text_(text), line_(firstLine), table_(table), quoted_(quoted) {}

  void run() {
    while (pos_ < text_.size()) {
      // A line end where a record would start is an empty line: counted, but no record. A line of
      // blanks still gives a record with one cell.
      if (isLineEnd(text_[pos_])) {
        takeLineEnd();
        continue;
      }
      // The line is noted before the cells are read, because a quoted cell may run over several
      // lines.
      CsvRecord record{.line = line_, .cells = {}};
      for (;;) {
        std::optional<std::string> cell = readCell();
        // The record in hand is dropped; those already in the table stay beside the problem.
        if (!cell) return;
        record.cells.push_back(cellText(*cell, table_.encoding));
        if (pos_ < text_.size() && text_[pos_] == table_.separator) {
          // After a separator another cell is always read, so "a," at the end of the text gives
          // two cells, the second empty.
          ++pos_;
          continue;
        }
        break;
      }
      table_.records.push_back(std::move(record));
      if (pos_ < text_.size()) takeLineEnd();
    }
  }

 private:
  // One line end: CR LF, CR or LF.
  void takeLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  bool atCellEnd() const {
    return pos_ == text_.size() || text_[pos_] == table_.separator || isLineEnd(text_[pos_]);
  }

  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  // The cell's bytes as the file holds them, quotes taken off; none after a
  // problem. Blanks around a quoted cell are not part of it.
  std::optional<std::string> readCell() {
    const std::size_t start = pos_;
    skipBlanks();
    if (!quoted_ || pos_ == text_.size() || text_[pos_] != quote) {
      // Back to the start: an unquoted cell keeps its leading blanks.
      pos_ = start;
      while (!atCellEnd()) ++pos_;
      return std::string(text_.substr(start, pos_ - start));
    }
    const int opened = line_;
    ++pos_;
    std::string cell;
    for (;;) {
      // Names the line where the quote opened, since by now the line count has reached the end of
      // the text.
      if (pos_ == text_.size()) return fail(opened, "a quoted cell is not closed");
      const char c = text_[pos_];
      if (c == quote) {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
          cell += quote;
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      if (isLineEnd(c)) {
        const std::size_t from = pos_;
        // Goes through the line counter so later records keep their true line numbers; the cell
        // gets the line end just as the file has it.
        takeLineEnd();
        cell.append(text_.substr(from, pos_ - from));
        continue;
      }
      cell += c;
      ++pos_;
    }
    skipBlanks();
    if (!atCellEnd()) return fail(line_, "text after the closing quote of a cell");
    return cell;
  }

  std::nullopt_t fail(int line, std::string problem) {
    table_.problem = std::move(problem);
    table_.problemLine = line;
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_;
  CsvTable& table_;
  bool quoted_;
};

// Line number (from 1) of the byte at pos.
int lineAt(std::string_view text, std::size_t pos) {
  int line = 1;
  for (std::size_t i = 0; i < pos; ++i) {
    // CR LF counts once, at its LF; a CR counts by itself only when no LF follows.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

// A first line "sep=X" (any case) names the separator and is no record.
std::optional<char> separatorLine(std::string_view text) {
  if (text.size() < 5 || lowerCase(text[0]) != 's' || lowerCase(text[1]) != 'e' ||
      lowerCase(text[2]) != 'p' || text[3] != '=' || !isSeparator(text[4])) {
    return std::nullopt;
  }
  if (text.size() > 5 && !isLineEnd(text[5])) return std::nullopt;
  return text[4];
}

// The text's encoding, byte-order mark and the problems no reading gets
// past; false when one of them leaves nothing to read.
bool readableText(std::string_view& bytes, CsvTable& table) {
  // Looked for before the NUL check, as plain letters in UTF-16 are full of NUL bytes and would
  // get the less helpful message.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    table.problem = "UTF-16 text: save the file as CSV in UTF-8 or as a plain CSV file";
    table.problemLine = 1;
    return false;
  }
  if (bytes.starts_with(utf8Bom)) {
    table.byteOrderMark = true;
    bytes.remove_prefix(utf8Bom.size());
  }
  if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
    table.problem = "a NUL byte: this is not a text file";
    table.problemLine = lineAt(bytes, nul);
    return false;
  }
  table.encoding =
      table.byteOrderMark || isUtf8(bytes) ? CsvEncoding::utf8 : CsvEncoding::windows1252;
  return true;
}

}  // namespace

CsvTable readCsv(std::string_view bytes) {
  CsvTable table;
  if (!readableText(bytes, table)) return table;
  int firstLine = 1;
  if (const auto named = separatorLine(bytes)) {
    table.separator = *named;
    const auto end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) return table;
    bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
    firstLine = 2;
  } else {
    table.separator = separatorOf(bytes);
  }
  Parser(bytes, firstLine, table, true).run();
  return table;
}

CsvTable readTabLines(std::string_view bytes) {
  CsvTable table;
  table.separator = '\t';
  // With quoting off, a quote is an ordinary character and each line end closes its record, so the
  // parser itself cannot report a problem.
  if (readableText(bytes, table)) Parser(bytes, 1, table, false).run();
  return table;
}

}  // namespace tallix::basics
