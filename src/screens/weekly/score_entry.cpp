#include "screens/weekly/score_entry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "basics/rounding.h"
#include "forms/boxed_question.h"
#include "forms/prompts.h"
#include "screens/editors/record_pickers.h"
#include "screens/weekly/score_sheet.h"
#include "weekly/league_night.h"
#include "weekly/score_import.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

namespace item = league::item;

constexpr int subsHelpTopic = 26;
constexpr float maxAverage = 300;

// The roster numbers a team's new subs may take: on from the night's first
// free number (weekly::firstNewSub), up to last.
struct Roster {
  int first = 1;
  int last = league::maxSubs;
  int next(int attemptNew) const { return first + attemptNew - 1; }
};

enum class SubsEnd { chosen, again };

class TeamEntry {
 public:
  TeamEntry(forms::ScreenContext& ctx, int team, Roster roster)
      : ctx_(ctx), league_(ctx.league), team_(team), roster_(roster) {}

  // The team from its subs question to its confirmed sheet.
  league::TeamSheet enter() { return *run(true); }

  // The team's confirmed sheet on its lines again, every stored value shown
  // before the editing starts; nothing when it is left with Esc.
  std::optional<league::TeamSheet> correct(const league::TeamSheet& confirmed) {
    // A line without pins had its handicap taken away for the week: it comes
    // back when the line gets pins, as on the first sheet.
    std::array<float, league::maxSlot + 1> weekHandicap{};
    for (int b = 1; b <= bowlers(); ++b) {
      weekHandicap[b] = league_.figures[team_][b][item::handicapThisWeek];
    }
    for (std::size_t k = 1; k <= confirmed.subs.size(); ++k) {
      const league::SheetSub& sub = confirmed.subs[k - 1];
      const auto& record = sub.rosterSub == 0 ? sub.record : league_.subFigures[sub.rosterSub];
      weekHandicap[bowlers() + static_cast<int>(k)] = record[item::handicapThisWeek];
    }
    sheet_.correcting = true;
    return startFrom(confirmed, weekHandicap);
  }

  // The team from its sheet as a file filled it, shown whole before the
  // secretary checks it; its subs asked as usual when the file's new subs
  // no longer fit the roster.
  league::TeamSheet enterFromFile(const league::TeamSheet& filled) {
    if (roster_.next(weekly::newSubsOf(filled)) > roster_.last) {
      forms::messageBox(ctx_, "The sub roster is full: type this team's scores");
      return enter();
    }
    std::array<float, league::maxSlot + 1> weekHandicap{};
    for (std::size_t n = 1; n <= filled.lines.size(); ++n) {
      weekHandicap[n] = filled.lines[n - 1].handicap;
    }
    return *startFrom(filled, weekHandicap);
  }

 private:
  // The sheet put on the team's lines, every value shown before the editing.
  std::optional<league::TeamSheet> startFrom(
      const league::TeamSheet& sheet, const std::array<float, league::maxSlot + 1>& weekHandicap) {
    weekly::putTeamSheet(league_, sheet, roster_.next(1));
    subs_ = static_cast<int>(sheet.subs.size());
    newSubs_ = weekly::newSubsOf(sheet);
    for (int n = 1; n <= bowlers() + subs_; ++n) {
      const auto& games = sheet.lines[static_cast<std::size_t>(n - 1)].games;
      if (games[1] == 0 && games[2] == 0 && games[3] == 0) sheet_.heldHandicap[n] = weekHandicap[n];
    }
    sheet_.restartShown = true;
    return run(false);
  }

  std::optional<league::TeamSheet> run(bool askSubsFirst) {
    for (bool ask = askSubsFirst;; ask = true) {
      if (ask && askSubs() == SubsEnd::again) continue;
      const int lines = league_.bowlersPerTeam + subs_;
      switch (enterScoreSheet(ctx_, team_, lines, sheet_)) {
        case SheetEnd::redoSubs:
          continue;
        case SheetEnd::left:
          return std::nullopt;
        case SheetEnd::confirmed:
          return weekly::sheetOfTeam(league_, team_, lines, roster_.next(1));
      }
    }
  }

