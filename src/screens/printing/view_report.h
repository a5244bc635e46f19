#pragma once
// The week on the screen: the standings or the recap sheet, the very page
// that printing it gives, in the text viewer; P prints it through the printer
// dialogue as the print command does. Nothing of the league changes but the
// standings work copy, which printing ranks the same way.

#include "forms/screen_context.h"
#include "reports/report_export.h"

namespace tallix::screens {

void viewReport(forms::ScreenContext& ctx, reports::ReportKind kind);

// The Print menu's commands.
void viewStandings(forms::ScreenContext& ctx);
void viewRecap(forms::ScreenContext& ctx);

}  // namespace tallix::screens
