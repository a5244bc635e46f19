#pragma once
// A week's report as a script asks for it: the printed page as text, in the
// form scripts take (UTF-8, LF line ends, no form feed at the end) or exactly
// as the printer gets it (CR LF line ends, the closing form feed where the
// league asks for one, in the printer's encoding), or one of the report's
// documents (PDF, HTML, or the bowlers' or the teams' CSV table).

#include <string>

#include "league/league.h"
#include "platform/paper.h"
#include "platform/printer_destination.h"
#include "reports/report_export.h"

namespace tallix::reports {

enum class ReportFormat { text, pdf, html, csv };

struct ReportRequest {
  ReportKind kind = ReportKind::standings;
  ReportFormat format = ReportFormat::text;
  bool asPrinted = false;  // the text as printed, in `encoding`
  bool teams = false;      // CSV: the teams' table instead of the bowlers'
};

// A printed page (UTF-8, CR LF line ends, perhaps a closing form feed) as
// scripts take it: LF line ends, and no form feed at its end.
std::string scriptText(const std::string& page);

// The report's bytes; the standings' work copy is made first. Throws
// RunTimeError when a document cannot be made (PDF only).
std::string reportOutput(league::League& league, const ReportRequest& request,
                         platform::PrinterEncoding encoding, platform::Paper paper,
                         CsvMark mark = CsvMark::byteOrderMark);

}  // namespace tallix::reports
