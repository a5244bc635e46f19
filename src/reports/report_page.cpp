/*
 * Collects a report's lines as placed items and turns them into characters only when asked. The
 * placing methods write to the last line while it is open; layOut then applies the column rule for
 * three sinks, which gather raw bytes, feed a print job or build printed lines with their sheet
 * marks. repeatOnLaterSheets and endSection mark lines already ended, so they have to be called
 * after those lines.
 */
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
        // line.size() + 1 is the column the next character would take: after 8 characters an item
        // at column 9 still fits, one at column 8 starts a new line. It also keeps the subtraction
        // below from going under zero.
        if (line.size() + 1 > column) {
          sink.text(line);
          sink.lineEnd(true);
          line.clear();
        }
        line.append(column - 1 - line.size(), ' ');
      }
      line += item.text;
    }
    sink.text(line);
    // The form feed comes before the line end, the order scriptText looks for at the end of a
    // page.
    if (pageLine.formFeed) sink.formFeed();
    if (pageLine.ended) sink.lineEnd(pageLine.keepWithNext);
    sink.reportLineEnd(pageLine);
  }
}

struct RawText {
  std::string bytes;
  void text(std::string_view characters) { bytes += characters; }
  void lineEnd(bool) { bytes += "\r\n"; }
  void formFeed() { bytes += '\f'; }
  void reportLineEnd(const PageLine&) {}
};

struct JobText {
  platform::PrintJob& job;
  void text(std::string_view characters) { job.text(characters); }
  void lineEnd(bool) { job.lineEnd(); }
  void formFeed() { job.formFeed(); }
  void reportLineEnd(const PageLine&) {}
};

struct Lines {
  std::vector<PrintedLine> lines;
  PrintedLine open;
  bool pending = false;             // text of a line not yet ended
  std::size_t reportLineStart = 0;  // the first printed line of the report line
  int sections = 0;
  int section = -1;
  bool inHeading = false;
  void text(std::string_view characters) {
    open.text += characters;
    // Tells printedLines whether an open last line has text to save; an empty one makes no printed
    // line.
    pending = pending || !characters.empty();
  }
  void lineEnd(bool keep) {
    open.keepWithNext = keep;
    lines.push_back(std::move(open));
    open = {};
    pending = false;
  }
  void formFeed() {}
  // The section marks of the report line go to every printed line it made.
  void reportLineEnd(const PageLine& line) {
    // Heading lines that follow each other share one section, so a heading and its rule take one
    // number, not two.
    if (line.repeatedHeading && !inHeading) section = sections++;
    inHeading = line.repeatedHeading;
    for (std::size_t i = reportLineStart; i < lines.size(); ++i) {
      lines[i].heading = line.repeatedHeading;
      lines[i].section = section;
    }
    // A last line that was never ended is pushed only after this call, so it has to carry its
    // section already.
    open.section = section;
    // Cleared only after the marking, so the line that ends the section still belongs to it.
    if (line.endsSection) section = -1;
    reportLineStart = lines.size();
  }
};

}  // namespace

PageLine& ReportPage::current() {
  // The reference holds only until another line is added, which may move the lines in memory.
  if (lines_.empty() || lines_.back().ended) lines_.emplace_back();
  return lines_.back();
}

void ReportPage::at(int column, std::string_view text) {
  // Columns below 1 are raised to 1, because 0 is the mark append uses for an item without a
  // column.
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
  headingLine(std::span(headings.begin(), headings.size()));
}

void ReportPage::headingLine(std::span<const Heading> headings) {
  for (const Heading& heading : headings) at(heading.column, heading.text);
  keepWithNext();
  endLine();
  ruleLine();
  // The rule is already ended here, so this marks the rule, as the call above marked the heading
  // while it was still open.
  keepWithNext();
}

void ReportPage::repeatOnLaterSheets(int count) {
  for (auto line = lines_.rbegin(); line != lines_.rend() && count > 0; ++line) {
    // An open line is passed over without being counted. The count is of lines as written, so 2
    // covers what headingLine makes.
    if (!line->ended) continue;
    line->repeatedHeading = true;
    --count;
  }
}

void ReportPage::endSection() {
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (line->ended) {
      line->endsSection = true;
      return;
    }
  }
}

void ReportPage::keepWithNext() {
  if (lines_.empty()) lines_.emplace_back();
  lines_.back().keepWithNext = true;
}

void ReportPage::close(bool formFeed) {
  // After an ended line this opens a new one, which becomes the empty closing line; a line left
  // open is closed in place.
  PageLine& last = current();
  last.formFeed = formFeed;
  last.ended = true;
}

void ReportPage::printTo(platform::PrintJob& job) const {
  JobText sink{job};
  layOut(lines_, sink);
}

std::string ReportPage::text() const {
  RawText raw;
  layOut(lines_, raw);
  return raw.bytes;
}

std::vector<PrintedLine> ReportPage::printedLines() const {
  Lines sink;
  layOut(lines_, sink);
  if (sink.pending) sink.lineEnd(false);
  return std::move(sink.lines);
}

}  // namespace tallix::reports
