#include "shell/colour_settings.h"

#include <array>

#include "textwin/attributes.h"
#include "textwin/colour_picker.h"
#include "textwin/menu_file.h"
#include "textwin/screen_primitives.h"

namespace tallix::shell {
namespace {

constexpr int esc = 27;

// The menu colour words in the order they are asked for.
constexpr std::array<int, 6> askedWords{0, 2, 1, 4, 6, 5};

// A sample drawn in a colour's "hot" form: the attribute with bit 7 set.
int hot(int attribute) {
  return attribute | 0x80;
}

struct Samples {
  Prompts& p;
  const textwin::MenuColours& colours;

  void openBar(int colour) { p.tk.windows.openWindow(1, 1, 3, 79, colour, 16, 0, 1); }
  void openPullDown(int colour) { p.tk.windows.openWindow(3, 3, 5, 22, colour, 16, 1, 1); }
  void put(int row, int col, int attribute, std::string_view text) {
    textwin::putText(p.tk.pc.screen, row, col, attribute, text);
  }
  void putRows(int col, int attribute, std::string_view text) {
    for (int row = 4; row <= 6; ++row) put(row, col, attribute, text);
  }
  // Runs the picker from a word's current value; false after Esc.
  bool pick(int row, int col, int word, int& chosen) {
    chosen = textwin::pickColour(p.tk, row, col, colours[word], 2, 1, 1);
    return p.league.lastKey != esc;
  }
  void close(int count) {
    for (int i = 0; i < count; ++i) p.tk.windows.closeWindow();
  }
};

// The six steps; false when one ended with Esc (every sample closed).
bool chooseMenuColours(Samples& s, std::array<int, 6>& chosen) {
  const auto& word = s.colours;
  // Bar colour.
  s.openBar(hot(word[0]));
  s.p.tk.windows.printInWindow(1, 1, " Main Menu Colors");
  const bool bar = s.pick(5, 5, 0, chosen[0]);
  s.close(1);
  if (!bar) return false;

  // First letters of the bar titles.
  s.openBar(chosen[0]);
  s.p.tk.windows.printInWindow(1, 1, " Selector Colors");
  s.put(2, 3, hot(word[2]), "S");
  s.put(2, 12, hot(word[2]), "C");
  if (!s.pick(5, 5, 2, chosen[1])) {
    s.close(1);
    return false;
  }
  s.p.tk.windows.clearWindow();
  s.close(1);

  // Highlighted bar title.
  s.openBar(chosen[0]);
  s.p.tk.windows.printInWindow(1, 1, " Bar Menu Colors");
  s.put(2, 3, hot(word[1]), "Bar");
  s.put(2, 7, chosen[1], "M");
  s.put(2, 12, chosen[1], "C");
  const bool highlight = s.pick(5, 5, 1, chosen[2]);
  s.close(1);
  if (!highlight) return false;

  // Pull-down box.
  s.openBar(chosen[0]);
  s.p.tk.windows.printInWindow(1, 4, " Main Menu Colors");
  s.put(2, 6, chosen[1], "M");
  s.put(2, 11, chosen[1], "M");
  s.put(2, 6, chosen[2], "Main");
  s.put(2, 16, chosen[1], "C");
  s.openPullDown(hot(word[4]));
  s.putRows(4, hot(word[4]), "  Sub Menu Colors");
  const bool box = s.pick(10, 25, 4, chosen[3]);
  s.close(1);
  if (!box) {
    s.close(1);
    return false;
  }

  // Hot letters of the pull-down.
  s.openPullDown(chosen[3]);
  s.putRows(6, chosen[3], "Sub Main Colors");
  s.putRows(6, hot(word[6]), "S");
  if (!s.pick(10, 25, 6, chosen[4])) {
    s.close(2);
    return false;
  }

  // Highlighted pull-down item.
  s.putRows(6, chosen[3], "Sub Main Colors");
  s.put(5, 6, chosen[4], "S");
  s.put(6, 6, chosen[4], "S");
  s.put(4, 6, hot(word[5]), "Sub Main Colors");
  const bool item = s.pick(10, 25, 5, chosen[5]);
  s.close(2);
  return item;
}

}  // namespace

void setMenuColours(Prompts& p, const std::string& menuFile) {
  Samples samples{p, p.menus.menuColours};
  std::array<int, 6> chosen{};
  if (!chooseMenuColours(samples, chosen)) return;
  for (std::size_t step = 0; step < askedWords.size(); ++step) {
    p.menus.menuColours[askedWords[step]] = chosen[step];
  }
  textwin::saveMenuFile(p.tk, p.menus, menuFile);
}

void setDialogColours(Prompts& p) {
  auto& league = p.league;
  const int chosen = textwin::pickColour(p.tk, 5, 5, dialogAttr(league), 2, 1, 1);
  textwin::splitAttr(chosen, league.dialogFg, league.dialogBg);
}

}  // namespace tallix::shell
