#pragma once
// The forms of the treasurer's screens: a list of fields, each edited where
// it stands and checked before it is stored. Up goes back without storing,
// Enter and Down store and go on, PgDn stores and ends the form, Esc leaves
// it; an entry refused sounds the error tone, says why on the form's hint
// line and is edited again.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "forms/screen_context.h"

namespace tallix::screens {

enum class FieldKind {
  name,    // a name, in the league's name case
  plain,   // a text as typed
  number,  // digits
  amount,  // money: digits and a point
  yesNo,   // Y or N
};

struct FormField {
  int row = 0;  // screen row
  int col = 0;  // the value starts at col + 1
  int width = 1;
  int helpTopic = 0;
  FieldKind kind = FieldKind::plain;
  std::string* value = nullptr;  // the value stored, as text
  // Why the entry is refused, or "" to store it.
  std::function<std::string(const std::string& entry)> check{};
  // The entry as it is stored, when not as typed (an amount is stored with
  // its cents, "15.00").
  std::function<std::string(const std::string& entry)> tidy{};
};

struct FormHint {
  int relRow = 0;  // the first of the form window's rows that say why
  int rows = 1;
  int width = 40;
};

enum class FormEnd { done, esc };

// The field after field f (fields.size() ends the form): the next one,
// unless the form says otherwise.
using NextField = std::function<std::size_t(std::size_t f)>;

// Shows every field's value, then walks them from the first. The form's
// window is on top.
FormEnd walkForm(forms::ScreenContext& ctx, const std::vector<FormField>& fields,
                 const FormHint& hint, const NextField& next = {},
                 const std::function<void()>& stored = {});

// Shows one field's value as stored.
void showField(forms::ScreenContext& ctx, const FormField& field);

// Says why on the hint lines (cut to their width), or clears them.
void showHint(forms::ScreenContext& ctx, const FormHint& hint, const std::string& text);

// The common checks: an amount ("" when it reads), a Y or N.
std::string amountProblem(const std::string& entry, bool zeroAllowed);
std::string yesNoProblem(const std::string& entry);
// An amount as it is shown once stored: "15.00"; "" stays "".
std::string amountTidied(const std::string& entry);

}  // namespace tallix::screens
