#include "textwin/colour_picker.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using platform::ScriptExhausted;

// The picker at row 5, column 30: the parts are shown from column 50 on rows
// 7 to 10, the sample box on rows 12 to 14.
class ColourPickerTest : public testing::ToolkitTest {
 protected:
  int pick(int attribute, std::string_view keys) {
    type(keys);
    return pickColour(tk, 5, 30, attribute, 2, 1, 0);
  }
};

TEST_F(ColourPickerTest, ShowsThePartsOfTheStartingColour) {
  EXPECT_THROW(pick(0x1E, ""), ScriptExhausted);
  EXPECT_EQ(row(5, 36, 52), "[ Select Colors ]");
  EXPECT_EQ(row(7, 33, 55), "F3 - Foreground :██████");
  EXPECT_EQ(row(8, 33, 49), "F4 - Background :");
  EXPECT_EQ(row(9, 33, 52), "F5 - Highlight  :ON ");
  EXPECT_EQ(row(10, 33, 52), "F6 - Blink      :OFF");
  EXPECT_EQ(attr(7, 50), 6);     // foreground 6 on black
  EXPECT_EQ(attr(8, 55), 0x10);  // black on background 1
  EXPECT_EQ(attr(9, 50), 15);    // ON in white
  EXPECT_EQ(attr(10, 50), 7);    // OFF in the window colour
  EXPECT_EQ(row(13, 39, 49), "Sample Text");
  EXPECT_EQ(attr(13, 39), 0x1E);
  EXPECT_EQ(row(12, 33, 33), "┌");
  EXPECT_EQ(attr(12, 33), 0x1E);
}

TEST_F(ColourPickerTest, EnterReturnsTheColourBuilt) {
  const struct {
    int start;
    const char* keys;
    int result;
  } cases[] = {
      {0x1E, "{Enter}", 0x1E},
      {0x1E, "{F3}{F3}{F3}{F3}{F3}{F3}{F3}{F3}{Enter}", 0x1E},  // eight steps come round
      {0x1E, "{F3}{Enter}", 0x1F},
      {0x17, "{F3}{Enter}", 0x10},  // 7 wraps to 0
      {0x70, "{F4}{Enter}", 0x00},
      {0x1E, "{F4}{Enter}", 0x2E},
      {0x1E, "{F5}{Enter}", 0x16},
      {0x1E, "{F6}{Enter}", 0x9E},
      {0x00, "{F5}{Enter}", 0x07},  // never attribute 8
      {0x1E, "x{Up}{F1}{Enter}", 0x1E},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(pick(c.start, c.keys), c.result);
    EXPECT_EQ(tk.lastKey, 0);
    EXPECT_EQ(tk.windows.windowCount(), 0);
  }
}

TEST_F(ColourPickerTest, EveryColourComesBackUnchangedButEight) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    EXPECT_EQ(pick(attribute, "{Enter}"), attribute == 8 ? 7 : attribute) << attribute;
  }
}

TEST_F(ColourPickerTest, EscReturnsTheStartingColourAndRestoresTheScreen) {
  paintBackground();
  const auto before = cells();
  EXPECT_EQ(pick(0x1E, "{F3}{F4}{F6}{Esc}"), 0x1E);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(cells(), before);
}

}  // namespace
}  // namespace tallix::textwin
