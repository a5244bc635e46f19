#include "textwin/help_viewer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "textwin/default_resources.h"
#include "textwin/help_file.h"
#include "textwin/menu.h"
#include "textwin/menu_file.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::Cell;
using testing::ToolkitMachine;

// A topic whose line n reads "Line n" (cells in colour 0x70).
Bytes numberedTopic(int total, int shown, int width, int mode, int keyLine = 1) {
  // The text area starts at row 5, column 10, and the expectations below rest on that. With shown
  // 10 and width 12 it covers rows 5 to 14 and columns 10 to 21.
  HelpTopicHead head{2, 0, 0, mode, keyLine, 0x70, 5, 10, shown, width, total};
  std::vector<Cell> image;
  for (int n = 1; n <= total; ++n) {
    std::string text = "Line " + std::to_string(n);
    // Padding to the full width gives the image exactly total * width cells, for instance 40 * 12
    // = 480.
    text.resize(static_cast<std::size_t>(width), ' ');
    for (const char c : text)
      image.push_back(platform::makeCell(static_cast<std::uint8_t>(c), 0x70));
  }
  return helpRecordBytes(head, image);
}

struct HelpMachine : ToolkitMachine {
  testing::ScratchDirectory temp;
  HelpMachine() {
    tk.helpSettings.helpDir = temp.dir();
    tk.helpSettings.helpFileName = "TALLIX.HLP  ";
    tk.helpSettings.topicExt = ".HLP";
  }
  // The position in the vector is the topic number: the first record is topic 0, which also serves
  // as the fallback.
  void writeHelpFile(const std::vector<Bytes>& records) {
    temp.write("TALLIX.HLP", helpFileBytes(records));
  }
  void writeShipped() { temp.write("TALLIX.HLP", defaultHelpFile()); }
  // Shows the topic on the script; false when the script ran out first.
  bool show(int topic, std::string_view script, int* result = nullptr) {
    type(script);
    return testing::finishesOnTheScript([&] {
      const int r = showHelp(tk, topic, tk.helpSettings);
      // Assigned only when showHelp returns, so a caller's starting value such as -2 survives when
      // the script runs out.
      if (result != nullptr) *result = r;
    });
  }
  bool screenHas(std::string_view text) const {
    for (int r = 1; r <= 25; ++r) {
      if (row(r).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// The topics the program passes, and those the shipped menu gives its items.
std::set<int> topicsInUse() {
  // Kept by hand: a topic that the program newly passes has to be added here, or the shipped help
  // is not checked for it.
  std::set<int> topics = {1, 2, 3, 12, 46, 48, 49, 71};
  for (int t = 23; t <= 30; ++t) topics.insert(t);
  for (int t = 32; t <= 45; ++t) topics.insert(t);
  MenuTables menus;
  ListColours listColours{};
  HelpSettings settings;
  MemorySource menuFile(defaultMenuFile());
  readMenuFile(menuFile, menus, listColours, settings);
  for (int menu = 1; menu <= menus.barMenuCount; ++menu) {
    // Item 0 is the menu's title, and lastItem is itself a valid index, hence the <=.
    for (int item = 0; item <= menus.menuShape[menu].lastItem; ++item) {
      if (menus.menuItemInfo[menu][item].itemHelpTopic != 0) {
        topics.insert(menus.menuItemInfo[menu][item].itemHelpTopic);
      }
    }
  }
  return topics;
}

TEST(ShippedHelp, EveryTopicInUseHasItsOwnTextAndOpens) {
  MemorySource file(defaultHelpFile());
  std::uint32_t noHelp = 0;
  int zero = 0;
  // The offset of topic 0 is kept as the mark of a topic that has no text of its own.
  ASSERT_TRUE(findTopic(file, zero, noHelp));
  for (const int wanted : topicsInUse()) {
    int topic = wanted;
    std::uint32_t offset = 0;
    ASSERT_TRUE(findTopic(file, topic, offset)) << wanted;
    EXPECT_EQ(topic, wanted);
    EXPECT_NE(offset, noHelp) << "topic " << wanted << " has no text of its own";

    // A new machine for each topic keeps the screen, the windows and lastKey of one topic from
    // hiding a failure in the next.
    HelpMachine m;
    m.writeShipped();
    int result = -2;
    EXPECT_TRUE(m.show(wanted, "{Esc}", &result)) << wanted;
    EXPECT_GE(result, 0) << wanted;
    EXPECT_EQ(m.tk.lastKey, 0);
    EXPECT_EQ(m.tk.windows.windowCount(), 0);
    EXPECT_FALSE(m.screenHas("No help")) << wanted;
  }
}

TEST(ShippedHelp, PanelBesideTheMenuStaysOpenClearOfThePullDowns) {
  HelpMachine m;
  m.writeShipped();
  // In help mode 2 the viewer returns from a plain topic without reading a key, so an empty script
  // is enough and the window stays on the stack.
  m.tk.helpSettings.helpMode = 2;
  int result = -2;
  EXPECT_TRUE(m.show(46, "", &result));
  EXPECT_EQ(result, 0);
  ASSERT_EQ(m.tk.windows.windowCount(), 1);
  const WindowRecord& panel = m.tk.windows.top();
  EXPECT_GE(panel.row, 15);                 // below the tallest pull-down and its shadow
  EXPECT_LE(panel.row + panel.height, 25);  // the status line stays free
  EXPECT_GE(panel.col, 40);
}

TEST(ShowHelp, TopicBeyondTheCountShowsTopicZero) {
  HelpMachine m;
  m.writeShipped();
  // False is the right answer here: the text of topic 0 is open and waits for a key that the
  // script does not have.
  EXPECT_FALSE(m.show(500, ""));
  EXPECT_TRUE(m.screenHas("No help is available for this item."));
  HelpMachine negative;
  negative.writeShipped();
  EXPECT_FALSE(negative.show(-3, ""));
  EXPECT_TRUE(negative.screenHas("No help is available for this item."));
}

TEST(ShowHelp, ScrollingShowsTheLinesAskedFor) {
  struct Case {
    const char* keys;
    int first;
  };
  const Case cases[] = {
      {"", 1},
      {"{End}", 31},
      {"{End}{Up}{Up}{Up}", 28},
      {"{End}{Up}{Up}{Up}{PgDn}", 31},  // PgDn from line 28 stops at the end
      {"{End}{Home}", 1},
      {"{PgDn}{PgDn}{PgUp}", 11},
      {"{Down}{PgUp}", 1},
      {"{Up}", 1},
      {"{End}{Down}", 31},
      {"{Down}x{F9}", 2},  // other keys neither move nor close
  };
  for (const Case& c : cases) {
    HelpMachine m;
    m.writeHelpFile({numberedTopic(3, 3, 12, 0), numberedTopic(40, 10, 12, 1)});
    EXPECT_FALSE(m.show(1, c.keys)) << c.keys;
    for (int k = 0; k < 10; ++k) {
      std::string line = "Line " + std::to_string(c.first + k);
      // Columns 10 to 16 are seven wide, so a one-digit number is compared with a blank after it,
      // and a digit left over from an earlier line would show.
      line.resize(7, ' ');
      EXPECT_EQ(m.row(5 + k, 10, 16), line) << c.keys << " row " << k;
    }
  }
  HelpMachine m;
  m.writeHelpFile({numberedTopic(3, 3, 12, 0), numberedTopic(40, 10, 12, 1)});
  int result = -2;
  EXPECT_TRUE(m.show(1, "{End}{F1}", &result));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
}

TEST(ShowHelp, KeyLineUnderTheText) {
  HelpMachine m;
  // The text fills columns 10 to 49, and the frame adds one column on either side. Ten text rows,
  // the rule, the key row and two frame rows make the 14 rows from 4 to 17.
  m.writeHelpFile({numberedTopic(40, 10, 40, 1)});
  EXPECT_FALSE(m.show(0, ""));
  // Window: rows 4..17, columns 9..50; text area rows 5..14 from column 10.
  std::string line = "║";
  for (int k = 0; k < 40; ++k) line += "─";
  EXPECT_EQ(m.row(15, 9, 50), line + "║");
  EXPECT_EQ(m.attr(15, 10), 0x7F);  // the window's background, bright
  EXPECT_EQ(m.row(16, 9, 50), "║  ESC - Cancel        ↑, ↓, PgUp, PgDn  ║");
  EXPECT_EQ(m.row(17, 9, 9), "╚");

  // Without a frame the window is the text area and the two rows under it.
  HelpMachine bare;
  // Three text rows, 5 to 7, put the rule in row 8 and the keys in row 9. This topic does not
  // scroll, and its key row names Esc alone.
  bare.writeHelpFile({numberedTopic(3, 3, 20, 2)});
  bare.tk.helpSettings.helpMode = 2;
  EXPECT_TRUE(bare.show(0, ""));
  EXPECT_EQ(bare.row(7, 10, 29), "Line 3              ");
  std::string rule;
  for (int k = 0; k < 20; ++k) rule += "─";
  EXPECT_EQ(bare.row(8, 10, 29), rule);
  EXPECT_EQ(bare.row(9, 10, 29), "   ESC - Cancel     ");
}

TEST(ShowHelp, PlainTopicClosesOnlyOnEscOrF1) {
  HelpMachine m;
  m.writeHelpFile({numberedTopic(3, 3, 12, 0)});
  EXPECT_FALSE(m.show(0, "x{Enter}{Down}"));
  EXPECT_EQ(m.tk.windows.windowCount(), 1);
  EXPECT_EQ(m.row(5, 10, 17), "Line 1  ");
  HelpMachine f1;
  f1.writeHelpFile({numberedTopic(3, 3, 12, 0)});
  int result = -2;
  EXPECT_TRUE(f1.show(0, "x{F1}", &result));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(f1.tk.windows.windowCount(), 0);
}

TEST(ShowHelp, DisplayModesAndHelpModes) {
  {  // display mode 2: no frame, the text at its own place
    HelpMachine m;
    m.writeHelpFile({numberedTopic(3, 3, 12, 2, 0)});
    m.tk.helpSettings.helpMode = 2;
    EXPECT_TRUE(m.show(0, ""));
    ASSERT_EQ(m.tk.windows.windowCount(), 1);
    EXPECT_EQ(m.tk.windows.top().row, 5);
    EXPECT_EQ(m.tk.windows.top().col, 10);
    // Columns 9 and 22 lie just outside the 12 text columns; blanks there show that no frame was
    // drawn.
    EXPECT_EQ(m.row(5, 9, 22), " Line 1       ");
  }
  {  // help mode 0: drawn in place, nothing pushed
    HelpMachine m;
    m.writeHelpFile({numberedTopic(3, 3, 12, 0)});
    m.tk.helpSettings.helpMode = 0;
    EXPECT_TRUE(m.show(0, ""));
    EXPECT_EQ(m.tk.windows.windowCount(), 0);
    EXPECT_EQ(m.row(4, 9, 9), "╔");
    EXPECT_EQ(m.row(5, 10, 15), "Line 1");
  }
  {  // help mode 2 leaves even a scrolled window to the caller
    HelpMachine m;
    m.writeHelpFile({numberedTopic(40, 10, 12, 1)});
    m.tk.helpSettings.helpMode = 2;
    int result = -2;
    // A scrolled topic still reads keys in mode 2. {Esc} ends the viewer, but the window is not
    // popped.
    EXPECT_TRUE(m.show(0, "{End}{Esc}", &result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.tk.windows.windowCount(), 1);
  }
}

TEST(ShowHelp, PerTopicFilesAreNamedByTheTopicDigits) {
  HelpSettings settings;
  settings.perTopicFiles = 1;
  settings.topicExt = ".HLP";
  // Trailing blanks are dropped from the directory, the file name and the extension, so names
  // filled out to a fixed length can be joined. The directory brings its own closing slash.
  settings.helpDir = "/data/tallix/   ";
  EXPECT_EQ(helpFilePath(settings, 7), "/data/tallix/7.HLP");
  EXPECT_EQ(helpFilePath(settings, 12), "/data/tallix/12.HLP");
  settings.topicExt = ".H  ";
  EXPECT_EQ(helpFilePath(settings, 12), "/data/tallix/12.H");
  settings.perTopicFiles = 0;
  settings.helpFileName = "TALLIX.HLP  ";
  EXPECT_EQ(helpFilePath(settings, 12), "/data/tallix/TALLIX.HLP");
  // A name that starts with a slash is taken as a full path, without helpDir before it.
  settings.helpFileName = "/etc/x.hlp";
  EXPECT_EQ(helpFilePath(settings, 12), "/etc/x.hlp");

  HelpMachine m;
  m.tk.helpSettings.perTopicFiles = 1;
  // A per-topic file holds the bare record, with no index before it.
  m.temp.write("12.HLP", numberedTopic(2, 2, 12, 0));
  EXPECT_FALSE(m.show(12, ""));
  EXPECT_EQ(m.row(5, 10, 15), "Line 1");
}

TEST(ShowHelp, MissingFileShowsNothing) {
  HelpMachine m;
  int result = 0;
  EXPECT_TRUE(m.show(3, "", &result));
  // lastKey carries the negative file error: -2 for a missing file, -3 for a missing directory.
  EXPECT_EQ(result, -1);
  EXPECT_EQ(m.tk.lastKey, -2);
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
  m.tk.helpSettings.helpDir = m.temp.dir() + "nowhere/";
  EXPECT_TRUE(m.show(3, "", &result));
  EXPECT_EQ(m.tk.lastKey, -3);
}

// Built-in bytes stand in for a help file that is not there, never for one
// that is there and cannot be used (a directory by that name, here), nor for
// one file per topic.
TEST(ShowHelp, BuiltInBytesStandInForAMissingFileOnly) {
  const std::vector<Bytes> topics = {numberedTopic(1, 1, 12, 0), numberedTopic(2, 2, 12, 0)};
  const Bytes builtIn = helpFileBytes(topics);
  HelpMachine shown;
  shown.tk.helpSettings.builtInFile = builtIn;
  EXPECT_FALSE(shown.show(1, ""));  // waits on the topic
  EXPECT_TRUE(shown.screenHas("Line 2"));

  HelpMachine m;
  m.tk.helpSettings.builtInFile = builtIn;
  int result = 0;
  std::filesystem::create_directory(m.temp.path() / "TALLIX.HLP");
  EXPECT_TRUE(m.show(1, "", &result));
  EXPECT_EQ(result, -1);
  std::filesystem::remove(m.temp.path() / "TALLIX.HLP");
  m.tk.helpSettings.perTopicFiles = 1;
  EXPECT_TRUE(m.show(1, "", &result));
  EXPECT_EQ(result, -1);
}

// Damaged records: topic 0 is shown in their place; when topic 0 is damaged
// too, nothing is shown (-1, lastKey -1).
TEST(ShowHelp, DamagedTopicShowsTopicZeroInstead) {
  const Bytes good = numberedTopic(3, 3, 12, 0);
  Bytes bigPlanes = good;
  // The length is stored with its low byte first: 0x30 and 0x23 give 0x2330, which is 9,008.
  bigPlanes[10] = 0x30;  // attribute plane of 9,008 bytes
  bigPlanes[11] = 0x23;
  Bytes bigImage = numberedTopic(3, 3, 12, 0);
  // 255 * 20 makes 5,100 cells, where the record carries 3 * 12 = 36.
  bigImage[9] = 255;  // 255 lines of 20 cells
  bigImage[8] = 20;
  Bytes shortPlanes = good;
  shortPlanes[12] = static_cast<std::uint8_t>(shortPlanes[12] - 1);
  Bytes cutOff = good;
  // This record has to stand last in its file, or the bytes of a following record would fill the
  // gap.
  cutOff.resize(cutOff.size() - 3);

  for (const Bytes& damaged : {bigPlanes, bigImage, shortPlanes}) {
    HelpMachine m;
    m.writeHelpFile({good, damaged});
    EXPECT_FALSE(m.show(1, ""));
    EXPECT_EQ(m.row(5, 10, 15), "Line 1");
  }
  {  // an offset beyond the end of the file, and a record cut short by it
    HelpMachine m;
    Bytes file = helpFileBytes(std::vector<Bytes>{good, good, cutOff});
    // These bytes belong to topic 1's offset in the index; topic 0 stays readable and is shown
    // instead.
    file[6] = 0xFF;
    file[7] = 0xFF;
    file[8] = 0xFF;
    m.temp.write("TALLIX.HLP", file);
    EXPECT_FALSE(m.show(1, ""));
    EXPECT_EQ(m.row(5, 10, 15), "Line 1");
    HelpMachine cut;
    cut.writeHelpFile({good, good, cutOff});
    EXPECT_FALSE(cut.show(2, ""));
    EXPECT_EQ(cut.row(5, 10, 15), "Line 1");
  }
  {  // topic 0 damaged as well
    HelpMachine m;
    m.writeHelpFile({bigImage, bigPlanes});
    int result = 0;
    EXPECT_TRUE(m.show(1, "", &result));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(m.tk.lastKey, -1);
    EXPECT_EQ(m.tk.windows.windowCount(), 0);
  }
  {  // the topic index itself cut short
    HelpMachine m;
    m.temp.write("TALLIX.HLP", Bytes{5, 0, 1});
    int result = 0;
    EXPECT_TRUE(m.show(1, "", &result));
    EXPECT_EQ(result, -1);
  }
  {  // per-topic files fall back on the file of topic 0
    HelpMachine m;
    m.tk.helpSettings.perTopicFiles = 1;
    m.temp.write("7.HLP", bigImage);
    m.temp.write("0.HLP", good);
    EXPECT_FALSE(m.show(7, ""));
    EXPECT_EQ(m.row(5, 10, 15), "Line 1");
  }
}

TEST(PullDownMenuHelp, F1ShowsTheItemsTopic) {
  // F1 in the menu reaches the viewer through the toolkit's help settings.
  HelpMachine m;
  m.writeShipped();
  MenuTables menus;
  MemorySource menuFile(defaultMenuFile());
  readMenuFile(menuFile, menus, m.tk.listColours, m.tk.helpSettings);
  // Set after readMenuFile, so that the help file is looked for in the scratch directory whatever
  // the reader put into the settings.
  m.tk.helpSettings.helpDir = m.temp.dir();
  // A selection is menu * 100 + item, so 203 is item 3 of menu 2.
  int selection = 203;
  m.type("{F1}");
  // F1 uses up the script. The help window then waits for a key, and the exception leaves its text
  // on the screen for the check below.
  EXPECT_THROW(pullDownMenu(m.tk, menus, selection, menus.menuColours), platform::ScriptExhausted);
  EXPECT_TRUE(m.screenHas("keeps the records of a ten-pin bowling league"));
}

}  // namespace
}  // namespace tallix::textwin
