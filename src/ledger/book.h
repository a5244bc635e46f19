#pragma once
// The treasurer's book: one SQLite database in the data directory
// (LEDGER.DB) holding each season's fee settings and every entry of money
// in and out. Every change is one transaction, made whole or not at all,
// and nothing posted is ever changed or removed: a mistake is put right by
// a reversal that names the entry it reverses.
//
// Only a book is opened: a file that is not an SQLite database, another
// program's database, a damaged book or one written by a newer TALLIX is
// refused (BookProblem) and left as it is. A new book is built beside its
// name and given the name only once it is whole, so a file of that name is
// always a book or not the program's at all.
//
// The book keeps SQLite's rollback journal (journal mode DELETE) with
// synchronous FULL: a change is on the disk when its commit returns, and
// between changes the book is one whole file (nothing lives in a side file
// as in WAL mode), which a treasurer can copy to a stick or open in any
// SQLite program, on any file system. SQLite's own locking stays on: a
// second program that writes waits for a moment, then is told the book is
// busy.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/book_entries.h"
#include "ledger/sqlite_database.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace tallix::ledger {

inline constexpr std::string_view bookFileName = "LEDGER.DB";

// The book's path in a data directory (with or without its trailing "/").
std::string bookPath(const std::string& dataDir);

// A book the program will not use, in words for the secretary: what the
// file is and what to do. The file is as it was.
class BookProblem : public std::runtime_error {
 public:
  BookProblem(const std::string& path, const std::string& problem)
      : std::runtime_error(path + ": " + problem), path_(path), problem_(problem) {}
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

// write: a book that is missing is made, an older one brought up to date.
// read: the book must be there, of this program's version, and nothing is
// written to it (a change left half done by a killed program is still
// undone, as SQLite does on any open).
enum class BookAccess { read, write };

struct BookOptions {
  const char* vfs = nullptr;    // SQLite's file layer by name; the system's when null
  int busyMilliseconds = 3000;  // how long to wait for another program's change
};

struct BookSeason {
  std::int64_t id = 0;
  std::string name;     // code page 437: "2026-27"
  std::string started;  // "YYYY-MM-DD HH:MM"

  bool operator==(const BookSeason&) const = default;
};

// The payments of a league night as the book has them: the teams done (each
// with its payments, posted together), whether the subs are done, and
// whether the entry was cut short (payments done after it was last left
// with the screen: the program ended or failed in the middle).
struct NightPayments {
  int week = 0;
  std::vector<int> teamsDone;  // in the order they were done
  bool subsDone = false;
  bool cutShort = false;

  bool teamDone(int team) const;
  bool operator==(const NightPayments&) const = default;
};

class Book {
 public:
  // Throws BookProblem for a file that is not a usable book, RunTimeError
  // (with the book's path) for a failure of the disk or the system. What
  // stands under the book's name is asked of files.
  static Book open(const std::string& path, BookAccess access, platform::FileSystem& files,
                   const platform::Clock& clock, const BookOptions& options = {});

  const std::string& path() const { return path_; }

  // The season the book is keeping now: the last one started.
  std::optional<BookSeason> season();
  // Starts a season with its fee settings (one transaction).
  BookSeason startSeason(const std::string& name, const FeeSettings& settings);
  // The fee settings of the season now, the last ones set.
  std::optional<FeeSettings> feeSettings();
  // New fee settings for the season now; the old ones stay in the book.
  void setFeeSettings(const FeeSettings& settings);

  // Posts an entry to the season now; its number. An entry the settings
  // refuse (entryProblem) raises RunTimeError 5 and posts nothing.
  std::int64_t post(const NewEntry& entry);
  // Posts the reversal of entry `id` with the reason as its note; its
  // number. An entry that is not there, is a reversal or is reversed
  // already raises RunTimeError 5.
  std::int64_t reverse(std::int64_t id, const std::string& note);

  // Every entry of the season now, in posting order.
  std::vector<Entry> entries();

  // The night's payments of the week in the season now.
  NightPayments nightPayments(int week);
  // The night the season's last step of a night's payments belongs to,
  // when that step was not the entry being left: the night cut short.
  std::optional<NightPayments> nightCutShort();
  // Posts a team's payments of the night (team 0: the subs'), with the
  // step that says the team is done, in one transaction; their numbers. A
  // team done already for the week, or a payment of another week or kind,
  // raises RunTimeError 5 and posts nothing.
  std::vector<std::int64_t> postNight(int week, int team, std::span<const NewEntry> payments);
  // The night's entry left with the screen (nothing when it was already).
  void leaveNight(int week);

 private:
  Book(Database db, std::string path, const platform::Clock& clock)
      : db_(std::move(db)), path_(std::move(path)), clock_(&clock) {}

  std::int64_t currentSeasonId();
  std::int64_t insertEntry(std::int64_t season, const FeeSettings* settings, const NewEntry& entry);
  std::string now() const;
  void insertSettings(std::int64_t season, const FeeSettings& settings);

  Database db_;
  std::string path_;
  const platform::Clock* clock_;
};

}  // namespace tallix::ledger
