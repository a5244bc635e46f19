/*
 * Feeds scripted keys to the line editor and checks the edited text, the key that ended the edit,
 * the cursor and the restored screen. editField works on the caller's text and editFlag in place
 * and reports its ending in tk.lastKey, so a later call continues from whatever the earlier one
 * left in those variables. Scripts without an ending key stop in ScriptExhausted with the field
 * still on screen, and the test then closes any windows it must clear before editing again.
 */
#include "textwin/field_editor.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using platform::CursorShape;
using platform::ScriptExhausted;

class FieldEditorTest : public testing::ToolkitTest {
 protected:
  static constexpr int fieldColour = 0x1F;

  // Edits text in place at row 5, column 10 with the given keys.
  std::string edit(std::string text, int editFlag, std::string_view keys) {
    // Insert mode belongs to the keyboard and outlasts an edit. Without this, a case that presses
    // Ins would leave the following cases inserting instead of overwriting.
    if (hp.pc.keyboard.insertOn()) hp.pc.bios.toggleInsert();
    type(keys);
    editField(tk, 5, 10, " ", text, editFlag, fieldColour, 0, 0, 0);
    return text;
  }
};

struct EditCase {
  const char* start;
  // With 0 the first character typed replaces the whole field; with 1 typing goes on after the
  // existing text.
  int editFlag;
  const char* keys;
  const char* result;
  // 0 after Enter, 27 after Esc, otherwise the code of the extended key that ended the edit.
  int lastKey;
};

TEST_F(FieldEditorTest, KeysEditTheField) {
  // A full field keeps the cursor on its last position. "ab" with XY typed shows it: X overwrites
  // b, the cursor stays there, and Y overwrites X, giving "aY". With insert on, "abcd" becomes
  // "aXbc" and then "aXYb", since each insertion pushes the last character out.
  const EditCase cases[] = {
      {"12", 0, "5{Enter}", "5 ", 0},                 // the first key replaces the field
      {"12  ", 1, "5{Enter}", "125 ", 0},             // appended after the text
      {"12  ", 0, "{Right}5{Enter}", "15  ", 0},      // Right keeps the old text
      {"abcd", 1, "{End}X{Enter}", "abcX", 0},        // End in a full field: last position
      {"ab", 1, "XY{Enter}", "aY", 0},                // the last position is overwritten
      {"abcd", 1, "{Home}{Ins}X{Enter}", "Xabc", 0},  // insert drops the last character
      {"abcd", 1, "{Home}{Right}{Ins}XY{Enter}", "aXYb", 0},
      {"a   ", 1, "{Home}{Backspace}{Enter}", "    ", 0},  // one character: cleared
      {"ab  ", 1, "{Home}{Backspace}{Enter}", "ab  ", 0},  // longer: left alone
      {"abcd", 1, "{Left}{Backspace}{Enter}", "acd ", 0},
      {"abcd", 1, "{Home}{Del}{Enter}", "bcd ", 0},
      {"Smith", 1, "{Ctrl-Y}Jo{Ctrl-U}{Enter}", "Smith", 0},
      {"Smith", 1, "{Ctrl-Y}Jo{Enter}", "Jo   ", 0},
      {"12", 0, "{Ctrl-Y}{Ctrl-U}7{Enter}", "7 ", 0},  // Ctrl-U restarts at the front
      {"ab", 1, "{Tab}{Enter}", "a\t", 0},             // other control keys are characters
      {"ab", 0, "c{Up}", "c ", 72},
      {"ab", 0, "c{Down}", "c ", 80},
      {"ab", 0, "c{PgUp}", "c ", 73},
      {"ab", 0, "c{PgDn}", "c ", 81},
      {"ab", 0, "c{F2}", "c ", 60},
      {"ab", 0, "xy{Esc}", "ab", 27},
      {"  0", 0, "{F1}80{Enter}", "80 ", 0},  // reading the help leaves the first key replacing
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " / " + c.keys);
    EXPECT_EQ(edit(c.start, c.editFlag, c.keys), c.result);
    EXPECT_EQ(tk.lastKey, c.lastKey);
    EXPECT_EQ(tk.windows.windowCount(), 0);
  }
}

TEST_F(FieldEditorTest, NulCharactersBecomeBlanks) {
  // The length is given because a plain literal would end at the NUL.
  EXPECT_EQ(edit(std::string("a\0b", 3), 1, "{Enter}"), "a b");
}

TEST_F(FieldEditorTest, EscReturnsTheStartingTextFilledOut) {
  type("xyz{Esc}");
  std::string text = "ab";
  int editFlag = 0;
  // The field is as wide as the longer of title and text. Six blanks as the title widen "ab" to
  // six positions, and even Esc hands the text back at that width.
  editField(tk, 5, 10, "      ", text, editFlag, fieldColour, 0, 0, 0);
  EXPECT_EQ(text, "ab    ");
  EXPECT_EQ(tk.lastKey, 27);
}

