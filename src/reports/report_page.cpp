#include "reports/report_page.h"

#include "basics/number_forms.h"

namespace tallix::reports {
namespace {

// Lays the lines out by the column rule and hands the sink each run of
// characters, each line end and each form feed.
template <typename Sink>
void layOut(const std::vector<PageLine>& lines, Sink& sink) {
  std::string line;
  for (const PageLine& pageLine : lines) {
    line.clear();
    for (const PageItem& item : pageLine.items) {
      if (item.column > 0) {
        const auto column = static_cast<std::size_t>(item.column);
        if (line.size() + 1 > column) {
          sink.text(line);
          sink.lineEnd();
          line.clear();
        }
        line.append(column - 1 - line.size(), ' ');
      }
      line += item.text;
    }
    sink.text(line);
    if (pageLine.formFeed) sink.formFeed();
    if (pageLine.ended) sink.lineEnd();
  }
}

struct RawText {
  std::string bytes;
  void text(std::string_view characters) { bytes += characters; }
  void lineEnd() { bytes += "\r\n"; }
  void formFeed() { bytes += '\f'; }
};

}  // namespace

PageLine& ReportPage::current() {
  if (lines_.empty() || lines_.back().ended) lines_.emplace_back();
  return lines_.back();
}

void ReportPage::at(int column, std::string_view text) {
  current().items.push_back({column < 1 ? 1 : column, std::string(text), std::nullopt, {}});
}

void ReportPage::number(int column, double value, std::string_view mask) {
  current().items.push_back(
      {column < 1 ? 1 : column, basics::formatMask(value, mask), value, std::string(mask)});
}

void ReportPage::append(std::string_view text) {
  current().items.push_back({0, std::string(text), std::nullopt, {}});
}

void ReportPage::endLine() {
  current().ended = true;
}

void ReportPage::ruleLine(char character, int count) {
  at(1, std::string(static_cast<std::size_t>(count), character));
  endLine();
}

void ReportPage::headingLine(std::initializer_list<Heading> headings) {
  for (const Heading& heading : headings) at(heading.column, heading.text);
  endLine();
  ruleLine();
}

void ReportPage::close(bool formFeed) {
  PageLine& last = current();
  last.formFeed = formFeed;
  last.ended = true;
}

void ReportPage::printTo(platform::PrintJob& job) const {
  layOut(lines_, job);
}

std::string ReportPage::text() const {
  RawText raw;
  layOut(lines_, raw);
  return raw.bytes;
}

}  // namespace tallix::reports
