#pragma once
// A printed page under construction, as code page 437 text with CR LF line
// ends. Items are placed at fixed columns (counted from 1): placing an item
// pads with blanks up to its column, and when the line is already past that
// column the item starts a new line at the column. Numbers go through the
// program's masks, so a value too wide for its mask is printed whole after
// a "%" and pushes the items after it along by the same column rule.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tallix::reports {

inline constexpr int pageWidth = 79;  // the widest line of any report

// A column heading: its text and the column it starts in.
struct Heading {
  int column;
  std::string_view text;
};

class ReportPage {
 public:
  // Places text at the column, by the column rule.
  void at(int column, std::string_view text);
  // Places a number in the mask ("####", "###.#") at the column.
  void number(int column, double value, std::string_view mask);
  // Continues the line right where it stands.
  void append(std::string_view text) { page_ += text; }
  void endLine();
  // A line of `count` copies of the character, from column 1.
  void ruleLine(char character = '=', int count = pageWidth);
  // A line of column headings and the rule under it.
  void headingLine(std::initializer_list<Heading> headings);
  // The end of every report: a form feed and a line end, or else an empty
  // line; either one also ends a line left open.
  void close(bool formFeed);

  const std::string& text() const { return page_; }
  std::string take() { return std::move(page_); }

 private:
  // The column the next character would be printed in.
  int currentColumn() const { return static_cast<int>(page_.size() - lineStart_) + 1; }

  std::string page_;
  std::size_t lineStart_ = 0;
};

}  // namespace tallix::reports
