/*
 * Checks DOS-style services against real files, a file system that fails on request, and a
 * headless machine. The file tests create a scratch directory first, and the bare names they pass
 * to DosServices resolve inside it. Opening, creating, closing and changing directory report
 * failure as the negated DOS error code, while a seek gives -1 and a read gives 0, with the code
 * left in lastError. Searches return the positive code itself and carry their state in a
 * SearchRecord, so findFirst has to come before findNext.
 */
#include "textwin/low_level_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "support/faulty_file_system.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using tallix::testing::FaultyFileSystem;
using tallix::testing::FileCall;
using testing::ScratchDirectory;

TEST(LowLevelServices, OpenMissingFileGivesMinusFileNotFound) {
  ScratchDirectory dir;
  platform::SystemFileSystem files;
  DosServices dos{files};
  // A missing file in a directory that exists is error 2; a missing directory on the way to it is
  // error 3.
  EXPECT_EQ(dos.openFile("NOFILE.DAT", 0), -2);
  EXPECT_EQ(dos.lastError(), 2);
  EXPECT_EQ(dos.openFile("NODIR/FILE.DAT", 0), -3);
  EXPECT_EQ(dos.lastError(), 3);
  EXPECT_EQ(dos.openFileCount(), 0);
}

TEST(LowLevelServices, WriteSeekReadAndShortReadAtEnd) {
  ScratchDirectory dir;
  platform::SystemFileSystem files;
  DosServices dos{files};
  // The length 16 is given so that the string keeps its embedded NUL: 8 characters, the NUL and 7
  // more. The name has to end at the NUL, as the check for DATA.BIN below confirms.
  const int out = dos.createFile(std::string("DATA.BIN\0ignored", 16), 0);
  ASSERT_GT(out, 0);
  EXPECT_EQ(dos.writeFile(out, std::string_view("ABCDEFGHIJ")), 10);
  EXPECT_EQ(dos.lastError(), 0);
  EXPECT_EQ(dos.closeFile(out), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "DATA.BIN"));

  const int in = dos.openFile("DATA.BIN", 0);
  ASSERT_GT(in, 0);
  EXPECT_EQ(dos.seekFile(in, 6, 0), 6);
  std::string buffer(8, '.');
  // From offset 6 of 10 bytes only 4 remain, so a read of 8 returns 4, leaves the rest of the
  // buffer untouched and sets shortTransfer.
  EXPECT_EQ(dos.readFile(in, buffer), 4);
  EXPECT_EQ(buffer, "GHIJ....");
  EXPECT_EQ(dos.lastError(), shortTransfer);
  // Origin 2 counts from the end of the file: 10 - 3 = 7, where "HI" begins.
  EXPECT_EQ(dos.seekFile(in, -3, 2), 7);
  EXPECT_EQ(dos.readFile(in, std::span(buffer).first(2)), 2);
  EXPECT_EQ(buffer.substr(0, 2), "HI");
  EXPECT_EQ(dos.lastError(), 0);
  // 7 is no valid origin, so the seek is refused with error 1.
  EXPECT_EQ(dos.seekFile(in, 0, 7), -1);
  EXPECT_EQ(dos.lastError(), 1);
  EXPECT_EQ(dos.closeFile(in), 0);
}

