#pragma once
// The week's standings or recap as a document to keep, mail or publish: the
// printed page as PDF, the tables as HTML, or one CSV table, all built from
// the same figures as the printed page. And the invoice file as a document,
// for a print destination that keeps documents.

#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "reports/csv_tables.h"
#include "reports/pdf_document.h"
#include "reports/report_data.h"

namespace tallix::reports {

enum class ReportKind { standings, recap };
enum class DocumentForm { pdf, html, csvBowlers, csvTeams, text };

std::string_view reportName(ReportKind kind);  // "standings", "recap"

// The report of the league as a document (PDF, HTML or a CSV table, with
// its mark as `mark` says). The standings are taken from the work copy that
// prepareStandings left. Throws RunTimeError (PDF only).
std::string reportDocument(const league::League& league, ReportKind kind, DocumentForm form,
                           Paper paper, CsvMark mark = CsvMark::byteOrderMark);

// The documents a report printed to a directory of that format ("pdf",
// "html" or "csv") becomes: one, or for CSV the bowlers and the teams.
std::vector<DocumentForm> documentsOfFormat(std::string_view format);

// The invoice file (INVOICE.TXT as stored) as a document: its lines in the
// printed page's font on sheets headed by the league and the week (a line
// longer than the page goes on in the next), or the lines as an HTML page,
// or the text as printed (UTF-8 with CR LF).
std::string invoiceDocument(std::string_view invoiceFile, const league::League& league,
                            DocumentForm form, Paper paper);
// The invoice printed to a directory of that format: PDF, HTML, or the text
// for a CSV directory, since the invoice holds no table.
DocumentForm invoiceFormOf(std::string_view format);

// The file a document is kept in, named after what the week is and the
// report: "week", the week number in two digits, the week's date as
// year-month-day, the report and the table, "week02-2027-01-14-standings.pdf",
// "week02-2027-01-14-recap-teams.csv". A date text that names no calendar
// date is used as its words ("week05-Opening-night-recap.pdf"), none of its
// other characters, so that the name stays one file in the directory.
std::string documentFileName(const league::League& league, std::string_view report,
                             DocumentForm form);

// What every sheet of a report's PDF says at its head: the league, the week
// and its date, and the report.
SheetHeading sheetHeading(const ReportWeek& week, std::string_view report);

// The title a printed report goes to a print queue under, in UTF-8: the
// league's name, the week and the report, "Tuesday Mixers week 5 standings".
std::string printJobTitle(const league::League& league, std::string_view report);

}  // namespace tallix::reports
