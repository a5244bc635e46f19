/*
 * Lets the user pick a file from the current directory and turns it into an ImportFile.
 * chooseImportFile looks for a file that passes the filter before it asks anything, and uses the
 * same filter for the list. The chosen file is read once, so the digest and the table come from
 * the same bytes. Each way out before the reading gives an empty optional, while an error raised
 * by the reading passes on to the caller.
 */
#include "screens/weekly/import_file_choice.h"

#include <utility>

#include "basics/digest.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "league/side_file.h"
#include "platform/atomic_file.h"
#include "platform/printer_destination.h"
#include "season/week_mail.h"
#include "textwin/grid_menu.h"
#include "textwin/text_viewer.h"
#include "weekly/import_file.h"
#include "weekly/schedule_file.h"

namespace tallix::screens {
namespace {

constexpr std::string_view csvFiles = "*.CSV";
constexpr std::string_view anyFiles = "*.*";
constexpr int fileListHelpTopic = 81;

std::string upperCased(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = basics::upperCase(c);
  return upper;
}

bool importable(std::string_view name) {
  // Compared in capitals, so schedule.csv is left out as well. The extension is not tested here
  // because the *.CSV pattern does that.
  return upperCased(name) != "SCHEDULE.CSV";
}

// A night's scores come as CSV or as a lane system's tab-separated export,
// whatever it calls it; the program's own files are none of them.
bool scoresFile(std::string_view name) {
  const std::string upper = upperCased(name);
  const auto dot = upper.rfind('.');
  // The extension keeps its dot and starts at the last one: night.1.txt gives .TXT. A name without
  // a dot gives an empty extension and is refused.
  const std::string extension = dot == std::string::npos ? "" : upper.substr(dot);
  if (extension != ".CSV" && extension != ".TXT" && extension != ".TSV" && extension != ".TAB") {
    return false;
  }
  for (const std::string_view own :
       {weekly::scheduleFileName, season::contactsFileName, season::mailRecordName,
        league::sideFileName, platform::defaultPrinterFile, std::string_view("INVOICE.TXT")}) {
    // The name is in capitals by now, so a name added to this list must be in capitals too or it
    // never matches.
    if (upper == own) return false;
  }
  return true;
}

}  // namespace

bool askImportQuestion(forms::ScreenContext& ctx, std::string_view question, int helpTopic,
                       std::string offered) {
  return forms::askYesNo(ctx, question, std::move(offered), helpTopic,
                         forms::EscAtQuestion::leaves) == "Y";
}

std::optional<ImportFile> chooseImportFile(forms::ScreenContext& ctx, std::string_view question,
                                           int helpTopic, ImportFiles offered) {
  const bool scores = offered == ImportFiles::scores;
  const std::string_view pattern = scores ? anyFiles : csvFiles;
  // Scores may have four extensions, so the pattern lets everything through and scoresFile does
  // the sorting out.
  const textwin::FileFilter shown = scores ? textwin::FileFilter(scoresFile) : importable;
  if (textwin::matchingFiles(ctx.tk, pattern, shown).empty()) return std::nullopt;
  if (!askImportQuestion(ctx, question, helpTopic)) return std::nullopt;
  auto& w = ctx.tk.windows;
  w.openWindow(2, 20, 3, 40, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Choose the file to import");
  ctx.tk.toolkitHelpTopic = fileListHelpTopic;
  const int chosen = textwin::fileList(ctx.tk, 7, 9, pattern, ctx.state.pickItems, shown);
  w.closeWindow();
  if (ctx.tk.lastKey != 0 || chosen == 0) return std::nullopt;
  ImportFile file;
  file.name = basics::withoutTrailingBlanks(ctx.state.pickItems[chosen]);
  // Kept by its whole path: a night taken back from the recovery copy
  // starts in the start directory.
  std::string directory;
  // A result of 0 means the directory was found. Otherwise the bare name is kept, which works only
  // while the current directory stays the same.
  file.path =
      ctx.tk.dos.currentDir(0, directory) == 0 ? "/" + directory + "/" + file.name : file.name;
  const std::string bytes =
      platform::readWholeFile(ctx.tk.pc.files, file.name, weekly::importFileLimit);
  // Taken from the raw bytes, because nightFileAgain compares it with a digest of the whole file
  // when a night is resumed.
  file.digest = basics::digestText(bytes);
  file.table = weekly::importTable(bytes);
  return file;
}

void showImportReport(forms::ScreenContext& ctx, std::string title,
                      const std::vector<std::string>& lines, int helpTopic) {
  textwin::TextView view;
  view.title = std::move(title);
  view.lines = lines;
  view.colour = forms::dialogAttr(ctx);
  view.helpTopic = helpTopic;
  textwin::viewText(ctx.tk, view);
}

}  // namespace tallix::screens