TEST(LowLevelServices, HandlesAreCheckedAndAllCanBeClosed) {
  ScratchDirectory dir;
  dir.write("A.TXT", "a");
  platform::SystemFileSystem files;
  DosServices dos{files};
  EXPECT_EQ(dos.closeFile(40), -6);
  EXPECT_EQ(dos.seekFile(40, 0, 0), -1);
  EXPECT_EQ(dos.lastError(), 6);
  char byte = 0;
  // The return value is a byte count and is 0 here, so only lastError shows that the handle was
  // bad.
  EXPECT_EQ(dos.readFile(3, std::span(&byte, 1)), 0);
  EXPECT_EQ(dos.lastError(), 6);
  EXPECT_EQ(dos.openFile("A.TXT", 5), -12);
  EXPECT_EQ(dos.openFile(".", 0), -5);

  std::vector<int> handles;
  // Fills the handle table to its limit, so that the next open and the next create both fail with
  // error 4.
  for (int i = 0; i < DosServices::maxOpenFiles; ++i) handles.push_back(dos.openFile("A.TXT", 0));
  for (int h : handles) EXPECT_GT(h, 0);
  EXPECT_EQ(dos.openFile("A.TXT", 0), -4);
  EXPECT_EQ(dos.createFile("B.TXT", 0), -4);
  dos.closeAllFiles();
  EXPECT_EQ(dos.openFileCount(), 0);
  // Closing everything makes the old handles invalid and frees their places for new opens.
  EXPECT_EQ(dos.closeFile(handles[0]), -6);
  EXPECT_GT(dos.openFile("A.TXT", 0), 0);
}

TEST(LowLevelServices, FindListsMatchingFilesInNameOrderThenNoMoreFiles) {
  ScratchDirectory dir;
  dir.write("12mar03.tlx");
  dir.write("05MAR02.TLX", "12345");
  dir.write("A LONG LEAGUE NAME.TLX");
  dir.write("NOTES.TXT");
  dir.write(".HIDDEN.TLX");
  std::filesystem::create_directory(dir.path() / "OLD.TLX");
  // A pipe is no file to list; a link is listed as the file it leads to.
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.TLX").c_str(), 0600), 0);
  std::filesystem::create_symlink("05MAR02.TLX", dir.path() / "LINKED.TLX");
  // This link leads nowhere, so it must be missing from the names found.
  std::filesystem::create_symlink("NOWHERE.TLX", dir.path() / "GONE.TLX");
  platform::SystemFileSystem files;
  DosServices dos{files};
  SearchRecord record;
  std::vector<std::string> names;
  int result = dos.findFirst("*.TLX", 0, record);
  while (result == 0) {
    names.push_back(record.name);
    result = dos.findNext(record);
  }
  EXPECT_EQ(result, 18);
  // Names shorter than 12 characters are padded with blanks to 12; a longer one is kept whole. The
  // pattern ignores case, so 12mar03.tlx is found too.
  EXPECT_EQ(names, (std::vector<std::string>{"05MAR02.TLX ", "12mar03.tlx ",
                                             "A LONG LEAGUE NAME.TLX", "LINKED.TLX  "}));
  EXPECT_EQ(dos.findNext(record), 18);

  // A search that finds nothing at all gives 2; 18 is kept for running out of further matches.
  EXPECT_EQ(dos.findFirst("*.xyz", 0, record), 2);
  EXPECT_EQ(dos.findFirst("??MAR0?.*", 0, record), 0);
  EXPECT_EQ(record.name, "05MAR02.TLX ");
  // Hidden files appear only when the attribute asks for them, and the dot sorts before the
  // digits, so this one comes first.
  EXPECT_EQ(dos.findFirst("*.TLX", fileAttribute::hidden, record), 0);
  EXPECT_EQ(record.name, ".HIDDEN.TLX ");
}

// A directory that cannot be listed, or a file whose status cannot be had,
// is a DOS error, never a file list of what happened to be read.
TEST(LowLevelServices, AFailingListingOrStatusIsTheDosError) {
  ScratchDirectory dir;
  dir.write("05MAR02.TLX");
  FaultyFileSystem files;
  DosServices dos{files};
  SearchRecord record;
  files.failCall(FileCall::list, 1, EACCES);
  EXPECT_EQ(dos.findFirst("*.TLX", 0, record), 5);
  // A failed findFirst must leave nothing behind for findNext to return.
  EXPECT_EQ(dos.findNext(record), 18);
  files.failCall(FileCall::list, 2, EIO);  // the second listing
  EXPECT_EQ(dos.findFirst("*.TLX", 0, record), 31);
  EXPECT_EQ(dos.findFirst("*.TLX", 0, record), 0);

  files.failEvery(FileCall::status, EACCES);
  // The listing works here but no entry's status can be read, so nothing counts as a match.
  EXPECT_EQ(dos.findFirst("*.TLX", 0, record), 2);
  EXPECT_EQ(dos.openFile("05MAR02.TLX", 0), -5);
  EXPECT_EQ(dos.openFileCount(), 0);
}

