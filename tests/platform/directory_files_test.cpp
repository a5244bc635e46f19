/*
 * Checks how a directory is listed and how its names are told apart, against real entries made in
 * a scratch directory. Most tests fill that directory, list it into a vector and compare each
 * entry's own kind with the kind its status gives once links are followed. SystemFileSystem serves
 * the plain cases, and FaultyFileSystem counts calls or makes chosen ones fail. Relative names
 * such as "." and "data" must resolve inside the scratch directory, so it has to exist before the
 * calls that use them.
 */
#include "platform/directory_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/faulty_file_system.h"
#include "support/scratch_directory.h"

namespace tallix::platform {
namespace {

using tallix::testing::FaultyFileSystem;
using tallix::testing::FileCall;
using tallix::testing::ScratchDirectory;

// A directory holding one of everything a listing can meet.
void fillWithEveryKind(const ScratchDirectory& dir) {
  // Five bytes, which the listing test later expects as the size in the status.
  dir.write("WEEK.TLX", "12345");
  // A relative target is resolved from the directory the link is in, so this one reaches the file
  // beside it.
  std::filesystem::create_symlink("WEEK.TLX", dir.path() / "LINK.TLX");
  std::filesystem::create_symlink("NOWHERE.TLX", dir.path() / "GONE.TLX");
  std::filesystem::create_directory(dir.path() / "OLD.TLX");
  // ASSERT_EQ needs a function that returns void, and a failure here leaves this helper only, not
  // the test that called it.
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.TLX").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", dir.path() / "NULL.TLX");
}

// The order of a directory's entries is up to the file system, so tests that compare by index sort
// first. The vector is taken by value, which leaves the caller's own untouched until it assigns
// the result.
std::vector<ListedFile> byName(std::vector<ListedFile> files) {
  std::sort(files.begin(), files.end(),
            [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
  return files;
}

TEST(DirectoryFiles, EachEntryIsSaidAsWhatItIsAndWhatItLeadsTo) {
  ScratchDirectory dir;
  fillWithEveryKind(dir);
  SystemFileSystem files;
  std::vector<ListedFile> found;
  ASSERT_EQ(listFiles(files, dir.path().string(), found), 0);
  struct Case {
    const char* name;
    FileKind entry;
    FileKind leadsTo;
  };
  // The rows stand in name order because they are matched by index with the sorted listing. A
  // directory or fifo leads to itself; only the links have two different kinds.
  const Case cases[] = {
      {"GONE.TLX", FileKind::symbolicLink, FileKind::missing},
      {"LINK.TLX", FileKind::symbolicLink, FileKind::regular},
      {"NULL.TLX", FileKind::symbolicLink, FileKind::device},
      {"OLD.TLX", FileKind::directory, FileKind::directory},
      {"PIPE.TLX", FileKind::fifo, FileKind::fifo},
      {"WEEK.TLX", FileKind::regular, FileKind::regular},
  };
  found = byName(found);
  // This has to be an ASSERT: the loop below indexes cases by the length of found. Six entries
  // also means that "." and ".." are not listed.
  ASSERT_EQ(found.size(), std::size(cases));
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(found[i].name, cases[i].name);
    EXPECT_EQ(found[i].entryKind, cases[i].entry);
    EXPECT_EQ(found[i].status.kind, cases[i].leadsTo);
  }
  EXPECT_EQ(found[5].status.size, 5u);

  // The regular files: the file and the link to it, said as a link.
  ASSERT_EQ(regularFiles(files, dir.path().string() + "/", found), 0);
  // The same vector held six entries before the call and holds two now, so a listing replaces what
  // was there and does not add to it.
  found = byName(found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "LINK.TLX");
  EXPECT_TRUE(found[0].throughLink());
  EXPECT_EQ(found[1].name, "WEEK.TLX");
  EXPECT_FALSE(found[1].throughLink());
  // Equal inodes show that the status of the link entry is that of its target, not of the link
  // itself.
  EXPECT_EQ(found[0].status.inode, found[1].status.inode);
}

// A name the caller does not want is not asked about at all.
TEST(DirectoryFiles, OnlyTheWantedNamesAreLookedAt) {
  ScratchDirectory dir;
  fillWithEveryKind(dir);
  FaultyFileSystem files;
  std::vector<ListedFile> found;
  ASSERT_EQ(
      regularFiles(files, ".", found, [](std::string_view name) { return name.starts_with('W'); }),
      0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "WEEK.TLX");
  // Six entries but one status call: the name filter runs before the status is asked for, so a
  // refused name costs nothing.
  EXPECT_EQ(files.calls(FileCall::status), 1);
}

// A listing that fails leaves nothing behind it; a file whose status
// cannot be had is no file to read.
TEST(DirectoryFiles, AFailingListingOrStatusIsSaid) {
  ScratchDirectory dir;
  dir.write("WEEK.TLX");
  dir.write("NEXT.TLX");
  SystemFileSystem system;
  // The stale entry is there to show that a failed listing empties the vector; without it, an
  // untouched vector would pass too.
  std::vector<ListedFile> found{{"STALE", FileKind::regular, {}}};
  EXPECT_EQ(listFiles(system, dir.file("missing"), found), ENOENT);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(listFiles(system, dir.file("WEEK.TLX"), found), ENOTDIR);

  FaultyFileSystem files;
  files.failCall(FileCall::list, 1, EACCES);
  found = {{"STALE", FileKind::regular, {}}};
  EXPECT_EQ(regularFiles(files, ".", found), EACCES);
  EXPECT_TRUE(found.empty());
  // One failed status does not fail the listing: it still returns 0 with both files, and the entry
  // concerned has the kind unknown. The entries are not sorted here, so the test does not say
  // which name was hit.
  files.failCall(FileCall::status, 1, EIO);
  ASSERT_EQ(listFiles(files, ".", found), 0);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].status.kind, FileKind::unknown);
  EXPECT_TRUE(found[1].isRegular());
}

