// The book under the faults a treasurer's machine meets: the program
// killed at every step of recording a payment, and a disk that fills up.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "book_fixture.h"
#include "platform/errors.h"
#include "support/faulty_vfs.h"

namespace tallix::ledger {
namespace {

using testing::BookTest;
using testing::FaultPlan;
using testing::payment;

const NewEntry tonight = payment(Party::bowler(1, 2, "Zo\x89 Kern"), 2, 1500);

class BookFaultsTest : public BookTest {
 public:
  using BookTest::open;
  void SetUp() override {
    makeBook();
    base_ = dir_.text("LEDGER.DB");
  }
  // The book as makeBook left it, and nothing beside it.
  void restore() {
    std::filesystem::remove(bookFile() + "-journal");
    dir_.write("LEDGER.DB", base_);
  }
  BookOptions faulty() const { return {testing::faultyVfsName, 0}; }

  std::string base_;
};

// The child's ways out.
constexpr int posted = 0;
constexpr int failed = 3;

// What a kill at every step showed: how many kills, and after how many the
// book held the change.
struct Kills {
  int kills = 0;
  int withIt = 0;
};

// Runs change on the book in a child killed before the Nth step that
// changes the disk (the write torn in half first, when tear), for every N
// until the change completes. After each the book is opened again, as a
// restart does, and held(book) says whether the change is in it, whole;
// the test fails when it is half there.
template <typename Change, typename Held>
Kills killAtEveryStep(BookFaultsTest& test, bool tear, Change change, Held held) {
  Kills seen;
  for (int step = 1;; ++step) {
    EXPECT_LT(step, 100) << "the change never finished";
    if (step >= 100) return seen;
    test.restore();
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
      FaultPlan plan;
      plan.killAtStep = step;
      plan.tearWrite = tear;
      testing::useFaultPlan(&plan);
      try {
        Book book = test.open(BookAccess::write, test.faulty());
        plan.armed = true;
        change(book);
      } catch (...) {
        ::_exit(failed);
      }
      ::_exit(posted);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    Book book = test.open();
    const bool there = held(book, step);
    seen.withIt += there ? 1 : 0;
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), posted) << "step " << step;
      EXPECT_TRUE(there) << "step " << step;
      return seen;
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << step;
    ++seen.kills;
  }
}

TEST_F(BookFaultsTest, APaymentKilledAtEveryStepIsInTheBookOnceOrNotAtAll) {
  for (const bool tear : {false, true}) {
    SCOPED_TRACE(tear ? "the write at the kill torn in half" : "killed before the step");
    const Kills seen = killAtEveryStep(
        *this, tear, [](Book& book) { book.post(tonight); },
        [](Book& book, int step) {
          // The restart: the book opens whole, with the payment or without it.
          const std::vector<Entry> entries = book.entries();
          EXPECT_TRUE(entries.size() == 3 || entries.size() == 4) << "step " << step;
          if (entries.size() != 4) return false;
          EXPECT_EQ(static_cast<const NewEntry&>(entries[3]), tonight) << "step " << step;
          return true;
        });
    // Every step of the journal and the book itself was tried: its writes,
    // syncs and the journal's removal.
    EXPECT_GE(seen.kills, 5);
    EXPECT_GE(seen.withIt, 1);
  }
}

// A night's team: its payments and the mark that it is done are in the book
// together or not at all, so a restart takes the team again or goes on
// after it, and no payment is in the book twice or without its team.
TEST_F(BookFaultsTest, ANightsTeamKilledAtEveryStepIsDoneWholeOrNotAtAll) {
  const std::vector<NewEntry> team = {payment(Party::bowler(1, 1, "Ann Lee"), 2, 1500), tonight};
  for (const bool tear : {false, true}) {
    SCOPED_TRACE(tear ? "the write at the kill torn in half" : "killed before the step");
    const Kills seen = killAtEveryStep(
        *this, tear, [&](Book& book) { book.postNight(2, 1, team); },
        [&](Book& book, int step) {
          const std::vector<Entry> entries = book.entries();
          const NightPayments night = book.nightPayments(2);
          EXPECT_TRUE(entries.size() == 3 || entries.size() == 5) << "step " << step;
          EXPECT_EQ(night.teamDone(1), entries.size() == 5) << "step " << step;
          if (entries.size() != 5) return false;
          EXPECT_EQ(static_cast<const NewEntry&>(entries[3]), team[0]) << "step " << step;
          EXPECT_EQ(static_cast<const NewEntry&>(entries[4]), team[1]) << "step " << step;
          EXPECT_TRUE(night.cutShort);  // never left: the restart says where it stopped
          return true;
        });
    EXPECT_GE(seen.kills, 5);
    EXPECT_GE(seen.withIt, 1);
  }
}

TEST_F(BookFaultsTest, AFullDiskRefusesThePaymentAndKeepsTheBook) {
  FaultPlan plan;
  testing::useFaultPlan(&plan);
  int refusals = 0;
  for (std::int64_t room = 0;; room += 1024) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    ASSERT_LT(room, 1 << 20);
    restore();
    Book book = open(BookAccess::write, faulty());
    plan = FaultPlan{};
    plan.armed = true;
    plan.bytesLeft = room;
    try {
      book.post(tonight);
      plan.armed = false;
      EXPECT_EQ(open().entries().size(), 4u);
      break;
    } catch (const platform::RunTimeError& failure) {
      EXPECT_EQ(failure.number(), platform::error::diskFull);
      EXPECT_EQ(failure.file(), bookFile());
      ++refusals;
    }
    plan.armed = false;
    // The book as it was (whatever the failed commit left is undone by the
    // next open), and byte for byte where nothing reached the book itself.
    if (room == 0) {
      EXPECT_EQ(dir_.text("LEDGER.DB"), base_);
    }
    EXPECT_EQ(open().entries().size(), 3u);
    // Once there is room again the same book takes the payment, once.
    book.post(tonight);
    EXPECT_EQ(open().entries().size(), 4u);
  }
  EXPECT_GE(refusals, 3);
}

}  // namespace
}  // namespace tallix::ledger