TEST(LowLevelServices, WildcardMatching) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // The dot in "*.TLX" must be present in the name, yet a closing ".*" also accepts a name without
  // a dot, such as README.
  const std::vector<Case> cases = {
      {"*.TLX", "05MAR02.TLX", true},
      {"*.tlx", "05MAR02.TLX", true},
      {"*.TLX", "05MAR02.TLXX", false},
      {"*.TLX", "TLX", false},
      {"?.TXT", "A.TXT", true},
      {"?.TXT", "AB.TXT", false},
      {"*.*", "README", true},
      {"*.*", "A.B", true},
      {"READ*.*", "READ", true},
      {"*", "anything.at.all", true},
      {"A*B*C", "AxxBxxC", true},
      {"A*B*C", "AxxBxx", false},
      {"tallix.mnu", "TALLIX.MNU", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(LowLevelServices, SearchRecordLayout) {
  SearchRecord record{"05MAR02.TLX ", 0x1234, 0x5678, 0x0A0B0C0D, fileAttribute::archive};
  const auto bytes = record.bytes();
  ASSERT_EQ(bytes.size(), 22u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), "05MAR02.TLX ");
  // Numbers are stored low byte first after the 12 name bytes: two of 2 bytes, one of 4 and the
  // attribute in 2, which makes 22.
  EXPECT_EQ(std::vector<int>(bytes.begin() + 12, bytes.end()),
            (std::vector<int>{0x34, 0x12, 0x78, 0x56, 0x0D, 0x0C, 0x0B, 0x0A, 0x20, 0x00}));
  record.name = "A LONG LEAGUE NAME.TLX";
  const auto cut = record.bytes();
  // Only the byte form cuts the name to 12, so the field after it still starts at offset 12.
  EXPECT_EQ(std::string(cut.begin(), cut.begin() + 12), "A LONG LEAGU");
  EXPECT_EQ(cut[12], 0x34);
}

TEST(LowLevelServices, FoundFileCarriesSizeDateAndAttribute) {
  ScratchDirectory dir;
  dir.write("DATA.TLX", "12345");
  std::filesystem::last_write_time(
      dir.path() / "DATA.TLX",
      std::filesystem::file_time_type::clock::now());  // some time after 1980
  platform::SystemFileSystem files;
  DosServices dos{files};
  SearchRecord record;
  ASSERT_EQ(dos.findFirst("DATA.TLX", 0, record), 0);
  EXPECT_EQ(record.size, 5u);
  // The year sits above the low 9 bits of the date, so a file written in 2024 gives 44.
  EXPECT_GT(record.date >> 9, 40);  // years since 1980
  EXPECT_EQ(record.attribute & fileAttribute::archive, fileAttribute::archive);
}

TEST(LowLevelServices, DirectoriesAndDrive) {
  ScratchDirectory dir;
  std::filesystem::create_directory(dir.path() / "LEAGUE");
  platform::SystemFileSystem files;
  DosServices dos{files};
  // Drives count from 0 here, so 2 is C. currentDir counts from 1 and takes 0 as the current
  // drive, so 3 is C and 1 is A, which is refused with error 15.
  EXPECT_EQ(dos.currentDrive(), 2);
  EXPECT_GT(dos.selectDrive(0), 2);
  EXPECT_EQ(dos.currentDrive(), 2);

  EXPECT_EQ(dos.changeDir("LEAGUE"), 0);
  std::string path;
  EXPECT_EQ(dos.currentDir(0, path), 0);
  const std::string expected = std::filesystem::canonical(dir.path() / "LEAGUE").string();
  // The path comes back without its leading slash. The expected one is made canonical because the
  // scratch directory may be reached through a link.
  EXPECT_EQ("/" + path, expected);
  EXPECT_EQ(dos.currentDir(3, path), 0);
  EXPECT_EQ(dos.currentDir(1, path), -15);

  EXPECT_EQ(dos.changeDir("MISSING"), -3);
  EXPECT_EQ(dos.changeDir(""), -3);
  // Neither failed change may move the process out of LEAGUE.
  EXPECT_EQ(std::filesystem::current_path(), expected);
}

TEST(LowLevelServices, KeyboardFlagsFollowPokesAndTheInsertKey) {
  platform::HeadlessPlatform machine("{Ins}");
  platform::Platform& pc = machine.pc;
  int scroll = -1, num = -1, caps = -1, insert = -1;
  keyboardFlags(pc, scroll, num, caps, insert);
  // The OR is 0 only if all four flags were overwritten with 0, since each started at -1.
  EXPECT_EQ(scroll | num | caps | insert, 0);

  // Taking the scripted Ins key is what switches insert on.
  pc.keyboard.waitKey();
  keyboardFlags(pc, scroll, num, caps, insert);
  EXPECT_NE(insert, 0);
  EXPECT_EQ(peekByte(pc, 0, 0x417), 0x80);

  // Segment 0x40, offset 0x17 is the same byte as 0:0x417, as 0x40 * 16 + 0x17 = 0x417. Of 0x170
  // only 0x70 is stored, which clears the insert bit 0x80.
  pokeByte(pc, 0x40, 0x17, 0x170);  // the low byte: scroll, num and caps lock, no insert
  EXPECT_EQ(peekByte(pc, 0, 0x417), 0x70);
  keyboardFlags(pc, scroll, num, caps, insert);
  EXPECT_NE(scroll, 0);
  EXPECT_NE(num, 0);
  EXPECT_NE(caps, 0);
  EXPECT_EQ(insert, 0);
  EXPECT_FALSE(pc.keyboard.insertOn());
  EXPECT_EQ(peekByte(pc, 0, 0x449), 3);
}

TEST(LowLevelServices, HelpWordDatePrinterAndClick) {
  int border = 0, shadow = 0, opening = 0, mode = 0, keyLine = 0;
  // The low four bits give the border 10, the two from bit 4 the shadow 3, and those from bit 6
  // the opening 9; 0x800 and 0x2000 supply the two 2s.
  unpackHelpWord(0x2000 | 0x800 | (9 << 6) | (3 << 4) | 10, border, shadow, opening, mode, keyLine);
  EXPECT_EQ((std::vector<int>{border, shadow, opening, mode, keyLine}),
            (std::vector<int>{10, 3, 9, 2, 2}));

  platform::HeadlessPlatform machine;
  int day = 0, month = 0, year = 0, weekday = -1;
  getDate(machine.pc, day, month, year, weekday);
  // The headless clock stands at 1 March 1989, a Wednesday, which is 3 counting from Sunday as 0.
  EXPECT_EQ((std::vector<int>{day, month, year, weekday}), (std::vector<int>{1, 3, 1989, 3}));

  EXPECT_EQ(printerStatus(machine.pc, 0), 144);
  machine.printer.setStatus(208);
  EXPECT_EQ(printerStatus(machine.pc, 0), 208);
  EXPECT_NE(printerStatus(machine.pc, 1), 144);

  speakerClick(machine.pc);
  // Stops the test if no sound was recorded, since the next line reads the first one.
  ASSERT_EQ(machine.console.sounds().size(), 1u);
  EXPECT_EQ(machine.console.sounds()[0].kind, platform::SoundKind::click);
}

}  // namespace
}  // namespace tallix::textwin
