#include "reports/report_page.h"

#include <gtest/gtest.h>

namespace tallix::reports {
namespace {

TEST(ReportPageTest, ItemsArePlacedAtTheirColumns) {
  ReportPage page;
  page.at(3, "ab");
  page.at(5, "c");  // the line is at column 5: no padding
  page.at(8, "d");
  page.endLine();
  page.at(1, "x");
  page.close(false);
  EXPECT_EQ(page.text(), "  abc  d\r\nx\r\n");
}

TEST(ReportPageTest, AnItemPastItsColumnStartsANewLine) {
  ReportPage page;
  page.at(1, "Maximilian Longname");  // takes columns 1 to 19
  page.at(19, "next");                // column 19 is already taken
  page.at(0, "y");                    // columns below 1 count as 1
  page.endLine();
  EXPECT_EQ(page.text(), "Maximilian Longname\r\n" + std::string(18, ' ') + "next\r\ny\r\n");
}

TEST(ReportPageTest, OverflowingNumberPushesTheNextItem) {
  ReportPage page;
  page.number(31, 105, "##");
  page.number(34, 180, "###");
  page.endLine();
  EXPECT_EQ(page.text(), std::string(30, ' ') + "%105\r\n" + std::string(33, ' ') + "180\r\n");
}

TEST(ReportPageTest, ClosingIsAFormFeedOrAnEmptyLine) {
  ReportPage withFeed;
  withFeed.at(1, "last");
  withFeed.endLine();
  withFeed.close(true);
  EXPECT_EQ(withFeed.text(), "last\r\n\f\r\n");

  ReportPage open;  // a line left open is ended by the closing
  open.at(1, "half");
  open.close(false);
  EXPECT_EQ(open.text(), "half\r\n");

  ReportPage openFeed;
  openFeed.at(1, "half");
  openFeed.close(true);
  EXPECT_EQ(openFeed.text(), "half\f\r\n");
}

TEST(ReportPageTest, RuleLineStartsAtColumnOne) {
  ReportPage page;
  page.ruleLine('=', 5);
  page.at(2, "x");
  page.ruleLine('-', 3);
  EXPECT_EQ(page.text(), "=====\r\n x\r\n---\r\n");
}

}  // namespace
}  // namespace tallix::reports
