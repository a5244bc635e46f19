/*
 * Takes the bowlers' names of a new league team by team, and after each confirmed name the
 * bowler's record or averages. enterBowlerNames keeps the team number, teamBowlers runs one team's
 * window and answers where to go next, and askAfterName chooses between the bowler editor and
 * askAverage. Names and answers go into the league as each field ends, so Esc gives up only the
 * entry it was typed in and what was stored before stays.
 */
#include "screens/league/bowler_names.h"

#include <functional>
#include <string>
#include <string_view>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/boxed_question.h"
#include "forms/prompts.h"
#include "league/bowler_numbers.h"
#include "screens/editors/bowler_editor.h"
#include "textwin/toolkit.h"
#include "weekly/team_sheet.h"

namespace tallix::screens {
namespace {

using league::Figures;
namespace item = league::item;

constexpr int bowlerNamesHelpTopic = 37;
constexpr float highestAverage = 300;

// A 1-or-2 answer; none at all is taken too (as 0).
bool oneOrTwo(const std::string& entry) {
  return entry.empty() || entry == "1" || entry == "2";
}

float numberOf(const std::string& entry) {
  return static_cast<float>(basics::typedValue(entry));
}

// One question in its box; false when it was left with Esc, which keeps the
// figure as it was stored and asks nothing more of this bowler.
bool ask(forms::ScreenContext& ctx, std::string_view title, const std::string& offered,
         const std::function<bool(const std::string&)>& accepted, float& figure) {
  // The figure is written only after an answer, so callers can pass a stored figure directly.
  const forms::Entry entry =
      forms::askInBoxUntil(ctx, 15, 10, title, offered, bowlerNamesHelpTopic, accepted);
  if (entry.endKey == textwin::endKey::esc) return false;
  figure = numberOf(entry.text);
  return true;
}

// A new season's questions after a bowler's name.
void askAverage(forms::ScreenContext& ctx, Figures& f) {
  auto& league = ctx.league;
  // With averageGames 0 the mode is not asked, and the mode already stored decides whether the
  // average is.
  if (league.averageGames > 0) {
    const std::string offered =
        f[item::averageMode] == 0 ? "2" : basics::trimmedDecimal(f[item::averageMode]);
    if (!ask(ctx, " 1 = Calculate 2 = Keep average  ", offered, oneOrTwo, f[item::averageMode])) {
      return;
    }
  }
  // Tests the mode just answered: 2 leads to the average, while 1 or an empty answer goes straight
  // to the sex question.
  if (f[item::averageMode] == 2) {
    const auto anAverage = [](const std::string& entry) {
      const double average = basics::typedValue(entry);
      return average >= 0 && average <= highestAverage;
    };
    // A local copy takes the answer, so that the stored average is changed through
    // keepEnteredAverage and not by ask.
    float average = f[item::average];
    if (!ask(ctx, " Average ", basics::trimmedDecimal(average), anAverage, average)) return;
    weekly::keepEnteredAverage(league, f, average);
  }
  if (league.mixedLeague == "Y") {
    // A roster from a file offers the sex it gives, so that Enter keeps it.
    const bool fromFile = ctx.state.rosterFromFile && (f[item::sex] == 1 || f[item::sex] == 2);
    // The result is not needed, as no question follows this one.
    ask(ctx, " 1 = Male 2 = Female  ", fromFile ? basics::trimmedDecimal(f[item::sex]) : "1",
        oneOrTwo, f[item::sex]);
  }
}

void askAfterName(forms::ScreenContext& ctx, int team, int slot) {
  auto& state = ctx.state;
  if (state.midSeasonAnswer == "Y") {
    // editBowler finds its bowler through these two. PgUp and PgDn there may change currentSlot,
    // but the name loop has its own slot and goes on from the bowler it was at.
    state.currentTeam = team;
    state.currentSlot = slot;
    editBowler(ctx);
  } else {
    askAverage(ctx, ctx.league.figures[team][slot]);
  }
  // Esc in the editor (its own way out) or in a question ends only that.
  ctx.tk.lastKey = 0;
}

enum class TeamEnd { next, previous, following, escaped };

// One team's window, both passes; says where the step goes on.
TeamEnd teamBowlers(forms::ScreenContext& ctx, int team) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  w.openWindow(5, 25, league.bowlersPerTeam + 3, 30, forms::mainAttr(ctx), 2, 1, 0);
  w.windowTitle(2, "[ " + league.teamNames[team] + " ]");
  w.windowTitle(5, "[ Enter Bowlers Names ]");
  // The loop below runs over the slots twice, first with Pass::display and then with Pass::edit;
  // the questions after a name belong to the second pass only.
  forms::Pass pass = forms::Pass::display;
  for (;;) {
    int slot = 1;
    while (slot <= league.bowlersPerTeam) {
      const forms::Entry name =
          forms::textField(ctx, {slot + 5, 29, 20, bowlerNamesHelpTopic},
                           league.bowlerNames[team][slot], pass, forms::rosterSpelling(ctx));
      const int key = name.endKey;
      if (key == textwin::endKey::esc) {
        w.closeWindow();
        return TeamEnd::escaped;
      }
      // Copied before the next line overwrites it, since followRename compares the place's new
      // name with the old one.
      const std::string before = league.bowlerNames[team][slot];
      league.bowlerNames[team][slot] = name.text;
      league::followRename(league, {team, slot}, before);
      if (key == textwin::endKey::pgUp || key == textwin::endKey::pgDn) {
        const bool back = key == textwin::endKey::pgUp;
        // Team 1 has none before it and the last team none after; there the tone sounds and the
        // same slot is asked again, its name already stored.
        if (back ? team > 1 : team < league.teamCount) {
          w.closeWindow();
          return back ? TeamEnd::previous : TeamEnd::following;
        }
        forms::errorTone(ctx);
        continue;
      }
      if (key == textwin::endKey::up) {
        // Up from slot 1 wraps to the last slot, so in a team of 5 it goes to slot 5.
        slot = slot == 1 ? league.bowlersPerTeam : slot - 1;
        continue;
      }
      // Another key that moves on, unlike Enter, passes to the next slot without the questions.
      if (key == textwin::endKey::enter && pass == forms::Pass::edit) askAfterName(ctx, team, slot);
      ++slot;
    }
    if (pass == forms::Pass::edit) break;
    pass = forms::Pass::edit;
  }
  w.closeWindow();
  return TeamEnd::next;
}

}  // namespace

void enterBowlerNames(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  forms::showValidKeys(ctx);
  int team = 1;
  while (team <= league.teamCount) {
    switch (teamBowlers(ctx, team)) {
      case TeamEnd::escaped:
        ctx.tk.windows.closeWindow();
        ctx.tk.lastKey = textwin::endKey::esc;
        return;
      case TeamEnd::previous:
        // Cannot fall below 1, because teamBowlers answers previous only for a team above 1.
        --team;
        break;
      case TeamEnd::following:
      case TeamEnd::next:
        // After the last team this passes teamCount and ends the loop, which is the normal way
        // out.
        ++team;
        break;
    }
  }
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
