#pragma once
// The week's standings or recap as a document to keep, mail or publish: the
// printed page as PDF, the tables as HTML, or one CSV table, all built from
// the same figures as the printed page.

#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "reports/pdf_document.h"

namespace tallix::reports {

enum class ReportKind { standings, recap };
enum class DocumentForm { pdf, html, csvBowlers, csvTeams };

std::string_view reportName(ReportKind kind);  // "standings", "recap"

// The report of the league as a document. The standings are taken from the
// work copy that prepareStandings left. Throws RunTimeError (PDF only).
std::string reportDocument(const league::League& league, ReportKind kind, DocumentForm form,
                           Paper paper);

// The documents a print to a directory of that format ("pdf", "html" or
// "csv") writes: one, or for CSV the bowlers and the teams.
std::vector<DocumentForm> documentsOfFormat(std::string_view format);

// The file a document is kept in, named after the week and the report:
// the week number in two digits, the league file's name, the report and
// the table, "05MAR02-standings.pdf", "05MAR02-recap-teams.csv". Characters
// other than letters, digits, "-" and "_" in the league file's name become
// "_", so that the name stays one file in the directory.
std::string documentFileName(const league::League& league, ReportKind kind, DocumentForm form);

}  // namespace tallix::reports
