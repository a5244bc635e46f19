#pragma once
// The prompts' headless machine with the list colours the main loop gives,
// and a league to pick from and edit: a handicap league (base 200 at 80 %,
// averages kept for 9 games) with named teams, bowlers and subs.

#include <string>
#include <utility>

#include "forms/prompts_fixture.h"
#include "support/sample_leagues.h"
#include "textwin/toolkit.h"

namespace tallix::screens {

class EditorsTest : public forms::PromptsTest {
 protected:
  EditorsTest() {
    namespace lc = textwin::listColour;
    tk.listColours[lc::window] = menus.menuColours[0];
    tk.listColours[lc::highlight] = menus.menuColours[1];
    tk.listColours[lc::border] = 2;
    tk.listColours[lc::shadow] = 1;
    tk.listColours[lc::opening] = 1;
  }

  // Replaces the league, keeping the fixture's quiet speaker.
  void useLeague(league::League next) {
    league = std::move(next);
    league.soundMode = 0;
  }

  // A league of `teams` teams of `bowlers` and `subs` subs, all named.
  void namedLeague(int teams, int bowlers, int subs) {
    auto next = testing::handicapLeague(teams, bowlers);
    next.subCount = subs;
    for (int t = 1; t <= teams; ++t) {
      next.teamNames[t] = "Team " + std::to_string(t);
      for (int b = 1; b <= bowlers; ++b)
        next.bowlerNames[t][b] = "Bowler " + std::to_string(t) + "-" + std::to_string(b);
    }
    for (int s = 1; s <= subs; ++s) next.subNames[s] = "Sub " + std::to_string(s);
    useLeague(next);
  }

  // Runs a screen until it returns; false when it was still waiting for a key
  // when the script ran out (its windows then stay open to be read).
  template <typename Screen>
  bool finishes(Screen run) {
    try {
      run(screen);
      return true;
    } catch (const platform::ScriptExhausted&) {
      return false;
    }
  }

  // Columns first..last of a row as shown when the program last waited for a key.
  using PromptsTest::shownRow;
  std::string shownRow(int r, int first, int last) const {
    return platform::rowText(console.lastPresented(), r, first, last);
  }
  // A row as it was shown while the program waited for the last key it read.
  std::string seenAtLastKey(int r, int first = 1, int last = 80) const {
    if (console.shown.empty()) return "(no key was read)";
    return platform::rowText(console.shown.back(), r, first, last);
  }

  // Windows open over the desktop.
  int openWindows() const { return tk.windows.windowCount() - 1; }
};

}  // namespace tallix::screens
