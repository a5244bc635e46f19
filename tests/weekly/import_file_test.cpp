#include "weekly/import_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/error_number.h"
#include "support/scratch_directory.h"

namespace tallix::weekly {
namespace {

namespace error = platform::error;

// A file of `size` bytes, written as a hole so that a test of 50 MB costs
// no disk.
void sized(const std::string& path, std::uintmax_t size) {
  std::ofstream{path};
  std::filesystem::resize_file(path, size);
}

// What the import reads, and what it refuses before it reads a byte.
TEST(ImportFile, ReadsAFileOfANightsSizeAndRefusesWhatNoNightIs) {
  testing::ScratchDirectory dir;
  platform::SystemFileSystem files;
  dir.write("NIGHT.CSV", "Team,Bowler,G1,G2,G3\r\n1,Ann Lee,150,160,170\r\n");
  const basics::CsvTable night = readImportFile(files, dir.file("NIGHT.CSV"));
  ASSERT_EQ(night.records.size(), 2U);
  EXPECT_EQ(night.records[1].cells[1], "Ann Lee");

  // The limit itself is taken; a byte more is not.
  sized(dir.file("FULL.CSV"), importFileLimit);
  EXPECT_EQ(testing::errorNumberOf([&] { readImportFile(files, dir.file("FULL.CSV")); }), 0);
  ASSERT_EQ(::mkfifo(dir.file("PIPE.CSV").c_str(), 0600), 0);
  sized(dir.file("OVER.CSV"), importFileLimit + 1);
  sized(dir.file("HUGE.CSV"), std::uintmax_t{50} << 20);
  struct Case {
    std::string path;
    int number;
  };
  const std::vector<Case> refused = {
      {dir.file("OVER.CSV"), error::fileTooLarge}, {dir.file("HUGE.CSV"), error::fileTooLarge},
      {dir.file("PIPE.CSV"), error::badFileName},  // no writer: it would never end
      {"/dev/zero", error::badFileName},           // it never ends either
      {dir.path().string(), error::badFileName},   {dir.file("NONE.CSV"), error::fileNotFound},
  };
  for (const auto& c : refused) {
    const auto raised = testing::errorOf([&] { readImportFile(files, c.path); });
    EXPECT_EQ(raised.number, c.number) << c.path;
    EXPECT_EQ(raised.file, c.path) << c.path;
  }
}

}  // namespace
}  // namespace tallix::weekly
