#include "shell/colour_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "forms/prompts_fixture.h"
#include "platform/cell_screen.h"
#include "support/scratch_directory.h"
#include "textwin/default_resources.h"
#include "textwin/menu.h"
#include "textwin/menu_file.h"

namespace tallix::shell {
namespace {

// The menu colours as the menu file gave them: every word that the settings
// ask for holds a different colour. The shipped menu file is in the start
// directory.
class ColourSettingsTest : public forms::PromptsTest {
 protected:
  ColourSettingsTest() {
    dir.write("TALLIX.MNU", textwin::defaultMenuFile());
    auto& word = menus.menuColours;
    word[0] = 0x1F;
    word[1] = 0x70;
    word[2] = 0x1E;
    word[4] = 0x30;
    word[5] = 0x4F;
    word[6] = 0x34;
  }

  // The text at (row, col) of a screen shown at a key wait, and each of its
  // cells in the attribute.
  void expectText(const platform::CellScreen& screen, int row, int col, std::string_view text,
                  int attribute) const {
    const int last = col + static_cast<int>(text.size()) - 1;
    EXPECT_EQ(platform::rowText(screen, row, col, last), text) << row << "," << col;
    for (int c = col; c <= last; ++c) {
      EXPECT_EQ(platform::cellAttr(screen.at(row, c)), attribute) << row << "," << c;
    }
  }

