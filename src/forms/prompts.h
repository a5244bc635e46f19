#pragma once
// The small dialogs every screen uses. A field prompt is told where its field
// is, the value to edit and the characters it takes, and gives back the text
// and the key that ended it; it keeps nothing between calls. The toolkit's
// lastKey holds that key too, as after every widget.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "forms/screen_context.h"
#include "platform/key.h"

namespace tallix::forms {

// Where a field prompt edits: its value starts at (row, col + 1) and is width
// characters wide; F1 shows helpTopic while it is edited.
struct FieldPlace {
  int row = 0;
  int col = 0;
  int width = 1;
  int helpTopic = 0;
};

// A form is walked twice: the display pass paints every stored value without
// reading a key, then the editing pass edits them.
enum class Pass { display, edit };

// What a prompt gives back: the text, and the key that ended the field (0
// Enter, 27 Esc, otherwise the scan code of the extended key; 0 on a display
// pass, which reads no key).
struct Entry {
  std::string text;
  int endKey = 0;
};

// The error buzz, heard whatever the sound setting.
void errorTone(ScreenContext& ctx);
// "Press any key"; returns the key that was pressed.
platform::Key pressAnyKey(ScreenContext& ctx);
// The column of a message box's window for a message of `length` characters:
// centred on column 40, halves to the even neighbour.
int messageBoxColumn(int length);
// A centred box with the text, the error tone and "Press any key"; returns
// the key that closed it.
platform::Key messageBox(ScreenContext& ctx, std::string_view text);
// The same box with a line for each text, each centred; a text wider than
// the screen allows (74 characters) is cut.
platform::Key messageBox(ScreenContext& ctx, std::initializer_list<std::string_view> lines);
platform::Key messageBox(ScreenContext& ctx, std::span<const std::string> lines);
// What Esc does to a Y/N question: keeps the answer shown, or leaves the
// question without one.
enum class EscAtQuestion { keepsAnswer, leaves };

// Asks a question such as "View the standings (Y/N)?" in a small window at
// the foot of the screen until the answer is Y or N, the preset offered
// first; returns the answer, or "" when Esc leaves. F1 shows helpTopic.
std::string askYesNo(ScreenContext& ctx, std::string_view question, std::string preset,
                     int helpTopic, EscAtQuestion esc = EscAtQuestion::keepsAnswer);
// askYesNo with "Is this correct (Y/N)?".
std::string askIsCorrect(ScreenContext& ctx, std::string preset, int helpTopic,
                         EscAtQuestion esc = EscAtQuestion::keepsAnswer);
// How a text field writes a name: in the league's name case, or, for a
// name as a file spelt it ("Ann O'Brien"), so only when the secretary
// changes the text.
enum class Spelling { nameCase, keptUnlessChanged };
// The names' spelling of the roster's steps and editors: a roster from a
// file, while it is checked, keeps the file's.
Spelling rosterSpelling(const ScreenContext& ctx);
// Edits a text at the place, capitalises it by the league's name case and
// turns every "," into "-"; F2 opens the calculator and then edits the
// field again. The text comes back without blanks around it.
Entry textField(ScreenContext& ctx, const FieldPlace& place, std::string value,
                Pass pass = Pass::edit, Spelling spelling = Spelling::nameCase);
// Edits a text as it is typed, for what is not a name of the league (a
// note, how a payment was made): no name case, commas kept; F2 as in
// textField. The text comes back without blanks around it.
Entry plainTextField(ScreenContext& ctx, const FieldPlace& place, std::string value,
                     Pass pass = Pass::edit);
// Edits a right-aligned number; a character outside allowedChars sounds the
// tone and the field is edited again from "0", unless the field was left
// with Esc or holds the value it started with, which are never refused. The
// text comes back right-aligned in the field's width.
Entry numberField(ScreenContext& ctx, const FieldPlace& place, std::string value,
                  std::string_view allowedChars, Pass pass = Pass::edit);
// A name as the name case has it after an edit ended by endKey: proper case
// ("P", with the Mac and Mc rules), upper case ("U") or as typed ("N"); a
// field left with Esc or a navigation key keeps the text as it is. Trailing
// blanks go in every case.
std::string capitaliseName(std::string text, std::string_view nameCase, int endKey);
// The field editor as every prompt runs it, F1 showing helpTopic. F2 opens
// the calculator, which puts nothing into the field, and the edit then goes
// on with the text, the cursor and the first-key rule as F2 left them; Esc
// gives back the text as it was at the start. The key that ended the edit is
// in the toolkit's lastKey.
void editWithCalculator(ScreenContext& ctx, int row, int col, std::string_view title,
                        std::string& text, int colour, int borderStyle, int helpTopic);
// Opens the key panel beside the editors; the editor closes it.
void showValidKeys(ScreenContext& ctx);

// Prints a figure right-aligned in `width` columns of the top window from
// (relRow, relCol); a figure that needs more columns is printed whole,
// ending at the same column, so a six-digit total is never shown cut.
void showFigure(ScreenContext& ctx, int relRow, int relCol, int width, float value);

// The attribute of the dialog colours, and of the main colours.
int dialogAttr(const ScreenContext& ctx);
int mainAttr(const ScreenContext& ctx);

}  // namespace tallix::forms
