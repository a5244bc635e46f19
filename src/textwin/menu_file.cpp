#include "textwin/menu_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "basics/plain_text.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"

namespace tallix::textwin {
namespace {

// Each offset follows from the fields before it: 53 + 1 = 54, 54 + 8 words = 70, 70 + 11 words =
// 92, and two count bytes lead to 94.
constexpr std::uint64_t listColoursAt = 54;
constexpr std::size_t menuColoursAt = 70;
constexpr std::uint64_t shapesAt = 94;
// The highest menu number the tables keep from a file (lastMenu stays below 30).
constexpr int lastLoadableMenu = maxMenuNumber - 1;

std::string identificationText() {
  return basics::fittedLeft("TALLIX menu file: menu bar, pull-down menus, colours",
                            menuFileIdLength - 3) +
         "\r\n\x1A";
}

// Reads a byte source front to back, a block at a time.
class Cursor {
 public:
  Cursor(ByteSource& source, std::uint64_t at) : source_(source), position_(at) {}

  // The block length starts at 0, which forces a read on the first call. At the end of the source
  // the position does not move, so a further call fails in the same way.
  bool byte(int& out) {
    if (position_ < blockStart_ || position_ >= blockStart_ + blockLength_) {
      blockStart_ = position_;
      blockLength_ = source_.readAt(position_, block_);
      if (blockLength_ == 0) return false;
    }
    out = block_[position_ - blockStart_];
    ++position_;
    return true;
  }
  bool word(int& out) {
    int low = 0;
    int high = 0;
    if (!byte(low) || !byte(high)) return false;
    // The cast through 16 bits restores the sign: bytes FF FF give -1, not 65535.
    out = static_cast<std::int16_t>(low | (high << 8));
    return true;
  }
  // Appends up to `count` bytes; false when the source ended first.
  bool text(int count, std::string* out) {
    for (int k = 0; k < count; ++k) {
      int c = 0;
      if (!byte(c)) return false;
      // With a null out the bytes are still consumed, which keeps the next record aligned.
      if (out != nullptr) out->push_back(static_cast<char>(c));
    }
    return true;
  }

