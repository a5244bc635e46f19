#include "screens/weekly/score_entry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "basics/rounding.h"
#include "forms/boxed_question.h"
#include "forms/prompts.h"
#include "screens/editors/record_pickers.h"
#include "screens/weekly/import_scores.h"
#include "screens/weekly/score_sheet.h"
#include "weekly/league_night.h"
#include "weekly/score_import.h"
#include "weekly/sheet_fillings.h"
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
      : ctx_(ctx),
        league_(ctx.league),
        roster_(roster),
        sheet_(weekly::newTeamSheet(league_, team)) {}

  // The team from its subs question to its confirmed sheet.
  league::TeamSheet enter() { return *run(true); }

  // The team's confirmed sheet entered again, every stored value shown
  // before the editing starts; nothing when it is left with Esc.
  std::optional<league::TeamSheet> correct(const league::TeamSheet& confirmed) {
    weekly::checkTeamSheet(league_, confirmed, roster_.next(1));
    // A line without pins had its handicap taken away for the week: it comes
    // back when the line gets pins, as on the first sheet.
    std::array<float, league::maxSlot + 1> weekHandicap{};
    for (std::size_t n = 1; n <= confirmed.lines.size(); ++n) {
      weekHandicap[n] =
          weekly::recordOnLine(league_, confirmed, static_cast<int>(n))[item::handicapThisWeek];
    }
    memory_.correcting = true;
    return startFrom(confirmed, weekHandicap);
  }

  // The team from its sheet as a file filled it, shown whole before the
  // secretary checks it, the editing from the first line that holds
  // something to type, as a typed sheet stops there; its subs asked as
  // usual when the file's new subs no longer fit the roster.
  league::TeamSheet enterFromFile(const weekly::FilledSheet& filled) {
    const league::TeamSheet& sheet = filled.sheet;
    if (roster_.next(weekly::newSubsOf(sheet)) > roster_.last) {
      forms::messageBox(ctx_, "The sub roster is full: type this team's scores");
      return enter();
    }
    weekly::checkTeamSheet(league_, sheet, roster_.next(1));
    std::array<float, league::maxSlot + 1> weekHandicap{};
    for (std::size_t n = 1; n <= sheet.lines.size(); ++n) {
      weekHandicap[n] = sheet.lines[n - 1].handicap;
    }
    if (filled.firstToType != 0) memory_.firstEditLine = filled.firstToType;
    return *startFrom(sheet, weekHandicap);
  }

 private:
  // The sheet as given, every value shown before the editing; a line
  // without pins holds the week's handicap it will have once it has pins.
  std::optional<league::TeamSheet> startFrom(
      const league::TeamSheet& sheet, const std::array<float, league::maxSlot + 1>& weekHandicap) {
    sheet_ = sheet;
    for (std::size_t n = 1; n <= sheet_.lines.size(); ++n) {
      league::SheetLine& line = sheet_.lines[n - 1];
      if (weekly::pinsOf(line) != 0) continue;
      auto& held = memory_.heldHandicap[n];
      held = weekHandicap[n];
      weekly::totalSheetLine(league_, line, held);
    }
    memory_.restartShown = true;
    return run(false);
  }

  std::optional<league::TeamSheet> run(bool askSubsFirst) {
    try {
      for (bool ask = askSubsFirst;; ask = true) {
        if (ask && askSubs() == SubsEnd::again) continue;
        switch (enterScoreSheet(ctx_, sheet_, memory_)) {
          case SheetEnd::redoSubs:
            continue;
          case SheetEnd::left:
            return std::nullopt;
          case SheetEnd::confirmed:
            return sheet_;
        }
      }
    } catch (...) {
      // Cut short (ended from outside, a failure): what was typed stays on
      // the team's lines, for the recovery copy and the night going on.
      weekly::leaveTeamSheet(league_, sheet_, roster_.next(1));
      throw;
    }
  }

  int bowlers() const { return league_.bowlersPerTeam; }

  // Starts the team's subs afresh: no subs, no sub lines left from an
  // earlier attempt.
  void forgetSubs() {
    ctx_.state.currentSub = 0;
    weekly::clearSubLines(league_, sheet_);
    for (int slot = bowlers() + 1; slot <= league::maxSlot; ++slot) {
      memory_.heldHandicap[slot].reset();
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
      std::optional<league::SheetSub> sub = chooseSub();
      windows.closeWindow();
      if (!sub) {
        forgetSubs();
        return SubsEnd::again;
      }
      weekly::putSubOnLine(league_, sheet_, std::move(*sub));
    }
    return SubsEnd::chosen;
  }

  int askSubCount() {
    const int team = sheet_.team;
    auto& windows = ctx_.tk.windows;
    windows.openWindow(4, 20, bowlers() + 6, 45, forms::mainAttr(ctx_), 2, 1, 1);
    windows.windowTitle(2, "[ " + league_.teamNames[team] + " ]");
    for (int b = 1; b <= bowlers(); ++b) {
      windows.printInWindow(b, 5,
                            weekly::isVacantLine(league_, sheet_, b)
                                ? std::string(weekly::vacantName)
                                : league_.bowlerNames[team][b]);
    }
    windows.printInWindow(bowlers() + 3, 2, "Enter the number of subs for this team.");
    windows.printInWindow(bowlers() + 4, 2, "   Press ENTER if no sub bowled: ");
    // The key that ended the field does not matter.
    const forms::Entry count =
        forms::numberField(ctx_, {bowlers() + 8, 54, 2, subsHelpTopic}, "0", "0123456789");
    windows.closeWindow();
    return basics::roundHalfEven(basics::typedValue(count.text));
  }

  // The sub for the next line: a roster sub from the list or a new sub made
  // here; nothing when the team's subs are to be asked again.
  std::optional<league::SheetSub> chooseSub() {
    auto& state = ctx_.state;
    for (;;) {
      state.currentSub = 0;
      if (league_.subCount > 0) {
        pickSub(ctx_, SubList::withNewSub);
        if (ctx_.tk.lastKey == textwin::endKey::esc) return std::nullopt;
      }
      const int sub = state.currentSub;
      if (sub == 0) return newSub();
      if (!weekly::subOnSheet(sheet_, sub)) return league::SheetSub{.rosterSub = sub};
      forms::errorTone(ctx_);
    }
  }

  // A new sub, made here; nothing when the roster is full or a question was
  // left with Esc.
  std::optional<league::SheetSub> newSub() {
    if (roster_.next(weekly::newSubsOf(sheet_) + 1) > roster_.last) {
      forms::errorTone(ctx_);
      return std::nullopt;
    }
    league::SheetSub made;
    auto& figures = made.record;

    const forms::Entry name =
        forms::askInBox(ctx_, 15, 10, " New Sub's Name ", std::string(20, ' '), subsHelpTopic);
    if (name.endKey == textwin::endKey::esc) return std::nullopt;
    made.name = basics::withoutBlanksAround(
        forms::capitaliseName(name.text, league_.nameCase, name.endKey));

    if (league_.mixedLeague == "Y") {
      const forms::Entry sex =
          forms::askInBox(ctx_, 15, 10, " 1 = Male 2 = Female  ", "1", subsHelpTopic);
      if (sex.endKey == textwin::endKey::esc) return std::nullopt;
      figures[item::sex] = static_cast<float>(basics::typedValue(sex.text));
    }
    if (league_.averageGames > 0) {
      std::string mode;
      for (;;) {
        const forms::Entry entry =
            forms::askInBox(ctx_, 15, 10, " 1 = Calculate 2 = Keep average  ", "2", subsHelpTopic);
        if (entry.endKey == textwin::endKey::esc) return std::nullopt;
        mode = entry.text;
        if (std::string_view("12").find(mode) != std::string_view::npos) break;
        forms::errorTone(ctx_);
      }
      if (basics::typedValue(mode) == 2) {
        weekly::keepEnteredAverage(league_, figures, askAverage());
      }
    }
    return made;
  }

  // The average a new sub brings. The box has no way out: the average shown
  // is taken.
  float askAverage() {
    for (;;) {
      const double average =
          basics::typedValue(forms::askInBox(ctx_, 15, 10, " Average ", "0", subsHelpTopic).text);
      if (average >= 0 && average <= maxAverage) return static_cast<float>(average);
      forms::errorTone(ctx_);
    }
  }

  forms::ScreenContext& ctx_;
  league::League& league_;
  const Roster roster_;
  league::TeamSheet sheet_;
  SheetMemory memory_;
};

}  // namespace

