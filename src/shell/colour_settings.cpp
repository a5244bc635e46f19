/*
 * Lets the user pick six menu colours in turn, each beside a sample drawn in the colours picked so
 * far, and stores them as one set. The picks gather in an array in asking order and reach the menu
 * file first and the menus in memory last, so Esc or a failed write leaves the old colours in use.
 * The dialog colours take a single pick, which goes into the shared screen state only.
 */
#include "shell/colour_settings.h"

#include <array>
#include <string>

#include "forms/prompts.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "textwin/attributes.h"
#include "textwin/colour_picker.h"
#include "textwin/menu_file.h"
#include "textwin/screen_primitives.h"

namespace tallix::shell {
namespace {

// The menu colour words in the order they are asked for.
namespace word = textwin::menuColour;
// The position here is the step number: chosen[step] goes into the colour word at that place. A
// change of order must be made here and in the steps of chooseMenuColours together.
constexpr std::array<int, 6> askedWords{word::bar,      word::barHotLetter,  word::barHighlight,
                                        word::pullDown, word::itemHotLetter, word::itemHighlight};

// A sample drawn in a colour's "hot" form: the attribute with bit 7 set.
int hot(int attribute) {
  // 0x1F becomes 0x9F; an attribute that has the bit already stays as it is.
  return attribute | 0x80;
}

struct Samples {
  forms::ScreenContext& ctx;
  const textwin::MenuColours& colours;

