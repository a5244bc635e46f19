/*
 * Turns the lines picked from one or two lists into a ledger party. chooseParty shows the teams,
 * then the people peopleOf gathers for the team picked, and translates each line number back by
 * allowing for the extra lines it put in. Both lists go through pickFrom, which counts from 1 and
 * keeps 0 for Esc, so a change in the order of the lines must be matched where the number is read.
 */
#include "screens/treasurer/party_choice.h"

#include <algorithm>
#include <set>

#include "forms/prompts.h"
#include "ledger/ledger_report.h"
#include "screens/treasurer/treasurer_help.h"
#include "textwin/pick_list.h"

namespace tallix::screens {
namespace {

// A list from row 3 shows at most 20 - 3 - 1 = 16 items and is 18 rows high with its frame, so it
// ends on row 20, just above the key window at row 21.
constexpr int lastListRow = 20;

// The keys of the lists, under them.
void showListKeys(forms::ScreenContext& ctx) {
  // This window stays open under the list; pickFrom closes it.
  auto& w = ctx.tk.windows;
  w.openWindow(21, 25, 4, 30, forms::dialogAttr(ctx), 2, 0, 1);
  w.printCentred(1, "Choose with the arrow keys");
  w.printCentred(2, "<ENTER> Accepts <ESC> Back");
}

}  // namespace

int pickFrom(forms::ScreenContext& ctx, int row, int col, int width, const std::string& title,
             const std::vector<std::string>& items, int helpTopic) {
  std::vector<std::string> list;
  // The title takes place 0 of the list, so a selection of 1 is items[0]. count leaves the title
  // out.
  list.push_back(title);
  list.insert(list.end(), items.begin(), items.end());
  int count = static_cast<int>(items.size());
  const int height = std::min(count, lastListRow - row - 1) + 2;
  int selection = 0;
  ctx.tk.toolkitHelpTopic = helpTopic;
  showListKeys(ctx);
  textwin::pickList(ctx.tk, row, col, height, width, 0, selection, list, count, ctx.tk.listColours);
  ctx.tk.windows.closeWindow();
  // Esc is told by the last key, not by the selection, which may stand on a line when the list is
  // left.
  return ctx.tk.lastKey == textwin::endKey::esc ? 0 : selection;
}

std::vector<ledger::Party> peopleOf(const Treasury& treasury, int team) {
  // The set puts the people in order and keeps one of those that compare equal, so a bowler found
  // both in the week files and in the book is listed once.
  std::set<ledger::Party> people;
  for (const season::PersonLine& line : treasury.season.people) {
    if (line.kind == season::PersonKind::sub && team == 0) {
      people.insert(ledger::Party::rosterSub(line.place, line.name));
    } else if (line.kind == season::PersonKind::bowler && line.team == team && team != 0) {
      people.insert(ledger::Party::bowler(line.team, line.place, line.name));
    }
  }
  // The book adds those it has entries for but the season's people lack.
  for (const ledger::Entry& entry : treasury.entries) {
    const ledger::Party& who = entry.party;
    if ((team == 0 && who.isSub()) || (team != 0 && who.isBowler() && who.team == team)) {
      people.insert(who);
    }
  }
  return {people.begin(), people.end()};
}

std::string partyName(const Treasury& treasury, const ledger::Party& party) {
  return ledger::partyText(party, treasury.teamNames);
}

std::optional<ledger::Party> chooseParty(forms::ScreenContext& ctx, const Treasury& treasury,
                                         Payees payees, const std::string& title) {
  for (;;) {
    std::vector<std::string> items;
    std::vector<int> teams;
    for (std::size_t t = 1; t < treasury.teamNames.size(); ++t) {
      items.push_back(std::to_string(t) + "  " + treasury.teamNames[t]);
      teams.push_back(static_cast<int>(t));
    }
    items.push_back("The subs");
    teams.push_back(0);
    if (payees == Payees::anyone) items.push_back("Someone else, by name");
    const int chosen = pickFrom(ctx, 3, 22, 32, title, items, treasurerHelp::whoPaid);
    if (chosen == 0) return std::nullopt;
    if (static_cast<std::size_t>(chosen) > teams.size()) return ledger::Party::named("");
    const int team = teams[static_cast<std::size_t>(chosen - 1)];
    const std::vector<ledger::Party> people = peopleOf(treasury, team);
    std::vector<std::string> names;
    if (team != 0) names.push_back("The whole team");
    for (const ledger::Party& person : people) {
      // Those who have left are marked but can still be chosen.
      const bool left = !ledger::onLatestRoster(treasury.season, person);
      names.push_back(std::to_string(team == 0 ? person.sub : person.slot) + "  " + person.name +
                      (left ? "  (left)" : ""));
    }
    // Only the subs' list can be empty, as a team's list has at least its "whole team" line.
    if (names.empty()) {
      forms::messageBox(ctx, "No subs in the season");
      continue;
    }
    const std::string heading = team == 0 ? "The subs" : treasury.teamNames[team];
    const int pick = pickFrom(ctx, 5, 24, 32, heading, names, treasurerHelp::whoPaid);
    if (pick == 0) continue;  // back to the teams
    if (team != 0 && pick == 1) return ledger::Party::wholeTeam(team);
    // A team's list has one line before its people, so pick 2 is people[0]; in the subs' list pick
    // 1 is.
    return people[static_cast<std::size_t>(pick - (team != 0 ? 2 : 1))];
  }
}

}  // namespace tallix::screens
