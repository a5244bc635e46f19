#pragma once
// What the treasurer's screens work on: the book of the current data
// directory (LEDGER.DB) and the season of its week files. A book that is no
// book, or one without fee settings yet, is said in a message box and
// nothing is opened; a failure of the disk goes to the error recovery.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/screen_context.h"
#include "ledger/book.h"
#include "ledger/book_arithmetic.h"
#include "season/season.h"

namespace tallix::screens {

// Whether the data directory has anything of the book's name.
bool bookIsThere(forms::ScreenContext& ctx);

// The book of the data directory; a missing one is made only when asked.
enum class MissingBook { make, refuse };
std::optional<ledger::Book> openBook(forms::ScreenContext& ctx, MissingBook missing);

struct Treasury {
  ledger::Book book;
  ledger::BookSeason bookSeason;
  ledger::FeeSettings settings;
  std::vector<ledger::Entry> entries;
  season::Season season;               // the week files of the data directory
  std::vector<std::string> teamNames;  // of the latest week; [0] unused

  // The latest week of the week files, or of the book when it has later
  // entries; 1 when there is neither.
  int latestWeek() const;
  // The accounts of everyone to the week.
  ledger::Accounts accountsTo(int week) const;
  // The book's entries read again, after a change.
  void reload();
};

// The book with its season and fee settings and the week files; none (the
// reason said) when there is no book or it has no fee settings yet.
std::optional<Treasury> openTreasury(forms::ScreenContext& ctx);

// A book the program will not use, or one another program is changing,
// said in a message box: what the file is and what to do.
void sayBookProblem(forms::ScreenContext& ctx, const ledger::BookProblem& problem);

// Runs a change of the book (or a read of it); true once it is done. A book
// problem met on the way is said and the change is not made: false.
bool changeBook(forms::ScreenContext& ctx, const std::function<void()>& change);

// Today as the book writes a date, YYYY-MM-DD.
std::string todayText(const forms::ScreenContext& ctx);

// A short box of news (no error tone), closed by a key.
void showDone(forms::ScreenContext& ctx, const std::string& text);

}  // namespace tallix::screens