 private:
  ByteSource& source_;
  std::uint64_t position_;
  std::array<std::uint8_t, 4096> block_{};
  std::uint64_t blockStart_ = 0;
  std::size_t blockLength_ = 0;
};

// Reads one item record; the fields of a menu or item beyond the tables are
// read past and dropped. False when the file ended inside the record.
bool readItemRecord(Cursor& in, MenuTables& menus, int menu, int item) {
  const bool kept = menu <= lastLoadableMenu && item <= maxItemNumber;
  MenuItemInfo scratch;
  // A dropped record goes through the same reads as a kept one, with scratch taking its fields;
  // skipping a read would shift all later records.
  MenuItemInfo& info = kept ? menus.menuItemInfo[menu][item] : scratch;
  int length = 0;
  int kind = 0;
  int hot = 0;
  int topic = 0;
  if (!in.byte(length)) return false;
  if (!in.byte(kind)) return false;
  info.itemKind = static_cast<std::uint8_t>(kind);
  if (!in.byte(hot)) return false;
  info.hotLetter = static_cast<char>(hot);
  if (!in.word(topic)) return false;
  info.itemHelpTopic = topic;
  std::string* text = kept ? &menus.menuText[menu][item] : nullptr;
  if (text != nullptr) text->clear();
  return in.text(length, text);
}

// Reads the tables as far as the file goes.
void readTables(ByteSource& source, MenuTables& menus, ListColours& listColours) {
  Cursor head(source, listColoursAt);
  for (int& word : listColours) {
    if (!head.word(word)) return;
  }
  for (int& word : menus.menuColours) {
    if (!head.word(word)) return;
  }
  int menuCount = 0;
  int barCount = 0;
  if (!head.byte(menuCount)) return;
  // A menu count of 0 still gives lastMenu 0, and 255 gives 29.
  menus.lastMenu = std::clamp(menuCount - 1, 0, lastLoadableMenu);
  if (!head.byte(barCount)) return;
  menus.barMenuCount = std::min(barCount, maxBarMenus);

  // Holds the item numbers as the file states them, before any limit, since the record loop needs
  // them to step over items the tables drop. A count byte is at most 255, so 256 entries suffice.
  std::array<int, 256> lastItems{};
  for (int menu = 0; menu < menuCount; ++menu) {
    int width = 0;
    if (!head.byte(width) || !head.byte(lastItems[menu])) return;
    int unused = 0;
    // The unused byte may be missing after the last menu only; there its absence does not lose the
    // shape just read.
    if (!head.byte(unused) && menu + 1 < menuCount) return;
    if (menu <= lastLoadableMenu) {
      menus.menuShape[menu].textWidth = width;
      menus.menuShape[menu].lastItem = std::min(lastItems[menu], maxItemNumber);
    }
  }
  // The records start behind all shape entries, dropped menus included: 5 menus put them at 94 +
  // 15 = 109.
  Cursor records(source, shapesAt + 3 * static_cast<std::uint64_t>(menuCount));
  for (int menu = 0; menu < menuCount; ++menu) {
    for (int item = 0; item <= lastItems[menu]; ++item) {
      if (!readItemRecord(records, menus, menu, item)) return;
    }
  }
}

}  // namespace

void readMenuFile(ByteSource& source, MenuTables& menus, ListColours& listColours,
                  HelpSettings& helpSettings) {
  readTables(source, menus, listColours);
  helpSettings.helpFileName = basics::fittedLeft(menus.menuText[0][2], 12);
  helpSettings.topicExt = basics::fittedLeft(menus.menuText[0][3], 4);
}

int addMissingMenuItems(MenuTables& menus, std::span<const AddedMenuItem> added) {
  int count = 0;
  for (const AddedMenuItem& row : added) {
    // Item 0 is a menu's title on the bar: a menu added whole.
    const int firstItem = row.kind == itemKinds::normal ? 0 : 1;
    if (row.menu < 0 || row.menu > lastLoadableMenu || row.item < firstItem ||
        row.item > maxItemNumber) {
      continue;
    }
    MenuShape& shape = menus.menuShape[row.menu];
    MenuItemInfo& info = menus.menuItemInfo[row.menu][row.item];
    std::string& text = menus.menuText[row.menu][row.item];
    const int lastItem = shape.lastItem;
    if (row.item <= lastItem) {
      if (holdsCommand(info.itemKind)) continue;  // the file's own command
      if (info.itemKind == row.kind && text == row.text) continue;
    }
    for (int gap = lastItem + 1; gap < row.item; ++gap) {
      menus.menuText[row.menu][gap].clear();
      menus.menuItemInfo[row.menu][gap] = {.itemKind = itemKinds::blank};
    }
    setMenuItem(menus, row.menu, row.item, row.kind - 128, std::string(row.text));
    if (row.text.empty()) text.clear();
    info.hotLetter = row.hotLetter;
    info.itemHelpTopic = row.helpTopic;
    ++count;
  }
  return count;
}

void loadMenuFile(Toolkit& tk, MenuTables& menus, const std::string& fileName) {
  DosFileSource file(tk.dos);
  if (const int error = file.open(fileName); error != 0) {
    tk.lastKey = -error;
    return;
  }
  readMenuFile(file, menus, tk.listColours, tk.helpSettings);
}

// Lays out the image that readTables expects. Counts are limited before they are written, so they
// fit their bytes and stay within the tables.
std::vector<std::uint8_t> menuFileBytes(const MenuTables& menus, const ListColours& listColours) {
  std::vector<std::uint8_t> out;
  const std::string id = identificationText();
  out.assign(id.begin(), id.end());
  out.push_back(0);
  for (const int word : listColours) appendWord(out, word);
  for (const int word : menus.menuColours) appendWord(out, word);
  const int lastMenu = std::clamp(menus.lastMenu, 0, lastLoadableMenu);
  out.push_back(static_cast<std::uint8_t>(lastMenu + 1));
  out.push_back(static_cast<std::uint8_t>(std::clamp(menus.barMenuCount, 0, maxBarMenus)));
  // Shape entries and record loop share this limit; if they differed, a reader would take the
  // wrong number of records and lose its place.
  const auto lastItemOf = [&](int menu) {
    return std::clamp(menus.menuShape[menu].lastItem, 0, maxItemNumber);
  };
  for (int menu = 0; menu <= lastMenu; ++menu) {
    out.push_back(static_cast<std::uint8_t>(std::clamp(menus.menuShape[menu].textWidth, 0, 255)));
    out.push_back(static_cast<std::uint8_t>(lastItemOf(menu)));
    out.push_back(0);
  }
  for (int menu = 0; menu <= lastMenu; ++menu) {
    for (int item = 0; item <= lastItemOf(menu); ++item) {
      const MenuItemInfo& info = menus.menuItemInfo[menu][item];
      const std::string& text = menus.menuText[menu][item];
      // The length has one byte, so a longer text is cut to 255 characters.
      const std::size_t length = std::min<std::size_t>(text.size(), 255);
      out.push_back(static_cast<std::uint8_t>(length));
      out.push_back(info.itemKind);
      out.push_back(static_cast<std::uint8_t>(info.hotLetter));
      appendWord(out, info.itemHelpTopic);
      out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    }
  }
  return out;
}

void saveMenuFile(Toolkit& tk, const MenuTables& menus, const std::string& fileName) {
  const std::vector<std::uint8_t> bytes = menuFileBytes(menus, tk.listColours);
  platform::writeFileAtomically(
      tk.pc.files, fileName,
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string withMenuColours(std::string bytes, const MenuColours& colours,
                            const std::string& fileName) {
  std::vector<std::uint8_t> words;
  for (const int word : colours) appendWord(words, word);
  if (bytes.size() < menuColoursAt + words.size()) {
    throw platform::RunTimeError(platform::error::inputPastEnd, fileName, fileName);
  }
  std::copy(words.begin(), words.end(), bytes.begin() + menuColoursAt);
  return bytes;
}

void saveMenuColours(Toolkit& tk, const MenuColours& colours, const std::string& fileName) {
  platform::writeFileAtomically(
      tk.pc.files, fileName,
      withMenuColours(platform::readWholeFile(tk.pc.files, fileName), colours, fileName));
}

}  // namespace tallix::textwin
