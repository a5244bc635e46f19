#pragma once
// The small dialogs every screen uses. They work on the league's shared field
// state (editBuffer, fieldRow, fieldCol, fieldWidth, displayPass, helpTopic,
// allowedChars, lastKey) rather than on arguments, so that a form sets a
// field's place once and then calls the prompt.

#include <string>
#include <string_view>

#include "forms/screen_context.h"
#include "league/league.h"
#include "platform/key.h"

namespace tallix::forms {

// The error buzz, heard whatever the sound setting.
void errorTone(ScreenContext& ctx);
// "Press any key"; returns the key that was pressed.
platform::Key pressAnyKey(ScreenContext& ctx);
// A centred box with the text, the error tone and "Press any key"; returns
// the key that closed it.
platform::Key messageBox(ScreenContext& ctx, std::string_view text);
// Asks "Is this correct (Y/N)?" until the answer is Y or N; editBuffer holds
// the preset on entry and the answer on return.
void askIsCorrect(ScreenContext& ctx);
// Edits editBuffer at (fieldRow, fieldCol + 1), fieldWidth wide, capitalises
// it and turns every "," into "-"; F2 opens the calculator and then edits the
// field again.
void textField(ScreenContext& ctx);
// Edits a right-aligned number; a character outside allowedChars sounds the
// tone and the field is edited again from "0". editBuffer comes back
// right-aligned in fieldWidth.
void numberField(ScreenContext& ctx, int displayFlag, int row, int col);
// Capitalises editBuffer after an edit by nameCase: proper case (with the Mac
// and Mc rules), upper case or as typed.
void capitaliseName(ScreenContext& ctx);
// Opens the key panel beside the editors; the editor closes it.
void showValidKeys(ScreenContext& ctx);

// Prints a figure right-aligned in `width` columns of the top window from
// (relRow, relCol); a figure that needs more columns is printed whole,
// ending at the same column, so a six-digit total is never shown cut.
void showFigure(ScreenContext& ctx, int relRow, int relCol, int width, float value);

// The attribute of the dialog colours, and of the main colours.
int dialogAttr(league::League& league);
int mainAttr(league::League& league);

}  // namespace tallix::forms
