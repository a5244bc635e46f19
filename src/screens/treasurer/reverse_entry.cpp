/*
 * Offers the standing entries, newest first, asks for a reason and a Y, and only then has the book
 * post the reversal. The list, the window and the closing message all work on the entries read by
 * openTreasury. They are not read again after the change, so the references into them hold to the
 * end.
 */
#include "screens/treasurer/reverse_entry.h"

#include <string>
#include <vector>

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "ledger/money.h"
#include "screens/treasurer/party_choice.h"
#include "screens/treasurer/treasurer_book.h"
#include "screens/treasurer/treasurer_form.h"
#include "screens/treasurer/treasurer_help.h"

namespace tallix::screens {
namespace {

namespace help = treasurerHelp;

// The latest entries the list offers.
constexpr std::size_t listed = 100;

// "  42 1989-03-01 wk  5 payment Ann Lee (team 3)        15.00"
std::string entryLine(const Treasury& treasury, const ledger::Entry& entry) {
  // The widths are fixed so that the columns line up: with a date of 10 characters a line comes to
  // 69.
  const std::string week = std::to_string(entry.week);
  return basics::fittedRight(std::to_string(entry.id), 4) + " " + entry.date + " wk" +
         basics::fittedRight(week, 3) + " " + basics::fittedLeft(ledger::kindName(entry.kind), 8) +
         basics::fittedLeft(partyName(treasury, entry.party), 28) +
         basics::fittedRight(ledger::centsText(entry.cents), 11);
}

}  // namespace

void reverseEntry(forms::ScreenContext& ctx) {
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  // Pointers into treasury->entries, which must not be reloaded or changed while they are in use.
  std::vector<const ledger::Entry*> standing;
  // The limit counts the entries kept, not those looked at, so reversed ones in between don't
  // shorten the list.
  for (auto it = treasury->entries.rbegin();
       it != treasury->entries.rend() && standing.size() < listed; ++it) {
    // Both halves of an earlier reversal are left out, the entry and the one that reversed it.
    if (!it->reverses && !it->reversedBy) standing.push_back(&*it);
  }
  if (standing.empty()) {
    forms::messageBox(ctx, "No entry in this season's book to reverse");
    return;
  }
  std::vector<std::string> items;
  for (const ledger::Entry* entry : standing) items.push_back(entryLine(*treasury, *entry));
  const int chosen =
      pickFrom(ctx, 3, 3, 70, "Reverse which entry? (the latest first)", items, help::reversal);
  if (chosen == 0) return;
  const ledger::Entry& entry = *standing[static_cast<std::size_t>(chosen - 1)];

  auto& w = ctx.tk.windows;
  w.openWindow(8, 3, 9, 76, forms::mainAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "[ Reverse entry " + std::to_string(entry.id) + " ]");
  w.printInWindow(1, 2, items[static_cast<std::size_t>(chosen - 1)]);
  if (!entry.note.empty()) w.printInWindow(2, 2, "Note: " + entry.note);
  w.printInWindow(4, 2, "Why it is reversed:");
  std::string reason;
  // The field is placed on the screen: the label's row 4 in a window at row 8 is row 12, and the
  // label ends at column 23, just before the field.
  const std::vector<FormField> fields{
      {12, 24, 40, help::reversalReason, FieldKind::plain, &reason, {}}};
  const FormHint hint{7, 1, 72};
  bool reverse = false;
  if (walkForm(ctx, fields, hint) == FormEnd::done) {
    // N is the answer offered, so Enter alone changes nothing. Esc in the form skips the question
    // and leaves reverse false.
    reverse = forms::askYesNo(ctx, "Reverse entry " + std::to_string(entry.id) + " (Y/N)?", "N",
                              help::reversal, forms::EscAtQuestion::leaves) == "Y";
  }
  w.closeWindow();
  if (!reverse) return;
  // Filled in by the change: the number of the new entry, not of the one reversed.
  std::int64_t id = 0;
  if (!changeBook(ctx, [&] { id = treasury->book.reverse(entry.id, reason); })) return;
  showDone(ctx, "Entry " + std::to_string(id) + " reverses entry " + std::to_string(entry.id));
}

}  // namespace tallix::screens