// Enters the lanes from the one after the last confirmed; the teams the
// file has from their sheets as it fills them, those that matched exactly
// committed as filled where the secretary confirmed them together.
void enterLanes(forms::ScreenContext& ctx, const weekly::ScoreImport* fromFile) {
  const bool exactConfirmed =
      fromFile != nullptr && ctx.league.night.file && ctx.league.night.file->exactConfirmed;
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
      const weekly::ImportedTeam* given =
          fromFile != nullptr && fromFile->teams[team].inFile ? &fromFile->teams[team] : nullptr;
      if (given == nullptr) {
        weekly::confirmTeamSheet(league, entry.enter());
      } else {
        const weekly::FilledSheet filled = weekly::sheetFromFile(league, team, *given);
        // Through the one commit a typed sheet takes.
        weekly::confirmTeamSheet(
            league, exactConfirmed && given->exact ? filled.sheet : entry.enterFromFile(filled));
      }
    } else {
      night.teamsConfirmed = lane;
    }
    forms::keepCheckpoint(ctx);
  }
  weekly::endNightEntry(league);
}

void enterWeekScores(forms::ScreenContext& ctx, const weekly::ScoreImport* fromFile,
                     const league::NightFile* file) {
  weekly::beginNight(ctx.league);
  if (fromFile != nullptr && file != nullptr) ctx.league.night.file = *file;
  enterLanes(ctx, fromFile);
}

void goOnWithWeekScores(forms::ScreenContext& ctx) {
  const std::optional<weekly::ScoreImport> again = nightFileAgain(ctx);
  enterLanes(ctx, again ? &*again : nullptr);
}

std::optional<league::TeamSheet> enterSheetAgain(forms::ScreenContext& ctx,
                                                 const league::TeamSheet& confirmed,
                                                 int lastNewSub) {
  return TeamEntry(ctx, confirmed.team, {weekly::firstNewSub(ctx.league), lastNewSub})
      .correct(confirmed);
}

}  // namespace tallix::screens
