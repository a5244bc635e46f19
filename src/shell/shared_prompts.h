#pragma once
// The small dialogs every screen uses. They work on the league's shared field
// state (editBuffer, fieldRow, fieldCol, fieldWidth, displayPass, helpTopic,
// allowedChars, lastKey) rather than on arguments, so that a form sets a
// field's place once and then calls the prompt.

#include <string>
#include <string_view>

#include "league/league.h"
#include "textwin/calculator.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::shell {

// What the prompts work on; made once by the shell and handed to every screen.
struct Prompts {
  textwin::Toolkit& tk;
  league::League& league;
  textwin::MenuTables& menus;
  textwin::CalculatorState& calculator;
};

// The error buzz, heard whatever the sound setting.
void errorTone(Prompts& p);
void pressAnyKey(Prompts& p);
// A centred box with the text, the error tone and "Press any key".
void messageBox(Prompts& p, std::string_view text);
// Asks "Is this correct (Y/N)?" until the answer is Y or N; editBuffer holds
// the preset on entry and the answer on return.
void askIsCorrect(Prompts& p);
// Edits editBuffer at (fieldRow, fieldCol + 1), fieldWidth wide; F2 opens the
// calculator and then edits the field again.
void textField(Prompts& p);
// Edits a right-aligned number; a character outside allowedChars sounds the
// tone and the field is edited again from "0". editBuffer comes back
// right-aligned in fieldWidth.
void numberField(Prompts& p, int displayFlag, int row, int col);
// Capitalises editBuffer after an edit by nameCase: proper case (with the Mac
// and Mc rules), upper case or as typed.
void capitaliseName(Prompts& p);
// Opens the key panel beside the editors; the editor closes it.
void showValidKeys(Prompts& p);

// The attribute of the dialog colours, and of the main colours.
int dialogAttr(league::League& league);
int mainAttr(league::League& league);

}  // namespace tallix::shell
