/*
 * Takes the payments of one league night sheet by sheet, posting each confirmed sheet to the book
 * before the next one is drawn. The two ways in differ in where the week comes from and in how
 * they treat a book that is not ready; both end in takeNight, which drops the sheets the book has
 * as done and runs takeSheet on the rest. takeSheet only gathers amounts and hands back entries,
 * so nothing reaches the book before postNight. leaveNight has to follow the last sheet taken,
 * also when Esc ends the night early. The start-up message only reads the book.
 */
#include "screens/treasurer/night_payments.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "ledger/money.h"
#include "ledger/night_sheets.h"
#include "screens/treasurer/treasurer_book.h"
#include "screens/treasurer/treasurer_form.h"
#include "screens/treasurer/treasurer_help.h"

namespace tallix::screens {
namespace {

namespace help = treasurerHelp;
using ledger::Cents;
using ledger::NightSheet;

constexpr int sheetRow = 2;
constexpr int sheetCol = 4;
constexpr int sheetHeight = 22;
constexpr int sheetWidth = 74;
constexpr int firstLineRow = 5;
constexpr int nameCol = 5;
constexpr int nameWidth = 26;
constexpr int weeksEnd = 42;
constexpr int owesEnd = 56;
constexpr int amountCol = 61;  // the value after it, in the window
constexpr int amountWidth = 10;
constexpr FormHint hint{20, 1, sheetWidth - 4};

// Window printing counts from the window's corner while form fields are placed on the screen, so a
// field needs the corner added: the first line, row 5 of the window, is row 2 + 5 = 7 of the
// screen, and column 61 is column 65.
constexpr int screenRow(int relRow) {
  return sheetRow + relRow;
}
constexpr int screenCol(int relCol) {
  return sheetCol + relCol;
}

// Puts the text's last character on lastCol: "15.00" ending at column 56 starts at 56 - 5 + 1 =
// 52.
void printRight(forms::ScreenContext& ctx, int relRow, int lastCol, const std::string& text) {
  ctx.tk.windows.printInWindow(relRow, lastCol - static_cast<int>(text.size()) + 1, text);
}

// Team 0 stands for the sheet of the subs. A team the latest names don't reach, or one with an
// empty name, is said by its number alone.
std::string sheetName(const Treasury& treasury, const NightSheet& sheet) {
  if (sheet.team == 0) return "the subs who bowled";
  const auto t = static_cast<std::size_t>(sheet.team);
  const std::string name = t < treasury.teamNames.size() ? treasury.teamNames[t] : "";
  return "team " + std::to_string(sheet.team) + (name.empty() ? "" : ": " + name);
}

// Leaves its window open, since takeSheet's form writes into it and closes it. The lines start at
// row 5 and the key texts at row 17, which gives room for 12 lines.
void drawSheet(forms::ScreenContext& ctx, const Treasury& treasury, int week,
               const NightSheet& sheet, int place, int count) {
  auto& w = ctx.tk.windows;
  w.openWindow(sheetRow, sheetCol, sheetHeight, sheetWidth, forms::mainAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "[ Tonight's payments, week " + std::to_string(week) + " ]");
  std::string heading = "Week " + std::to_string(week) + ", " + sheetName(treasury, sheet);
  // Cut to 54 characters the heading ends at column 55, clear of the sheet count: "sheet 10 of 12"
  // ending at 71 starts at 58.
  w.printInWindow(1, 2, heading.substr(0, 54));
  printRight(ctx, 1, 71, "sheet " + std::to_string(place) + " of " + std::to_string(count));
  w.printInWindow(2, 2, "The fee " + ledger::centsText(treasury.settings.fee()) + " a week");
  w.printInWindow(4, nameCol, sheet.team == 0 ? "Sub" : "Bowler");
  printRight(ctx, 4, weeksEnd, "Weeks paid");
  printRight(ctx, 4, owesEnd, "Owes to date");
  printRight(ctx, 4, amountCol + amountWidth, "Paid tonight");
  for (std::size_t k = 0; k < sheet.lines.size(); ++k) {
    const ledger::NightLine& line = sheet.lines[k];
    const int row = firstLineRow + static_cast<int>(k);
    const int number = sheet.team == 0 ? line.party.sub : line.party.slot;
    printRight(ctx, row, 3, std::to_string(number));
    w.printInWindow(row, nameCol, basics::fittedLeft(line.party.name, nameWidth));
    printRight(
        ctx, row, weeksEnd,
        std::to_string(line.account.weeksPaid) + " of " + std::to_string(line.account.weeksOwed));
    printRight(ctx, row, owesEnd, ledger::centsText(line.account.arrears()));
  }
  w.printInWindow(17, 2, "Enter takes the amount shown, a number is another amount, 0 nothing.");
  w.printInWindow(18, 2, "Up goes back a line. Esc stops: this sheet is not kept.");
}

// Takes one sheet's amounts; the payments to post, or none after Esc.
std::optional<std::vector<ledger::NewEntry>> takeSheet(forms::ScreenContext& ctx,
                                                       const Treasury& treasury, int week,
                                                       const NightSheet& sheet, int place,
                                                       int count) {
  drawSheet(ctx, treasury, week, sheet, place, count);
  // Filled completely before the fields are made: each field keeps a pointer to its string, and a
  // later push_back could move the strings away from under it.
  std::vector<std::string> amounts;
  for (const ledger::NightLine& line : sheet.lines) {
    // An offer of nothing starts as an empty field, so Enter on it takes no payment.
    amounts.push_back(line.offered > 0 ? ledger::centsText(line.offered) : "");
  }
  std::vector<FormField> fields;
  for (std::size_t k = 0; k < sheet.lines.size(); ++k) {
    fields.push_back({screenRow(firstLineRow + static_cast<int>(k)), screenCol(amountCol),
                      amountWidth, help::nightAmount, FieldKind::amount, &amounts[k],
                      [](const std::string& entry) { return amountProblem(entry, true); }});
  }
  // None means the sheet was left; an empty list means it was confirmed with nobody paying.
  // takeNight posts the second and stops at the first, so the two must stay apart.
  std::optional<std::vector<ledger::NewEntry>> payments;
  for (;;) {
    if (walkForm(ctx, fields, hint) == FormEnd::esc) break;
    const std::string answer =
        forms::askIsCorrect(ctx, "Y", help::tonightsPayments, forms::EscAtQuestion::leaves);
    // An empty answer leaves the sheet as Esc in the form does. Any other answer but Y goes back
    // to the form, with the amounts as they were typed.
    if (answer.empty()) break;
    if (answer != "Y") continue;
    // Set before the loop, so that a confirmed sheet of zeros still returns a list.
    payments.emplace();
    const std::string date = todayText(ctx);
    for (std::size_t k = 0; k < sheet.lines.size(); ++k) {
      // An amount that is 0 or does not parse makes no entry: of "15.00", "" and "0" only the
      // first becomes a payment.
      const Cents cents = ledger::parseCents(amounts[k]).value_or(0);
      if (cents > 0) payments->push_back(ledger::nightPayment(sheet.lines[k], week, cents, date));
    }
    break;
  }
  ctx.tk.windows.closeWindow();
  return payments;
}

// The subs come after the teams, so they are asked about first: once they are done, the last team
// is no longer where the night stopped.
std::string stoppedAfter(const ledger::NightPayments& night) {
  if (night.subsDone) return "the subs";
  if (night.teamsDone.empty()) return "no team";
  return "team " + std::to_string(night.teamsDone.back());
}

// The caller has opened the book and chosen the week. The sheets come from the entries as read at
// opening, while what is done is asked of the book itself.
void takeNight(forms::ScreenContext& ctx, Treasury& treasury, int week) {
  const std::vector<NightSheet> sheets =
      ledger::nightSheets(treasury.season, week, treasury.settings, treasury.entries);
  if (sheets.empty()) {
    forms::messageBox(ctx, "No league file of week " + std::to_string(week) + " in this directory");
    return;
  }
  ledger::NightPayments night;
  if (!changeBook(ctx, [&] { night = treasury.book.nightPayments(week); })) return;
  // Points into sheets, which must stay unchanged until the last one is posted.
  std::vector<const NightSheet*> toDo;
  for (const NightSheet& sheet : sheets) {
    const bool done = sheet.team == 0 ? night.subsDone : night.teamDone(sheet.team);
    if (!done) toDo.push_back(&sheet);
  }
  const std::string weekText = "week " + std::to_string(week);
  if (night.cutShort) {
    forms::messageBox(ctx,
                      {"The payments of " + weekText + " stopped after " + stoppedAfter(night) +
                           ": every one confirmed is in the book.",
                       toDo.empty() ? std::string("Nothing of the night is left to take.")
                                    : "They go on with " + sheetName(treasury, *toDo[0]) + "."});
  }
  // With nothing left to take the night is still left in the book. The closing box is skipped
  // after a night cut short, as the message above has already said so.
  if (toDo.empty()) {
    if (!changeBook(ctx, [&] { treasury.book.leaveNight(week); })) return;
    if (!night.cutShort) {
      showDone(ctx, "Every payment of " + weekText + " is in the book");
    }
    return;
  }
  // Both totals cover this run only: teams confirmed before an interruption are not in them.
  // payers counts payments, so a bowler who paid nothing is not counted.
  Cents taken = 0;
  int payers = 0;
  bool stopped = false;
  for (std::size_t k = 0; k < toDo.size(); ++k) {
    // The place counts among the sheets still to do: with 3 of 8 done, the first one shown is
    // "sheet 1 of 5".
    const auto payments = takeSheet(ctx, treasury, week, *toDo[k], static_cast<int>(k + 1),
                                    static_cast<int>(toDo.size()));
    if (!payments) {
      stopped = true;
      break;
    }
    // A book another program is changing is said; the night stops there,
    // every team before this one in the book.
    if (!changeBook(ctx, [&] { treasury.book.postNight(week, toDo[k]->team, *payments); })) {
      return;
    }
    for (const ledger::NewEntry& payment : *payments) taken += payment.cents;
    payers += static_cast<int>(payments->size());
  }
  // Reached after Esc as well as after the last sheet, but not after a failed post, which returns
  // above. After Esc no total is said.
  if (!changeBook(ctx, [&] { treasury.book.leaveNight(week); })) return;
  if (!stopped) {
    showDone(ctx, "The payments of " + weekText + " are in the book: " + ledger::centsText(taken) +
                      " from " + std::to_string(payers));
  }
}

}  // namespace

void recordTonightsPayments(forms::ScreenContext& ctx) {
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  if (treasury->season.weeks.empty()) {
    forms::messageBox(ctx, "No league files in this directory");
    return;
  }
  // back() needs the check for an empty season above.
  takeNight(ctx, *treasury, treasury->season.weeks.back().number);
}

void offerTonightsPayments(forms::ScreenContext& ctx) {
  // Asked first so that a league without a book sees no message here; openBook would say that it
  // is missing.
  if (!bookIsThere(ctx)) return;
  {
    // This book is opened just to look for fee settings, since openTreasury would complain of
    // their absence. The block closes it again before openTreasury opens the book for itself.
    std::optional<ledger::Book> book = openBook(ctx, MissingBook::refuse);
    bool settings = false;
    if (!book || !changeBook(ctx, [&] { settings = book->feeSettings().has_value(); }) ||
        !settings) {
      return;
    }
  }
  if (forms::askYesNo(ctx, "Record tonight's payments (Y/N)?", "Y", help::tonightsPayments) !=
      "Y") {
    return;
  }
  std::optional<Treasury> treasury = openTreasury(ctx);
  if (!treasury) return;
  // The week is the one in hand in the context, not the last of the week files as in the menu's
  // command.
  takeNight(ctx, *treasury, ctx.league.weekNumber);
}

void sayWherePaymentsStopped(forms::ScreenContext& ctx) {
  if (!bookIsThere(ctx)) return;
  std::optional<ledger::NightPayments> night;
  try {
    // Opened for reading and without openBook, which asks for write access and shows message
    // boxes. Here any failure has to stay silent.
    ledger::Book book = ledger::Book::open(ledger::bookPath(""), ledger::BookAccess::read,
                                           ctx.tk.pc.files, ctx.tk.pc.clock);
    night = book.nightCutShort();
  } catch (const std::exception&) {
    // The book's own commands say what is wrong with it.
    return;
  }
  if (!night) return;
  forms::messageBox(ctx, {"The payments of week " + std::to_string(night->week) +
                              " stopped after " + stoppedAfter(*night) + ":",
                          "every one confirmed is in the book, once.",
                          "Treasurer, Tonight's payments goes on with the rest."});
}

}  // namespace tallix::screens
