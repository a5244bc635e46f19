#include "screens/league/data_directory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/league/screens_fixture.h"

namespace tallix::screens {
namespace {

namespace fs = std::filesystem;

class DataDirectoryTest : public ScreensTest {
 protected:
  DataDirectoryTest() {
    fs::create_directories(dir.path() / "League" / "week");
    fs::create_directories(dir.path() / "old seasons" / "1988");
  }
  // The path box's field, and the line of "[ Current Directory ]", as last shown.
  std::string fieldLine() const { return shownText(6, 6, 73); }
  // One column to the right of the entry field on the same row, so 67 cells wide where the field
  // has 68.
  std::string resultLine() const { return shownText(6, 7, 73); }
  // The title tells the result window from the entry box, which uses the same rows.
  bool showsResult() const {
    return shownText(5, 5, 74).find("[ Current Directory ]") != std::string::npos;
  }
  // Text read from the screen includes its trailing blanks, so the expected text is filled up to
  // the same width. A longer text would be cut without the leading dots, so paths passed here have
  // to fit.
  static std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  }
};

struct Entry {
  const char* start;  // the current directory at the start, under the test's own
  std::string keys;
  const char* after;  // the current directory afterwards
  const char* shown;  // the entry as "[ Current Directory ]" shows it
};

TEST_F(DataDirectoryTest, TheEntryBecomesTheCurrentDirectory) {
  const std::string root = dir.path().string();
  // Typing straight away replaces the proposed path, while End first adds to it. The result gets a
  // closing slash only if the entry has none: League shows as League/, and week/ stays week/.
  const Entry entries[] = {
      {"", "League{Enter}x", "League", "League/"},
      {"League", "week/{Enter}x", "League/week", "week/"},
      {"League/week", "..{Enter}x", "League", "../"},
      {"League", root + "/old seasons/1988{Enter}x", "old seasons/1988", "/old seasons/1988/"},
      {"League", "{Enter}x", "League", "/League/"},  // the proposal: where it is
      {"League", "{End}/{Enter}x", "League", "/League/"},
      {"League", "c:{Enter}x", "League", "c:/"},  // no drives: nothing changes
      {"League", "J:{Enter}x", "League", "J:/"},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.keys);
    // Each case sets its own start because the one before it may have moved the process.
    fs::current_path(dir.path() / e.start);
    type(e.keys);
    chooseDataDirectory(screen);
    EXPECT_EQ(fs::current_path(), fs::path(dir.path() / e.after).lexically_normal());
    EXPECT_TRUE(showsResult());
    // A leading slash marks a path under the test's directory, so /League/ gets the root put in
    // front; ../ and c:/ are compared as they stand.
    const std::string shown = e.shown[0] == '/' ? root + e.shown : e.shown;
    EXPECT_EQ(resultLine(), padded(shown, 67));
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(tones(), 0);
  }
}

// A save cut short there by a kill left its temporary; the program's own
// are removed once their process is gone, nothing else.
TEST_F(DataDirectoryTest, TheNewDirectoryLosesTheTemporariesOfSavesCutShort) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string ended = std::to_string(child);
  const fs::path week = dir.path() / "League";
  const std::vector<std::string> own = {
      ".05MAR02.TLX." + ended + "-0.tmp", ".SCHEDULE.CSV." + ended + "-0.tmp",
      ".LEAGUE.TXT." + ended + "-0.tmp", ".LEDGER.DB." + ended + "-0.tmp"};  // a new book cut short
  for (const std::string& name : own) std::ofstream(week / name) << "x";
  for (const std::string& name : {".notes.txt." + ended + "-0.tmp", std::string("05MAR02.TLX")}) {
    std::ofstream(week / name) << "x";
  }
  type("League{Enter}x");
  chooseDataDirectory(screen);
  for (const std::string& name : own) EXPECT_FALSE(fs::exists(week / name)) << name;
  EXPECT_TRUE(fs::exists(week / (".notes.txt." + ended + "-0.tmp")));
  EXPECT_TRUE(fs::exists(week / "05MAR02.TLX"));
}

TEST_F(DataDirectoryTest, TheFieldStartsWithTheCurrentDirectoryInItsOwnCase) {
  fs::current_path(dir.path() / "League");
  type("{Esc}");
  chooseDataDirectory(screen);
  EXPECT_EQ(fieldLine(), padded(dir.path().string() + "/League", 68));
  EXPECT_NE(shownText(5, 5, 74).find("Enter directory or drive"), std::string::npos);
  EXPECT_EQ(tk.toolkitHelpTopic, 3);
  EXPECT_EQ(fs::current_path(), dir.path() / "League");
  EXPECT_EQ(windows(), 1);
}

