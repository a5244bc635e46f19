/*
 * Builds menu files as bytes in memory, loads them and compares the resulting tables, colours and
 * help names with what was put in. fileOfMenus() makes small files whose words and texts name
 * their own position, so a read from the wrong offset shows up as a wrong value, while
 * shippedMenuFile() supplies the built-in file. Both feed load(), and menuFileBytes() turns tables
 * back into bytes for the round trips. Tests of opening, replacing and permissions use real files
 * in a scratch directory with a headless toolkit: there a failed load reports through lastKey,
 * whereas a failed save throws.
 */
#include "textwin/menu_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/headless_console.h"
#include "textwin/default_resources.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ScratchDirectory;
using testing::ToolkitMachine;

// Returns a copy the caller owns, so a test can overwrite bytes in it without touching the
// built-in data.
Bytes shippedMenuFile() {
  const auto bytes = defaultMenuFile();
  return Bytes(bytes.begin(), bytes.end());
}

// Everything one read of a menu file fills in. listColours starts as zeros, so a colour the reader
// did not reach compares as 0, which ShortFileKeepsWhatWasRead relies on.
struct Loaded {
  MenuTables menus;
  ListColours listColours{};
  HelpSettings helpSettings;
};

Loaded load(const Bytes& bytes) {
  Loaded loaded;
  MemorySource source(bytes);
  readMenuFile(source, loaded.menus, loaded.listColours, loaded.helpSettings);
  return loaded;
}

// Offsets that the reader never looks at: the identification text, byte 53
// and the third byte of every menu's shape.
std::set<std::size_t> unreadOffsets(const Bytes& bytes) {
  // Byte 92 holds the number of menus and the shapes start at 94, three bytes each. With four
  // menus the third bytes are at 96, 99, 102 and 105.
  std::set<std::size_t> unread;
  for (std::size_t k = 0; k <= 53; ++k) unread.insert(k);
  for (std::size_t j = 0; j < bytes[92]; ++j) unread.insert(94 + 3 * j + 2);
  return unread;
}

