#include "screens/printing/prepare_printer.h"

#include <string>
#include <vector>

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/print_job.h"
#include "platform/printer.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"
#include "textwin/field_editor.h"
#include "textwin/low_level_services.h"

namespace tallix::screens {
namespace {

constexpr int printerErrorHelpTopic = 43;
constexpr int firstPrinter = 0;

// Enter goes on, Esc abandons; the text of the field is not used.
void askToGoOn(forms::ScreenContext& ctx) {
  std::string text = "Press ENTER to continue";
  int editFlag = 0;
  textwin::editField(ctx.tk, 10, 28, "Press ESC to abort", text, editFlag, forms::dialogAttr(ctx),
                     10, 1, 1);
  ctx.tk.pc.screen.setCursorShape(platform::CursorShape::hidden);
}

enum class Answer { abort, retry, ignore };

constexpr int questionWidth = 44;
// What keeps the destination from printing: on up to two lines of the
// question's window, broken at blanks (the spooler says it in a sentence).
constexpr std::size_t problemLines = 2;

std::vector<std::string> problemShown(const std::string& problem) {
  if (problem.empty()) return {};
  std::vector<std::string> lines = basics::wrapped(problem, questionWidth - 2, 0);
  if (lines.size() > problemLines) lines.resize(problemLines);
  return lines;
}

// The not-ready question, in the window already open, with what is wrong on
// the lines below it; Esc counts as Abort.
Answer askAbortRetryIgnore(forms::ScreenContext& ctx, const std::vector<std::string>& problem) {
  forms::errorTone(ctx);
  auto& windows = ctx.tk.windows;
  windows.printCentred(1, "Printer Error <A>bort <R>etry <I>gnore");
  for (std::size_t k = 0; k < problem.size(); ++k) {
    windows.printCentred(static_cast<int>(k) + 2,
                         problem[k].substr(0, static_cast<std::size_t>(questionWidth - 2)));
  }
  // A single letter comes back upper-cased.
  const forms::Entry answer = forms::textField(ctx, {13, 59, 1, printerErrorHelpTopic}, "");
  ctx.tk.pc.screen.setCursorShape(platform::CursorShape::hidden);
  if (answer.endKey == textwin::endKey::esc || answer.text == "A") return Answer::abort;
  if (answer.text == "R") return Answer::retry;
  return Answer::ignore;
}

}  // namespace

void preparePrinter(forms::ScreenContext& ctx) {
  auto& windows = ctx.tk.windows;
  for (;;) {
    askToGoOn(ctx);
    if (ctx.tk.lastKey == textwin::endKey::esc) return;
    const bool ready = textwin::printerStatus(ctx.tk.pc, firstPrinter) == platform::printerReady;
    // A file name or the spooler's words, in UTF-8, shown in the screen's code page.
    const std::vector<std::string> problem =
        ready ? std::vector<std::string>()
              : problemShown(platform::utf8ToCp437(ctx.tk.pc.printer.problem()));
    // A line more for each line of what is wrong.
    windows.openWindow(12, 18, 3 + static_cast<int>(problem.size()), questionWidth,
                       forms::dialogAttr(ctx), 2, 1, 1);
    if (!ready) {
      const Answer answer = askAbortRetryIgnore(ctx, problem);
      if (answer == Answer::abort) {
        windows.closeWindow();
        ctx.tk.lastKey = textwin::endKey::esc;
        return;
      }
      if (answer == Answer::retry) {
        windows.closeWindow();
        continue;
      }
    }
    windows.clearWindow();
    windows.printCentred(1, "Printing");
    return;
  }
}

reports::CsvMark csvMarkOf(const forms::ScreenContext& ctx) {
  return ctx.state.csvByteOrderMark ? reports::CsvMark::byteOrderMark : reports::CsvMark::none;
}

void keepDocument(forms::ScreenContext& ctx, const platform::DocumentFiles& documents,
                  const std::string& name, std::string_view bytes) {
  platform::writeFileAtomically(ctx.tk.pc.files, documents.directory + "/" + name, bytes);
}

void printReport(forms::ScreenContext& ctx, reports::ReportKind kind) {
  platform::Printer& printer = ctx.tk.pc.printer;
  const platform::DocumentFiles* documents = printer.documentFiles();
  if (documents == nullptr) {
    const std::string title = reports::printJobTitle(ctx.league, reports::reportName(kind));
    if (const auto paper = printer.pdfPaper()) {
      // The spooler lays the document out on its sheets: a heading and page
      // number on each, no team cut between two.
      printer.printJob(
          reports::reportDocument(ctx.league, kind, reports::DocumentForm::pdf, *paper), title);
    } else {
      platform::PrintJob job(printer.encoding());
      (kind == reports::ReportKind::standings ? reports::standingsPage(ctx.league)
                                              : reports::recapPage(ctx.league))
          .printTo(job);
      printer.printJob(job.bytes(), title);
    }
    ctx.tk.windows.closeWindow();
    return;
  }
  for (const reports::DocumentForm form : reports::documentsOfFormat(documents->format)) {
    keepDocument(ctx, *documents,
                 reports::documentFileName(ctx.league, reports::reportName(kind), form),
                 reports::reportDocument(ctx.league, kind, form, documents->paper, csvMarkOf(ctx)));
  }
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
