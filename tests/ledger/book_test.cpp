#include "ledger/book.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "book_fixture.h"
#include "ledger/book_schema.h"
#include "platform/errors.h"

namespace tallix::ledger {
namespace {

using testing::BookTest;
using testing::leagueFees;
using testing::paidOut;
using testing::payment;

// The error number of a failure of the book.
template <typename Work>
int failureNumber(Work work) {
  try {
    work();
  } catch (const platform::RunTimeError& failure) {
    return failure.number();
  }
  return 0;
}

TEST_F(BookTest, PostsEntriesAndTheirReversalsAndReadsThemBack) {
  makeBook();
  // The new book was built beside its name: nothing else is left there.
  EXPECT_EQ(dir_.names(), std::vector<std::string>{"LEDGER.DB"});

  Book book = open();
  EXPECT_EQ(book.season(), (BookSeason{1, "2026-27", "2027-01-14 21:05"}));
  EXPECT_EQ(book.feeSettings(), leagueFees());
  NewEntry prize = paidOut(EntryKind::payout, Party::bowler(1, 3, "Cy Ray"), 5, 2000, "Prize fund",
                           "withdrew after week 5");
  prize.prorated = ShareProrated{10000, 5};
  EXPECT_EQ(book.post(prize), 4);
  EXPECT_EQ(book.post(paidOut(EntryKind::expense, Party::named("Sunset Lanes"), 1, 8800, "Lanes")),
            5);
  EXPECT_EQ(book.reverse(2, "paid by the team"), 6);

  const std::vector<Entry> entries = book.entries();
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(static_cast<const NewEntry&>(entries[1]),
            payment(Party::bowler(1, 2, "Zo\x89 Kern"), 1, 1500, "cheque"));
  EXPECT_EQ(entries[1].reversedBy, 6);
  EXPECT_EQ(entries[3].prorated, (ShareProrated{10000, 5}));
  EXPECT_EQ(entries[2].party, Party::wholeTeam(2));
  // The reversal repeats its entry, the amount turned round.
  const Entry& reversal = entries[5];
  EXPECT_EQ(reversal.reverses, 2);
  EXPECT_EQ(reversal.cents, -1500);
  EXPECT_EQ(reversal.party, entries[1].party);
  EXPECT_EQ(reversal.week, 1);
  EXPECT_EQ(reversal.note, "paid by the team");
  EXPECT_EQ(reversal.posted, "2027-01-14 21:05");

  // A reversal is made once, of an entry that is no reversal; an entry the
  // settings refuse is not posted.
  constexpr int refused = platform::error::illegalFunctionCall;
  EXPECT_EQ(failureNumber([&] { book.reverse(2, ""); }), refused);
  EXPECT_EQ(failureNumber([&] { book.reverse(6, ""); }), refused);
  EXPECT_EQ(failureNumber([&] { book.reverse(99, ""); }), refused);
  EXPECT_EQ(failureNumber([&] { book.post(payment(Party::named("Nobody"), 1, 1500)); }), refused);
  EXPECT_EQ(failureNumber([&] {
              book.post(paidOut(EntryKind::payout, Party::wholeTeam(1), 1, 100, "Banquet"));
            }),
            refused);
  EXPECT_EQ(failureNumber([&] { book.post(payment(Party::wholeTeam(1), 100, 1500)); }), refused);
  EXPECT_EQ(book.entries().size(), 6u);

  // New settings stand from now on; the old ones stay in the book.
  FeeSettings raised = leagueFees();
  raised.parts[0].cents = 1200;
  raised.absentRegularsPay = false;
  book.setFeeSettings(raised);
  EXPECT_EQ(book.feeSettings(), raised);
  EXPECT_EQ(shell("SELECT count(*) FROM fee_settings").text, "2\n");
}

TEST_F(BookTest, ReadOnlyWritesNothing) {
  EXPECT_EQ(failureNumber([&] { open(BookAccess::read); }), platform::error::fileNotFound);
  EXPECT_EQ(dir_.names(), std::vector<std::string>{});
  makeBook();
  const std::string before = dir_.text("LEDGER.DB");
  Book book = open(BookAccess::read);
  EXPECT_EQ(book.entries().size(), 3u);
  EXPECT_EQ(failureNumber([&] { book.post(payment(Party::wholeTeam(1), 1, 1500)); }),
            platform::error::permissionDenied);
  EXPECT_EQ(dir_.text("LEDGER.DB"), before);
}

TEST_F(BookTest, TheSqliteShellReadsTheSchemaTheCentsAndTheReversalChain) {
  makeBook();
  {
    Book book = open();
    book.post(paidOut(EntryKind::expense, Party::named("Sunset Lanes"), 1, 8800, "Lanes"));
    book.reverse(3, "wrong team");
    book.post(payment(Party::wholeTeam(3), 1, 6000));
  }
  EXPECT_EQ(shell("PRAGMA user_version; PRAGMA application_id; PRAGMA journal_mode;").text,
            "2\n1414289474\ndelete\n");
  EXPECT_EQ(shell("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name").text,
            "entries\nfee_parts\nfee_settings\npayment_nights\nseasons\n");
  // Amounts are whole cents, stored as integers.
  EXPECT_EQ(shell("SELECT DISTINCT typeof(cents) FROM entries; "
                  "SELECT DISTINCT typeof(cents) FROM fee_parts;")
                .text,
            "integer\ninteger\n");
  EXPECT_EQ(shell("SELECT name, cents, prize_fund FROM fee_parts ORDER BY position").text,
            "Lanes|1100|0\nPrize fund|300|1\nLeague|100|0\n");
  EXPECT_EQ(shell("SELECT id, kind, team, slot, name, cents, method, reverses FROM entries").text,
            "1|payment|1|1|Ann Lee|1500|cash|\n"
            "2|payment|1|2|Zo\xC3\xAB Kern|1500|cheque|\n"
            "3|payment|2|||6000|cash|\n"
            "4|expense|||Sunset Lanes|8800||\n"
            "5|payment|2|||-6000|cash|3\n"
            "6|payment|3|||6000|cash|\n");
  // Sums over the book come out right as they stand.
  EXPECT_EQ(shell("SELECT sum(cents) FROM entries WHERE kind = 'payment'").text, "9000\n");

  // What a treasurer may not do with the shell, the book refuses: nothing
  // posted is changed or removed, no amount is a fraction, no reversal
  // stands without its entry.
  const std::string before = dir_.text("LEDGER.DB");
  const auto write = [&](const std::string& sql) {
    return ::tallix::testing::runCommand("sqlite3 -batch '" + bookFile() + "' \"" + sql +
                                         "\" 2>&1");
  };
  EXPECT_NE(write("UPDATE entries SET cents = 1 WHERE id = 1").text.find("never changed"),
            std::string::npos);
  EXPECT_NE(write("DELETE FROM entries WHERE id = 1").text.find("never removed"),
            std::string::npos);
  EXPECT_NE(write("INSERT INTO entries (season, kind, posted, date, week, team, cents) "
                  "VALUES (1, 'payment', '', '2027-01-14', 1, 1, 15.5)")
                .text.find("CHECK constraint failed"),
            std::string::npos);
  EXPECT_NE(write("INSERT INTO entries (season, kind, posted, date, week, team, cents, reverses) "
                  "VALUES (1, 'payment', '', '2027-01-14', 1, 1, -1500, 1)")
                .text.find("opposite amount"),
            std::string::npos);
  EXPECT_EQ(dir_.text("LEDGER.DB"), before);
}

TEST_F(BookTest, RefusesWhatIsNoBookOfItsOwnAndLeavesItAsItWas) {
  makeBook();
  const std::string book = dir_.text("LEDGER.DB");
  std::string damaged = book;
  for (std::size_t i = 4 * 4096 + 100; i < 5 * 4096 && i < damaged.size(); ++i) damaged[i] = 'Z';
  ASSERT_GE(book.size(), 5u * 4096);
  std::string newer = book;
  newer[63] = bookVersion + 1;  // the header's user version, big-endian at offset 60
  const auto other = [&] {
    const std::string path = dir_.file("other.db");
    ::tallix::testing::runCommand("sqlite3 '" + path + "' 'CREATE TABLE members (name TEXT)'");
    std::string bytes = dir_.text("other.db");
    std::filesystem::remove(path);
    return bytes;
  }();
  const struct {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"a text file", "Week,Lane,Team\r\n1,1,1\r\n", "not an SQLite database"},
      {"an empty file", "", "an empty database"},
      {"another program's database", other, "another program's database"},
      {"a book of a newer TALLIX", newer,
       "a book of a newer TALLIX (version 3; this one reads up "
       "to version 2)"},
      {"a damaged book", damaged, "damaged"},
      {"half a book", book.substr(0, book.size() / 2), "damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.write("LEDGER.DB", c.bytes);
    for (const BookAccess access : {BookAccess::write, BookAccess::read}) {
      try {
        open(access);
        ADD_FAILURE() << "opened";
      } catch (const BookProblem& problem) {
        EXPECT_NE(problem.problem().find(c.says), std::string::npos) << problem.what();
        EXPECT_EQ(problem.path(), bookFile());
      }
      EXPECT_EQ(dir_.text("LEDGER.DB"), c.bytes);
      EXPECT_EQ(dir_.names(), std::vector<std::string>{"LEDGER.DB"});
    }
  }

  // Nor is anything but a file opened: a pipe would never answer.
  std::filesystem::remove(bookFile());
  ASSERT_EQ(::mkfifo(bookFile().c_str(), 0600), 0);
  EXPECT_THROW(open(), BookProblem);
  std::filesystem::remove(bookFile());
  std::filesystem::create_directory(bookFile());
  EXPECT_THROW(open(), BookProblem);
}

// Steps of a made-up schema, to try the bringing up to date itself.
constexpr SchemaStep one{1, "CREATE TABLE a (x INTEGER); PRAGMA user_version = 1;"};
constexpr SchemaStep two{2,
                         "CREATE TABLE b (y); INSERT INTO a VALUES (2); PRAGMA user_version = 2;"};
constexpr SchemaStep broken{3,
                            "CREATE TABLE c (z); INSERT INTO no_such_table VALUES (1); "
                            "PRAGMA user_version = 3;"};
constexpr SchemaStep forgetful{3, "CREATE TABLE c (z);"};

TEST(BookSchema, AnOlderBookIsBroughtUpToDateWhollyOrNotAtAll) {
  ::tallix::testing::ScratchDirectory dir;
  const std::string path = dir.file("steps.db");
  const auto tables = [&] {
    return ::tallix::testing::runCommand("sqlite3 -batch '" + path +
                                         "' 'PRAGMA user_version; SELECT name FROM sqlite_schema "
                                         "ORDER BY name; SELECT count(*) FROM a'")
        .text;
  };
  Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  const SchemaStep toOne[] = {one};
  bringUpToDate(db, toOne);
  EXPECT_EQ(tables(), "1\na\n0\n");
  // A step that fails, or that does not set its version, leaves the book at
  // the version it had, the steps before it in the same run undone too.
  const SchemaStep failing[] = {one, two, broken};
  EXPECT_THROW(bringUpToDate(db, failing), SqliteFailure);
  EXPECT_EQ(tables(), "1\na\n0\n");
  const SchemaStep unversioned[] = {one, two, forgetful};
  EXPECT_THROW(bringUpToDate(db, unversioned), std::logic_error);
  EXPECT_EQ(tables(), "1\na\n0\n");
  const SchemaStep toTwo[] = {one, two};
  bringUpToDate(db, toTwo);
  EXPECT_EQ(tables(), "2\na\nb\n1\n");
  // Up to date already: nothing is run again.
  bringUpToDate(db, toTwo);
  EXPECT_EQ(tables(), "2\na\nb\n1\n");
}

}  // namespace
}  // namespace tallix::ledger