TEST_F(FieldEditorTest, EditFlagIsSetByTypingOrAnExtendedKey) {
  const struct {
    const char* keys;
    int flag;
  } cases[] = {{"{Enter}", 0},
               {"{Ctrl-Y}{Enter}", 0},
               {"x{Enter}", 1},
               {"{Home}{Enter}", 1},
               {"{F1}{Enter}", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    type(c.keys);
    std::string text = "ab";
    int editFlag = 0;
    editField(tk, 5, 10, "", text, editFlag, fieldColour, 0, 0, 0);
    EXPECT_EQ(editFlag, c.flag);
  }
}

TEST_F(FieldEditorTest, FieldIsPaintedAndTheCellsUnderItRestored) {
  paintBackground();
  const auto before = cells();
  // A position outside the field, so that a cursor put back after the edit can be told from one
  // left in it.
  screen().setCursor(2, 3);
  // Home and three Rights reach the fourth position, so J and o overwrite the last two letters of
  // Smith.
  type("{Home}{Right}{Right}{Right}Jo");
  std::string value = "Smith";
  int editFlag = 1;
  EXPECT_THROW(editField(tk, 5, 10, "", value, editFlag, fieldColour, 0, 0, 0), ScriptExhausted);
  EXPECT_EQ(row(5, 10, 14), "SmiJo");
  for (int c = 10; c <= 14; ++c) EXPECT_EQ(attr(5, c), fieldColour);
  // Row 5, column 15 is the first cell after the field. Its index is (5 - 1) * 80 + (15 - 1), as
  // the saved cells run from 0 in rows of 80.
  EXPECT_EQ(row(5, 15, 15),
            std::string(1, static_cast<char>(platform::cellChar(before[4 * 80 + 14]))));
  tk.windows.closeWindow();
  ASSERT_EQ(cells(), before);

  for (const char* ending : {"{Enter}", "{Esc}", "{Up}"}) {
    SCOPED_TRACE(ending);
    const bool escaped = std::string(ending) == "{Esc}";
    screen().setCursor(2, 3);
    type(std::string("{Home}{Right}{Right}{Right}Jo") + ending);
    value = "Smith";
    editField(tk, 5, 10, "", value, editFlag, fieldColour, 0, 0, 0);
    EXPECT_EQ(value, escaped ? "Smith" : "SmiJo");
    EXPECT_EQ(cells(), before);
    // Esc leaves the cursor in the field; the other ends put it back.
    EXPECT_EQ(screen().cursorRow(), escaped ? 5 : 2);
    EXPECT_EQ(screen().cursorCol(), escaped ? 14 : 3);
  }
}

TEST_F(FieldEditorTest, TitleWiderThanTheTextWidensTheBoxedField) {
  paintBackground();
  const auto before = cells();
  type("x");
  std::string value = "ab";
  int editFlag = 1;
  EXPECT_THROW(editField(tk, 8, 20, "Team name", value, editFlag, 0x70, 2, 1, 0), ScriptExhausted);
  // The box and the field inside it are separate windows, which is why two closes follow.
  ASSERT_EQ(tk.windows.windowCount(), 2);
  // Nine columns for the title and one for each border.
  EXPECT_EQ(tk.windows.level(1).width, 11);
  EXPECT_EQ(row(8, 20, 30), "╔Team name╗");
  EXPECT_EQ(row(9, 20, 30), "║abx      ║");
  EXPECT_EQ(screen().cursorRow(), 9);
  // The text starts in column 21 inside the border, so x lands in column 23 and the cursor moves
  // on to 24.
  EXPECT_EQ(screen().cursorCol(), 24);

  tk.windows.closeWindow();
  tk.windows.closeWindow();
  ASSERT_EQ(cells(), before);
  for (const char* ending : {"{Enter}", "{Esc}", "{Down}"}) {
    SCOPED_TRACE(ending);
    type(ending);
    value = "ab";
    editField(tk, 8, 20, "Team name", value, editFlag, 0x70, 2, 1, 0);
    // The two characters come back filled out to the nine of the title, whichever key ended the
    // edit.
    EXPECT_EQ(value.size(), 9u);
    EXPECT_EQ(tk.windows.windowCount(), 0);
    EXPECT_EQ(cells(), before);
  }
}

TEST_F(FieldEditorTest, BoxedFieldIsEditedWhereTheBoxWasMovedTo) {
  // A box asked for at the bottom-right corner moves up and left onto the
  // screen; the field goes with it.
  type("x");
  std::string value = "abc";
  int editFlag = 1;
  EXPECT_THROW(editField(tk, 24, 79, "", value, editFlag, 0x70, 2, 1, 0), ScriptExhausted);
  ASSERT_EQ(tk.windows.windowCount(), 2);
  // The box is three rows by five columns, so it covers rows 22 to 24 and columns 75 to 79, with
  // the text on row 23.
  EXPECT_EQ(tk.windows.level(1).row, 22);
  EXPECT_EQ(tk.windows.level(1).col, 75);
  EXPECT_EQ(row(23, 75, 79), "║abx║");
  EXPECT_EQ(screen().cursorRow(), 23);
  // x overwrote the c in the last position, and the cursor stays on it instead of moving onto the
  // border.
  EXPECT_EQ(screen().cursorCol(), 78);
}

TEST_F(FieldEditorTest, CursorIsThinWhileInsertingAndABlockWhileOverwriting) {
  type("{Right}");
  std::string value = "abcd";
  int editFlag = 0;
  EXPECT_THROW(editField(tk, 5, 10, "", value, editFlag, fieldColour, 0, 0, 0), ScriptExhausted);
  EXPECT_EQ(screen().cursorShape(), CursorShape::block);
  EXPECT_EQ(screen().cursorCol(), 11);
  tk.windows.closeWindow();

  type("{Ins}");
  EXPECT_THROW(editField(tk, 5, 10, "", value, editFlag, fieldColour, 0, 0, 0), ScriptExhausted);
  EXPECT_EQ(screen().cursorShape(), CursorShape::thin);
  EXPECT_EQ(screen().cursorCol(), 13);  // Right set editFlag: after "abcd", on the last
}

TEST_F(FieldEditorTest, F1ShowsHelpAndGoesOnEditing) {
  type("{F1}x{Enter}");
  std::string text = "ab";
  int editFlag = 1;
  editField(tk, 5, 10, "", text, editFlag, fieldColour, 0, 0, 0);
  // The x goes into the field, so the help does not use up a key to close.
  EXPECT_EQ(text, "ax");
  EXPECT_EQ(tk.lastKey, 0);
}

TEST_F(FieldEditorTest, AnEditGoesOnWhereTheLastOneWasLeft) {
  // 17 typed into "  0", F2 ends the edit; going on, 0 comes after the 17.
  type("17{F2}");
  std::string text = "  0";
  int editFlag = 0;
  // 0 means that no position has been kept yet; the editor stores its position here when the edit
  // ends.
  int cursor = 0;
  editField(tk, 5, 10, " ", text, editFlag, fieldColour, 0, 0, 0, cursor);
  EXPECT_EQ(tk.lastKey, 60);
  EXPECT_EQ(editFlag, 1);
  // Positions count from 1: after 17 the next character belongs in the third.
  EXPECT_EQ(cursor, 3);
  type("0{Enter}");
  editField(tk, 5, 10, " ", text, editFlag, fieldColour, 0, 0, 0, cursor);
  EXPECT_EQ(text, "170");

  // Left on the field untouched: the first key still replaces it.
  type("{F2}");
  text = "  0";
  // The finished edit changed both variables, so both go back to 0 to begin a fresh one.
  editFlag = 0;
  cursor = 0;
  editField(tk, 5, 10, " ", text, editFlag, fieldColour, 0, 0, 0, cursor);
  type("80{Enter}");
  editField(tk, 5, 10, " ", text, editFlag, fieldColour, 0, 0, 0, cursor);
  EXPECT_EQ(text, "80 ");
}

TEST_F(FieldEditorTest, EmptyOrOverLongFieldIsRefusedWithoutAWindow) {
  paintBackground();
  const auto before = cells();
  std::string text;
  int editFlag = 0;
  editField(tk, 5, 10, "", text, editFlag, fieldColour, 2, 1, 0);
  // -1 tells the caller that no edit took place, which differs from the code of any ending checked
  // here.
  EXPECT_EQ(tk.lastKey, -1);

  text = std::string(81, 'x');
  // Cleared so that the -1 below must come from the second call.
  tk.lastKey = 0;
  editField(tk, 5, 1, "", text, editFlag, fieldColour, 2, 1, 0);
  EXPECT_EQ(tk.lastKey, -1);
  EXPECT_EQ(tk.windows.windowCount(), 0);
  EXPECT_EQ(cells(), before);
  // Nothing was even sent to the display.
  EXPECT_EQ(hp.console.presentCount(), 0);
}

TEST_F(FieldEditorTest, EightyCharacterFieldIsEdited) {
  type("{End}!{Enter}");
  // 80 characters is the longest field accepted, one fewer than the refused text above. End goes
  // to the eightieth position, which ! overwrites.
  std::string text(80, 'x');
  int editFlag = 1;
  editField(tk, 1, 1, "", text, editFlag, fieldColour, 0, 0, 0);
  EXPECT_EQ(text, std::string(79, 'x') + "!");
  EXPECT_EQ(tk.lastKey, 0);
}

}  // namespace
}  // namespace tallix::textwin
