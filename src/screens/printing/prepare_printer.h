#pragma once
// The short dialogue before every print: the user goes on or abandons the
// print, the printer is checked, Abort, Retry or Ignore when it is not ready,
// and a "Printing" window stays on the screen while the job is sent.

#include <string>
#include <string_view>

#include "forms/screen_context.h"
#include "reports/report_export.h"
#include "reports/report_page.h"

namespace tallix::screens {

// lastKey 27 when the print was abandoned (no window is left open);
// otherwise the "Printing" window is open for the caller to close.
void preparePrinter(forms::ScreenContext& ctx);

// Prints the week's report (the standings from the work copy that
// prepareStandings left) and closes the "Printing" window: as one job
// titled by the league, the week and the report, the PDF document where the
// destination takes one and the printed page elsewhere; or, when the
// destination keeps documents, as its documents in the destination's
// directory, named after the week and the report. Each file is written whole
// or not at all, replacing only the same week's file.
void printReport(forms::ScreenContext& ctx, reports::ReportKind kind);

// The mark of the CSV files the screens write, as the program's options say.
reports::CsvMark csvMarkOf(const forms::ScreenContext& ctx);

// Writes one document into the destination's directory, whole or not at all.
void keepDocument(forms::ScreenContext& ctx, const platform::DocumentFiles& documents,
                  const std::string& name, std::string_view bytes);

}  // namespace tallix::screens
