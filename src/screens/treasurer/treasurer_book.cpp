/*
 * Opens the treasurer's book and gathers what the screens work on into a Treasury. openBook checks
 * the directory lock, then whether the file is there, then opens it; openTreasury reads the
 * settings and entries before it turns to the slower week files. Calls that may meet a BookProblem
 * go through changeBook or a catch of their own, which turn it into a message box; other
 * exceptions pass on up. A Treasury's entries are a copy, so after a change they are stale until
 * reload.
 */
#include "screens/treasurer/treasurer_book.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "forms/prompts.h"
#include "platform/directory_lock.h"

namespace tallix::screens {
namespace {

// The book lives beside the week files, in the current data directory.
std::string bookFile() {
  return ledger::bookPath("");
}

std::vector<std::string> teamNamesOf(const season::Season& season) {
  // Starts with one empty name so that names[t] is team t. Without week files that is all there
  // is, and loops from 1 find no team.
  std::vector<std::string> names(1);
  if (season.weeks.empty()) return names;
  const league::League& latest = season.latest();
  for (int t = 1; t <= latest.teamCount; ++t) names.push_back(latest.teamNames[t]);
  return names;
}

}  // namespace

bool bookIsThere(forms::ScreenContext& ctx) {
  // What cannot be asked about is there: opening it says why it fails.
  platform::FileStatus status;
  // Only ENOENT counts as missing. A refusal such as EACCES counts as there, and the opening then
  // reports it.
  return ctx.tk.pc.files.linkStatus(bookFile(), status) == 0 || errno != ENOENT;
}

std::optional<ledger::Book> openBook(forms::ScreenContext& ctx, MissingBook missing) {
  // Money is written only where this copy holds the data directory, so that
  // no second copy can be posting beside it.
  if (ctx.locks != nullptr && !ctx.locks->held()) {
    forms::messageBox(ctx, {"The treasurer's book is kept only in a data directory",
                            "this TALLIX holds: TALLIX.LCK cannot be made here."});
    return std::nullopt;
  }
  // With MissingBook::make this check is passed over and open meets the missing file itself.
  if (missing == MissingBook::refuse && !bookIsThere(ctx)) {
    forms::messageBox(
        ctx, {"No treasurer's book in this directory yet:", "Treasurer, Fee settings starts one."});
    return std::nullopt;
  }
  try {
    return ledger::Book::open(bookFile(), ledger::BookAccess::write, ctx.tk.pc.files,
                              ctx.tk.pc.clock);
  } catch (const ledger::BookProblem& problem) {
    sayBookProblem(ctx, problem);
    return std::nullopt;
  }
}

void sayBookProblem(forms::ScreenContext& ctx, const ledger::BookProblem& problem) {
  // The problem is told a line each: what the file is, what to do.
  const std::string& why = problem.problem();
  // Cut at the first "; " only, and both characters are dropped: "not a book; move it away" is
  // told as "not a book" and "move it away".
  const std::size_t cut = why.find("; ");
  if (cut == std::string::npos) {
    forms::messageBox(ctx, {problem.path() + ":", why});
  } else {
    forms::messageBox(ctx, {problem.path() + ":", why.substr(0, cut), why.substr(cut + 2)});
  }
}

// Only a BookProblem becomes false. What the change assigns to the caller's variables counts only
// after true, since it may have stopped halfway.
bool changeBook(forms::ScreenContext& ctx, const std::function<void()>& change) {
  try {
    change();
    return true;
  } catch (const ledger::BookProblem& problem) {
    sayBookProblem(ctx, problem);
    return false;
  }
}

int Treasury::latestWeek() const {
  // With week files to 12 and an entry for week 14 the answer is 14.
  int week = season.weeks.empty() ? 0 : season.weeks.back().number;
  for (const ledger::Entry& entry : entries) week = std::max(week, entry.week);
  return std::max(week, 1);
}

// Counts the entries as last read, so a payment just posted shows only after reload.
ledger::Accounts Treasury::accountsTo(int week) const {
  return ledger::accountsTo(week, ledger::owedWeeks(season, settings), settings.fee(), entries);
}

void Treasury::reload() {
  // A BookProblem here goes to the caller, as nothing catches it.
  entries = book.entries();
}

std::optional<Treasury> openTreasury(forms::ScreenContext& ctx) {
  std::optional<ledger::Book> book = openBook(ctx, MissingBook::refuse);
  if (!book) return std::nullopt;
  std::optional<ledger::BookSeason> bookSeason;
  std::optional<ledger::FeeSettings> settings;
  std::vector<ledger::Entry> entries;
  if (!changeBook(ctx, [&] {
        bookSeason = book->season();
        settings = book->feeSettings();
        entries = book->entries();
      })) {
    return std::nullopt;
  }
  // Both are needed: they are dereferenced below to fill the Treasury.
  if (!bookSeason || !settings) {
    forms::messageBox(
        ctx, {"The treasurer's book has no fee settings yet:", "Treasurer, Fee settings first."});
    return std::nullopt;
  }
  auto& w = ctx.tk.windows;
  w.openWindow(12, 25, 3, 30, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Reading the week files");
  // A directory that cannot be read goes to the error recovery, which
  // closes this window with the rest.
  season::Season season = season::readSeason(".", ctx.tk.pc.files);
  w.closeWindow();
  // Taken before the season is moved into the Treasury.
  std::vector<std::string> names = teamNamesOf(season);
  return Treasury{std::move(*book),   *bookSeason,       *settings,
                  std::move(entries), std::move(season), std::move(names)};
}

std::string todayText(const forms::ScreenContext& ctx) {
  const platform::Date today = ctx.tk.pc.clock.today();
  char text[16];
  // The zeros in front keep every date at 10 characters, so dates compare as text in the order of
  // the calendar.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
  return text;
}

void showDone(forms::ScreenContext& ctx, const std::string& text) {
  // Two columns each side of the text: the 26 characters of "Entry 43 reverses entry 42" give a
  // box of 30. Longer texts are cut at 74, which keeps the box within 78 columns.
  const int width = static_cast<int>(std::min<std::size_t>(text.size(), 74)) + 4;
  auto& w = ctx.tk.windows;
  w.openWindow(10, forms::messageBoxColumn(width - 4), 3, width, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, text.substr(0, 74));
  forms::pressAnyKey(ctx);
  w.closeWindow();
}

}  // namespace tallix::screens
