/*
 * Shows a report in the text viewer and lets the user print it from there. Printing goes through
 * the ordinary print commands, so it brings up the same printer dialogue, and the standings are
 * ranked again first.
 */
#include "screens/printing/view_report.h"

#include "forms/prompts.h"
#include "reports/report_view.h"
#include "screens/printing/print_recap.h"
#include "screens/printing/print_standings.h"
#include "textwin/text_viewer.h"

namespace tallix::screens {
namespace {

constexpr int viewerHelpTopic = 71;

}  // namespace

void viewReport(forms::ScreenContext& ctx, reports::ReportKind kind) {
  reports::ReportView report = reports::reportView(ctx.league, kind);
  const textwin::TextView view{.title = std::move(report.title),
                               .lines = std::move(report.lines),
                               .colour = forms::dialogAttr(ctx),
                               .keys = {{'P', "Print"}},
                               .helpTopic = viewerHelpTopic};
  // The key is ignored because P is the only one offered; kind alone decides what is printed.
  textwin::viewText(ctx.tk, view, [&](char) {
    if (kind == reports::ReportKind::standings) {
      printStandings(ctx);
    } else {
      printRecap(ctx);
    }
  });
}

void viewStandings(forms::ScreenContext& ctx) {
  viewReport(ctx, reports::ReportKind::standings);
}

void viewRecap(forms::ScreenContext& ctx) {
  viewReport(ctx, reports::ReportKind::recap);
}

}  // namespace tallix::screens
