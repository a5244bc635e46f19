/*
 * Runs a form from a list of fields, each with its own check, its own tidying and a pointer to the
 * string it stores into. Drawing and editing share one switch on the field's kind, so both passes
 * use the same place and character set. An entry is trimmed, checked, tidied and written through
 * the pointer, then drawn again from the stored value. The caller's next function steers the order
 * of the fields, and its stored function runs after each store.
 */
#include "screens/treasurer/treasurer_form.h"

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "ledger/money.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

constexpr std::string_view digits = "0123456789";
// Lists characters, not a format: 1..5 uses only these, so whether an entry reads as an amount is
// left to the field's check.
constexpr std::string_view amountChars = "0123456789.";

forms::Entry editOrShow(forms::ScreenContext& ctx, const FormField& field, forms::Pass pass) {
  const forms::FieldPlace place{field.row, field.col, field.width, field.helpTopic};
  const std::string& value = *field.value;
  switch (field.kind) {
    case FieldKind::name:
    case FieldKind::yesNo:
      return forms::textField(ctx, place, value, pass);
    case FieldKind::plain:
      return forms::plainTextField(ctx, place, value, pass);
    case FieldKind::number:
      return forms::numberField(ctx, place, value, digits, pass);
    case FieldKind::amount:
      return forms::numberField(ctx, place, value, amountChars, pass);
  }
  return {};
}

}  // namespace

void showField(forms::ScreenContext& ctx, const FormField& field) {
  editOrShow(ctx, field, forms::Pass::display);
}

void showHint(forms::ScreenContext& ctx, const FormHint& hint, const std::string& text) {
  const auto width = static_cast<std::size_t>(hint.width);
  for (int r = 0; r < hint.rows; ++r) {
    const std::size_t start = static_cast<std::size_t>(r) * width;
    // A row past the end of the text gets an empty part, so an empty text clears every row. At
    // width 40 a text of 50 characters puts 0 to 39 on the first row and 40 to 49 on the second.
    const std::string part = start < text.size() ? text.substr(start, width) : std::string();
    ctx.tk.windows.printInWindow(hint.relRow + r, 2, basics::fittedLeft(part, width));
  }
}

FormEnd walkForm(forms::ScreenContext& ctx, const std::vector<FormField>& fields,
                 const FormHint& hint, const NextField& next, const std::function<void()>& stored) {
  for (const FormField& field : fields) showField(ctx, field);
  const auto after = [&](std::size_t f) { return next ? next(f) : f + 1; };
  std::size_t f = 0;
  std::vector<std::size_t> walked;  // the fields before this one, for Up
  while (f < fields.size()) {
    const FormField& field = fields[f];
    const forms::Entry entry = editOrShow(ctx, field, forms::Pass::edit);
    if (entry.endKey == textwin::endKey::esc) {
      showHint(ctx, hint, "");
      return FormEnd::esc;
    }
    if (entry.endKey == textwin::endKey::up) {  // back without storing
      showField(ctx, field);
      if (!walked.empty()) {
        // Taken from the stack and not as f - 1, because next may skip fields: after a step from 0
        // to 3, Up returns to 0.
        f = walked.back();
        walked.pop_back();
      }
      continue;
    }
    const std::string text = basics::withoutBlanksAround(entry.text);
    const std::string problem = field.check ? field.check(text) : std::string();
    if (!problem.empty()) {
      forms::errorTone(ctx);
      showHint(ctx, hint, problem);
      // The field is edited again from its stored value, not from the refused text.
      continue;
    }
    *field.value = field.tidy                        ? field.tidy(text)
                   : field.kind == FieldKind::amount ? amountTidied(text)
                                                     : text;
    showField(ctx, field);
    showHint(ctx, hint, "");
    // Runs before the next field is chosen, so next can depend on what was just stored.
    if (stored) stored();
    if (entry.endKey == textwin::endKey::pgDn) return FormEnd::done;
    walked.push_back(f);
    f = after(f);
  }
  return FormEnd::done;
}

std::string amountProblem(const std::string& entry, bool zeroAllowed) {
  if (entry.empty()) return zeroAllowed ? "" : "Type the amount, as 15 or 15.50";
  const std::optional<ledger::Cents> cents = ledger::parseCents(entry);
  if (!cents) return "An amount is like 15 or 15.50, at most 1000000.00";
  if (*cents == 0 && !zeroAllowed) return "The amount is 0.01 or more";
  return {};
}

std::string amountTidied(const std::string& entry) {
  const std::optional<ledger::Cents> cents = ledger::parseCents(entry);
  return cents ? ledger::centsText(*cents) : entry;
}

std::string yesNoProblem(const std::string& entry) {
  return entry == "Y" || entry == "N" ? "" : "Type Y or N";
}

}  // namespace tallix::screens
