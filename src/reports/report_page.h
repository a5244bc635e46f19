#pragma once
// A printed page under construction. Items are placed at fixed columns
// (counted from 1): placing an item pads with blanks up to its column, and
// when the line is already past that column the item starts a new line at
// the column. Numbers go through the program's masks, so a value too wide
// for its mask is printed whole after a "%" and pushes the items after it
// along by the same column rule.
//
// The page keeps its lines as the report wrote them, each item with its
// column (and a number with its value), and lays them out as text only when
// it is printed. Item texts are code page 437 characters; the page's own line
// ends (CR LF) and its closing form feed are the only controls it prints.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_job.h"

namespace tallix::reports {

inline constexpr int pageWidth = 79;  // the widest line of any report

// A column heading: its text and the column it starts in.
struct Heading {
  int column;
  std::string_view text;
};

// A report's page as the printer gets it, or for the sheets of a paged
// document (PDF), which are not held to the printed page's one layout.
enum class PageForm { printed, sheets };

// One item as a report placed it.
struct PageItem {
  int column;  // 1.., or 0 for "right where the line stands"
  std::string text;
  std::optional<double> value;  // a number: its value, and the mask that made text
  std::string mask;
};

// One line as a report wrote it.
struct PageLine {
  std::vector<PageItem> items;
  bool formFeed = false;      // a form feed before its line end: the page's closing
  bool ended = false;         // a line end follows
  bool keepWithNext = false;  // a sheet does not end after it (a heading, a team)
  // For a paged form: a line of column headings that a later sheet repeats
  // at its top while the lines under it go on there; and the last line under
  // such a heading.
  bool repeatedHeading = false;
  bool endsSection = false;
};

// A line as it comes out on paper: its code page 437 characters, and whether
// the sheet may end after it. A line under a repeated heading has the
// heading's section (its number, from 0); the heading's own lines are marked.
struct PrintedLine {
  std::string text;
  bool keepWithNext = false;
  bool heading = false;
  int section = -1;  // -1: under no repeated heading
};

class ReportPage {
 public:
  // Places text at the column, by the column rule.
  void at(int column, std::string_view text);
  // Places a number in the mask ("####", "###.#") at the column.
  void number(int column, double value, std::string_view mask);
  // Continues the line right where it stands.
  void append(std::string_view text);
  void endLine();
  // A line of `count` copies of the character, from column 1.
  void ruleLine(char character = '=', int count = pageWidth);
  // A line of column headings and the rule under it, both kept with the
  // line after them.
  void headingLine(std::initializer_list<Heading> headings);
  void headingLine(std::span<const Heading> headings);
  // The last `count` lines ended are column headings that a paged form
  // repeats at the top of each later sheet its lines go on to, until the
  // next such heading or endSection().
  void repeatOnLaterSheets(int count);
  // The line just ended is the last one under the heading.
  void endSection();
  // Keeps the line being written, or the one just ended, on the same sheet
  // as the line after it, for a paged form of the report.
  void keepWithNext();
  // The end of every report: a form feed and a line end, or else an empty
  // line; either one also ends a line left open.
  void close(bool formFeed);

  // The lines as written; the last one is open until the page is closed.
  const std::vector<PageLine>& lines() const { return lines_; }

  // Adds the page, laid out, to a print job.
  void printTo(platform::PrintJob& job) const;
  // The page laid out as code page 437 bytes with its line ends and form
  // feed, the item texts byte for byte: for looking at the layout.
  std::string text() const;
  // The page laid out line by line, without the line ends and the closing
  // form feed: for a paged form of the report. A report line that the
  // column rule breaks in two stays together on one sheet.
  std::vector<PrintedLine> printedLines() const;

 private:
  // The line being written: a new one after a line end.
  PageLine& current();

  std::vector<PageLine> lines_;
};

}  // namespace tallix::reports
