/*
 * Turns the book's fee settings into texts, lets walkForm edit those texts in place, and builds
 * settings from them again once the user has confirmed. The book is used at two points, both
 * through changeBook: to read the season and settings before the window opens, and to store them
 * in keep at the end. Whatever is refused in between returns to the form with the texts as typed.
 * FeeTexts is the shared state: the fields point into it, and the total, the field order and the
 * checks read it.
 */
#include "screens/treasurer/fee_settings_form.h"

#include <array>
#include <string>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "ledger/money.h"
#include "screens/treasurer/treasurer_book.h"
#include "screens/treasurer/treasurer_form.h"
#include "screens/treasurer/treasurer_help.h"

namespace tallix::screens {
namespace {

namespace help = treasurerHelp;

// Rows and columns for printing count within the window, while the fields need screen positions,
// so formRow and formCol are added for them.
constexpr int formRow = 3;
constexpr int formCol = 7;
constexpr int formHeight = 21;
constexpr int formWidth = 66;
constexpr int labelCol = 2;  // in the window
constexpr int firstPartRow = 6;
constexpr int totalRow = 16;
constexpr FormHint hint{19, 1, formWidth - 4};

// A screen column from a column of the window.
constexpr int screenCol(int relCol) {
  // Column 2 of the window is screen column 9.
  return formCol + relCol;
}

// What the form edits, as the texts of its fields.
struct FeeTexts {
  std::string season;
  std::string weeks;
  std::string absentPays;
  std::array<std::string, ledger::maxFeeParts> names;
  std::array<std::string, ledger::maxFeeParts> amounts;
  std::array<std::string, ledger::maxFeeParts> prizeFund;
};

// Unset weeks (0) become an empty field rather than "0", and lines beyond the last part are blank
// in all three columns. settingsOf is the way back.
FeeTexts textsOf(const std::string& season, const ledger::FeeSettings& settings) {
  FeeTexts texts;
  texts.season = season;
  texts.weeks = settings.seasonWeeks == 0 ? "" : std::to_string(settings.seasonWeeks);
  texts.absentPays = settings.absentRegularsPay ? "Y" : "N";
  for (std::size_t p = 0; p < ledger::maxFeeParts; ++p) {
    const bool part = p < settings.parts.size();
    texts.names[p] = part ? settings.parts[p].name : "";
    texts.amounts[p] = part ? ledger::centsText(settings.parts[p].cents) : "";
    texts.prizeFund[p] = !part ? "" : settings.parts[p].prizeFund ? "Y" : "N";
  }
  return texts;
}

// The settings the texts say; the parts are the lines with a name.
ledger::FeeSettings settingsOf(const FeeTexts& texts) {
  ledger::FeeSettings settings;
  settings.seasonWeeks = static_cast<int>(basics::typedValue(texts.weeks));
  // Anything but "N" means that absent regulars pay.
  settings.absentRegularsPay = texts.absentPays != "N";
  for (std::size_t p = 0; p < ledger::maxFeeParts; ++p) {
    if (texts.names[p].empty()) continue;
    settings.parts.push_back({texts.names[p], ledger::parseCents(texts.amounts[p]).value_or(0),
                              texts.prizeFund[p] == "Y"});
  }
  return settings;
}

// "1988-89": the season that today falls in, from July to June.
std::string seasonOfToday(const forms::ScreenContext& ctx) {
  const platform::Date today = ctx.tk.pc.clock.today();
  // July 2026 and March 2027 both give 2026 as the first year, so both give "2026-27".
  const int first = today.month >= 7 ? today.year : today.year - 1;
  // The remainder loses its leading zero, which the next line puts back: 1999 gives 2000 % 100 = 0
  // and so "1999-00".
  const std::string second = std::to_string((first + 1) % 100);
  return std::to_string(first) + "-" + (second.size() < 2 ? "0" : "") + second;
}

// "Weeks in the season........(1 - 99):", the value after the colon.
std::string label(std::string name, std::string_view range) {
  // Name and range together always fill 35 characters, 36 with the colon, so the values line up
  // whatever the range: "(1 - 99)" takes 8 and leaves 27 for the name and its dots.
  name.resize(35 - range.size(), '.');
  return name + std::string(range) + ":";
}

// The value stands a blank after the label's colon.
int valueCol(const std::string& labelText) {
  // With labels of 36 characters this is 7 + 2 + 36 = 45 for each of the top three fields.
  return screenCol(labelCol) + static_cast<int>(labelText.size());
}

// Draws the fixed texts and leaves the window open; editFeeSettings closes it when its loop ends.
void drawForm(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(formRow, formCol, formHeight, formWidth, forms::mainAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "[ Fee settings ]");
  w.printInWindow(1, labelCol, label("Season", ""));
  w.printInWindow(2, labelCol, label("Weeks in the season", "(1 - 99)"));
  w.printInWindow(3, labelCol, label("A regular who is absent pays", "(Y/N)"));
  w.printInWindow(5, 5, "Part of the fee");
  w.printInWindow(5, 31, "Amount");
  w.printInWindow(5, 42, "Prize fund");
  for (int p = 0; p < ledger::maxFeeParts; ++p) {
    w.printInWindow(firstPartRow + p, labelCol, std::to_string(p + 1));
  }
  w.printInWindow(17, labelCol, "Every regular on a team's roster owes the fee each week;");
  w.printInWindow(18, labelCol, "a sub owes it for a week he bowled.");
}

void showTotal(forms::ScreenContext& ctx, const FeeTexts& texts) {
  // The sum goes through settingsOf, so the total shown is the fee that would be stored, without
  // the lines that have no name.
  const ledger::Cents fee = settingsOf(texts).fee();
  ctx.tk.windows.printInWindow(totalRow, labelCol,
                               basics::fittedLeft("The fee a week: " + ledger::centsText(fee), 40));
}

// Left empty, a part is not the prize fund; at most one part is.
std::string prizeFundProblem(const FeeTexts& texts, std::size_t part, const std::string& entry) {
  if (entry.empty()) return {};
  if (std::string problem = yesNoProblem(entry); !problem.empty()) return problem;
  for (std::size_t q = 0; q < ledger::maxFeeParts; ++q) {
    // The line being edited is skipped, so its own Y can be entered again. A Y on an unnamed line
    // does not stand in the way, because settingsOf drops that line.
    if (q != part && entry == "Y" && texts.prizeFund[q] == "Y" && !texts.names[q].empty()) {
      return "Only one part is the prize fund";
    }
  }
  return {};
}

// The fields keep pointers into texts, and some checks a reference to it, so texts must outlive
// them and stay where it is. The order is fixed too: three single fields, then name, amount and
// prize fund for each part, which nextField relies on.
std::vector<FormField> fieldsOf(FeeTexts& texts) {
  std::vector<FormField> fields;
  const std::string seasonLabel = label("Season", "");
  fields.push_back({formRow + 1, valueCol(seasonLabel), 12, help::seasonName, FieldKind::plain,
                    &texts.season, [](const std::string& entry) {
                      return entry.empty() ? std::string("The season has a name, as 2026-27")
                                           : std::string();
                    }});
  fields.push_back({formRow + 2, valueCol(label("Weeks in the season", "(1 - 99)")), 2,
                    help::seasonWeeks, FieldKind::number, &texts.weeks,
                    [](const std::string& entry) {
                      const double weeks = basics::typedValue(entry);
                      return weeks >= 1 && weeks <= 99 ? std::string()
                                                       : std::string("A season is 1 to 99 weeks");
                    }});
  fields.push_back({formRow + 3, valueCol(label("A regular who is absent pays", "(Y/N)")), 1,
                    help::absentPays, FieldKind::yesNo, &texts.absentPays, yesNoProblem});
  for (std::size_t p = 0; p < ledger::maxFeeParts; ++p) {
    const int row = formRow + firstPartRow + static_cast<int>(p);
    fields.push_back({row, screenCol(4), 20, help::partName, FieldKind::name, &texts.names[p]});
    fields.push_back({row, screenCol(27), 9, help::partAmount, FieldKind::amount, &texts.amounts[p],
                      [](const std::string& entry) { return amountProblem(entry, true); }});
    // The check takes p by value, since the loop variable is gone when it runs, but texts by
    // reference, so that it sees the other lines as they are then.
    fields.push_back(
        {row, screenCol(45), 1, help::prizeFund, FieldKind::yesNo, &texts.prizeFund[p],
         [&texts, p](const std::string& entry) { return prizeFundProblem(texts, p, entry); }});
  }
  return fields;
}

// The season, the weeks and the absent rule come first, as fields 0 to 2.
constexpr std::size_t firstPartField = 3;

// After a part's name left empty: the next part that has one, or the end.
std::size_t nextField(const FeeTexts& texts, std::size_t f, std::size_t count) {
  // Only a part's name can cause a jump; from other fields the walk goes one on. Field 6 is the
  // name at index (6 - 3) / 3 = 1; if it is empty and the next name stands at index 3, the walk
  // goes on at field 3 + 3 * 3 = 12.
  if (f < firstPartField || (f - firstPartField) % 3 != 0) return f + 1;
  const std::size_t part = (f - firstPartField) / 3;
  if (!texts.names[part].empty()) return f + 1;
  for (std::size_t q = part + 1; q < ledger::maxFeeParts; ++q) {
    if (!texts.names[q].empty()) return firstPartField + 3 * q;
  }
  // No later part has a name, so the number of fields is returned, which is past the last one.
  return count;
}

// Stored, nothing to store, or the user said no to a question and goes back to the form.
enum class Written { yes, no, again };

// Puts the settings into the book once the secretary has said so.
Written keep(forms::ScreenContext& ctx, ledger::Book& book, const FeeTexts& texts,
             const ledger::FeeSettings& settings) {
  // Three cases in order: a book without a season starts one unasked, another name starts a new
  // season after a Y, and the same name only changes the settings.
  const std::optional<ledger::BookSeason> season = book.season();
  if (!season) {
    book.startSeason(texts.season, settings);
    return Written::yes;
  }
  if (season->name != texts.season) {
    const std::string question = "Start the season " + texts.season + " in the book (Y/N)?";
    if (forms::askYesNo(ctx, question, "N", help::seasonName) != "Y") return Written::again;
    book.startSeason(texts.season, settings);
    return Written::yes;
  }
  const std::optional<ledger::FeeSettings> old = book.feeSettings();
  // Settings that have not changed end here, before any question and without a write.
  if (old && *old == settings) return Written::no;
  // Only a changed total in a season with entries is asked about. Moving from 6.00 and 4.00 to
  // 7.00 and 3.00 keeps the fee at 10.00 and is stored without a question.
  if (old && old->fee() != settings.fee() && !book.entries().empty()) {
    const std::string question =
        "Every week's fee becomes " + ledger::centsText(settings.fee()) + " (Y/N)?";
    if (forms::askYesNo(ctx, question, "N", help::partAmount) != "Y") return Written::again;
  }
  book.setFeeSettings(settings);
  return Written::yes;
}

}  // namespace

void editFeeSettings(forms::ScreenContext& ctx) {
  // A missing book is made only once the first settings are confirmed.
  const bool there = bookIsThere(ctx);
  std::optional<ledger::Book> book = there ? openBook(ctx, MissingBook::refuse) : std::nullopt;
  if (there && !book) return;
  std::optional<ledger::BookSeason> season;
  ledger::FeeSettings current;
  // Both values are read in one changeBook call. If it fails the command ends before a window is
  // open.
  if (book && !changeBook(ctx, [&] {
        season = book->season();
        current = book->feeSettings().value_or(ledger::FeeSettings{});
      })) {
    return;
  }
  FeeTexts texts = textsOf(season ? season->name : seasonOfToday(ctx), current);
  drawForm(ctx);
  const std::vector<FormField> fields = fieldsOf(texts);
  showTotal(ctx, texts);
  // Breaking out leads to the closeWindow below; continuing walks the form again with the texts
  // kept.
  for (;;) {
    const FormEnd end = walkForm(
        ctx, fields, hint, [&](std::size_t f) { return nextField(texts, f, fields.size()); },
        [&] { showTotal(ctx, texts); });
    if (end == FormEnd::esc) break;
    const std::string answer =
        forms::askIsCorrect(ctx, "Y", help::feeSettings, forms::EscAtQuestion::leaves);
    if (answer.empty()) break;
    if (answer != "Y") continue;
    const ledger::FeeSettings settings = settingsOf(texts);
    // The settings are checked as a whole before a missing book is made, so refused settings do
    // not leave a new book behind.
    if (const std::string problem = ledger::feeSettingsProblem(settings); !problem.empty()) {
      forms::errorTone(ctx);
      showHint(ctx, hint, "Not kept: " + problem);
      continue;
    }
    // Made on the first pass that gets this far. If keep then asks for another round, the book is
    // already held and is not opened again.
    if (!book) {
      std::optional<ledger::Book> made = openBook(ctx, MissingBook::make);
      if (!made) break;
      book.emplace(std::move(*made));
    }
    Written written = Written::no;
    if (!changeBook(ctx, [&] { written = keep(ctx, *book, texts, settings); })) break;
    // Stored and unchanged both end the form; only a question answered with no goes round again.
    if (written != Written::again) break;
  }
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
