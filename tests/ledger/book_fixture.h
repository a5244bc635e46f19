#pragma once
// What the book's tests share: a scratch data directory with a book in it,
// a fixed clock, the season's fee settings and entries to post, and the
// sqlite3 shell to read the book back as a treasurer would.

#include <gtest/gtest.h>

#include <string>

#include "ledger/book.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "support/readers.h"
#include "support/scratch_directory.h"

namespace tallix::ledger::testing {

inline FeeSettings leagueFees() {
  return {{{"Lanes", 1100, false}, {"Prize fund", 300, true}, {"League", 100, false}}, 25, true};
}

inline NewEntry payment(const Party& who, int week, Cents cents,
                        const std::string& method = "cash") {
  NewEntry entry;
  entry.kind = EntryKind::payment;
  entry.date = "2027-01-1" + std::to_string(week % 10);
  entry.week = week;
  entry.party = who;
  entry.cents = cents;
  entry.method = method;
  return entry;
}

inline NewEntry paidOut(EntryKind kind, const Party& to, int week, Cents cents,
                        const std::string& part, const std::string& note = "") {
  NewEntry entry = payment(to, week, cents, "");
  entry.kind = kind;
  entry.part = part;
  entry.note = note;
  return entry;
}

class BookTest : public ::testing::Test {
 protected:
  std::string bookFile() const { return bookPath(dir_.dir()); }
  Book open(BookAccess access = BookAccess::write, const BookOptions& options = {}) {
    return Book::open(bookFile(), access, files_, clock_, options);
  }
  // A book of the season 2026-27 with three payments.
  void makeBook() {
    Book book = open();
    book.startSeason("2026-27", leagueFees());
    book.post(payment(Party::bowler(1, 1, "Ann Lee"), 1, 1500));
    book.post(payment(Party::bowler(1, 2, "Zo\x89 Kern"), 1, 1500, "cheque"));
    book.post(payment(Party::wholeTeam(2), 1, 6000));
  }
  // The sqlite3 shell's answer to the SQL, read-only, its rows one a line.
  ::tallix::testing::CommandOutput shell(const std::string& sql) const {
    return ::tallix::testing::runCommand("sqlite3 -batch -readonly '" + bookFile() + "' \"" + sql +
                                         "\" 2>&1");
  }

  ::tallix::testing::ScratchDirectory dir_;
  platform::SystemFileSystem files_;
  platform::FixedClock clock_{{14, 1, 2027, 4, 21, 5}};
};

}  // namespace tallix::ledger::testing