// Stores a 16-bit word low byte first. Negative values go in as two's complement: -5 becomes FB
// FF. The caller must make sure that at + 1 is inside the vector.
void putWord(Bytes& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A file of n menus with the given lastItem each, every item record "Mk.i".
Bytes fileOfMenus(const std::vector<int>& lastItems, int barCount) {
  // The fixed part is 94 bytes: 53 of text, one unread, eight list colours from 54, eleven menu
  // colours from 70, then the menu count at 92 and the bar count at 93. The colours run 100..107
  // and 200..210, so each value gives away its index.
  Bytes bytes(94, 0);
  for (std::size_t k = 0; k < 53; ++k) bytes[k] = 'x';
  for (int w = 0; w < 8; ++w) putWord(bytes, 54 + 2 * w, 100 + w);
  for (int w = 0; w < 11; ++w) putWord(bytes, 70 + 2 * w, 200 + w);
  bytes[92] = static_cast<std::uint8_t>(lastItems.size());
  bytes[93] = static_cast<std::uint8_t>(barCount);
  // One shape per menu: text width, last item, and a filler byte the reader skips. All shapes come
  // before the first item record.
  for (const int last : lastItems) {
    bytes.push_back(9);
    bytes.push_back(static_cast<std::uint8_t>(last));
    bytes.push_back(0xEE);
  }
  // Item 0 is the menu's title, so a menu with last item n has n + 1 records. A record is the text
  // length, kind, hot letter, help topic as a word, then the text. Menu 2 item 1 has topic bytes 1
  // and 2, that is 1 + 2 * 256 = 513, and the text "M2.1", nine bytes in all.
  for (std::size_t menu = 0; menu < lastItems.size(); ++menu) {
    for (int item = 0; item <= lastItems[menu]; ++item) {
      const std::string text = "M" + std::to_string(menu) + "." + std::to_string(item);
      bytes.push_back(static_cast<std::uint8_t>(text.size()));
      bytes.push_back(itemKinds::normal);
      bytes.push_back('M');
      bytes.push_back(static_cast<std::uint8_t>(item));
      bytes.push_back(static_cast<std::uint8_t>(menu));
      bytes.insert(bytes.end(), text.begin(), text.end());
    }
  }
  return bytes;
}

TEST(MenuFile, ShippedFileDefinesEveryCommandOfTheMenu) {
  const Loaded loaded = load(shippedMenuFile());
  const MenuTables& menus = loaded.menus;
  EXPECT_EQ(menus.barMenuCount, 6);
  EXPECT_EQ(loaded.helpSettings.helpFileName, "TALLIX.HLP  ");
  EXPECT_EQ(loaded.helpSettings.topicExt, ".HLP");
  // The items of the command table; 104 and 404 have no command.
  const std::vector<int> commands = {101, 102, 103, 105, 201, 202, 203, 204, 205, 206, 207,
                                     301, 302, 303, 304, 305, 306, 401, 402, 403, 405, 406,
                                     407, 408, 409, 501, 502, 503, 504, 505, 506, 507, 508,
                                     509, 601, 602, 603, 604, 605, 607, 608};
  // Indexed by menu number; entry 0 only fills the place of menu 0, which the loop leaves out.
  const int lastItems[] = {0, 5, 7, 6, 9, 9, 8};
  for (int menu = 1; menu <= 6; ++menu) {
    EXPECT_EQ(menus.menuShape[menu].lastItem, lastItems[menu]) << menu;
    // A new set for each menu: hot letters may repeat between menus but not within one. They are
    // compared in upper case, so 'p' and 'P' would clash.
    std::set<char> letters;
    for (int item = 1; item <= menus.menuShape[menu].lastItem; ++item) {
      const MenuItemInfo& info = menus.menuItemInfo[menu][item];
      const std::string& text = menus.menuText[menu][item];
      const bool command =
          std::find(commands.begin(), commands.end(), menu * 100 + item) != commands.end();
      EXPECT_EQ(info.itemKind == itemKinds::normal, command) << menu * 100 + item;
      if (!command) continue;
      EXPECT_NE(text.find(info.hotLetter), std::string::npos) << text;
      EXPECT_TRUE(letters.insert(static_cast<char>(std::toupper(info.hotLetter))).second) << text;
      EXPECT_NE(info.itemHelpTopic, 0) << text;
    }
  }
  for (int menu = 1; menu <= 6; ++menu) {
    // The hot letter of a title is its first character.
    EXPECT_EQ(menus.menuItemInfo[menu][0].hotLetter, menus.menuText[menu][0][0]);
  }
  for (int item = 1; item <= 9; ++item) {  // room for the check mark
    EXPECT_EQ(menus.menuText[5][item][0], ' ') << item;
  }
}

TEST(MenuFile, LoadingAndSavingGivesTheSameBytesWhereverTheyAreRead) {
  for (Bytes original : {shippedMenuFile(), fileOfMenus({3, 0, 2, 5}, 3)}) {
    const std::set<std::size_t> unread = unreadOffsets(original);
    // Overwriting these bytes before loading proves that they have no effect on the tables. It
    // also wipes the identification text, so the text found in the saved bytes below must come
    // from the writer.
    for (const std::size_t k : unread) original[k] = 0xA5;  // never read, so anything
    const Loaded loaded = load(original);
    const Bytes saved = menuFileBytes(loaded.menus, loaded.listColours);
    ASSERT_EQ(saved.size(), original.size());
    for (std::size_t k = 0; k < saved.size(); ++k) {
      if (!unread.count(k)) {
        EXPECT_EQ(saved[k], original[k]) << "offset " << k;
      }
    }
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 53).substr(0, 16), "TALLIX menu file");
  }
}

