#include "ledger/book.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "ledger/book_schema.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"

namespace tallix::ledger {
namespace {

using platform::RunTimeError;
namespace error = platform::error;

// The failure of an SQLite call on the book as the program says failures:
// the disk's as RunTimeError with the program's number, a file that is no
// book as BookProblem.
[[noreturn]] void raiseBookFailure(const SqliteFailure& failure, const std::string& path) {
  const int systemErrno = failure.systemErrno();
  switch (failure.primaryCode()) {
    case SQLITE_FULL:
      throw RunTimeError(error::diskFull, path + ": the disk is full", path);
    case SQLITE_IOERR:
      throw RunTimeError(
          systemErrno != 0 ? platform::errorNumberForErrno(systemErrno) : error::deviceIoError,
          path + ": " + failure.what(), path);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      throw RunTimeError(error::permissionDenied, path + ": " + failure.what(), path);
    case SQLITE_CANTOPEN:
      throw RunTimeError(
          systemErrno != 0 ? platform::errorNumberForPath(systemErrno, path) : error::fileNotFound,
          path + ": " + failure.what(), path);
    case SQLITE_NOMEM:
      throw RunTimeError(error::outOfMemory, path + ": out of memory", path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw BookProblem(path, "another program is changing the book; try again when it is done");
    case SQLITE_CORRUPT:
      throw BookProblem(path, "the book is damaged (" + std::string(failure.what()) +
                                  "); it is left as it is: put a copy of it back");
    case SQLITE_NOTADB:
      throw BookProblem(path,
                        "not a treasurer's book: not an SQLite database (or damaged at "
                        "its start); it is left as it is");
    default:
      throw RunTimeError(error::illegalFunctionCall, path + ": " + failure.what(), path);
  }
}

// Runs work on the book, its failures said as the book's.
template <typename Work>
auto onBook(const std::string& path, Work work) {
  try {
    return work();
  } catch (const SqliteFailure& failure) {
    raiseBookFailure(failure, path);
  }
}

std::string stored(std::string_view cp437) {
  return platform::cp437ToUtf8(cp437);
}

std::string shown(const std::string& utf8) {
  return platform::utf8ToCp437(utf8);
}

// What every connection to the book is set to: foreign keys kept, no SQL
// of the file's own run with powers (a book is a file from outside once a
// treasurer has copied it around), a wait for another program's change.
void configure(Database& db, const BookOptions& options) {
  sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db.handle(), options.busyMilliseconds);
  db.execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
}

const std::set<std::string>& bookTables() {
  static const std::set<std::string> tables{"seasons", "fee_settings", "fee_parts", "entries",
                                            "payment_nights"};
  return tables;
}

// Refuses what is not a book of this program's, reading only; brings an
// older book up to date where it may be written.
void checkBook(Database& db, const std::string& path, BookAccess access) {
  const std::int64_t applicationId = db.integer("PRAGMA application_id");
  const std::int64_t version = db.integer("PRAGMA user_version");
  const std::int64_t objects = db.integer("SELECT count(*) FROM sqlite_schema");
  if (applicationId != bookApplicationId) {
    if (objects == 0) {
      throw BookProblem(path,
                        "an empty database, not a treasurer's book; move it away and "
                        "TALLIX starts a new book");
    }
    throw BookProblem(path,
                      "another program's database, not a treasurer's book; it is left "
                      "as it is");
  }
  if (version > bookVersion) {
    throw BookProblem(path, "a book of a newer TALLIX (version " + std::to_string(version) +
                                "; this one reads up to version " + std::to_string(bookVersion) +
                                "); it is left as it is");
  }
  if (version < 1) throw BookProblem(path, "the book is damaged (it has no version)");
  const std::string check = db.text("PRAGMA quick_check(1)");
  if (check != "ok") {
    throw BookProblem(
        path, "the book is damaged (" + check + "); it is left as it is: put a copy of it back");
  }
  if (version < bookVersion) {
    if (access == BookAccess::read) {
      throw BookProblem(path,
                        "a book of an older version; start TALLIX on this directory "
                        "once to bring it up to date");
    }
    bringUpToDate(db, bookSchemaSteps());
  }
  std::set<std::string> tables;
  Statement names = db.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
  while (names.step()) tables.insert(names.text(0));
  for (const std::string& table : bookTables()) {
    if (!tables.contains(table)) {
      throw BookProblem(path, "the book is damaged (its table " + table + " is missing)");
    }
  }
}

// Whether something stands under a name of this kind; what cannot be asked
// about counts as nothing, and opening it then says why it fails.
bool isThere(platform::FileKind kind) {
  return kind != platform::FileKind::missing && kind != platform::FileKind::unknown;
}
bool isThere(platform::FileSystem& files, const std::string& path) {
  return isThere(platform::fileKind(files, path));
}

// A new book, built whole under a temporary name beside path and then given
// its name, so that no half-made book ever stands under it. A book that
// another copy of the program made first is kept.
void createBook(const std::string& path, platform::FileSystem& files, const BookOptions& options) {
  const long pid = static_cast<long>(::getpid());
  std::string temporary;
  for (int attempt = 0; temporary.empty() || isThere(files, temporary); ++attempt) {
    temporary = platform::temporaryPath(path, pid, attempt);
  }
  try {
    Database db(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
    configure(db, options);
    // Its journal lives in memory: until it has its name the file is nobody's.
    db.execute("PRAGMA journal_mode = MEMORY");
    bringUpToDate(db, bookSchemaSteps());
  } catch (const SqliteFailure& failure) {
    std::remove(temporary.c_str());
    raiseBookFailure(failure, path);
  }
  // A hard link gives the name only where none is there yet.
  const int linked = ::link(temporary.c_str(), path.c_str());
  const int linkErrno = linked == 0 ? 0 : errno;
  if (linked != 0 && linkErrno != EEXIST) {
    // A file system without hard links: the name is given by a rename,
    // which replaces nothing since none stood there a moment ago.
    if (isThere(files, path) || ::rename(temporary.c_str(), path.c_str()) != 0) {
      const int renameErrno = errno;
      std::remove(temporary.c_str());
      if (!isThere(files, path)) platform::raiseForPath(renameErrno, path);
    }
  }
  std::remove(temporary.c_str());
  platform::syncDirectory(files, platform::directoryOf(path));
}

Party partyOf(const Statement& row, int first) {
  Party party;
  party.team = static_cast<int>(row.optionalInteger(first).value_or(0));
  party.slot = static_cast<int>(row.optionalInteger(first + 1).value_or(0));
  party.sub = static_cast<int>(row.optionalInteger(first + 2).value_or(0));
  party.name = shown(row.text(first + 3));
  return party;
}

std::optional<std::int64_t> present(int value) {
  return value == 0 ? std::nullopt : std::optional<std::int64_t>(value);
}

}  // namespace

bool NightPayments::teamDone(int team) const {
  return std::ranges::find(teamsDone, team) != teamsDone.end();
}

std::string bookPath(const std::string& dataDir) {
  if (dataDir.empty()) return std::string(bookFileName);
  return dataDir + (dataDir.back() == '/' ? "" : "/") + std::string(bookFileName);
}

Book Book::open(const std::string& path, BookAccess access, platform::FileSystem& files,
                const platform::Clock& clock, const BookOptions& options) {
  const platform::FileKind kind = platform::fileKind(files, path);
  if (kind == platform::FileKind::directory) {
    throw BookProblem(path, "a directory, not a treasurer's book");
  }
  if (!isThere(kind)) {
    if (access == BookAccess::read) {
      throw RunTimeError(error::fileNotFound, path + ": no treasurer's book yet", path);
    }
    createBook(path, files, options);
  } else if (kind != platform::FileKind::regular) {
    throw BookProblem(path, "not a regular file, not a treasurer's book");
  }
  return onBook(path, [&] {
    Database db(path, SQLITE_OPEN_READWRITE, options.vfs);
    configure(db, options);
    if (access == BookAccess::read) db.execute("PRAGMA query_only = ON");
    checkBook(db, path, access);
    if (access == BookAccess::write) db.execute("PRAGMA journal_mode = DELETE");
    return Book(std::move(db), path, clock);
  });
}

std::string Book::now() const {
  const platform::Date today = clock_->today();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", today.year, today.month, today.day,
                today.hour, today.minute);
  return text;
}

std::int64_t Book::currentSeasonId() {
  Statement query = db_.prepare("SELECT max(id) FROM seasons");
  if (!query.step() || query.isNull(0)) {
    throw RunTimeError(error::illegalFunctionCall, path_ + ": the book has no season yet", path_);
  }
  return query.integer(0);
}

std::optional<BookSeason> Book::season() {
  return onBook(path_, [&]() -> std::optional<BookSeason> {
    Statement query = db_.prepare("SELECT id, name, started FROM seasons ORDER BY id DESC LIMIT 1");
    if (!query.step()) return std::nullopt;
    return BookSeason{query.integer(0), shown(query.text(1)), query.text(2)};
  });
}

void Book::insertSettings(std::int64_t season, const FeeSettings& settings) {
  db_.prepare(
         "INSERT INTO fee_settings (season, set_at, season_weeks, absent_regulars_pay) "
         "VALUES (?1, ?2, ?3, ?4)")
      .bind(1, season)
      .bind(2, now())
      .bind(3, std::int64_t{settings.seasonWeeks})
      .bind(4, std::int64_t{settings.absentRegularsPay ? 1 : 0})
      .run();
  const std::int64_t id = sqlite3_last_insert_rowid(db_.handle());
  for (std::size_t p = 0; p < settings.parts.size(); ++p) {
    const FeePart& part = settings.parts[p];
    db_.prepare(
           "INSERT INTO fee_parts (settings, position, name, cents, prize_fund) "
           "VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, id)
        .bind(2, static_cast<std::int64_t>(p + 1))
        .bind(3, stored(part.name))
        .bind(4, part.cents)
        .bind(5, std::int64_t{part.prizeFund ? 1 : 0})
        .run();
  }
}

BookSeason Book::startSeason(const std::string& name, const FeeSettings& settings) {
  if (const std::string problem = feeSettingsProblem(settings); !problem.empty()) {
    throw RunTimeError(error::illegalFunctionCall, path_ + ": " + problem, path_);
  }
  return onBook(path_, [&] {
    Transaction transaction(db_);
    const std::string started = now();
    db_.prepare("INSERT INTO seasons (name, started) VALUES (?1, ?2)")
        .bind(1, stored(name))
        .bind(2, started)
        .run();
    const std::int64_t id = sqlite3_last_insert_rowid(db_.handle());
    insertSettings(id, settings);
    transaction.commit();
    return BookSeason{id, name, started};
  });
}

void Book::setFeeSettings(const FeeSettings& settings) {
  if (const std::string problem = feeSettingsProblem(settings); !problem.empty()) {
    throw RunTimeError(error::illegalFunctionCall, path_ + ": " + problem, path_);
  }
  onBook(path_, [&] {
    Transaction transaction(db_);
    insertSettings(currentSeasonId(), settings);
    transaction.commit();
  });
}

std::optional<FeeSettings> Book::feeSettings() {
  return onBook(path_, [&]() -> std::optional<FeeSettings> {
    Statement query = db_.prepare(
        "SELECT id, season_weeks, absent_regulars_pay FROM fee_settings "
        "WHERE season = (SELECT max(id) FROM seasons) ORDER BY id DESC LIMIT 1");
    if (!query.step()) return std::nullopt;
    FeeSettings settings;
    const std::int64_t id = query.integer(0);
    settings.seasonWeeks = static_cast<int>(query.integer(1));
    settings.absentRegularsPay = query.integer(2) != 0;
    Statement parts = db_.prepare(
        "SELECT name, cents, prize_fund FROM fee_parts WHERE settings = ?1 ORDER BY position");
    parts.bind(1, id);
    while (parts.step()) {
      settings.parts.push_back({shown(parts.text(0)), parts.integer(1), parts.integer(2) != 0});
    }
    return settings;
  });
}

std::int64_t Book::insertEntry(std::int64_t season, const FeeSettings* settings,
                               const NewEntry& entry) {
  const std::string problem = settings ? entryProblem(entry, *settings) : "no fee settings";
  if (!problem.empty()) {
    throw RunTimeError(error::illegalFunctionCall, path_ + ": " + problem, path_);
  }
  Statement insert = db_.prepare(
      "INSERT INTO entries (season, kind, posted, date, week, team, slot, sub, name, cents, "
      "method, part, share_cents, weeks_paid, note) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
  insert.bind(1, season)
      .bind(2, kindName(entry.kind))
      .bind(3, now())
      .bind(4, entry.date)
      .bind(5, std::int64_t{entry.week})
      .bind(6, present(entry.party.team))
      .bind(7, present(entry.party.slot))
      .bind(8, present(entry.party.sub))
      .bind(9, stored(entry.party.name))
      .bind(10, entry.cents)
      .bind(11, stored(entry.method))
      .bind(12, stored(entry.part))
      .bind(13, entry.prorated ? std::optional<std::int64_t>(entry.prorated->share) : std::nullopt)
      .bind(14,
            entry.prorated ? std::optional<std::int64_t>(entry.prorated->weeksPaid) : std::nullopt)
      .bind(15, stored(entry.note))
      .run();
  return sqlite3_last_insert_rowid(db_.handle());
}

std::int64_t Book::post(const NewEntry& entry) {
  return onBook(path_, [&] {
    Transaction transaction(db_);
    const std::int64_t season = currentSeasonId();
    const std::optional<FeeSettings> settings = feeSettings();
    const std::int64_t id = insertEntry(season, settings ? &*settings : nullptr, entry);
    transaction.commit();
    return id;
  });
}

std::int64_t Book::reverse(std::int64_t id, const std::string& note) {
  if (note.size() > maxNoteText) {
    throw RunTimeError(error::illegalFunctionCall,
                       path_ + ": the note is longer than 60 characters", path_);
  }
  return onBook(path_, [&] {
    Transaction transaction(db_);
    const std::int64_t season = currentSeasonId();
    Statement original = db_.prepare(
        "SELECT e.reverses IS NULL, "
        "       (SELECT count(*) FROM entries r WHERE r.reverses = e.id) "
        "FROM entries e WHERE e.id = ?1 AND e.season = ?2");
    original.bind(1, id).bind(2, season);
    const std::string number = "entry " + std::to_string(id);
    if (!original.step()) {
      throw RunTimeError(error::illegalFunctionCall,
                         path_ + ": " + number + " is not in this season's book", path_);
    }
    if (original.integer(0) == 0) {
      throw RunTimeError(error::illegalFunctionCall, path_ + ": " + number + " is a reversal",
                         path_);
    }
    if (original.integer(1) != 0) {
      throw RunTimeError(error::illegalFunctionCall, path_ + ": " + number + " is reversed already",
                         path_);
    }
    // The reversal repeats the entry, the amount turned round: the book's
    // trigger holds it to that.
    Statement insert = db_.prepare(
        "INSERT INTO entries (season, kind, posted, date, week, team, slot, sub, name, cents, "
        "method, part, share_cents, weeks_paid, note, reverses) "
        "SELECT season, kind, ?2, date, week, team, slot, sub, name, -cents, method, part, "
        "share_cents, weeks_paid, ?3, id FROM entries WHERE id = ?1");
    insert.bind(1, id).bind(2, now()).bind(3, stored(note)).run();
    const std::int64_t reversal = sqlite3_last_insert_rowid(db_.handle());
    transaction.commit();
    return reversal;
  });
}

std::vector<Entry> Book::entries() {
  return onBook(path_, [&] {
    std::vector<Entry> entries;
    Statement query = db_.prepare(
        "SELECT e.id, e.kind, e.posted, e.date, e.week, e.team, e.slot, e.sub, e.name, e.cents, "
        "       e.method, e.part, e.share_cents, e.weeks_paid, e.note, e.reverses, "
        "       (SELECT r.id FROM entries r WHERE r.reverses = e.id) "
        "FROM entries e WHERE e.season = (SELECT max(id) FROM seasons) ORDER BY e.id");
    while (query.step()) {
      Entry entry;
      entry.id = query.integer(0);
      const std::optional<EntryKind> kind = kindNamed(query.text(1));
      if (!kind) throw BookProblem(path_, "the book is damaged (an entry of no kind)");
      entry.kind = *kind;
      entry.posted = query.text(2);
      entry.date = query.text(3);
      entry.week = static_cast<int>(query.integer(4));
      entry.party = partyOf(query, 5);
      entry.cents = query.integer(9);
      entry.method = shown(query.text(10));
      entry.part = shown(query.text(11));
      if (!query.isNull(12)) {
        entry.prorated = ShareProrated{query.integer(12), static_cast<int>(query.integer(13))};
      }
      entry.note = shown(query.text(14));
      entry.reverses = query.optionalInteger(15);
      entry.reversedBy = query.optionalInteger(16);
      entries.push_back(std::move(entry));
    }
    return entries;
  });
}

NightPayments Book::nightPayments(int week) {
  return onBook(path_, [&] {
    NightPayments night;
    night.week = week;
    Statement steps = db_.prepare(
        "SELECT step, team FROM payment_nights "
        "WHERE season = (SELECT max(id) FROM seasons) AND week = ?1 ORDER BY id");
    steps.bind(1, std::int64_t{week});
    std::string last;
    while (steps.step()) {
      last = steps.text(0);
      if (last == "team") night.teamsDone.push_back(static_cast<int>(steps.integer(1)));
      if (last == "subs") night.subsDone = true;
    }
    night.cutShort = !last.empty() && last != "left";
    return night;
  });
}

std::optional<NightPayments> Book::nightCutShort() {
  const std::optional<int> week = onBook(path_, [&]() -> std::optional<int> {
    Statement last = db_.prepare(
        "SELECT week, step FROM payment_nights WHERE season = (SELECT max(id) FROM seasons) "
        "ORDER BY id DESC LIMIT 1");
    if (!last.step() || last.text(1) == "left") return std::nullopt;
    return static_cast<int>(last.integer(0));
  });
  if (!week) return std::nullopt;
  return nightPayments(*week);
}

std::vector<std::int64_t> Book::postNight(int week, int team, std::span<const NewEntry> payments) {
  return onBook(path_, [&] {
    Transaction transaction(db_);
    const std::int64_t season = currentSeasonId();
    const std::string whose =
        team == 0 ? std::string("the subs'") : "team " + std::to_string(team) + "'s";
    Statement done = db_.prepare(
        "SELECT count(*) FROM payment_nights WHERE season = ?1 AND week = ?2 AND step = ?3 "
        "AND team IS ?4");
    done.bind(1, season)
        .bind(2, std::int64_t{week})
        .bind(3, team == 0 ? "subs" : "team")
        .bind(4, present(team));
    if (done.step() && done.integer(0) != 0) {
      throw RunTimeError(error::illegalFunctionCall,
                         path_ + ": " + whose + " payments of week " + std::to_string(week) +
                             " are in the book already",
                         path_);
    }
    const std::optional<FeeSettings> settings = feeSettings();
    std::vector<std::int64_t> ids;
    for (const NewEntry& entry : payments) {
      if (entry.kind != EntryKind::payment || entry.week != week) {
        throw RunTimeError(error::illegalFunctionCall,
                           path_ + ": a payment of the night is for week " + std::to_string(week),
                           path_);
      }
      ids.push_back(insertEntry(season, settings ? &*settings : nullptr, entry));
    }
    db_.prepare(
           "INSERT INTO payment_nights (season, week, step, team, posted) "
           "VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, season)
        .bind(2, std::int64_t{week})
        .bind(3, team == 0 ? "subs" : "team")
        .bind(4, present(team))
        .bind(5, now())
        .run();
    transaction.commit();
    return ids;
  });
}

void Book::leaveNight(int week) {
  onBook(path_, [&] {
    Transaction transaction(db_);
    const std::int64_t season = currentSeasonId();
    db_.prepare(
           "INSERT INTO payment_nights (season, week, step, posted) "
           "SELECT ?1, ?2, 'left', ?3 WHERE coalesce((SELECT step FROM payment_nights "
           "WHERE season = ?1 AND week = ?2 ORDER BY id DESC LIMIT 1), 'left') <> 'left'")
        .bind(1, season)
        .bind(2, std::int64_t{week})
        .bind(3, now())
        .run();
    transaction.commit();
  });
}

}  // namespace tallix::ledger