  void openBar(int colour) { ctx.tk.windows.openWindow(1, 1, 3, 79, colour, 16, 0, 1); }
  void openPullDown(int colour) { ctx.tk.windows.openWindow(3, 3, 5, 22, colour, 16, 1, 1); }
  void put(int row, int col, int attribute, std::string_view text) {
    textwin::putText(ctx.tk.pc.screen, row, col, attribute, text);
  }
  void putRows(int col, int attribute, std::string_view text) {
    for (int row = 4; row <= 6; ++row) put(row, col, attribute, text);
  }
  // Runs the picker from a word's current value; false after Esc.
  bool pick(int row, int col, int word, int& chosen) {
    // chosen is overwritten even when the picker ends with Esc, so a caller must go by the return
    // value before using it.
    chosen = textwin::pickColour(ctx.tk, row, col, colours[word], 2, 1, 1);
    return ctx.tk.lastKey != textwin::endKey::esc;
  }
  void close(int count) {
    for (int i = 0; i < count; ++i) ctx.tk.windows.closeWindow();
  }
};

// The six steps; false when one ended with Esc (every sample closed).
bool chooseMenuColours(Samples& s, std::array<int, 6>& chosen) {
  const auto& word = s.colours;
  // Bar colour.
  s.openBar(hot(word[textwin::menuColour::bar]));
  s.ctx.tk.windows.printInWindow(1, 1, " Main Menu Colors");
  const bool bar = s.pick(5, 5, 0, chosen[0]);
  // Closed before the result is tested, so that Esc and a pick both leave no window open.
  s.close(1);
  if (!bar) return false;

  // First letters of the bar titles.
  s.openBar(chosen[0]);
  s.ctx.tk.windows.printInWindow(1, 1, " Selector Colors");
  s.put(2, 3, hot(word[textwin::menuColour::barHotLetter]), "S");
  s.put(2, 12, hot(word[textwin::menuColour::barHotLetter]), "C");
  if (!s.pick(5, 5, 2, chosen[1])) {
    s.close(1);
    return false;
  }
  s.ctx.tk.windows.clearWindow();
  s.close(1);

  // Highlighted bar title.
  s.openBar(chosen[0]);
  s.ctx.tk.windows.printInWindow(1, 1, " Bar Menu Colors");
  s.put(2, 3, hot(word[textwin::menuColour::barHighlight]), "Bar");
  s.put(2, 7, chosen[1], "M");
  s.put(2, 12, chosen[1], "C");
  const bool highlight = s.pick(5, 5, 1, chosen[2]);
  s.close(1);
  if (!highlight) return false;

  // Pull-down box.
  s.openBar(chosen[0]);
  s.ctx.tk.windows.printInWindow(1, 4, " Main Menu Colors");
  s.put(2, 6, chosen[1], "M");
  s.put(2, 11, chosen[1], "M");
  // Covers the M just put at column 6: the highlighted title is drawn whole, while the M at 11 and
  // the C at 16 keep the hot-letter colour.
  s.put(2, 6, chosen[2], "Main");
  s.put(2, 16, chosen[1], "C");
  s.openPullDown(hot(word[textwin::menuColour::pullDown]));
  s.putRows(4, hot(word[textwin::menuColour::pullDown]), "  Sub Menu Colors");
  const bool box = s.pick(10, 25, 4, chosen[3]);
  // Only the pull-down closes here; the bar under it stays open for the last two steps, which is
  // why their exits close two windows.
  s.close(1);
  if (!box) {
    s.close(1);
    return false;
  }

  // Hot letters of the pull-down.
  s.openPullDown(chosen[3]);
  s.putRows(6, chosen[3], "Sub Main Colors");
  s.putRows(6, hot(word[textwin::menuColour::itemHotLetter]), "S");
  if (!s.pick(10, 25, 6, chosen[4])) {
    s.close(2);
    return false;
  }

  // Highlighted pull-down item.
  s.putRows(6, chosen[3], "Sub Main Colors");
  // putRows has just painted over the hot letters of all three rows, so rows 5 and 6 get theirs
  // back and row 4 shows the highlight.
  s.put(5, 6, chosen[4], "S");
  s.put(6, 6, chosen[4], "S");
  s.put(4, 6, hot(word[textwin::menuColour::itemHighlight]), "Sub Main Colors");
  const bool item = s.pick(10, 25, 5, chosen[5]);
  s.close(2);
  return item;
}

}  // namespace

void setMenuColours(forms::ScreenContext& ctx, const std::string& menuFile,
                    std::span<const std::uint8_t> builtInMenus) {
  Samples samples{ctx, ctx.menus.menuColours};
  std::array<int, 6> chosen{};
  if (!chooseMenuColours(samples, chosen)) return;
  textwin::MenuColours colours = ctx.menus.menuColours;
  for (std::size_t step = 0; step < askedWords.size(); ++step) {
    colours[askedWords[step]] = chosen[step];
  }
  // Into the file first: a failed write changes nothing.
  const platform::FileKind there = platform::fileKind(ctx.tk.pc.files, menuFile);
  // The built-in menus become a new file only where nothing is found at the path, and a kind that
  // cannot be told counts as nothing found. Otherwise the menu file is updated, and an error
  // raised there passes to the caller before the menus in memory change.
  if (builtInMenus.empty() ||
      (there != platform::FileKind::missing && there != platform::FileKind::unknown)) {
    textwin::saveMenuColours(ctx.tk, colours, menuFile);
  } else {
    try {
      platform::writeFileAtomically(
          ctx.tk.pc.files, menuFile,
          textwin::withMenuColours(std::string(builtInMenus.begin(), builtInMenus.end()), colours,
                                   menuFile));
    } catch (const platform::RunTimeError& failure) {
      forms::messageBox(ctx, "Colours not saved: TALLIX.MNU cannot be written (" +
                                 platform::problemText(failure.number()) + ")");
      return;
    }
  }
  ctx.menus.menuColours = colours;
}

void setDialogColours(forms::ScreenContext& ctx) {
  auto& state = ctx.state;
  const int chosen = textwin::pickColour(ctx.tk, 5, 5, forms::dialogAttr(ctx), 2, 1, 1);
  textwin::splitAttr(chosen, state.dialogFg, state.dialogBg);
}

}  // namespace tallix::shell
