#pragma once
// The treasurer's book's schema: the steps that bring a database from
// nothing (a new book) or from an older version up to this program's.
// Each step is the program's own SQL and ends by setting the version it
// brings the book to (PRAGMA user_version); the book's header also carries
// the program's application id, so another program's database is told
// apart from a book.

#include <cstdint>
#include <span>

#include "ledger/sqlite_database.h"

namespace tallix::ledger {

// "TLXB" in the database header's application id.
inline constexpr std::int64_t bookApplicationId = 0x544C5842;

struct SchemaStep {
  int version;  // the version the step brings the book to
  Sql sql;
};

// The program's steps, from version 0 (an empty database) to bookVersion.
std::span<const SchemaStep> bookSchemaSteps();
inline constexpr int bookVersion = 2;

// Runs the steps after the book's version, in one transaction: the book is
// either brought all the way up, or left at the version it had. Throws
// SqliteFailure (the book then as it was), or std::logic_error when a
// step does not leave the version it names.
void bringUpToDate(Database& db, std::span<const SchemaStep> steps);

}  // namespace tallix::ledger