TEST_F(DataDirectoryTest, AMissingDirectoryChangesNothing) {
  for (const char* entry : {"league", "Nowhere", "League/week/deeper", ""}) {
    SCOPED_TRACE(entry);
    fs::current_path(dir.path());
    const long before = tones();
    // Ctrl-Y empties the field first. Without it the empty entry would be a plain Enter, which
    // accepts the proposed directory. The entry league differs from the existing League only in
    // case.
    type(std::string("{Ctrl-Y}") + entry + "{Enter}x");
    chooseDataDirectory(screen);
    EXPECT_EQ(fs::current_path(), dir.path());
    EXPECT_EQ(shownText(6, 25, 54), "║ Invalid Drive Or Directory ║");
    EXPECT_EQ(tones(), before + 1);
    EXPECT_EQ(windows(), 1);
  }
}

TEST_F(DataDirectoryTest, TheRootStaysTheRoot) {
  type("/{Enter}x");
  chooseDataDirectory(screen);
  EXPECT_EQ(fs::current_path(), fs::path("/"));
  EXPECT_TRUE(showsResult());
  // The root already ends in a slash, so no second one is added.
  EXPECT_EQ(resultLine(), padded("/", 67));
}

TEST_F(DataDirectoryTest, APathLongerThanTheFieldShowsItsEnd) {
  fs::path deep = dir.path();
  while (deep.string().size() <= 80) deep /= "a long directory name";
  fs::create_directories(deep);
  fs::current_path(deep);
  const std::string path = deep.string();

  type("{Esc}");
  chooseDataDirectory(screen);
  // Three dots and the last 65 characters fill the 68 cells of the field.
  EXPECT_EQ(fieldLine(), "..." + path.substr(path.size() - 65));

  // The field holds only the shortened text, yet an untouched entry must still stand for the full
  // path.
  type("{Enter}x");  // left as it is, it stays where it is
  chooseDataDirectory(screen);
  EXPECT_EQ(fs::current_path(), deep);
  EXPECT_TRUE(showsResult());
  // Three dots, 63 characters and the closing slash make the 67 cells.
  EXPECT_EQ(resultLine(), "..." + path.substr(path.size() - 63) + "/");

  // Once edited, the text is used literally, leading dots included, and names no directory.
  type("{End}{Backspace}x{Enter}x");  // changed, it is taken as it is
  chooseDataDirectory(screen);
  EXPECT_EQ(fs::current_path(), deep);
  EXPECT_EQ(shownText(6, 25, 54), "║ Invalid Drive Or Directory ║");
}

}  // namespace
}  // namespace tallix::screens

namespace tallix::screens {
namespace {

// The directory's rules come with it; a directory whose side file cannot
// be used is not taken, and the file is left as it is.
TEST_F(DataDirectoryTest, TheDirectorysRulesComeWithIt) {
  const fs::path week = dir.path() / "League";
  std::ofstream(week / "LEAGUE.TXT") << "TALLIX league side file 1\n[rules]\nhandicap cap = 51\n";
  type("League{Enter}x");
  chooseDataDirectory(screen);
  EXPECT_EQ(fs::current_path(), week);
  EXPECT_EQ(league.side.rules.handicapCap, 51);

  // A night not saved keeps the rules it is worked by.
  fs::current_path(dir.path());
  league.night.open = true;
  type(week.string() + "/week{Enter}x");
  chooseDataDirectory(screen);
  EXPECT_EQ(fs::current_path(), week / "week");
  EXPECT_EQ(league.side.rules.handicapCap, 51);
  league.night.open = false;

  const std::string damaged = "TALLIX league side file 1\n[rules]\nhandicap cap = lots\n";
  std::ofstream(dir.path() / "old seasons" / "LEAGUE.TXT") << damaged;
  const long before = tones();
  type((dir.path() / "old seasons").string() + "{Enter}x");
  chooseDataDirectory(screen);
  EXPECT_EQ(fs::current_path(), week / "week");
  EXPECT_TRUE(shown("The league's rules in LEAGUE.TXT cannot be used:"));
  EXPECT_TRUE(shown("line 3: handicap cap \"lots\" is not a whole number from 0 to 300"));
  EXPECT_TRUE(shown("The data directory stays"));
  EXPECT_EQ(tones(), before + 1);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(league.side.rules.handicapCap, 51);
  std::ifstream in(dir.path() / "old seasons" / "LEAGUE.TXT");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

// A save of the side file cut short leaves a temporary the next choice of
// the directory removes, as it removes those of the week files.
TEST_F(DataDirectoryTest, TheSideFilesTemporariesGoToo) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const fs::path temporary =
      dir.path() / "League" / (".LEAGUE.TXT." + std::to_string(child) + "-0.tmp");
  std::ofstream(temporary) << "x";
  type("League{Enter}x");
  chooseDataDirectory(screen);
  EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
}  // namespace tallix::screens