TEST(MenuFile, SavedFileLoadsBackToTheSameTables) {
  ScratchDirectory temp;
  ToolkitMachine m;
  const Loaded shipped = load(shippedMenuFile());
  // saveMenuFile() is handed only the menus, so the list colours it writes have to be in the
  // toolkit beforehand.
  m.tk.listColours = shipped.listColours;
  saveMenuFile(m.tk, shipped.menus, temp.file("TALLIX.MNU"));
  EXPECT_EQ(m.tk.lastKey, 0);
  EXPECT_EQ(temp.read("TALLIX.MNU"), shippedMenuFile());

  ToolkitMachine other;
  MenuTables menus;
  // A value that is neither 0 nor an error code, so that a load which reset lastKey on success
  // would be noticed.
  other.tk.lastKey = 7;
  loadMenuFile(other.tk, menus, temp.file("TALLIX.MNU"));
  EXPECT_EQ(other.tk.lastKey, 7);  // left as it was
  EXPECT_EQ(menus.menuText, shipped.menus.menuText);
  EXPECT_EQ(menus.menuColours, shipped.menus.menuColours);
  EXPECT_EQ(other.tk.listColours, shipped.listColours);
  EXPECT_EQ(other.tk.helpSettings.helpFileName, "TALLIX.HLP  ");
  for (int menu = 0; menu <= menus.lastMenu; ++menu) {
    EXPECT_EQ(menus.menuShape[menu].lastItem, shipped.menus.menuShape[menu].lastItem);
    EXPECT_EQ(menus.menuShape[menu].textWidth, shipped.menus.menuShape[menu].textWidth);
    for (int item = 0; item <= menus.menuShape[menu].lastItem; ++item) {
      EXPECT_EQ(menus.menuItemInfo[menu][item].itemKind,
                shipped.menus.menuItemInfo[menu][item].itemKind);
      EXPECT_EQ(menus.menuItemInfo[menu][item].itemHelpTopic,
                shipped.menus.menuItemInfo[menu][item].itemHelpTopic);
    }
  }
}

TEST(MenuFile, HelpNamesAreCutOrFilledOut) {
  // Items 2 and 3 of menu 0 carry the help file name and the topic extension. The name is brought
  // to 12 characters and the extension to 4, with spaces added at the end or the excess cut off,
  // so last item 3 is the least that supplies both.
  Bytes bytes = fileOfMenus({3}, 0);
  Loaded loaded = load(bytes);
  EXPECT_EQ(loaded.helpSettings.helpFileName, "M0.2        ");
  EXPECT_EQ(loaded.helpSettings.topicExt, "M0.3");
  MenuTables menus;
  setMenuItem(menus, 0, 2, 1, "AVERYLONGNAME.HLP");
  setMenuItem(menus, 0, 3, 1, ".H");
  loaded = load(menuFileBytes(menus, ListColours{}));
  EXPECT_EQ(loaded.helpSettings.helpFileName, "AVERYLONGNAM");
  EXPECT_EQ(loaded.helpSettings.topicExt, ".H  ");
}

TEST(MenuFile, FailuresToOpenGiveTheDosErrorCode) {
  ScratchDirectory temp;
  temp.write("plain", Bytes{1, 2, 3});
  std::filesystem::create_directory(temp.file("folder"));
  struct Case {
    std::string path;
    int lastKey;
  };
  // The DOS codes, negated: 2 file not found, 3 path not found, 5 access denied. "plain" is an
  // ordinary file, so using it as a directory counts as a bad path.
  const Case cases[] = {
      {temp.file("missing.mnu"), -2},
      {temp.file("nowhere/TALLIX.MNU"), -3},
      {temp.file("plain/TALLIX.MNU"), -3},
      {temp.file("folder"), -5},
  };
  for (const Case& c : cases) {
    ToolkitMachine m;
    // The tables are filled first so that a failed load can be seen to leave them alone.
    MenuTables menus = load(shippedMenuFile()).menus;
    loadMenuFile(m.tk, menus, c.path);
    EXPECT_EQ(m.tk.lastKey, c.lastKey) << c.path;
    EXPECT_EQ(menus.menuText[1][0], "File") << c.path;  // nothing read
  }
  ToolkitMachine m;
  EXPECT_THROW(saveMenuFile(m.tk, MenuTables{}, temp.file("nowhere/TALLIX.MNU")),
               platform::RunTimeError);
}

