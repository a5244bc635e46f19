/*
 * Builds small pages item by item and checks the text they give, then the printed bytes and the
 * stored lines. Items go on the current line from left to right; one whose column is already taken
 * moves to a new line. Closing a page also ends a line left open, so the tests cover both states.
 */
#include "reports/report_page.h"

#include <gtest/gtest.h>

namespace tallix::reports {
namespace {

TEST(ReportPageTest, ItemsArePlacedAtTheirColumns) {
  ReportPage page;
  page.at(3, "ab");
  page.at(5, "c");  // the line is at column 5: no padding
  // After "c" the next free column is 6, so two spaces fill columns 6 and 7.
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
  // 105 does not fit two digits, so it prints as "%105" and takes columns 31 to 34. Column 34 is
  // then occupied and 180 starts a new line.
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
  // The rule ends the open line with "x" first, so it never shares a line with an item.
  page.ruleLine('-', 3);
  EXPECT_EQ(page.text(), "=====\r\n x\r\n---\r\n");
}

// Bytes of league data are characters wherever they stand; the page's own
// line ends and closing form feed are its only controls.
TEST(ReportPageTest, ControlCodesInItemsArePrintedAsCharacters) {
  ReportPage page;
  page.at(1, "League Name: ");
  page.append("Big\x0cTen\x1b[2J");
  page.endLine();
  // The item's own CR and LF must not end the line: they come out as two characters after two
  // spaces of padding.
  page.at(3, "\r\n");
  page.close(true);
  platform::PrintJob utf8(platform::PrinterEncoding::utf8);
  page.printTo(utf8);
  EXPECT_EQ(utf8.bytes(), "League Name: Big♀Ten←[2J\r\n  ♪◙\f\r\n");
  platform::PrintJob raw(platform::PrinterEncoding::cp437);
  page.printTo(raw);
  EXPECT_EQ(raw.bytes(), "League Name: Big?Ten?[2J\r\n  ??\f\r\n");
}

TEST(ReportPageTest, LinesKeepTheirItemsBeforeLayout) {
  ReportPage page;
  page.at(7, "Pin Pals");
  page.number(37, 12.5, "###.#");
  page.endLine();
  page.close(false);
  const auto& lines = page.lines();
  // The second line is the empty one that closing adds after a line already ended.
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].items.size(), 2u);
  EXPECT_EQ(lines[0].items[0].column, 7);
  EXPECT_EQ(lines[0].items[0].text, "Pin Pals");
  EXPECT_FALSE(lines[0].items[0].value);
  EXPECT_EQ(lines[0].items[1].column, 37);
  // The text is padded to the five characters of the mask, while the value keeps the number
  // itself. An item of plain text has no value.
  EXPECT_EQ(lines[0].items[1].text, " 12.5");
  EXPECT_EQ(lines[0].items[1].value, 12.5);
  EXPECT_EQ(lines[0].items[1].mask, "###.#");
  EXPECT_TRUE(lines[0].ended);
  EXPECT_TRUE(lines[1].items.empty());
  EXPECT_TRUE(lines[1].ended);
  EXPECT_FALSE(lines[1].formFeed);
}

}  // namespace
}  // namespace tallix::reports