  testing::ScratchDirectory dir;
  std::string menuFile = (dir.path() / "TALLIX.MNU").string();
};

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string shippedBytes() {
  const auto shipped = textwin::defaultMenuFile();
  return {shipped.begin(), shipped.end()};
}

TEST_F(ColourSettingsTest, ASaveChangesOnlyTheColourWordsOfTheFile) {
  // The menu as the program runs it without a league: items made inactive,
  // hot letters taken away, option marks set.
  tk.lastKey = 0;
  textwin::loadMenuFile(tk, menus, menuFile);
  ASSERT_EQ(tk.lastKey, 0);
  for (const auto& [menu, item] : {std::pair{1, 2}, {2, 1}, {4, 1}, {4, 2}})
    textwin::setMenuItem(menus, menu, item, 5, "");
  for (int item = 1; item <= 6; ++item) textwin::setMenuItem(menus, 3, item, 0, "");
  for (int item = 3; item <= 9; ++item) textwin::setMenuItem(menus, 5, item, 2, "");

  for (int step = 0; step < 6; ++step) type("{F3}{Enter}");
  setMenuColours(screen, menuFile);
  std::string expected = shippedBytes();
  for (int word = 0; word < 11; ++word) {
    expected[static_cast<std::size_t>(70 + 2 * word)] = static_cast<char>(menus.menuColours[word]);
    expected[static_cast<std::size_t>(71 + 2 * word)] =
        static_cast<char>(menus.menuColours[word] >> 8);
  }
  EXPECT_NE(expected, shippedBytes());
  EXPECT_EQ(readBytes(menuFile), expected);
}

// No menu file was there to load, the program runs on its own menus: the
// colours make a menu file of them where one can be written, and where none
// can, a message says why and nothing changes.
TEST_F(ColourSettingsTest, WithTheBuiltInMenusTheColoursMakeAMenuFileOrSayWhyNot) {
  std::filesystem::remove(menuFile);
  const auto colours = menus.menuColours;
  files.makeReadOnly();
  for (int step = 0; step < 6; ++step) type("{F3}{Enter}");
  type("x");
  setMenuColours(screen, menuFile, textwin::defaultMenuFile());
  EXPECT_NE(
      shownRow(11).find("Colours not saved: TALLIX.MNU cannot be written (permission denied)"),
      std::string::npos)
      << shownRow(11);
  EXPECT_EQ(menus.menuColours, colours);
  EXPECT_FALSE(std::filesystem::exists(menuFile));

  files.heal();
  for (int step = 0; step < 6; ++step) type("{F3}{Enter}");
  setMenuColours(screen, menuFile, textwin::defaultMenuFile());
  EXPECT_NE(menus.menuColours, colours);
  EXPECT_EQ(readBytes(menuFile), textwin::withMenuColours(shippedBytes(), menus.menuColours, ""));
}

TEST_F(ColourSettingsTest, EachStepShowsItsSampleAndTheColoursChosenBefore) {
  const platform::CellScreen before = pc.screen;
  // At every step the foreground goes one on (F3), then Enter.
  for (int step = 0; step < 6; ++step) type("{F3}{Enter}");
  setMenuColours(screen, menuFile);
  ASSERT_EQ(console.shown.size(), 12u);
  const auto& shown = console.shown;

  // 1: the bar in the hot form of its colour, the picker at row 5.
  EXPECT_EQ(platform::rowText(shown[0], 1, 1, 1), "◄");
  expectText(shown[0], 2, 2, " Main Menu Colors", 0x9F);
  EXPECT_NE(platform::rowText(shown[0], 5).find("[ Select Colors ]"), std::string::npos);
  // 2: the bar in the colour of step 1 (0x18), its letters hot.
  expectText(shown[2], 2, 2, " ", 0x18);
  expectText(shown[2], 2, 3, "S", 0x9E);
  expectText(shown[2], 2, 4, "elector ", 0x18);
  expectText(shown[2], 2, 12, "C", 0x9E);
  // 3: the highlighted title hot, the letters in the colour of step 2 (0x1F).
  expectText(shown[4], 2, 3, "Bar", 0xF0);
  expectText(shown[4], 2, 7, "M", 0x1F);
  expectText(shown[4], 2, 12, "C", 0x1F);
  // 4: the bar as chosen so far (step 3 gave 0x71), the pull-down hot, the
  // picker at row 10, column 25.
  expectText(shown[6], 2, 6, "Main", 0x71);
  expectText(shown[6], 2, 11, "M", 0x1F);
  expectText(shown[6], 2, 16, "C", 0x1F);
  EXPECT_EQ(platform::rowText(shown[6], 3, 3, 3), "◄");
  for (int row = 4; row <= 6; ++row) expectText(shown[6], row, 4, "  Sub Menu Colors", 0xB0);
  EXPECT_NE(platform::rowText(shown[6], 10).find("[ Select Colors ]"), std::string::npos);
  // 5: the pull-down in the colour of step 4 (0x31), its letters hot.
  for (int row = 4; row <= 6; ++row) {
    expectText(shown[8], row, 6, "S", 0xB4);
    expectText(shown[8], row, 7, "ub Main Colors", 0x31);
  }
  // 6: the highlighted line hot, the letters below in the colour of step 5.
  expectText(shown[10], 4, 6, "Sub Main Colors", 0xCF);
  for (int row = 5; row <= 6; ++row) {
    expectText(shown[10], row, 6, "S", 0x35);
    expectText(shown[10], row, 7, "ub Main Colors", 0x31);
  }

  const auto& word = menus.menuColours;
  EXPECT_EQ(word[0], 0x18);
  EXPECT_EQ(word[2], 0x1F);
  EXPECT_EQ(word[1], 0x71);
  EXPECT_EQ(word[4], 0x31);
  EXPECT_EQ(word[6], 0x35);
  EXPECT_EQ(word[5], 0x48);
  const std::string bytes = readBytes(menuFile);
  ASSERT_GT(bytes.size(), 82u);
  for (const int w : {0, 1, 2, 4, 5, 6}) {
    EXPECT_EQ(static_cast<unsigned char>(bytes[static_cast<std::size_t>(70 + 2 * w)]), word[w])
        << "word " << w;
  }
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(tk.windows.windowCount(), 1);
  EXPECT_TRUE(std::ranges::equal(pc.screen.cells(), before.cells()));
}

TEST_F(ColourSettingsTest, EscAtAnyStepClosesTheSamplesAndChangesNothing) {
  const auto colours = menus.menuColours;
  const platform::CellScreen before = pc.screen;
  for (int step = 1; step <= 6; ++step) {
    // Each step before it changed, then Esc.
    for (int k = 1; k < step; ++k) type("{F3}{Enter}");
    type("{F4}{Esc}");
    setMenuColours(screen, menuFile);
    EXPECT_EQ(tk.lastKey, 27) << step;
    EXPECT_EQ(menus.menuColours, colours) << step;
    EXPECT_EQ(tk.windows.windowCount(), 1) << step;
    EXPECT_TRUE(std::ranges::equal(pc.screen.cells(), before.cells())) << step;
    EXPECT_EQ(readBytes(menuFile), shippedBytes()) << step;
  }
}

TEST_F(ColourSettingsTest, EqualDialogColoursGiveWayToWhiteOnBlack) {
  state.dialogFg = 0;
  state.dialogBg = 3;
  // Background 3 -> 0: black on black.
  type("{F4}{F4}{F4}{F4}{F4}{Enter}");
  setDialogColours(screen);
  EXPECT_NE(platform::rowText(console.shown.front(), 5).find("[ Select Colors ]"),
            std::string::npos);
  EXPECT_EQ(state.dialogFg, 0);
  EXPECT_EQ(state.dialogBg, 0);
  type("x");
  messageBox(screen, "Disk full");
  EXPECT_EQ(platform::cellAttr(console.lastPresented().at(11, 40)), 0x0F);
  EXPECT_EQ(state.dialogFg, 15);
  EXPECT_EQ(state.dialogBg, 0);

  type("{Esc}");
  setDialogColours(screen);
  EXPECT_EQ(state.dialogFg, 15);
  EXPECT_EQ(state.dialogBg, 0);
}

}  // namespace
}  // namespace tallix::shell
