// A menu file written by the first version, with colours of its own: the
// program brings it up to date with the items added since and keeps its
// colours, instead of asking for the menu file.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "e2e/session.h"
#include "platform/cp437.h"
#include "shell/command_table.h"
#include "textwin/default_resources.h"

namespace tallix::shell {
namespace {

// The colour words: list colours from offset 54, menu colours from 70 to 91.
constexpr std::size_t coloursAt = 54;
constexpr std::size_t coloursEnd = 92;

class MenuFileUpdateTest : public ProgramTest {
 protected:
  MenuFileUpdateTest() {
    old = readBytes(std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/menu_first_version.MNU");
    old[70] = 0x2F;  // the bar white on green
    old[54] = 0x5E;  // the lists yellow on magenta
    dir.write("TALLIX.MNU", old);
  }
  std::string path() const { return (dir.path() / "TALLIX.MNU").string(); }
  std::string startDir() const { return dir.path().string() + "/"; }

  // Every item the command table added since the first version shows in its
  // pull-down, in the file's colours, and every menu added on the bar.
  static void expectTheAddedItemsShown() {
    std::set<int> menus;
    for (const MenuCommand& row : menuCommands()) {
      if (row.added && row.line == MenuLine::command) menus.insert(row.menu());
    }
    ASSERT_FALSE(menus.empty());
    for (const int menu : menus) {
      Session run;
      run.app->league.helpPanelOn = 0;
      std::string keys = std::string(pastTitle) + "{Enter}";
      for (int k = 1; k < menu; ++k) keys += "{Right}";
      run.start(keys);
      EXPECT_FALSE(run.shows("Please insert disk"));
      EXPECT_EQ(run.shownAttr(2, 79), 0x2F);
      // A menu added whole has its title on the bar.
      for (const MenuCommand& row : menuCommands()) {
        if (row.line == MenuLine::barTitle) {
          EXPECT_NE(run.shown(2).find(platform::cp437ToUtf8(row.label)), std::string::npos);
        }
      }
      for (const MenuCommand& row : menuCommands()) {
        if (!row.added || row.line != MenuLine::command || row.menu() != menu) continue;
        // The pull-down's lines start under the framed bar, on row 4.
        EXPECT_NE(run.shown(3 + row.item()).find(platform::cp437ToUtf8(row.label)),
                  std::string::npos)
            << row.choice;
      }
    }
  }

  std::string old;
};

TEST_F(MenuFileUpdateTest, TheFileGainsTheNewItemsAndKeepsItsColours) {
  std::ostringstream said;
  provideStartFiles(startDir(), said, files);
  EXPECT_EQ(said.str(),
            "tallix: added this version's menu items to TALLIX.MNU in " + startDir() + "\n");
  // The shipped file, but for the colours, which are the old file's.
  const auto shipped = textwin::defaultMenuFile();
  std::string expected(shipped.begin(), shipped.end());
  expected.replace(coloursAt, coloursEnd - coloursAt,
                   old.substr(coloursAt, coloursEnd - coloursAt));
  EXPECT_TRUE(readBytes(path()) == expected);

  // Up to date now: nothing more is said or written.
  std::ostringstream again;
  provideStartFiles(startDir(), again, files);
  EXPECT_EQ(again.str(), "");
  EXPECT_TRUE(readBytes(path()) == expected);

  expectTheAddedItemsShown();
}

// A file that cannot be written again gains the items each time it is read.
TEST_F(MenuFileUpdateTest, AReadOnlyFileGainsThemInMemory) {
  std::filesystem::permissions(path(), std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  std::ostringstream said;
  provideStartFiles(startDir(), said, files);
  EXPECT_EQ(said.str(), "tallix: could not add this version's menu items to TALLIX.MNU in " +
                            startDir() + "; they are added each time it is read\n");
  EXPECT_TRUE(readBytes(path()) == old);

  expectTheAddedItemsShown();
}

}  // namespace
}  // namespace tallix::shell
