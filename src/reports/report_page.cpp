#include "reports/report_page.h"

#include "basics/number_forms.h"

namespace tallix::reports {

void ReportPage::at(int column, std::string_view text) {
  if (column < 1) column = 1;
  if (currentColumn() > column) endLine();
  page_.append(static_cast<std::size_t>(column - currentColumn()), ' ');
  page_ += text;
}

void ReportPage::number(int column, double value, std::string_view mask) {
  at(column, basics::formatMask(value, mask));
}

void ReportPage::endLine() {
  page_ += "\r\n";
  lineStart_ = page_.size();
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
  if (formFeed) page_ += '\f';
  endLine();
}

}  // namespace tallix::reports
