/*
 * Draws a record's form and runs its fields in turn until the user leaves. runRecordForm opens a
 * window for the current record, edits it row by row, and on PgUp or PgDn closes and reopens the
 * window so that name, title, note and figures are read afresh. Records hand out references to
 * their stored values, so each edit lands there directly. The labels come from the shared
 * pickItems at every opening.
 */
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
  auto& w = ctx.tk.windows;
  w.openWindow(windowRow, windowCol, layout.height, layout.width, forms::mainAttr(ctx), 2, 1, 1);
  std::string title = record.title();
  // A window with no title of its own says whose bowler number it is.
  if (const auto place = record.place(); place && title.empty()) {
    const std::string number = league::bowlerNumber(ctx.league, *place);
    if (!number.empty()) title = "[ Bowler ID " + number + " ]";
  }
  if (!title.empty()) w.windowTitle(2, title);
  const std::string note = record.note();
  if (!note.empty()) w.windowTitle(5, note);
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    const FormRow& row = layout.rows[i];
    const int r = static_cast<int>(i) + 1;
    w.printInWindow(r, 2, ctx.state.pickItems[static_cast<std::size_t>(row.labelEntry)]);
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

// The name's field; returns the key that left it. A name left with Esc is
// not kept.
int editName(forms::ScreenContext& ctx, const FormLayout& layout, FormRecord& record) {
  // Fields are placed on the screen, labels within the window: window column 13 is screen column
  // 25 + 13 - 1 = 37, and form row 1 is screen row 8. The row is fixed, so a layout must have its
  // name first.
  const forms::FieldPlace place{windowRow + 1, windowCol + nameCol - 1, nameWidth,
                                layout.helpTopic};
  const forms::Entry entry =
      forms::textField(ctx, place, record.name(), forms::Pass::edit, forms::rosterSpelling(ctx));
  if (entry.endKey != textwin::endKey::esc) {
    // A copy, because name() is a reference and the next line overwrites it; followRename needs
    // the old name with the new one already in place.
    const std::string before = record.name();
    record.name() = entry.text;
    if (const auto numbered = record.place()) league::followRename(ctx.league, *numbered, before);
  }
  return entry.endKey;
}

// A figure's field on form row r; returns the key that left it.
int editFigure(forms::ScreenContext& ctx, const FormLayout& layout, const FormRow& row, int r,
               FormRecord& record) {
  record.derive();
  auto& value = record.figures()[static_cast<std::size_t>(row.item)];
  // The field ends where openForm ended the figure: with figureEnd 34 and width 3 it starts at
  // screen column 25 + 34 - 3 = 56 and covers 56 to 58, window column 34.
  const forms::FieldPlace place{windowRow + r, windowCol + layout.figureEnd - row.width, row.width,
                                layout.helpTopic};
  const forms::Entry entry =
      forms::numberField(ctx, place, basics::signedDecimal(value), row.allowed);
  // Stored whichever key ended the field, Esc included, and before the record is asked whether it
  // refuses the figure.
  value = static_cast<float>(basics::typedValue(entry.text));
  record.derive();
  return entry.endKey;
}

}  // namespace

bool stepWithin(int& current, int step, int last) {
  const int next = current + step;
  // With last 5, a step of 1 from 5 gives 6 and is turned down, as is a step of -1 from 1.
  if (next < 1 || next > last) return false;
  current = next;
  return true;
}

void beginEditing(forms::ScreenContext& ctx) {
  ctx.league.markChanged();
  forms::showValidKeys(ctx);
}

void runRecordForm(forms::ScreenContext& ctx, const FormLayout& layout, FormRecord& record,
                   bool nameEdited) {
  auto& w = ctx.tk.windows;
  // When the name is not edited its row is still drawn, but editing starts at row 2 and Up never
  // reaches row 1.
  const int first = nameEdited ? 1 : 2;
  const int last = static_cast<int>(layout.rows.size());
  for (;;) {  // one pass for each record shown
    openForm(ctx, layout, record);
    int r = first;
    bool reopen = false;
    while (!reopen) {
      const FormRow& row = layout.rows[static_cast<std::size_t>(r - 1)];
      int key = 0;
      if (row.item == nameItem) {
        key = editName(ctx, layout, record);
        if (key == textwin::endKey::esc) {
          w.closeWindow();
          return;
        }
      } else {
        key = editFigure(ctx, layout, row, r, record);
        if (record.refused(row.item, key)) {
          forms::errorTone(ctx);
          // The row stays the same and the key that ended the field is dropped, so a PgDn typed on
          // a refused figure does not move on.
          continue;
        }
      }
      switch (key) {
        case textwin::endKey::esc:
          w.closeWindow();
          return;
        case textwin::endKey::pgUp:
        case textwin::endKey::pgDn:
          if (!record.move(key == textwin::endKey::pgUp ? -1 : 1)) {
            forms::errorTone(ctx);
          }
          w.closeWindow();
          // The form reopens even when there was no record to move to, and editing starts again at
          // the first editable row.
          reopen = true;
          break;
        case textwin::endKey::up:
          // Up wraps: in a form of 8 rows it goes from the first editable row to row 8.
          r = r > first ? r - 1 : last;
          break;
        // Any other key goes on to the next row, and on the last row it ends the form.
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
