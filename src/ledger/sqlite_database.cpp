/*
 * Wraps SQLite's C interface so that failures to open, prepare, bind or step arrive as exceptions
 * and handles are released by destructors. A Database must outlive the Statements prepared on it,
 * since each keeps the bare connection pointer. A Statement is bound first, then stepped, and its
 * columns are read while it stands on a row. A Transaction covers whatever runs on its connection
 * until the commit.
 */
#include "ledger/sqlite_database.h"

#include <sqlite3.h>

#include <utility>

namespace tallix::ledger {

// Call it straight after the failing call, because the connection keeps only its latest error.
void raiseSqliteFailure(sqlite3* db) {
  if (db == nullptr) throw SqliteFailure(SQLITE_NOMEM, 0, "out of memory");
  throw SqliteFailure(sqlite3_extended_errcode(db), sqlite3_system_errno(db), sqlite3_errmsg(db));
}

Statement::Statement(sqlite3* db, Sql sql) : db_(db) {
  // A throw here skips the destructor, but SQLite leaves the statement null when preparing fails,
  // so nothing is left to finalize.
  if (sqlite3_prepare_v2(db_, sql.text(), -1, &statement_, nullptr) != SQLITE_OK) {
    raiseSqliteFailure(db_);
  }
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

void Statement::fail() const {
  raiseSqliteFailure(db_);
}

// Values go in before the first step: SQLite refuses to bind to a statement that has been stepped
// and not reset.
Statement& Statement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) fail();
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite copy the bytes at once, so the caller's text need not outlive this
  // call.
  if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK) {
    fail();
  }
  return *this;
}

Statement& Statement::bind(int index, std::optional<std::int64_t> value) {
  return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) fail();
  return *this;
}

bool Statement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // The failure is read before the reset, which would keep only its code.
  SqliteFailure failure(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_),
                        sqlite3_errmsg(db_));
  sqlite3_reset(statement_);
  throw failure;
}

void Statement::run() {
  while (step()) {
  }
}

bool Statement::isNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::optional<std::int64_t> Statement::optionalInteger(int column) const {
  // SQLite reads NULL as the integer 0, so NULL has to be asked for first to tell the two apart.
  if (isNull(column)) return std::nullopt;
  return integer(column);
}

std::string Statement::text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change its
  // byte count. NULL comes back as an empty string.
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (bytes == nullptr) return {};
  return {reinterpret_cast<const char*>(bytes),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

Database::Database(const std::string& path, int flags, const char* vfs) {
  const int result = sqlite3_open_v2(path.c_str(), &db_, flags, vfs);
  if (result != SQLITE_OK) {
    // A connection is handed back even when the open fails, to say why.
    SqliteFailure failure = db_ != nullptr
                                ? SqliteFailure(sqlite3_extended_errcode(db_),
                                                sqlite3_system_errno(db_), sqlite3_errmsg(db_))
                                : SqliteFailure(result, 0, sqlite3_errstr(result));
    // The destructor does not run when a constructor throws, so the connection is closed here,
    // after its message has been copied.
    sqlite3_close(db_);
    db_ = nullptr;
    throw failure;
  }
  sqlite3_extended_result_codes(db_, 1);
}

// Statements follow a move, as they hold the connection itself; a Transaction refers to the
// Database object, so do not move one with a transaction open.
Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database::~Database() {
  // Every statement is finalized by its owner first, so the close succeeds.
  sqlite3_close(db_);
}

void Database::execute(Sql sql) {
  if (sqlite3_exec(db_, sql.text(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    raiseSqliteFailure(db_);
  }
}

// No row and a NULL both give 0.
std::int64_t Database::integer(Sql sql) {
  Statement statement = prepare(sql);
  return statement.step() ? statement.integer(0) : 0;
}

std::string Database::text(Sql sql) {
  Statement statement = prepare(sql);
  return statement.step() ? statement.text(0) : std::string();
}

// Transactions do not nest: SQLite refuses a BEGIN inside an open one, and the constructor then
// throws.
Transaction::Transaction(Database& db) : db_(db) {
  db_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (!open_) return;
  // A failed statement may have ended the transaction already; the rollback
  // then has nothing to do, and its failure says nothing new.
  sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_.execute("COMMIT");
  // Cleared only after COMMIT succeeds; if it throws, the destructor still rolls back.
  open_ = false;
}

}  // namespace tallix::ledger
