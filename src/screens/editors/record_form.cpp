#include "screens/editors/record_form.h"

#include "basics/number_forms.h"
#include "forms/prompts.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

constexpr int windowRow = 7;
constexpr int windowCol = 25;
constexpr int nameCol = 13;
constexpr int nameWidth = 20;
constexpr int figureColumns = 5;

void openForm(forms::ScreenContext& ctx, const FormLayout& layout, FormRecord& record) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  w.openWindow(windowRow, windowCol, layout.height, layout.width, forms::mainAttr(league), 2, 1, 1);
  const std::string title = record.title();
  if (!title.empty()) w.windowTitle(2, title);
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    const FormRow& row = layout.rows[i];
    const int r = static_cast<int>(i) + 1;
    w.printInWindow(r, 2, league.pickItems[static_cast<std::size_t>(row.labelEntry)]);
    if (row.item == nameItem) {
      w.printInWindow(r, nameCol, record.name().substr(0, nameWidth));
    } else {
      // A figure too wide for its five columns is shown whole, ending on the
      // same column.
      forms::showFigure(ctx, r, layout.figureEnd - figureColumns + 1, figureColumns,
                        record.figures()[static_cast<std::size_t>(row.item)]);
    }
  }
}

// The name's field; false when it was left with Esc (the typed name is not kept).
bool editName(forms::ScreenContext& ctx, FormRecord& record) {
  auto& league = ctx.league;
  league.fieldRow = windowRow + 1;
  league.fieldCol = windowCol + nameCol - 1;
  league.fieldWidth = nameWidth;
  league.editBuffer = record.name();
  league.lastKey = 0;
  forms::textField(ctx);
  if (league.lastKey == textwin::endKey::esc) return false;
  record.name() = league.editBuffer;
  return true;
}

void editFigure(forms::ScreenContext& ctx, const FormLayout& layout, const FormRow& row, int r,
                FormRecord& record) {
  auto& league = ctx.league;
  record.derive();
  auto& value = record.figures()[static_cast<std::size_t>(row.item)];
  league.fieldRow = windowRow + r;
  league.fieldCol = windowCol + layout.figureEnd - row.width;
  league.fieldWidth = row.width;
  league.allowedChars = row.allowed;
  league.editBuffer = basics::signedDecimal(value);
  forms::numberField(ctx, 0, league.fieldRow, league.fieldCol);
  value = static_cast<float>(basics::typedValue(league.editBuffer));
  record.derive();
}

}  // namespace

bool stepWithin(int& current, int step, int last) {
  const int next = current + step;
  if (next < 1 || next > last) return false;
  current = next;
  return true;
}

void beginEditing(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  league.dataChanged = "T";
  league.displayPass = 0;
  forms::showValidKeys(ctx);
}

void runRecordForm(forms::ScreenContext& ctx, const FormLayout& layout, FormRecord& record,
                   bool nameEdited) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  const int first = nameEdited ? 1 : 2;
  const int last = static_cast<int>(layout.rows.size());
  league.helpTopic = layout.helpTopic;
  for (;;) {  // one pass for each record shown
    openForm(ctx, layout, record);
    int r = first;
    bool reopen = false;
    while (!reopen) {
      const FormRow& row = layout.rows[static_cast<std::size_t>(r - 1)];
      if (row.item == nameItem) {
        if (!editName(ctx, record)) {
          w.closeWindow();
          return;
        }
      } else {
        editFigure(ctx, layout, row, r, record);
        if (record.refused(row.item, league.lastKey)) {
          forms::errorTone(ctx);
          continue;
        }
      }
      switch (league.lastKey) {
        case textwin::endKey::esc:
          w.closeWindow();
          return;
        case textwin::endKey::pgUp:
        case textwin::endKey::pgDn:
          if (!record.move(league.lastKey == textwin::endKey::pgUp ? -1 : 1)) {
            forms::errorTone(ctx);
          }
          w.closeWindow();
          reopen = true;
          break;
        case textwin::endKey::up:
          r = r > first ? r - 1 : last;
          break;
        default:
          if (r == last) {
            w.closeWindow();
            return;
          }
          ++r;
          break;
      }
    }
  }
}

}  // namespace tallix::screens
