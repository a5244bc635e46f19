#include "ledger/book_schema.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tallix::ledger {
namespace {

// Version 1. Tables are plain (no STRICT), so that any SQLite of the last
// ten years opens the book; CHECKs keep amounts whole cents and texts texts.
// Nothing posted is ever changed or removed: the triggers refuse it, and a
// mistake is put right by a reversal, an entry of the same kind and the
// opposite amount that names the entry it reverses.
constexpr SchemaStep firstBook{1, R"sql(
PRAGMA application_id = 1414289474;

CREATE TABLE seasons (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL CHECK (typeof(name) = 'text' AND length(name) BETWEEN 1 AND 40),
  started TEXT NOT NULL CHECK (typeof(started) = 'text')
);

CREATE TABLE fee_settings (
  id INTEGER PRIMARY KEY,
  season INTEGER NOT NULL REFERENCES seasons(id),
  set_at TEXT NOT NULL CHECK (typeof(set_at) = 'text'),
  season_weeks INTEGER NOT NULL
    CHECK (typeof(season_weeks) = 'integer' AND season_weeks BETWEEN 1 AND 99),
  absent_regulars_pay INTEGER NOT NULL CHECK (absent_regulars_pay IN (0, 1))
);

CREATE TABLE fee_parts (
  settings INTEGER NOT NULL REFERENCES fee_settings(id),
  position INTEGER NOT NULL CHECK (typeof(position) = 'integer' AND position BETWEEN 1 AND 9),
  name TEXT NOT NULL CHECK (typeof(name) = 'text' AND length(name) BETWEEN 1 AND 20),
  cents INTEGER NOT NULL CHECK (typeof(cents) = 'integer' AND cents BETWEEN 0 AND 100000000),
  prize_fund INTEGER NOT NULL CHECK (prize_fund IN (0, 1)),
  PRIMARY KEY (settings, position),
  UNIQUE (settings, name)
);

CREATE TABLE entries (
  id INTEGER PRIMARY KEY,
  season INTEGER NOT NULL REFERENCES seasons(id),
  kind TEXT NOT NULL CHECK (kind IN ('payment', 'payout', 'expense')),
  posted TEXT NOT NULL CHECK (typeof(posted) = 'text'),
  date TEXT NOT NULL
    CHECK (typeof(date) = 'text' AND date GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
  week INTEGER NOT NULL CHECK (typeof(week) = 'integer' AND week BETWEEN 1 AND 99),
  team INTEGER CHECK (team IS NULL OR (typeof(team) = 'integer' AND team BETWEEN 1 AND 36)),
  slot INTEGER CHECK (slot IS NULL OR (typeof(slot) = 'integer' AND slot BETWEEN 1 AND 10)),
  sub INTEGER CHECK (sub IS NULL OR (typeof(sub) = 'integer' AND sub BETWEEN 1 AND 10)),
  name TEXT NOT NULL DEFAULT '' CHECK (typeof(name) = 'text' AND length(name) <= 60),
  cents INTEGER NOT NULL
    CHECK (typeof(cents) = 'integer' AND cents <> 0 AND abs(cents) <= 100000000),
  method TEXT NOT NULL DEFAULT '' CHECK (typeof(method) = 'text' AND length(method) <= 20),
  part TEXT NOT NULL DEFAULT '' CHECK (typeof(part) = 'text' AND length(part) <= 20),
  share_cents INTEGER
    CHECK (share_cents IS NULL OR (typeof(share_cents) = 'integer' AND share_cents > 0)),
  weeks_paid INTEGER CHECK (weeks_paid IS NULL OR typeof(weeks_paid) = 'integer'),
  note TEXT NOT NULL DEFAULT '' CHECK (typeof(note) = 'text' AND length(note) <= 60),
  reverses INTEGER UNIQUE REFERENCES entries(id),
  -- a posted entry is for a positive amount; its reversal for the opposite
  CHECK ((reverses IS NULL) = (cents > 0)),
  -- who: a bowler (team and slot), a sub (roster number), a team, or one named
  CHECK (slot IS NULL OR (team IS NOT NULL AND sub IS NULL)),
  CHECK (sub IS NULL OR team IS NULL),
  CHECK (kind <> 'payment' OR team IS NOT NULL OR sub IS NOT NULL),
  CHECK (kind <> 'expense' OR (team IS NULL AND sub IS NULL)),
  -- a team is named by its number alone; a bowler, a sub or anyone else by name
  CHECK ((team IS NOT NULL AND slot IS NULL) = (name = '')),
  -- money going out is paid from one part of the fee
  CHECK ((kind = 'payment') = (part = '')),
  CHECK ((share_cents IS NULL) = (weeks_paid IS NULL)),
  CHECK (share_cents IS NULL OR kind = 'payout')
);
CREATE INDEX entries_by_season ON entries(season, id);

CREATE TRIGGER reversal_matches_its_entry BEFORE INSERT ON entries
WHEN NEW.reverses IS NOT NULL
BEGIN
  SELECT RAISE(ABORT, 'a reversal repeats its entry with the opposite amount')
  WHERE NOT EXISTS (
    SELECT 1 FROM entries e
    WHERE e.id = NEW.reverses AND e.reverses IS NULL AND e.season = NEW.season
      AND e.kind = NEW.kind AND e.cents = -NEW.cents AND e.date = NEW.date
      AND e.week = NEW.week AND e.team IS NEW.team AND e.slot IS NEW.slot
      AND e.sub IS NEW.sub AND e.name = NEW.name AND e.method = NEW.method
      AND e.part = NEW.part AND e.share_cents IS NEW.share_cents
      AND e.weeks_paid IS NEW.weeks_paid);
END;

CREATE TRIGGER entries_are_never_changed BEFORE UPDATE ON entries
BEGIN SELECT RAISE(ABORT, 'a posted entry is never changed: post its reversal'); END;
CREATE TRIGGER entries_are_never_removed BEFORE DELETE ON entries
BEGIN SELECT RAISE(ABORT, 'a posted entry is never removed: post its reversal'); END;
CREATE TRIGGER seasons_are_never_changed BEFORE UPDATE ON seasons
BEGIN SELECT RAISE(ABORT, 'a season is never changed'); END;
CREATE TRIGGER seasons_are_never_removed BEFORE DELETE ON seasons
BEGIN SELECT RAISE(ABORT, 'a season is never removed'); END;
CREATE TRIGGER fee_settings_are_never_changed BEFORE UPDATE ON fee_settings
BEGIN SELECT RAISE(ABORT, 'fee settings are never changed: set new ones'); END;
CREATE TRIGGER fee_settings_are_never_removed BEFORE DELETE ON fee_settings
BEGIN SELECT RAISE(ABORT, 'fee settings are never removed: set new ones'); END;
CREATE TRIGGER fee_parts_are_never_changed BEFORE UPDATE ON fee_parts
BEGIN SELECT RAISE(ABORT, 'fee settings are never changed: set new ones'); END;
CREATE TRIGGER fee_parts_are_never_removed BEFORE DELETE ON fee_parts
BEGIN SELECT RAISE(ABORT, 'fee settings are never removed: set new ones'); END;

PRAGMA user_version = 1;
)sql"};

// Version 2: the payments of a league night, entered team by team. Each
// team's row is posted in the transaction of its payments, so that the book
// itself says which teams of a night are done (a team whose bowlers paid
// nothing too), and a team is never done twice for a week; a row "left"
// says the entry was left with the screen, not cut short by a failure.
constexpr SchemaStep nightPayments{2, R"sql(
CREATE TABLE payment_nights (
  id INTEGER PRIMARY KEY,
  season INTEGER NOT NULL REFERENCES seasons(id),
  week INTEGER NOT NULL CHECK (typeof(week) = 'integer' AND week BETWEEN 1 AND 99),
  step TEXT NOT NULL CHECK (step IN ('team', 'subs', 'left')),
  team INTEGER CHECK (team IS NULL OR (typeof(team) = 'integer' AND team BETWEEN 1 AND 36)),
  posted TEXT NOT NULL CHECK (typeof(posted) = 'text'),
  CHECK ((step = 'team') = (team IS NOT NULL))
);
CREATE UNIQUE INDEX payment_nights_team_once ON payment_nights(season, week, team)
  WHERE step = 'team';
CREATE UNIQUE INDEX payment_nights_subs_once ON payment_nights(season, week)
  WHERE step = 'subs';

CREATE TRIGGER payment_nights_are_never_changed BEFORE UPDATE ON payment_nights
BEGIN SELECT RAISE(ABORT, 'a night''s payments are never changed'); END;
CREATE TRIGGER payment_nights_are_never_removed BEFORE DELETE ON payment_nights
BEGIN SELECT RAISE(ABORT, 'a night''s payments are never removed'); END;

PRAGMA user_version = 2;
)sql"};

constexpr std::array<SchemaStep, 2> programSteps{firstBook, nightPayments};

}  // namespace

std::span<const SchemaStep> bookSchemaSteps() {
  return programSteps;
}

void bringUpToDate(Database& db, std::span<const SchemaStep> steps) {
  Transaction transaction(db);
  // Read under the write lock: another copy may have brought it up meanwhile.
  const std::int64_t version = db.integer("PRAGMA user_version");
  for (const SchemaStep& step : steps) {
    if (step.version <= version) continue;
    db.execute(step.sql);
    if (db.integer("PRAGMA user_version") != step.version) {
      throw std::logic_error("the book's schema step to version " + std::to_string(step.version) +
                             " does not set that version");
    }
  }
  transaction.commit();
}

}  // namespace tallix::ledger