namespace tallix::ledger {
namespace {

using testing::BookTest;
using testing::payment;

// A night's payments, team by team: each team goes in with its payments and
// only once, a payment of another week or kind refuses the whole team, and
// the book says whether the entry was left or cut short.
TEST_F(BookTest, ANightsTeamsGoInWithTheirPaymentsOnce) {
  makeBook();
  Book book = open();
  EXPECT_EQ(book.nightPayments(2), (NightPayments{2, {}, false, false}));
  EXPECT_FALSE(book.nightCutShort());

  const std::vector<NewEntry> team1 = {payment(Party::bowler(1, 1, "Ann Lee"), 2, 1500),
                                       payment(Party::bowler(1, 2, "Zo\x89 Kern"), 2, 3000)};
  EXPECT_EQ(book.postNight(2, 1, team1), (std::vector<std::int64_t>{4, 5}));
  EXPECT_EQ(book.nightPayments(2), (NightPayments{2, {1}, false, true}));
  ASSERT_TRUE(book.nightCutShort());
  EXPECT_EQ(book.nightCutShort()->week, 2);

  const auto refused = [&](int team, const std::vector<NewEntry>& payments,
                           const std::string& says) {
    const std::size_t before = book.entries().size();
    try {
      book.postNight(2, team, payments);
      ADD_FAILURE() << says;
    } catch (const platform::RunTimeError& failure) {
      EXPECT_EQ(failure.number(), platform::error::illegalFunctionCall);
      EXPECT_NE(std::string(failure.what()).find(says), std::string::npos) << failure.what();
    }
    EXPECT_EQ(book.entries().size(), before) << says;  // none of the team's
  };
  refused(1, team1, "team 1's payments of week 2 are in the book already");
  refused(2, {payment(Party::wholeTeam(2), 2, 3000), payment(Party::wholeTeam(2), 3, 3000)},
          "a payment of the night is for week 2");
  NewEntry payout = payment(Party::named("Sunset Lanes"), 2, 100, "");
  payout.kind = EntryKind::expense;
  payout.part = "Lanes";
  refused(2, {payout}, "a payment of the night is for week 2");
  EXPECT_FALSE(book.nightPayments(2).teamDone(2));

  // A team whose bowlers paid nothing is done all the same; then the subs.
  EXPECT_TRUE(book.postNight(2, 2, {}).empty());
  book.postNight(2, 0, std::vector<NewEntry>{payment(Party::rosterSub(1, "Sue"), 2, 1500)});
  refused(0, {}, "the subs' payments of week 2 are in the book already");
  EXPECT_EQ(book.nightPayments(2), (NightPayments{2, {1, 2}, true, true}));

  // Left with the screen: not cut short, and left once however often.
  book.leaveNight(2);
  book.leaveNight(2);
  EXPECT_FALSE(book.nightPayments(2).cutShort);
  EXPECT_FALSE(book.nightCutShort());
  EXPECT_EQ(shell("SELECT week, step, team FROM payment_nights ORDER BY id").text,
            "2|team|1\n2|team|2\n2|subs|\n2|left|\n");
  // The book keeps them as it keeps its entries.
  EXPECT_NE(::tallix::testing::runCommand("sqlite3 -batch '" + bookFile() +
                                          "' \"DELETE FROM payment_nights\" 2>&1")
                .text.find("never removed"),
            std::string::npos);
}

// A book of the first version (no night's payments yet) is brought up to
// this one when it is opened for writing, its season and entries kept; read
// only, it is refused until then and left as it was.
TEST_F(BookTest, ABookOfTheFirstVersionIsBroughtUpToDate) {
  {
    Database db(bookFile(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    bringUpToDate(db, bookSchemaSteps().first(1));
    db.execute(
        "INSERT INTO seasons VALUES (1, '2026-27', '2026-09-01 20:00');"
        "INSERT INTO fee_settings VALUES (1, 1, '2026-09-01 20:00', 25, 1);"
        "INSERT INTO fee_parts VALUES (1, 1, 'Lanes', 1500, 0);"
        "INSERT INTO entries (season, kind, posted, date, week, team, slot, name, cents) "
        "VALUES (1, 'payment', '2026-09-01 21:00', '2026-09-01', 1, 1, 1, 'Ann Lee', 1500);");
  }
  const std::string before = dir_.text("LEDGER.DB");
  try {
    open(BookAccess::read);
    ADD_FAILURE() << "read";
  } catch (const BookProblem& problem) {
    EXPECT_NE(problem.problem().find("a book of an older version"), std::string::npos);
  }
  EXPECT_EQ(dir_.text("LEDGER.DB"), before);

  Book book = open();
  EXPECT_EQ(shell("PRAGMA user_version").text, std::to_string(bookVersion) + "\n");
  ASSERT_EQ(book.entries().size(), 1u);
  EXPECT_EQ(book.entries()[0].party, Party::bowler(1, 1, "Ann Lee"));
  EXPECT_EQ(book.postNight(1, 1, {}).size(), 0u);
  EXPECT_EQ(open(BookAccess::read).nightPayments(1).teamsDone, std::vector<int>{1});
}

}  // namespace
}  // namespace tallix::ledger