  int bowlers() const { return league_.bowlersPerTeam; }

  // Starts the team's subs afresh: no subs, no new ones, no sub lines left
  // from an earlier attempt.
  void forgetSubs() {
    subs_ = 0;
    newSubs_ = 0;
    ctx_.state.currentSub = 0;
    std::fill(league_.subUsed.begin(), league_.subUsed.end(), 0);
    for (int slot = bowlers() + 1; slot <= league::maxSlot; ++slot) {
      league_.bowlerNames[team_][slot].clear();
      league_.figures[team_][slot].fill(0);
      sheet_.heldHandicap[slot].reset();
    }
  }

  SubsEnd askSubs() {
    forgetSubs();
    const int count = askSubCount();
    if (count == 0) return SubsEnd::chosen;
    if (count + bowlers() > league::maxSlot) {
      forms::messageBox(ctx_, "Ten subs and bowlers only");
      return SubsEnd::again;
    }
    for (int k = 1; k <= count; ++k) {
      auto& windows = ctx_.tk.windows;
      windows.openWindow(2, 30, 3, 20, forms::mainAttr(ctx_), 2, 0, 1);
      windows.printCentred(1, "Enter Sub # " + basics::signedDecimal(k));
      const int sub = chooseSub(k);
      windows.closeWindow();
      if (sub == 0) {
        forgetSubs();
        return SubsEnd::again;
      }
      const int slot = bowlers() + k;
      league_.bowlerNames[team_][slot] = league_.subNames[sub];
      for (int i = 1; i <= league::maxItem; ++i) {
        league_.figures[team_][slot][i] = league_.subFigures[sub][i];
      }
      league_.subUsed[k] = sub;
      subs_ = k;
    }
    return SubsEnd::chosen;
  }

  int askSubCount() {
    auto& windows = ctx_.tk.windows;
    windows.openWindow(4, 20, bowlers() + 6, 45, forms::mainAttr(ctx_), 2, 1, 1);
    windows.windowTitle(2, "[ " + league_.teamNames[team_] + " ]");
    for (int b = 1; b <= bowlers(); ++b) {
      windows.printInWindow(b, 5, league_.bowlerNames[team_][b]);
    }
    windows.printInWindow(bowlers() + 3, 2, "Enter the number of subs for this team.");
    windows.printInWindow(bowlers() + 4, 2, "   Press ENTER if no sub bowled: ");
    // The key that ended the field does not matter.
    const forms::Entry count =
        forms::numberField(ctx_, {bowlers() + 8, 54, 2, subsHelpTopic}, "0", "0123456789");
    windows.closeWindow();
    return basics::roundHalfEven(basics::typedValue(count.text));
  }

  // The roster number for sub line k: a roster sub from the list or a new
  // sub made here; 0 when the team's subs are to be asked again.
  int chooseSub(int k) {
    auto& state = ctx_.state;
    for (;;) {
      state.currentSub = 0;
      if (league_.subCount > 0) {
        pickSub(ctx_, SubList::withNewSub);
        if (ctx_.tk.lastKey == textwin::endKey::esc) return 0;
      }
      const int sub = state.currentSub;
      if (sub == 0) return newSub();
      const auto chosen = league_.subUsed.begin();
      // One roster record cannot take two lines' scores.
      if (std::find(chosen + 1, chosen + k, sub) == chosen + k) return sub;
      forms::errorTone(ctx_);
    }
  }

