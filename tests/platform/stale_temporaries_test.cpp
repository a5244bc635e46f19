/*
 * Checks the clearing away of temporary files that a write cut short has left in a directory. The
 * names are made by temporaryPath, and temporaryNamed reads the target and process number back out
 * of them. removeStaleTemporaries is given a rule for which targets are the program's own, and
 * returns the names it removed. Processes, files and links are real here; only the failing
 * directory listing is simulated.
 */
#include "platform/stale_temporaries.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "support/faulty_file_system.h"
#include "support/scratch_directory.h"

namespace tallix::platform {
namespace {

using tallix::testing::ScratchDirectory;

// The number of a process that has ended.
long endedProcess() {
  const pid_t child = ::fork();
  // _exit ends the child at once, without running the test program's exit handlers or flushing its
  // buffers a second time.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Until waitpid has collected the child, its number still belongs to a process and would not yet
  // count as ended.
  return child;
}

std::string temporaryOf(const std::string& target, long pid) {
  return std::filesystem::path(temporaryPath(target, pid, 0)).filename().string();
}

TEST(StaleTemporaries, TheNameOfASafeWritesTemporaryIsKnownAgain) {
  const auto found = temporaryNamed(temporaryOf("data/05MAR02.TLX", 4242));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->target, "05MAR02.TLX");
  EXPECT_EQ(found->pid, 4242);
  // Each breaks the form of dot, target, dot, process number, hyphen, number and .tmp: in turn
  // both numbers are missing, the second number is missing, the process is no number, the leading
  // dot is missing, the target is empty and the process is empty.
  for (const char* other : {".05MAR02.TLX.tmp", ".05MAR02.TLX.12.tmp", ".05MAR02.TLX.x-0.tmp",
                            "05MAR02.TLX.12-0.tmp", "..12-0.tmp", ".TLX.-0.tmp"}) {
    EXPECT_FALSE(temporaryNamed(other)) << other;
  }
}

TEST(StaleTemporaries, OnlyTheProgramsOwnOfEndedProcessesAreRemoved) {
  ScratchDirectory dir;
  const long ended = endedProcess();
  const long running = ::getppid();
  // The caller's own process number counts as stale although that process is running, so a
  // temporary bearing it is removed too.
  const std::vector<std::string> stale{temporaryOf("05MAR02.TLX", ended),
                                       temporaryOf("TALLIX.RCV", ended),
                                       temporaryOf("TALLIX.RCV", ::getpid())};
  const std::vector<std::string> kept{temporaryOf("TALLIX.RCV", running),  // still being written
                                      temporaryOf("notes.txt", ended),     // not the program's
                                      "05MAR02.TLX", "TALLIX.RCV"};
  for (const auto& name : stale) dir.write(name, "cut short");
  for (const auto& name : kept) dir.write(name, "kept");
  // A directory with a stale temporary's name must survive, since only files are to be removed.
  std::filesystem::create_directory(dir.path() / temporaryOf("06MAR09.TLX", ended));

  SystemFileSystem files;
  const auto isOwn = [](std::string_view target) {
    return target.ends_with(".TLX") || target == "TALLIX.RCV";
  };
  // The result is sorted by name. Process numbers are part of the names, so the order differs
  // between runs and has to be worked out here.
  std::vector<std::string> expected = stale;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removeStaleTemporaries(files, dir.path().string(), isOwn), expected);
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / temporaryOf("06MAR09.TLX", ended)));

  // A directory that does not exist gives an empty list, not an error.
  EXPECT_TRUE(removeStaleTemporaries(files, dir.file("missing"), isOwn).empty());
}

// A link of a temporary's name may lead anywhere: it is left, and so is
// what it leads to. A directory that cannot be listed is left as it is.
TEST(StaleTemporaries, ALinkStaysAndAListingThatFailsRemovesNothing) {
  ScratchDirectory dir;
  const long ended = endedProcess();
  dir.write("letter.txt", "Dear members");
  const std::string link = temporaryOf("05MAR02.TLX", ended);
  // The link's destination is relative to the scratch directory, so it leads to the existing
  // letter.txt and does not dangle.
  std::filesystem::create_symlink("letter.txt", dir.path() / link);
  const std::string stale = temporaryOf("06MAR09.TLX", ended);
  dir.write(stale, "cut short");
  const auto isOwn = [](std::string_view target) { return target.ends_with(".TLX"); };

  testing::FaultyFileSystem files;
  // Only the first listing fails, so the second call with the same object does its work.
  files.failCall(testing::FileCall::list, 1, EACCES);
  EXPECT_TRUE(removeStaleTemporaries(files, dir.path().string(), isOwn).empty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / stale));

  // The link's name passes isOwn and its process has ended, so being a link is all that keeps it
  // out of this list.
  EXPECT_EQ(removeStaleTemporaries(files, dir.path().string(), isOwn),
            std::vector<std::string>{stale});
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / link));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "letter.txt"));
}

}  // namespace
}  // namespace tallix::platform
