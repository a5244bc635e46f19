/*
 * Checks the lock that gives a directory to one holder at a time, through the answers of take and
 * the text left in TALLIX.LCK. A lock is taken, refused as busy with the holder named, or not to
 * be had at all, in which case the errno value is given. DirectoryLock moves from one directory to
 * another, while RunLocks keeps a run's own directory held as its data directory moves. Real child
 * processes stand for killed and ended holders, and FaultyFileSystem for file systems that refuse
 * the lock or its file.
 */
#include "platform/directory_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/processes.h"
#include "support/faulty_file_system.h"
#include "support/scratch_directory.h"

namespace tallix::platform {
namespace {

using tallix::testing::FaultyFileSystem;
using tallix::testing::FileCall;
using tallix::testing::ScratchDirectory;

// The holder as the lock file should name it: the process number counts only together with the
// host.
LockHolder thisProcess() {
  return {::getpid(), hostName()};
}

// The number of a process that has ended.
long endedProcess() {
  // The child ends at once and is reaped by waitpid; an unreaped child would still occupy its
  // number and look present. _exit keeps the child from running the exit handlers and flushing the
  // buffers it shares with the test.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(DirectoryLock, ASecondHolderIsRefusedAndToldWhoHoldsIt) {
  ScratchDirectory dir;
  SystemFileSystem files;
  DirectoryLock first(files);
  DirectoryLock second(files);
  ASSERT_EQ(first.take(dir.dir()).kind, LockAnswer::Kind::taken);
  EXPECT_TRUE(first.held());
  EXPECT_EQ(first.directory(), dir.dir());
  EXPECT_EQ(dir.text("TALLIX.LCK"), lockFileText(thisProcess()));
  EXPECT_EQ(dir.text("TALLIX.LCK"),
            "TALLIX lock: process " + std::to_string(::getpid()) + " on host " + hostName() + "\n");
  // The same directory again, by another name of it, is the lock held.
  EXPECT_EQ(first.take(dir.path().string() + "/.").kind, LockAnswer::Kind::taken);

  // Both locks belong to this one process, yet the second is refused: holding goes by lock object,
  // not by process number. The refused holder is therefore this process itself.
  const LockAnswer refused = second.take(dir.path().string());
  EXPECT_EQ(refused.kind, LockAnswer::Kind::busy);
  EXPECT_EQ(refused.holder, thisProcess());
  EXPECT_FALSE(second.held());
  EXPECT_EQ(second.directory(), "");

  // Let go: the file goes, and the next one takes it.
  first.release();
  EXPECT_FALSE(first.held());
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
  EXPECT_EQ(second.take(dir.dir()).kind, LockAnswer::Kind::taken);
}

TEST(DirectoryLock, TheLockOfAKilledHolderIsTakenOver) {
  ScratchDirectory dir;
  // The child writes one byte once it has tried the lock, and the read below blocks until then, so
  // the parent cannot ask too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    SystemFileSystem files;
    DirectoryLock lock(files);
    const bool taken = lock.take(dir.dir()).kind == LockAnswer::Kind::taken;
    (void)!::write(ready[1], taken ? "y" : "n", 1);
    ::pause();  // until it is killed
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  SystemFileSystem files;
  DirectoryLock lock(files);
  const LockAnswer whileThere = lock.take(dir.dir());
  EXPECT_EQ(whileThere.kind, LockAnswer::Kind::busy);
  // The number comes from the lock file that the child wrote, which is how a refused caller can
  // name the holder.
  EXPECT_EQ(whileThere.holder.process, holder);

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // Its file is left, naming it; the system has let go of its lock.
  EXPECT_EQ(lockHolderNamed(dir.text("TALLIX.LCK")).process, holder);
  // The kill and the waitpid have to come first: the system drops a process's locks as the process
  // ends, so an earlier take could still be told busy. The leftover file alone does not stop the
  // new holder, which writes its own name into it.
  EXPECT_EQ(lock.take(dir.dir()).kind, LockAnswer::Kind::taken);
  EXPECT_EQ(lockHolderNamed(dir.text("TALLIX.LCK")), thisProcess());
}

TEST(DirectoryLock, TheLockMovesOnlyOnceTheNewDirectoryIsHeld) {
  ScratchDirectory a;
  ScratchDirectory b;
  SystemFileSystem files;
  DirectoryLock other(files);
  ASSERT_EQ(other.take(b.dir()).kind, LockAnswer::Kind::taken);
  DirectoryLock lock(files);
  ASSERT_EQ(lock.take(a.dir()).kind, LockAnswer::Kind::taken);
  // The refused move leaves the lock on a as it was, file included. Letting go of a before b was
  // held would leave this holder with neither.
  EXPECT_EQ(lock.take(b.dir()).kind, LockAnswer::Kind::busy);
  EXPECT_EQ(lock.directory(), a.dir());
  EXPECT_EQ(a.names(), std::vector<std::string>{"TALLIX.LCK"});

  other.release();
  EXPECT_EQ(lock.take(b.dir()).kind, LockAnswer::Kind::taken);
  EXPECT_EQ(lock.directory(), b.dir());
  // Once b is held the lock on a is dropped and its file removed, so one DirectoryLock never ends
  // a move with two files.
  EXPECT_EQ(a.names(), std::vector<std::string>{});
  EXPECT_EQ(b.names(), std::vector<std::string>{"TALLIX.LCK"});
}

TEST(DirectoryLock, ADirectoryWithoutRoomForTheLockFileHasNone) {
  ScratchDirectory dir;
  FaultyFileSystem files;
  files.failEvery(FileCall::open, EROFS);
  DirectoryLock lock(files);
  const LockAnswer answer = lock.take(dir.dir());
  // None is not busy: nobody holds the directory, but no lock file can be made in it, and
  // errnoValue says why.
  EXPECT_EQ(answer.kind, LockAnswer::Kind::none);
  EXPECT_EQ(answer.errnoValue, EROFS);
  EXPECT_FALSE(lock.held());
}

// Where the file system keeps no locks, the file's words decide.
TEST(DirectoryLock, WithoutLocksTheFileSaysWhetherItsHolderIsThere) {
  // The parent process is surely running and is not this one, so its number on this host means
  // busy. The same number under another host name cannot be looked up here, so it is also taken as
  // present.
  const struct {
    const char* what;
    LockHolder holder;
    LockAnswer::Kind kind;
  } cases[] = {
      {"a running process of this host", {::getppid(), hostName()}, LockAnswer::Kind::busy},
      {"another host's process", {::getppid(), hostName() + "-elsewhere"}, LockAnswer::Kind::busy},
      {"a process of this host that has ended",
       {endedProcess(), hostName()},
       LockAnswer::Kind::taken},
      // A run before this one under the same number, as in a container.
      {"this process's own number", thisProcess(), LockAnswer::Kind::taken},
      {"words that name no one", {}, LockAnswer::Kind::taken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory dir;
    // A holder with process 0 marks the row whose file names no one; it gets plain words instead
    // of the lock text.
    dir.write("TALLIX.LCK", c.holder.process == 0 ? "left over\n" : lockFileText(c.holder));
    FaultyFileSystem files;
    // With every lock call failing with ENOLCK, the file's text is the only evidence left.
    files.failEvery(FileCall::lock, ENOLCK);
    DirectoryLock lock(files);
    const LockAnswer answer = lock.take(dir.dir());
    EXPECT_EQ(answer.kind, c.kind);
    if (c.kind == LockAnswer::Kind::busy) {
      EXPECT_EQ(answer.holder, c.holder);
    } else {
      EXPECT_EQ(lockHolderNamed(dir.text("TALLIX.LCK")), thisProcess());
    }
  }
}

TEST(RunLocks, TheOwnDirectoryStaysHeldWhileTheDataDirectoryMoves) {
  ScratchDirectory start;
  ScratchDirectory away;
  SystemFileSystem files;
  RunLocks run(files);
  ASSERT_EQ(run.useDataDirectory(start.dir()).kind, LockAnswer::Kind::taken);
  // Ends the start phase: the directory held now becomes the run's own, and later moves of the
  // data directory no longer let go of it.
  run.endStart();
  EXPECT_EQ(run.ownDirectory(), start.dir());
  ASSERT_EQ(run.useDataDirectory(away.dir()).kind, LockAnswer::Kind::taken);
  EXPECT_TRUE(run.held());
  EXPECT_EQ(run.directory(), away.dir());
  // Both are this run's: its recovery copy in one, its week files in the other.
  DirectoryLock second(files);
  EXPECT_EQ(second.take(start.dir()).kind, LockAnswer::Kind::busy);
  EXPECT_EQ(second.take(away.dir()).kind, LockAnswer::Kind::busy);

  // Moving back to the own directory, which is still held, answers taken and not busy, and the
  // lock on away goes with its file.
  ASSERT_EQ(run.useDataDirectory(start.dir()).kind, LockAnswer::Kind::taken);
  EXPECT_EQ(run.directory(), start.dir());
  EXPECT_EQ(away.names(), std::vector<std::string>{});
  run.release();
  EXPECT_FALSE(run.held());
  EXPECT_EQ(start.names(), std::vector<std::string>{});
}

TEST(RunLocks, ARunRefusedItsStartDirectoryOwnsTheOneItChooses) {
  ScratchDirectory start;
  ScratchDirectory chosen;
  SystemFileSystem files;
  DirectoryLock first(files);
  ASSERT_EQ(first.take(start.dir()).kind, LockAnswer::Kind::taken);
  RunLocks run(files);
  EXPECT_EQ(run.useDataDirectory(start.dir()).kind, LockAnswer::Kind::busy);
  EXPECT_FALSE(run.held());
  // The refusal leaves no own directory, so the first one taken before endStart, here chosen,
  // becomes it.
  EXPECT_EQ(run.ownDirectory(), "");
  ASSERT_EQ(run.useDataDirectory(chosen.dir()).kind, LockAnswer::Kind::taken);
  run.endStart();
  EXPECT_EQ(run.ownDirectory(), chosen.dir());
}

}  // namespace
}  // namespace tallix::platform