  // Creates the next new sub; 0 when the roster is full or a question was
  // left with Esc.
  int newSub() {
    const int sub = roster_.next(newSubs_ + 1);
    if (sub > roster_.last) {
      forms::errorTone(ctx_);
      return 0;
    }
    ++newSubs_;
    weekly::clearSubRecord(league_, sub);
    auto& figures = league_.subFigures[sub];

    const forms::Entry name =
        forms::askInBox(ctx_, 15, 10, " New Sub's Name ", std::string(20, ' '), subsHelpTopic);
    if (name.endKey == textwin::endKey::esc) return 0;
    league_.subNames[sub] = basics::withoutBlanksAround(
        forms::capitaliseName(name.text, league_.nameCase, name.endKey));

    if (league_.mixedLeague == "Y") {
      const forms::Entry sex =
          forms::askInBox(ctx_, 15, 10, " 1 = Male 2 = Female  ", "1", subsHelpTopic);
      if (sex.endKey == textwin::endKey::esc) return 0;
      figures[item::sex] = static_cast<float>(basics::typedValue(sex.text));
    }
    if (league_.averageGames > 0) {
      std::string mode;
      for (;;) {
        const forms::Entry entry =
            forms::askInBox(ctx_, 15, 10, " 1 = Calculate 2 = Keep average  ", "2", subsHelpTopic);
        if (entry.endKey == textwin::endKey::esc) return 0;
        mode = entry.text;
        if (std::string_view("12").find(mode) != std::string_view::npos) break;
        forms::errorTone(ctx_);
      }
      if (basics::typedValue(mode) == 2) keepAverage(sub);
    }
    return sub;
  }

  // A new sub bowls on the average he brings until he has bowled enough games.
  void keepAverage(int sub) {
    auto& figures = league_.subFigures[sub];
    figures[item::averageMode] = 2;
    for (;;) {
      // The box has no way out: the average shown is taken.
      const double average =
          basics::typedValue(forms::askInBox(ctx_, 15, 10, " Average ", "0", subsHelpTopic).text);
      if (average >= 0 && average <= maxAverage) {
        figures[item::average] = static_cast<float>(average);
        break;
      }
      forms::errorTone(ctx_);
    }
    figures[item::handicapNextWeek] = weekly::bowlerHandicap(league_, figures[item::average]);
    figures[item::handicapThisWeek] = figures[item::handicapNextWeek];
    figures[item::seriesHandicap] = 3 * figures[item::handicapThisWeek];
  }

  forms::ScreenContext& ctx_;
  league::League& league_;
  int team_;
  const Roster roster_;
  int subs_ = 0;
  int newSubs_ = 0;
  SheetMemory sheet_;
};

}  // namespace

// Enters the lanes from the one after the last confirmed; the teams the
// file has from their sheets as it fills them.
void enterLanes(forms::ScreenContext& ctx, const weekly::ScoreImport* fromFile) {
  auto& league = ctx.league;
  auto& night = league.night;
  // The new subs of confirmed teams join the roster when the entry ends, and
  // also when a failure ends it early: their teams hold their scores.
  struct RosterGrowth {
    league::League& league;
    ~RosterGrowth() { league.subCount = league.night.subsAtStart + league.night.newSubs; }
  } growth{league};
  for (int lane = night.teamsConfirmed + 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    if (team >= 1 && team <= league.teamCount) {
      weekly::startTeamWeek(league, team);
      TeamEntry entry(ctx, team, {weekly::firstNewSub(league)});
      const bool inFile = fromFile != nullptr && fromFile->teams[team].inFile;
      weekly::confirmTeamSheet(league, inFile ? entry.enterFromFile(weekly::sheetFromFile(
                                                    league, team, fromFile->teams[team]))
                                              : entry.enter());
    } else {
      night.teamsConfirmed = lane;
    }
    forms::keepCheckpoint(ctx);
  }
  weekly::endNightEntry(league);
}

void enterWeekScores(forms::ScreenContext& ctx, const weekly::ScoreImport* fromFile) {
  weekly::beginNight(ctx.league);
  enterLanes(ctx, fromFile);
}

void goOnWithWeekScores(forms::ScreenContext& ctx) {
  enterLanes(ctx, nullptr);
}

std::optional<league::TeamSheet> enterSheetAgain(forms::ScreenContext& ctx,
                                                 const league::TeamSheet& confirmed,
                                                 int lastNewSub) {
  return TeamEntry(ctx, confirmed.team, {weekly::firstNewSub(ctx.league), lastNewSub})
      .correct(confirmed);
}

}  // namespace tallix::screens