TEST(DirectoryFiles, WhatANameIsAndWhetherTwoNamesAreOneFile) {
  ScratchDirectory dir;
  fillWithEveryKind(dir);
  dir.write("COPY.TLX", "12345");
  FaultyFileSystem files;
  // Links are followed, so LINK.TLX is regular and the dangling GONE.TLX is missing. A path that
  // goes through a regular file, WEEK.TLX/X, and the empty name count as missing as well, not as
  // unknown.
  const std::pair<const char*, FileKind> kinds[] = {
      {"WEEK.TLX", FileKind::regular},   {"LINK.TLX", FileKind::regular},
      {"OLD.TLX", FileKind::directory},  {"PIPE.TLX", FileKind::fifo},
      {"GONE.TLX", FileKind::missing},   {"NOTHING.TLX", FileKind::missing},
      {"WEEK.TLX/X", FileKind::missing}, {"", FileKind::missing},
  };
  for (const auto& [name, kind] : kinds) EXPECT_EQ(fileKind(files, name), kind) << name;
  files.failEvery(FileCall::status, EACCES);
  // A status that is refused says nothing about the file, so the answer is unknown rather than
  // missing, and even a name compared with itself is not called the same file.
  EXPECT_EQ(fileKind(files, "WEEK.TLX"), FileKind::unknown);
  EXPECT_FALSE(sameFile(files, "WEEK.TLX", "WEEK.TLX"));
  files.heal();

  EXPECT_TRUE(sameFile(files, "WEEK.TLX", "LINK.TLX"));
  EXPECT_TRUE(sameFile(files, "WEEK.TLX", dir.file("WEEK.TLX")));
  // COPY.TLX has the same five bytes, so a comparison by content or size would wrongly say yes.
  EXPECT_FALSE(sameFile(files, "WEEK.TLX", "COPY.TLX"));
  EXPECT_FALSE(sameFile(files, "NOTHING.TLX", "NOTHING.TLX"));

  FileStatus link;
  ASSERT_EQ(files.linkStatus("LINK.TLX", link), 0);
  // Unlike fileKind, linkStatus does not follow: LINK.TLX was regular above and is a symbolic link
  // here.
  EXPECT_EQ(link.kind, FileKind::symbolicLink);
}

// Where each link of a directory ends, every link followed: inside the
// directory or outside it (or nowhere, which is not known to be inside).
TEST(DirectoryFiles, ALinkIsToldWhetherItLeadsOutOfItsDirectory) {
  ScratchDirectory scratch;
  std::filesystem::create_directories(scratch.path() / "data" / "old");
  std::filesystem::create_directory(scratch.path() / "elsewhere");
  scratch.write("data/WEEK.TLX");
  scratch.write("data/old/WEEK.TLX");
  scratch.write("elsewhere/WEEK.TLX");
  const std::filesystem::path data = scratch.path() / "data";
  // BACK.TLX leaves through old and returns, so it ends inside; CHAIN.TLX names a neighbour but
  // goes on through UP.TLX to elsewhere, so it ends outside. HERE ends at the directory itself,
  // which does not count as being inside it.
  const std::pair<const char*, std::string> links[] = {
      {"NEXT.TLX", "WEEK.TLX"},
      {"BACK.TLX", "old/../WEEK.TLX"},
      {"DEEP.TLX", "old/WEEK.TLX"},
      {"WHOLE.TLX", (data / "WEEK.TLX").string()},
      {"UP.TLX", "../elsewhere/WEEK.TLX"},
      {"AWAY.TLX", (scratch.path() / "elsewhere" / "WEEK.TLX").string()},
      {"CHAIN.TLX", "UP.TLX"},
      {"GONE.TLX", "NOWHERE.TLX"},
      {"HERE", "."},
  };
  for (const auto& [name, target] : links) std::filesystem::create_symlink(target, data / name);
  // The directory can itself be named through a link, so comparing the path as written with the
  // resolved end of a link would give wrong answers for "published/".
  std::filesystem::create_directory_symlink("data", scratch.path() / "published");
  const std::map<std::string, bool> outside = {
      {"NEXT.TLX", false}, {"BACK.TLX", false}, {"DEEP.TLX", false}, {"WHOLE.TLX", false},
      {"WEEK.TLX", false}, {"old", false},      {"UP.TLX", true},    {"AWAY.TLX", true},
      {"CHAIN.TLX", true}, {"GONE.TLX", true},  {"HERE", true},
  };
  FaultyFileSystem files;
  for (const std::string& dir : {data.string(), std::string("data"), std::string("published/")}) {
    std::vector<ListedFile> found;
    ASSERT_EQ(listFiles(files, dir, found), 0);
    // Nine links, WEEK.TLX and old make eleven names. A name not in the map would make at() throw
    // below.
    ASSERT_EQ(found.size(), outside.size());
    for (const ListedFile& file : found) {
      EXPECT_EQ(leadsOutside(files, dir, file), outside.at(file.name)) << dir << " " << file.name;
    }
  }
  std::vector<ListedFile> found;
  ASSERT_EQ(listFiles(files, "data", found, [](std::string_view n) { return n == "NEXT.TLX"; }), 0);
  // NEXT.TLX ends inside, but once resolving fails that cannot be known, and the answer falls to
  // outside.
  files.failEvery(FileCall::resolve, EACCES);
  EXPECT_TRUE(leadsOutside(files, "data", found.at(0)));
}

}  // namespace
}  // namespace tallix::platform
