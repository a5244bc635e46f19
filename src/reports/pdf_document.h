#pragma once
// A printed page as a PDF document: the same lines in the same columns, in
// a monospaced font that fontconfig finds, on A4 or Letter sheets. Every
// sheet is headed by the league's name and week and its page number; a page
// longer than a sheet goes on over as many sheets as it needs, ending a
// sheet before a heading or inside a team's block only when the block is
// longer than a sheet.

#include <string>
#include <string_view>
#include <vector>

#include "platform/paper.h"
#include "reports/report_page.h"

namespace tallix::reports {

using platform::Paper;

// From one column to the next, in points. The page's 79 columns take 474
// points, which fit both papers with a margin.
inline constexpr double pdfColumnPitch = 6.0;

// What every sheet's heading says: on the left the league and the week, on
// the right the report's name, followed by "Page n of m". Code page 437.
struct SheetHeading {
  std::string left;
  std::string report;
};

// The lines (code page 437) as a PDF document. Throws RunTimeError: 68 when
// no monospaced font is found, 7 when memory runs out.
std::string pdfDocument(const std::vector<PrintedLine>& lines, const SheetHeading& heading,
                        Paper paper);

// The number of text lines a sheet holds below its heading.
int linesPerSheet(Paper paper);

// The lines of one sheet: lines[begin] up to, not including, lines[end],
// under the column headings lines[headingBegin] to lines[headingEnd] that
// the sheet repeats at its top (none when the two are equal).
struct SheetLines {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t headingBegin = 0;
  std::size_t headingEnd = 0;
  bool operator==(const SheetLines&) const = default;
};

// The lines shared out over sheets of perSheet lines. A sheet does not end
// after a line kept with the next one, unless the lines kept together are
// more than a sheet holds. A sheet whose first line is under a repeated
// heading (PrintedLine::section) starts with that heading, in its share of
// lines. Empty lines at the end are left out; no lines at all still make
// one (empty) sheet.
std::vector<SheetLines> sheetsOf(const std::vector<PrintedLine>& lines, int perSheet);

}  // namespace tallix::reports
