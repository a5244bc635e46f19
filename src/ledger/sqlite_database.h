#pragma once
// A thin owner of an SQLite connection and its prepared statements. SQL is
// only ever the program's own constant text (Sql takes a string literal and
// nothing else); every value, a name or a note above all, goes in as a bound
// parameter, so that nothing typed can change what a statement does.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tallix::ledger {

// SQL text of the program's own: made from a string literal at compile
// time, never from a string built while the program runs.
class Sql {
 public:
  template <std::size_t N>
  consteval Sql(const char (&text)[N]) : text_(text) {}  // NOLINT: a literal is the point
  const char* text() const { return text_; }

 private:
  const char* text_;
};

// A failed SQLite call: its extended result code, the system's errno where
// the failure came from a system call, and SQLite's own words.
class SqliteFailure : public std::runtime_error {
 public:
  SqliteFailure(int code, int systemErrno, const std::string& message)
      : std::runtime_error(message), code_(code), systemErrno_(systemErrno) {}
  int code() const { return code_; }                // extended result code
  int primaryCode() const { return code_ & 0xff; }  // SQLITE_FULL, SQLITE_CORRUPT, ...
  int systemErrno() const { return systemErrno_; }

 private:
  int code_;
  int systemErrno_;
};

class Statement {
 public:
  Statement(sqlite3* db, Sql sql);
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  ~Statement();

  // Parameters count from 1, as SQLite numbers them.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::optional<std::int64_t> value);
  Statement& bindNull(int index);

  // Runs the statement to its next row: true with a row to read, false once
  // it is done.
  bool step();
  // Runs a statement that gives no rows.
  void run();

  bool isNull(int column) const;
  std::int64_t integer(int column) const;
  std::optional<std::int64_t> optionalInteger(int column) const;
  std::string text(int column) const;

 private:
  [[noreturn]] void fail() const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class Database {
 public:
  // Opens the database file with SQLite's open flags, through the named VFS
  // (the system's when null). Throws SqliteFailure.
  Database(const std::string& path, int flags, const char* vfs = nullptr);
  Database(Database&& other) noexcept;
  Database& operator=(Database&&) = delete;
  Database(const Database&) = delete;
  ~Database();

  // Runs the program's own statements, one after the other, none of which
  // gives rows that matter.
  void execute(Sql sql);
  Statement prepare(Sql sql) { return Statement(db_, sql); }
  // The first column of the first row of a query of one value.
  std::int64_t integer(Sql sql);
  std::string text(Sql sql);

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// A write transaction begun at once (BEGIN IMMEDIATE: the book's write lock
// is taken before anything is read, so that what is read stays true until
// the commit). Rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();

 private:
  Database& db_;
  bool open_ = true;
};

// The failure of the last call on db.
[[noreturn]] void raiseSqliteFailure(sqlite3* db);

}  // namespace tallix::ledger
