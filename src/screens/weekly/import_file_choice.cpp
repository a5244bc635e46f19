#include "screens/weekly/import_file_choice.h"

#include <utility>

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "textwin/grid_menu.h"
#include "textwin/text_viewer.h"
#include "weekly/import_file.h"

namespace tallix::screens {
namespace {

constexpr std::string_view csvFiles = "*.CSV";
constexpr int fileListHelpTopic = 81;

bool importable(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = basics::upperCase(c);
  return upper != "SCHEDULE.CSV";
}

}  // namespace

bool askImportQuestion(forms::ScreenContext& ctx, std::string_view question, int helpTopic,
                       std::string offered) {
  return forms::askYesNo(ctx, question, std::move(offered), helpTopic,
                         forms::EscAtQuestion::leaves) == "Y";
}

std::optional<ImportFile> chooseImportFile(forms::ScreenContext& ctx, std::string_view question,
                                           int helpTopic) {
  if (textwin::matchingFiles(ctx.tk, csvFiles, importable).empty()) return std::nullopt;
  if (!askImportQuestion(ctx, question, helpTopic)) return std::nullopt;
  auto& w = ctx.tk.windows;
  w.openWindow(2, 20, 3, 40, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Choose the file to import");
  ctx.tk.toolkitHelpTopic = fileListHelpTopic;
  const int chosen = textwin::fileList(ctx.tk, 7, 9, csvFiles, ctx.state.pickItems, importable);
  w.closeWindow();
  if (ctx.tk.lastKey != 0 || chosen == 0) return std::nullopt;
  ImportFile file;
  file.name = basics::withoutTrailingBlanks(ctx.state.pickItems[chosen]);
  file.table = weekly::readImportFile(ctx.tk.pc.files, file.name);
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
