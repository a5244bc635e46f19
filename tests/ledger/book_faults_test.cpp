// The book under the faults a treasurer's machine meets: the program
// killed at every step of recording a payment, and a disk that fills up.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "book_fixture.h"
#include "faulty_vfs.h"
#include "platform/errors.h"

namespace tallix::ledger {
namespace {

using testing::BookTest;
using testing::FaultPlan;
using testing::payment;

const NewEntry tonight = payment(Party::bowler(1, 2, "Zo\x89 Kern"), 2, 1500);

class BookFaultsTest : public BookTest {
 protected:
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

TEST_F(BookFaultsTest, APaymentKilledAtEveryStepIsInTheBookOnceOrNotAtAll) {
  for (const bool tear : {false, true}) {
    SCOPED_TRACE(tear ? "the write at the kill torn in half" : "killed before the step");
    int kills = 0;
    int withIt = 0;
    for (int step = 1;; ++step) {
      ASSERT_LT(step, 100) << "the payment never finished";
      restore();
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        FaultPlan plan;
        plan.killAtStep = step;
        plan.tearWrite = tear;
        testing::useFaultPlan(&plan);
        try {
          Book book = open(BookAccess::write, faulty());
          plan.armed = true;
          book.post(tonight);
        } catch (...) {
          ::_exit(failed);
        }
        ::_exit(posted);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      // The restart: the book opens whole, with the payment or without it.
      const std::vector<Entry> entries = open().entries();
      ASSERT_TRUE(entries.size() == 3 || entries.size() == 4) << "step " << step;
      if (entries.size() == 4) {
        EXPECT_EQ(static_cast<const NewEntry&>(entries[3]), tonight) << "step " << step;
        ++withIt;
      }
      if (WIFEXITED(status)) {
        ASSERT_EQ(WEXITSTATUS(status), posted) << "step " << step;
        EXPECT_EQ(entries.size(), 4u);
        break;
      }
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << step;
      ++kills;
    }
    // Every step of the journal and the book itself was tried: its writes,
    // syncs and the journal's removal.
    EXPECT_GE(kills, 5);
    EXPECT_GE(withIt, 1);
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
