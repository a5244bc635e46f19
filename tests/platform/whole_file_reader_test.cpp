#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "support/scratch_directory.h"

namespace tallix::platform {
namespace {

using tallix::testing::ScratchDirectory;

// The failure readWholeFile raised, or number 0 when it read the file.
RunTimeError failureOf(const std::string& path, std::size_t limit = userFileLimit) {
  SystemFileSystem files;
  try {
    (void)readWholeFile(files, path, limit);
  } catch (const RunTimeError& failure) {
    return failure;
  }
  return RunTimeError(0, "");
}

// A reader that would wait on a pipe or read a device for ever is ended by
// the alarm, which fails the test instead of hanging it.
class WholeFileReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ::alarm(10); }
  void TearDown() override { ::alarm(0); }
  ScratchDirectory dir;
};

TEST_F(WholeFileReaderTest, FileIsReadUpToItsLimit) {
  SystemFileSystem files;
  dir.write("exact", std::string(userFileLimit, 'x'));
  dir.write("over", std::string(userFileLimit + 1, 'x'));
  dir.write("small", "12 bytes\r\nok");
  EXPECT_EQ(readWholeFile(files, dir.file("exact")).size(), userFileLimit);
  EXPECT_EQ(readWholeFile(files, dir.file("small"), 12), "12 bytes\r\nok");

  const RunTimeError over = failureOf(dir.file("over"));
  EXPECT_EQ(over.number(), error::fileTooLarge);
  EXPECT_EQ(std::string(over.what()), dir.file("over") + ": larger than 1 MiB");
  EXPECT_EQ(failureOf(dir.file("small"), 11).number(), error::fileTooLarge);
  // A caller with larger files of its own passes its own limit.
  EXPECT_EQ(readWholeFile(files, dir.file("over"), 4 * userFileLimit).size(), userFileLimit + 1);
}

TEST_F(WholeFileReaderTest, AnythingButARegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = dir.file("05PIPE.TLX");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A pipe that has a writer and some bytes, but never ends.
  const int writer = ::open(fifo.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "x", 1), 1);
  for (const std::string& path : {fifo, std::string("/dev/null"), dir.path().string()}) {
    SCOPED_TRACE(path);
    const RunTimeError refused = failureOf(path);
    EXPECT_EQ(refused.number(), error::badFileName);
    EXPECT_EQ(std::string(refused.what()), path + ": not a regular file");
  }
  ::close(writer);

  // A pipe no one writes to is refused just the same, not waited on.
  const std::string lonely = dir.file("LONELY");
  ASSERT_EQ(::mkfifo(lonely.c_str(), 0600), 0);
  EXPECT_EQ(failureOf(lonely).number(), error::badFileName);
}

}  // namespace
}  // namespace tallix::platform
