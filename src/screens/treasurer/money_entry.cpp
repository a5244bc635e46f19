/*
 * Takes one movement of money, in or out, and posts it to the treasurer's book. Both commands
 * first settle who is concerned, and for money out also the part it is paid from; askEntry then
 * shows the form and returns a checked entry, which post writes. A payout from the prize fund to a
 * bowler or sub differs: the user types the full share, and the amount entered is worked out from
 * it. Esc before the entry is accepted posts nothing.
 */
#include "screens/treasurer/money_entry.h"

#include <optional>
#include <string>
#include <vector>

#include "basics/date_text.h"
#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "ledger/book_arithmetic.h"
#include "ledger/money.h"
#include "screens/treasurer/party_choice.h"
#include "screens/treasurer/treasurer_book.h"
#include "screens/treasurer/treasurer_form.h"
#include "screens/treasurer/treasurer_help.h"

namespace tallix::screens {
namespace {

namespace help = treasurerHelp;
using ledger::Cents;
using ledger::EntryKind;

constexpr int formRow = 5;
constexpr int formCol = 3;
constexpr int formHeight = 15;
constexpr int formWidth = 76;
constexpr int labelCol = 2;
constexpr int firstFieldRow = 4;
constexpr FormHint hint{13, 1, formWidth - 4};

// What the form edits, as texts.
struct EntryTexts {
  std::string name;  // someone named by the form
  std::string date;
  std::string week;
  std::string share;
  std::string amount;
  std::string method;
  std::string note;
};

// The name with its dots takes 27 characters and the colon one more, which is the 28 that fieldAt
// adds.
std::string label(std::string name) {
  name.resize(27, '.');
  return name + ":";
}

// A field on form row `row` after its label.
FormField fieldAt(int row, int width, int helpTopic, FieldKind kind, std::string* value,
                  std::function<std::string(const std::string&)> check = {}) {
  // The value starts at screen column 3 + 2 + 28 = 33 on each row, so a change to the label's
  // length must be made here as well.
  return {formRow + row, formCol + labelCol + 28, width, helpTopic, kind, value, std::move(check)};
}

// Whatever isoDateOf can read passes; the field's tidy step then turns it into the ISO form.
std::string dateProblem(const std::string& entry) {
  return basics::isoDateOf(entry) ? "" : "A date is like 2027-01-14 or January 14 2027";
}

std::string weekProblem(const std::string& entry) {
  const double week = basics::typedValue(entry);
  return week >= 1 && week <= 99 ? "" : "A week is 1 to 99";
}

std::string nameProblem(const std::string& entry) {
  return entry.empty() ? "Whom it is paid to has a name" : "";
}

// What each kind of entry is called on the form and in its news.
struct Kind {
  EntryKind kind;
  std::string title;
  int helpTopic;
};

// The prize share of a bowler or sub, as the statement will show it.
struct Share {
  // The account and withdrew are filled in only when this is true.
  bool asked = false;  // a payout from the prize fund to someone of the league
  ledger::PersonAccount account;
  bool withdrew = false;
};

Share shareOf(const Treasury& treasury, const Kind& kind, const ledger::Party& party,
              const std::string& part) {
  Share share;
  const ledger::FeePart* fund = treasury.settings.prizeFundPart();
  // The fund is tested for null before its name is compared, as the settings may have no prize
  // fund part. Teams and people outside the league fail the last condition and get a plain amount
  // field.
  share.asked = kind.kind == EntryKind::payout && fund != nullptr && fund->name == part &&
                (party.isBowler() || party.isSub());
  if (!share.asked) return share;
  const ledger::Accounts accounts = treasury.accountsTo(treasury.latestWeek());
  const ledger::PersonAccount* account = ledger::accountOf(accounts, party);
  // Someone the accounts do not list gets a new account that holds only the party, so the share
  // can still be worked out.
  share.account = account != nullptr ? *account : ledger::PersonAccount{party};
  share.withdrew = !ledger::onLatestRoster(treasury.season, party);
  return share;
}

// Used both for the line on the screen and for the entry itself, so the amount posted is the one
// shown for the same text. A text that is not an amount counts as 0.
ledger::ShareDue dueOf(const Treasury& treasury, const Share& share, const std::string& text) {
  return ledger::shareDue(ledger::parseCents(text).value_or(0), share.account, share.withdrew,
                          treasury.settings.seasonWeeks);
}

void showShareDue(forms::ScreenContext& ctx, const Treasury& treasury, const Share& share,
                  const EntryTexts& texts, int row) {
  std::string text = "Amount";
  text.resize(27, '.');
  const ledger::ShareDue due = dueOf(treasury, share, texts.share);
  text += ": " + ledger::centsText(due.cents);
  // The note in brackets appears only when the share was cut, for example "12 of 30 weeks paid"
  // for someone who left.
  if (due.prorated) {
    text += "  (left the team: " + std::to_string(due.prorated->weeksPaid) + " of " +
            std::to_string(treasury.settings.seasonWeeks) + " weeks paid)";
  }
  // Fitted to the width of the form because the line is drawn again over the earlier one, which
  // may have had the longer text.
  ctx.tk.windows.printInWindow(row, labelCol, basics::fittedLeft(text, formWidth - 4));
}

// The form of one entry; the entry, or none after Esc.
std::optional<ledger::NewEntry> askEntry(forms::ScreenContext& ctx, const Treasury& treasury,
                                         const Kind& kind, const ledger::Party& party,
                                         const std::string& part) {
  // A party that is no team and has no name is still to be named, so the form gets a name field in
  // place of the printed name.
  const bool named = !party.isTeam() && party.name.empty();
  const Share share = shareOf(treasury, kind, party, part);
  EntryTexts texts;
  texts.date = todayText(ctx);
  texts.week = std::to_string(treasury.latestWeek());
  // A person's payment is offered as one week's fee. Payments by a team and money going out start
  // with an empty amount.
  if (kind.kind == EntryKind::payment && !party.isTeam()) {
    texts.amount = ledger::centsText(treasury.settings.fee());
  }
  texts.method = kind.kind == EntryKind::payment ? "cash" : "";

  auto& w = ctx.tk.windows;
  w.openWindow(formRow, formCol, formHeight, formWidth, forms::mainAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "[ " + kind.title + " ]");
  const std::string who = kind.kind == EntryKind::payment ? "From" : "To";
  if (!named) w.printInWindow(1, labelCol, who + ": " + partyName(treasury, party));
  if (kind.kind != EntryKind::payment) w.printInWindow(2, labelCol, "Paid from: " + part);
  if (kind.kind == EntryKind::payment && !party.isTeam()) {
    const ledger::Accounts accounts = treasury.accountsTo(treasury.latestWeek());
    const ledger::PersonAccount* account = ledger::accountOf(accounts, party);
    // A person without an account yet is shown with an empty one.
    const ledger::PersonAccount shown = account ? *account : ledger::PersonAccount{party};
    w.printInWindow(2, labelCol,
                    "Owes to date: " + ledger::centsText(shown.arrears()) + ", " +
                        std::to_string(shown.weeksPaid) + " of " + std::to_string(shown.weeksOwed) +
                        " weeks paid");
  }

  std::vector<FormField> fields;
  int row = firstFieldRow;
  // Draws a label and adds its field on the same row, then moves down, so the two cannot drift
  // apart. The order of the calls is also the order of the fields in the walk.
  const auto add = [&](const std::string& text, int width, int topic, FieldKind fieldKind,
                       std::string* value, std::function<std::string(const std::string&)> check) {
    w.printInWindow(row, labelCol, label(text));
    fields.push_back(fieldAt(row, width, topic, fieldKind, value, std::move(check)));
    ++row;
  };
  if (named) add(who, 40, help::whoPaid, FieldKind::name, &texts.name, nameProblem);
  add("Date", 20, help::entryDate, FieldKind::plain, &texts.date, dateProblem);
  // Belongs to the date field, so it must stay directly after the call that adds it. A text that
  // cannot be read as a date is left as typed.
  fields.back().tidy = [](const std::string& entry) {
    return basics::isoDateOf(entry).value_or(entry);
  };
  add("For week (1 - 99)", 2, help::entryWeek, FieldKind::number, &texts.week, weekProblem);
  int dueRow = 0;
  if (share.asked) {
    add("Prize share", 10, help::prizeShare, FieldKind::amount, &texts.share,
        [](const std::string& entry) { return amountProblem(entry, false); });
    // Keeps a row free for the computed amount. With the date on row 4, the week is on 5, the
    // share on 6, the amount due on 7 and the method on 8; without the step the method's label
    // would cover the amount.
    dueRow = row++;
  } else {
    add("Amount", 10, help::entryAmount, FieldKind::amount, &texts.amount,
        [](const std::string& entry) { return amountProblem(entry, false); });
  }
  add("How paid (cash, cheque...)", 20, help::howPaid, FieldKind::plain, &texts.method, {});
  add("Note", 40, help::entryNote, FieldKind::plain, &texts.note, {});
  const auto showDue = [&] {
    if (share.asked) showShareDue(ctx, treasury, share, texts, dueRow);
  };
  // Shows the amount due once before the first key; afterwards walkForm is given the same
  // function.
  showDue();

  // Stays empty unless an entry passes the check below, so each Esc returns none.
  std::optional<ledger::NewEntry> entry;
  for (;;) {
    if (walkForm(ctx, fields, hint, {}, showDue) == FormEnd::esc) break;
    const std::string answer =
        forms::askIsCorrect(ctx, "Y", kind.helpTopic, forms::EscAtQuestion::leaves);
    if (answer.empty()) break;
    if (answer != "Y") continue;
    ledger::NewEntry made;
    made.kind = kind.kind;
    made.date = basics::isoDateOf(texts.date).value_or(texts.date);
    made.week = static_cast<int>(basics::typedValue(texts.week));
    // The typed name replaces the nameless party, so the entry records a real payee.
    made.party = named ? ledger::Party::named(texts.name) : party;
    made.method = texts.method;
    made.part = kind.kind == EntryKind::payment ? "" : part;
    made.note = texts.note;
    // For a share the amount comes from the calculation, not from texts.amount, which has no field
    // then and stays empty. The prorating goes into the entry with it.
    if (share.asked) {
      const ledger::ShareDue due = dueOf(treasury, share, texts.share);
      made.cents = due.cents;
      made.prorated = due.prorated;
    } else {
      made.cents = ledger::parseCents(texts.amount).value_or(0);
    }
    if (std::string problem = ledger::entryProblem(made, treasury.settings); !problem.empty()) {
      // A share can come to 0 although the typed amount was accepted, so the general message gives
      // way to one that says why nothing is due.
      if (share.asked && made.cents == 0) problem = "nothing is due: no week was paid in full";
      forms::errorTone(ctx);
      showHint(ctx, hint, "Not kept: " + problem);
      continue;
    }
    entry = made;
    break;
  }
  w.closeWindow();
  return entry;
}

void post(forms::ScreenContext& ctx, Treasury& treasury, const ledger::NewEntry& entry) {
  std::int64_t id = 0;
  // The number is set inside the call, so the message that names it is shown only when changeBook
  // has succeeded.
  if (!changeBook(ctx, [&] { id = treasury.book.post(entry); })) return;
  const std::string whom = partyName(treasury, entry.party);
  showDone(ctx, "Entry " + std::to_string(id) + ": " + ledger::centsText(entry.cents) +
                    (entry.kind == EntryKind::payment ? " from " : " to ") + whom +
                    " is in the book");
}

// The part money going out is paid from; "" after Esc.
std::string choosePart(forms::ScreenContext& ctx, const Treasury& treasury) {
  // 99 is the highest week the form accepts, so money entered for weeks after the latest one
  // counts in the balances too.
  const std::vector<ledger::PartAccount> parts =
      ledger::partsTo(99, treasury.settings, treasury.entries);
  std::vector<std::string> items;
  // The list follows the order of settings.parts, because the choice is turned back into a part by
  // its place: choice 1 is element 0. A part without an account shows a balance of 0.
  for (const ledger::FeePart& part : treasury.settings.parts) {
    Cents balance = 0;
    for (const ledger::PartAccount& account : parts) {
      if (account.name == part.name) balance = account.balance();
    }
    items.push_back(basics::fittedLeft(part.name, 20) + " " +
                    basics::fittedRight(ledger::centsText(balance), 11));
  }
  const int chosen = pickFrom(ctx, 5, 22, 32, "Paid from (its balance)", items, help::paidFrom);
  return chosen == 0 ? "" : treasury.settings.parts[static_cast<std::size_t>(chosen - 1)].name;
}

}  // namespace

void enterPayment(forms::ScreenContext& ctx) {
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  const std::optional<ledger::Party> party =
      chooseParty(ctx, *treasury, Payees::payers, "Who paid?");
  if (!party) return;
  const Kind kind{EntryKind::payment, "Payment", help::payment};
  // The part is empty because a payment is not taken from one.
  if (const auto entry = askEntry(ctx, *treasury, kind, *party, "")) post(ctx, *treasury, *entry);
}

void enterMoneyOut(forms::ScreenContext& ctx) {
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  const int chosen =
      pickFrom(ctx, 3, 20, 36, "Money out",
               {"An expense (lanes, costs)", "A payout (prize fund, refund)"}, help::moneyOut);
  if (chosen == 0) return;
  const Kind kind = chosen == 1 ? Kind{EntryKind::expense, "Expense", help::moneyOut}
                                : Kind{EntryKind::payout, "Payout", help::moneyOut};
  // An expense keeps this nameless party, which makes askEntry ask for the name. A payout replaces
  // it with the chosen one.
  std::optional<ledger::Party> party = ledger::Party::named("");
  if (kind.kind == EntryKind::payout)
    party = chooseParty(ctx, *treasury, Payees::anyone, "Paid to?");
  if (!party) return;
  const std::string part = choosePart(ctx, *treasury);
  // An empty name means that the list was left, so the form is not opened.
  if (part.empty()) return;
  if (const auto entry = askEntry(ctx, *treasury, kind, *party, part)) {
    post(ctx, *treasury, *entry);
  }
}

}  // namespace tallix::screens
