#pragma once
// The form the bowler, sub and team editors share: a window at row 7,
// column 25 with a label on each row, the record's name at column 13 and its
// figures right-aligned so that they end on one column, a person's bowler
// number on the top line where he has one and the window no title; the name
// and then
// each figure are edited in turn, PgUp and PgDn moving to the neighbouring
// record. Every value is stored as soon as its field is left.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_context.h"
#include "league/bowler_numbers.h"
#include "league/league.h"

namespace tallix::screens {

inline constexpr int nameItem = -1;

// One row of a form: the pickItems entry of its label, and the record's name
// (nameItem) or the figure item with its field width and allowed characters.
struct FormRow {
  int labelEntry;
  int item;
  int width;
  std::string allowed;
};

struct FormLayout {
  int height;  // of the window, frame included
  int width;
  int figureEnd;  // window column on which the figures end
  int helpTopic;
  std::vector<FormRow> rows;  // window rows 1, 2, ...
};

// The record a form is editing, and how the form moves to another one.
class FormRecord {
 public:
  virtual ~FormRecord() = default;
  virtual std::string& name() = 0;
  virtual league::Figures& figures() = 0;
  // Makes the previous (-1) or next (+1) record current; false when there is none.
  virtual bool move(int step) = 0;
  // The title on the window's top line; empty for none.
  virtual std::string title() { return {}; }
  // The place of the bowler or sub edited, whose bowler number the window's
  // top line shows and whose number follows a new name; none for a team.
  virtual std::optional<league::NumberedPlace> place() { return std::nullopt; }
  // A note on the window's bottom line, about the record; empty for none.
  virtual std::string note() { return {}; }
  // Runs before each figure's field is shown and after its value is stored.
  virtual void derive() {}
  // True when the figure just stored is refused (the field is entered again);
  // key is the key that ended the field.
  virtual bool refused(int /*item*/, int /*key*/) { return false; }
};

// Moves current by step when the result stays within 1..last; false (and
// current unchanged) otherwise. The records' PgUp and PgDn.
bool stepWithin(int& current, int step, int last);

// What every editor does before its form opens: the league is marked
// changed and the key panel opens. The editor closes the panel when it ends.
void beginEditing(forms::ScreenContext& ctx);

// Edits the record from its name (or from the first figure when nameEdited is
// false) until Esc or until the last row is left; the editor window is closed
// on return, the toolkit's lastKey telling how it ended.
void runRecordForm(forms::ScreenContext& ctx, const FormLayout& layout, FormRecord& record,
                   bool nameEdited);

}  // namespace tallix::screens
