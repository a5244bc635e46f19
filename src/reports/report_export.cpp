/*
 * Turns a week's report or a stored invoice into the bytes of one document, and makes the names
 * its file and print job go under. reportDocument picks the figures and the page builder by kind,
 * and documentOf then picks the writer by form, so standings and recap share one switch. PDF is
 * made from the page's printed lines, HTML and CSV straight from the figures, and text by running
 * the page through a print job. The league is only read here, so whatever prepares its standings
 * has to run before.
 */
#include "reports/report_export.h"

#include <algorithm>

#include "basics/date_text.h"
#include "basics/plain_text.h"
#include "platform/cp437.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/invoice_text.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

bool safeInFileName(char c) {
  return basics::isLetter(c) || basics::isDigit(c) || c == '_';
}

// A date text that names no calendar date, as part of a file name: each run
// of its letters, digits and "_" after a "-"; nothing of it can make a path.
std::string safeWords(std::string_view text) {
  std::string words;
  // Starting as true gives the first word a "-" as well, which parts it from the week number
  // before it: "Opening night!" becomes "-Opening-night". A text with no usable character gives
  // "", without a stray "-".
  bool apart = true;
  for (const char c : text) {
    if (!safeInFileName(c)) {
      apart = true;
      continue;
    }
    if (apart) words += '-';
    words += c;
    apart = false;
  }
  return words;
}

// The report's figures in a form; makePage lays out the printed page, for PDF.
template <typename Report, typename MakePage>
std::string documentOf(const Report& report, MakePage makePage, std::string_view title,
                       DocumentForm form, Paper paper, CsvMark mark) {
  switch (form) {
    case DocumentForm::pdf:
      return pdfDocument(makePage(report, PageForm::sheets).printedLines(),
                         sheetHeading(report.week, title), paper);
    case DocumentForm::html:
      return htmlDocument(report);
    case DocumentForm::csvBowlers:
      return csvFile(csvBowlers(report), mark);
    case DocumentForm::csvTeams:
      return csvFile(csvTeams(report), mark);
    case DocumentForm::text:
      break;
  }
  // Only the text form leaves the switch and gets here; it asks for the printed layout, while PDF
  // above asks for the sheets one.
  platform::PrintJob job(platform::PrinterEncoding::utf8);
  makePage(report, PageForm::printed).printTo(job);
  return job.bytes();
}

}  // namespace

SheetHeading sheetHeading(const ReportWeek& week, std::string_view report) {
  std::string left = week.leagueName + "  Week " + std::to_string(week.weekNumber);
  // An empty date is left out together with its two blanks, so the heading does not end in blanks.
  if (!week.weekDate.empty()) left += "  " + week.weekDate;
  return {std::move(left), std::string(report)};
}

std::string_view reportName(ReportKind kind) {
  return kind == ReportKind::standings ? "standings" : "recap";
}

std::string reportDocument(const league::League& league, ReportKind kind, DocumentForm form,
                           Paper paper, CsvMark mark) {
  if (kind == ReportKind::standings) {
    return documentOf(
        standingsReport(league),
        [](const StandingsReport& r, PageForm page) { return standingsPage(r, page); }, "Standings",
        form, paper, mark);
  }
  // recapPage takes no page form, so the recap has one layout for PDF and text alike; the lambda
  // drops the argument just to fit the call in documentOf.
  return documentOf(
      recapReport(league), [](const RecapReport& r, PageForm) { return recapPage(r); }, "Recap",
      form, paper, mark);
}

std::vector<DocumentForm> documentsOfFormat(std::string_view format) {
  if (format == "pdf") return {DocumentForm::pdf};
  if (format == "html") return {DocumentForm::html};
  if (format == "csv") return {DocumentForm::csvBowlers, DocumentForm::csvTeams};
  // The names are matched exactly, lower case included; any other format gives an empty list,
  // which a caller has to take as no document.
  return {};
}

DocumentForm invoiceFormOf(std::string_view format) {
  if (format == "pdf") return DocumentForm::pdf;
  if (format == "html") return DocumentForm::html;
  return DocumentForm::text;
}

std::string invoiceDocument(std::string_view invoiceFile, const league::League& league,
                            DocumentForm form, Paper paper) {
  const InvoiceLines invoice = invoiceLines(invoiceFile);
  // The CSV forms end up here with text. The job gets the stored file itself, not the lines split
  // from it, and neither the league nor the paper plays a part.
  if (form != DocumentForm::pdf && form != DocumentForm::html) {
    platform::PrintJob job(platform::PrinterEncoding::utf8);
    addInvoiceText(invoiceFile, job);
    return job.bytes();
  }
  std::vector<std::string> lines;
  for (const std::string_view line : invoice.lines) {
    // Code page 437 has one byte for each character, so the cut at pageWidth below counts
    // characters and cannot split one, as it could in UTF-8.
    lines.push_back(invoice.form == platform::TextForm::utf8 ? platform::utf8ToCp437(line)
                                                             : std::string(line));
  }
  const ReportWeek week = reportWeek(league);
  if (form == DocumentForm::html) return htmlLines(lines, week, "Invoice");
  std::vector<PrintedLine> printed;
  for (const std::string& line : lines) {
    // The test for start == 0 lets an empty line through once, so blank lines of the invoice stay.
    // A line of 200 characters gives pieces of 79, 79 and 42, the first two kept with the next;
    // one of exactly 79 gives a single piece.
    for (std::size_t start = 0; start == 0 || start < line.size(); start += pageWidth) {
      printed.push_back({line.substr(start, pageWidth), start + pageWidth < line.size()});
    }
  }
  return pdfDocument(printed, sheetHeading(week, "Invoice"), paper);
}

std::string documentFileName(const league::League& league, std::string_view report,
                             DocumentForm form) {
  // Holds the number to two digits: week 120 is named 99 and a negative week 00.
  const int week = std::clamp(league.weekNumber, 0, 99);
  std::string name = std::string("week") + (week < 10 ? "0" : "") + std::to_string(week);
  if (const auto date = basics::isoDateOf(league.weekDate)) {
    name += '-' + *date;
  } else {
    // safeWords puts its own "-" before each word, so none is added here; a date without usable
    // characters leaves just "week05-recap".
    name += safeWords(league.weekDate);
  }
  name += '-';
  name += report;
  switch (form) {
    case DocumentForm::pdf:
      return name + ".pdf";
    case DocumentForm::html:
      return name + ".html";
    case DocumentForm::csvBowlers:
      return name + ".csv";
    case DocumentForm::csvTeams:
      // The bowlers' table has the plain name, so the suffix keeps the two CSV files of one report
      // from overwriting each other.
      return name + "-teams.csv";
    case DocumentForm::text:
      return name + ".txt";
  }
  return name;
}

std::string printJobTitle(const league::League& league, std::string_view report) {
  // A blank league name leaves no blank at the front. The week number is used unclamped here,
  // unlike in the file name.
  std::string title = platform::cp437ToUtf8(basics::withoutBlanksAround(league.leagueName));
  if (!title.empty()) title += ' ';
  return title + "week " + std::to_string(league.weekNumber) + " " + std::string(report);
}

}  // namespace tallix::reports