TEST(MenuFile, FailedReplaceKeepsTheOldFile) {
  ScratchDirectory temp;
  // A directory with something in it stands where the file should go, so it cannot be replaced and
  // the save fails at that step.
  std::filesystem::create_directories(temp.file("TALLIX.MNU/inside"));
  ToolkitMachine m;
  EXPECT_THROW(saveMenuFile(m.tk, MenuTables{}, temp.file("TALLIX.MNU")), platform::RunTimeError);
  EXPECT_TRUE(std::filesystem::is_directory(temp.file("TALLIX.MNU/inside")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.dir()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left
}

TEST(MenuFile, ColoursAreNotWrittenIntoAReadOnlyFile) {
  ScratchDirectory temp;
  const std::string path = temp.file("TALLIX.MNU");
  temp.write("TALLIX.MNU", defaultMenuFile());
  ::chmod(path.c_str(), 0444);
  ToolkitMachine m;
  MenuColours colours{};
  colours.fill(0x47);
  // Stays 0 if nothing is thrown, which then fails the comparison below. The exception is caught
  // by hand because its number is checked, not just its type.
  int number = 0;
  try {
    saveMenuColours(m.tk, colours, path);
  } catch (const platform::RunTimeError& e) {
    number = e.number();
  }
  EXPECT_EQ(number, platform::error::permissionDenied);
  EXPECT_EQ(temp.read("TALLIX.MNU"), shippedMenuFile());
}

TEST(MenuFile, MenusFromThirtyAndItemsAboveThirtyArePassedOver) {
  // Menu 1 claims 40 items and there are 35 menus; what follows the items and
  // menus beyond the tables must still be read in its place.
  std::vector<int> lastItems(35, 1);
  // Menu 1 now has 41 records, of which items 31..40 have no place in the tables. Their lengths
  // must still be followed, or menu 2 would start in the middle of a record.
  lastItems[1] = 40;
  const Loaded loaded = load(fileOfMenus(lastItems, 50));
  const MenuTables& menus = loaded.menus;
  EXPECT_EQ(menus.lastMenu, 29);
  EXPECT_EQ(menus.barMenuCount, 10);
  EXPECT_EQ(menus.menuShape[1].lastItem, 30);
  EXPECT_EQ(menus.menuText[1][30], "M1.30");
  // Low byte 30 is the item and high byte 1 the menu, giving 286.
  EXPECT_EQ(menus.menuItemInfo[1][30].itemHelpTopic, 30 + 256);
  EXPECT_EQ(menus.menuText[2][1], "M2.1");  // read after the passed-over items
  EXPECT_EQ(menus.menuText[29][1], "M29.1");
  EXPECT_EQ(menus.menuText[30][0], "");
  EXPECT_EQ(menus.menuShape[30].lastItem, 0);
  EXPECT_EQ(loaded.listColours[7], 107);
  EXPECT_EQ(menus.menuColours[10], 210);
}

TEST(MenuFile, ShortFileKeepsWhatWasRead) {
  const Bytes whole = fileOfMenus({3, 2, 2}, 2);
  // Tries every possible cut, from an empty file to the whole one. The whole file is 94 + 9 bytes
  // plus ten records of nine, 193 in all.
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    Loaded loaded = load(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    const MenuTables& menus = loaded.menus;
    // The first colour occupies bytes 54 and 55. At length 55 only its low byte is there, and half
    // a word must not count, so the value stays 0.
    if (length >= 56) {
      EXPECT_EQ(loaded.listColours[0], 100) << length;
    }
    if (length < 56) {
      EXPECT_EQ(loaded.listColours[0], 0) << length;
    }
    if (length >= 92) {
      EXPECT_EQ(menus.menuColours[10], 210) << length;
    }
    // The count at offset 92 is enough to set lastMenu, even before the bar count or any shape has
    // been read: 3 menus give 2.
    if (length >= 93) {
      EXPECT_EQ(menus.lastMenu, 2) << length;
    }
    if (length >= 94 + 9) {
      EXPECT_EQ(menus.menuShape[2].lastItem, 2) << length;
    }
    if (length == whole.size()) {
      EXPECT_EQ(menus.menuText[2][2], "M2.2");
    }
    // With the last byte gone the text is one character short of its stated length; the characters
    // that did arrive are kept.
    if (length + 1 == whole.size()) {
      EXPECT_EQ(menus.menuText[2][2], "M2.") << "cut text";
    }
  }
}

TEST(MenuFile, DamagedFileDrivesTheMenuSafely) {
  // Wide boxes, items beyond the tables and odd colours must neither crash
  // the menu nor draw outside the screen.
  Bytes bytes = fileOfMenus(std::vector<int>(12, 30), 200);
  for (std::size_t j = 0; j < 12; ++j) bytes[94 + 3 * j] = 255;
  // Menu colours 3 and 7 get values that do not fit in an attribute byte, one negative and one
  // above 255.
  putWord(bytes, 70 + 2 * 3, -5);
  putWord(bytes, 70 + 2 * 7, 1200);
  putWord(bytes, 70 + 2 * 10, 9);
  const Loaded loaded = load(bytes);
  ToolkitMachine m("{Down}{Down}{End}{Right}{Right}{Left}{Home}{Esc}{End}{Down}{Up}{Enter}");
  MenuTables menus = loaded.menus;
  // In the menu * 100 + item numbering this is menu 30, item 30, while the file has only menus
  // 0..11. The menu has to cope with a starting selection that does not exist.
  int selection = 3030;
  pullDownMenu(m.tk, menus, selection, menus.menuColours);
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
  EXPECT_GT(selection, 0);
}

// Menus 1 and 2 of an older file: menu 1 with items 1..3, item 3 a blank
// line; menu 2 with items 1..2.
TEST(MenuFile, AnOlderFileTakesTheItemsAddedSince) {
  Loaded old = load(fileOfMenus({0, 3, 2}, 2));
  old.menus.menuItemInfo[1][3] = {.itemKind = itemKinds::blank};
  old.menus.menuText[1][3].clear();
  const MenuTables before = old.menus;
  // Four of these five can go in. Item 3 of menu 1 is blank and so counts as free, and the three
  // for menu 2 lie past its last item. Item 2 of menu 1 is already a command and is refused.
  const AddedMenuItem added[] = {
      {.menu = 1, .item = 3, .text = "Correct it", .hotLetter = 'C', .helpTopic = 70},
      {.menu = 2, .item = 3, .kind = itemKinds::separator},
      {.menu = 2, .item = 4, .text = "View the week at once", .hotLetter = 'V', .helpTopic = 68},
      {.menu = 2, .item = 7, .text = "Later", .hotLetter = 'L', .helpTopic = 71},
      {.menu = 1, .item = 2, .text = "Not over the file's own", .hotLetter = 'N'},
  };
  MenuTables& menus = old.menus;
  EXPECT_EQ(addMissingMenuItems(menus, added), 4);

  EXPECT_EQ(menus.menuText[1][3], "Correct it");
  EXPECT_EQ(menus.menuItemInfo[1][3].itemKind, itemKinds::normal);
  EXPECT_EQ(menus.menuItemInfo[1][3].hotLetter, 'C');
  EXPECT_EQ(menus.menuItemInfo[1][3].itemHelpTopic, 70);
  EXPECT_EQ(menus.menuText[1][2], "M1.2");  // the file's own command stays
  EXPECT_EQ(menus.menuShape[1].lastItem, 3);
  EXPECT_EQ(menus.menuItemInfo[2][3].itemKind, itemKinds::separator);
  EXPECT_EQ(menus.menuText[2][4], "View the week at once");
  // The file gave width 9; the added text has 21 characters.
  EXPECT_EQ(menus.menuShape[2].textWidth, 21);  // the box takes the longer text
  // Lines 5 and 6 lie between: blank, never chosen.
  EXPECT_EQ(menus.menuShape[2].lastItem, 7);
  for (const int gap : {5, 6}) {
    EXPECT_EQ(menus.menuItemInfo[2][gap].itemKind, itemKinds::blank) << gap;
    EXPECT_EQ(menus.menuText[2][gap], "") << gap;
  }
  EXPECT_EQ(menus.menuColours, before.menuColours);
  EXPECT_EQ(menus.barMenuCount, 2);

  // Up to date now: nothing more to add, and the same tables from its file.
  EXPECT_EQ(addMissingMenuItems(menus, added), 0);
  const Loaded again = load(menuFileBytes(menus, old.listColours));
  EXPECT_EQ(again.menus.menuText, menus.menuText);
  EXPECT_EQ(again.listColours, old.listColours);
  EXPECT_EQ(again.menus.menuColours, before.menuColours);
}

}  // namespace
}  // namespace tallix::textwin
