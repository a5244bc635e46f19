#pragma once
// The menu file: the whole menu definition, the menu colours and the list
// colours, in bytes with little-endian words:
//   0    53 bytes identification text (written, never read)
//   53   1 byte, neither written nor read
//   54   listColours, 8 words
//   70   menuColours, 11 words
//   92   n = lastMenu + 1, 93 barMenuCount
//   94   3 bytes per menu 0..n-1: textWidth, lastItem, one unused byte
//   94 + 3n  item records of items 0..lastItem of menu 0, then menu 1, ...:
//        text length L, itemKind, hotLetter, itemHelpTopic (word), L bytes of text

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "textwin/byte_source.h"
#include "textwin/menu.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

inline constexpr int menuFileIdLength = 53;

// The menu file. loadMenuFile leaves lastKey alone unless the file cannot be
// opened (lastKey = minus the DOS error code, nothing read); a short or
// damaged file leaves whatever was read, and records of menus 30 and up or
// items above 30 are passed over. It copies menu 0's items 2 and 3 into the
// help file name and the per-topic extension of tk.helpSettings.
void loadMenuFile(Toolkit& tk, MenuTables& menus, const std::string& fileName);
// Replaces the file only once every byte is written; any failure, the file
// not being created included, throws platform::RunTimeError and leaves the
// old file as it was.
void saveMenuFile(Toolkit& tk, const MenuTables& menus, const std::string& fileName);

// Writes the menu colours into the menu file and leaves every other byte of
// it as it is, so that the changes the program makes to the items at run time
// (inactive items, marks, hot letters taken away) never reach the file. A
// file too short to hold the colours raises error 62; like saveMenuFile, the
// old file stays as it was on any failure.
void saveMenuColours(Toolkit& tk, const MenuColours& colours, const std::string& fileName);
// A menu file's bytes with the menu colours put in, every other byte as it
// is; bytes too short to hold them raise error 62 (about fileName).
std::string withMenuColours(std::string bytes, const MenuColours& colours,
                            const std::string& fileName);

// An item that a later version of the program added to its menus (item 0
// of the normal kind: the title of a menu added to the bar). A menu file
// written before it lacks the item, and is brought up to date with it.
struct AddedMenuItem {
  int menu = 0;
  int item = 0;
  std::uint8_t kind = itemKinds::normal;
  std::string_view text{};  // with its hot letter and help topic, for the kinds that have them
  char hotLetter = ' ';
  int helpTopic = 0;
};

// Brings tables read from an older menu file up to date: each added item
// whose place holds no command of the file (it is beyond the menu's last
// item, or a blank, shaded, separator or empty line) is put there, and lines
// left between a menu's last item and a new one are blank. The colours and
// the file's own commands stay as they are. Returns how many items were put
// in; 0 for tables already up to date.
int addMissingMenuItems(MenuTables& menus, std::span<const AddedMenuItem> added);

// The file's bytes, for the writer above and the resource compiler.
std::vector<std::uint8_t> menuFileBytes(const MenuTables& menus, const ListColours& listColours);
// Reads the file's fields from a byte source as loadMenuFile does.
void readMenuFile(ByteSource& source, MenuTables& menus, ListColours& listColours,
                  HelpSettings& helpSettings);

}  // namespace tallix::textwin
