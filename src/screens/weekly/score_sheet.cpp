#include "screens/weekly/score_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/boxed_question.h"
#include "forms/prompts.h"
#include "screens/weekly/sheet_walk.h"
#include "weekly/sheet_fillings.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

namespace item = league::item;

constexpr int sheetHelpTopic = 27;
constexpr int manualHelpTopic = 45;
constexpr float maxScore = 300;  // a game, and a bowler's handicap
// A team's handicap for a game is entered in three figures.
constexpr float maxTeamHandicap = 999;

constexpr std::string_view heading =
    "Name                Hndcp   Game 1   Game 2   Game 3   Total pins";
// Screen columns of the fields (their values start one to the right) and
// window columns of the totals.
constexpr int handicapCol = 27;
constexpr std::array<int, 4> gameCol = {0, 36, 45, 54};
// Game 1's field is at screen column 36 and its value at 37; less the window's left column 5 that
// gives 32, right under the scores.
constexpr std::array<int, 4> totalCol = {0, 32, 41, 50};
constexpr int seriesCol = 63;
constexpr int linePinsCol = 61;

enum class WalkEnd { passedLastLine, esc, pgUp };

// The enum order makes game1 equal 1, so a field's number serves as the game number and as the
// index of its figure and its column; reordering SheetField breaks all three.
int gameOf(SheetField f) {
  return static_cast<int>(f);
}

SheetField fieldOf(int game) {
  return static_cast<SheetField>(game);
}

class ScoreSheet {
 public:
  ScoreSheet(forms::ScreenContext& ctx, league::TeamSheet& sheet, SheetMemory& memory)
      : ctx_(ctx),
        league_(ctx.league),
        sheet_(sheet),
        lines_(static_cast<int>(sheet.lines.size())),
        memory_(memory),
        handicapOnSheet_(weekly::bowlerHandicapOnSheet(ctx.league)) {}

  SheetEnd run() {
    open();
    if (weekly::teamHandicapOnSheet(league_)) askTeamHandicap();
    if (memory_.restartShown) displayWalk();
    for (;;) {
      const WalkEnd end = editWalk();
      if (end == WalkEnd::pgUp) {
        ctx_.tk.windows.closeWindow();
        return SheetEnd::redoSubs;
      }
      // Esc can leave lines that editWalk never finished; this pass totals every line before the
      // team's totals are shown.
      if (end == WalkEnd::esc) displayWalk();
      showTotals();
      const std::string answer = confirmation();
      if (answer != "N") {
        memory_.restartShown = false;
        ctx_.tk.windows.closeWindow();
        return answer == "Y" ? SheetEnd::confirmed : SheetEnd::left;
      }
      memory_.restartShown = true;
      if (end == WalkEnd::esc) displayWalk();
    }
  }

 private:
  league::SheetLine& line(int n) { return sheet_.lines[static_cast<std::size_t>(n - 1)]; }
  static int rowOf(int n) { return n + 5; }

  void open() {
    auto& windows = ctx_.tk.windows;
    windows.openWindow(3, 5, lines_ + 8, 70, forms::mainAttr(ctx_), 2, 1, 1);
    windows.windowTitle(2, "[ " + league_.teamNames[sheet_.team] + " ]");
    windows.windowTitle(5, "[ Pg Up to redo Subs ESC to total ]");
    windows.printInWindow(1, 2, heading);
    const std::string rule(68, '=');
    windows.printCentred(2, rule);
    windows.printCentred(lines_ + 3, rule);
    for (int n = 1; n <= lines_; ++n) {
      windows.printInWindow(n + 2, 2,
                            weekly::isVacantLine(league_, sheet_, n)
                                ? std::string(weekly::vacantName)
                                : weekly::nameOnLine(league_, sheet_, n));
    }
  }

  // A new sheet offers 0; a sheet entered again, the handicap it had.
  std::string offeredTeamHandicap() const {
    if (!memory_.correcting) return "  0";
    return basics::rightAligned(basics::trimmedDecimal(sheet_.teamHandicap), 3);
  }

  // The team's handicap for each game, typed by hand: up to 999, a minus
  // sign taken.
  void askTeamHandicap() {
    for (;;) {
      const std::string text = forms::askInBox(ctx_, 20, 15, "Handicap Points Per Game",
                                               offeredTeamHandicap(), manualHelpTopic)
                                   .text;
      const double value = basics::typedValue(text);
      if (text.find_first_not_of(" 1234567890-") == std::string::npos &&
          std::fabs(value) <= maxTeamHandicap) {
        weekly::setTeamHandicap(sheet_, value);
        return;
      }
      forms::errorTone(ctx_);
    }
  }

  int fieldCol(SheetField f) const {
    return f == SheetField::handicap ? handicapCol : gameCol[gameOf(f)];
  }
  float& valueOf(int n, SheetField f) {
    auto& on = line(n);
    return f == SheetField::handicap ? on.handicap : on.games[static_cast<std::size_t>(gameOf(f))];
  }

  // A regular bowler's game takes A for absent where the league's rule
  // gives an absentee his score.
  bool takesAbsent(int n) const {
    return n <= league_.bowlersPerTeam && !weekly::isVacantLine(league_, sheet_, n) &&
           league_.side.rules.absenteeScore != league::AbsenteeScore::typed;
  }

  // Shows the stored value of a field (display pass), or edits it.
  forms::Entry field(int n, SheetField f, forms::Pass pass) {
    const forms::FieldPlace place{rowOf(n), fieldCol(f), 4, sheetHelpTopic};
    const std::string_view allowed = f == SheetField::handicap ? "1234567890"
                                     : takesAbsent(n)          ? "1234567890-Aa"
                                                               : "1234567890-";
    return forms::numberField(ctx_, place, basics::trimmedDecimal(valueOf(n, f)), allowed, pass);
  }

  // What a game field holds: a number, the absent mark A, or neither (an A
  // among digits).
  enum class Typed { number, absent, neither };
  static Typed typedIn(const std::string& text) {
    const std::string entry = basics::withoutBlanksAround(text);
    if (entry == "A" || entry == "a") return Typed::absent;
    return entry.find_first_of("Aa") == std::string::npos ? Typed::number : Typed::neither;
  }

  // A bowler with an average, and a vacant place, keep the handicap they
  // bring unless the secretary goes back to it.
  bool handicapKept(int n) const {
    return weekly::recordOnLine(league_, sheet_, n)[item::average] != 0 ||
           weekly::isVacantLine(league_, sheet_, n);
  }
  void show(int n, SheetField f) { field(n, f, forms::Pass::display); }

  SheetField firstField() const {
    return handicapOnSheet_ ? SheetField::handicap : SheetField::game1;
  }

  // The walk that reads keys, from line 1's first field.
  WalkEnd editWalk() {
    using Kind = SheetStep::Kind;
    SheetPlace at{std::clamp(memory_.firstEditLine, 1, std::max(lines_, 1)), firstField()};
    memory_.firstEditLine = 1;
    bool reachedByUp = false;
    for (;;) {
      const int n = at.line;
      const SheetField f = at.field;
      const bool handicap = f == SheetField::handicap;
      if (handicap) {
        show(n, f);
        if (handicapKept(n) && !reachedByUp) {
          at.field = SheetField::game1;
          continue;
        }
      }
      const forms::Entry entry = field(n, f, forms::Pass::edit);
      const double value = basics::typedValue(entry.text);
      const Typed typed = handicap ? Typed::number : typedIn(entry.text);
      // A score beyond 300 holds the field whatever key left it, and so does
      // an A among digits.
      if (!handicap && (std::fabs(value) > maxScore || typed == Typed::neither)) {
        forms::errorTone(ctx_);
        continue;
      }
      const SheetStep step = sheetStep(entry.endKey, at, handicapOnSheet_);
      if (step.kind != Kind::onward) {
        show(n, f);
        if (step.kind == Kind::redoSubs) return WalkEnd::pgUp;
        if (step.kind == Kind::total) return WalkEnd::esc;
        // Going back from a game opens the handicap the walk would pass by.
        if (!handicap) reachedByUp = true;
        if (step.kind == Kind::refused) {
          forms::errorTone(ctx_);
        } else {
          at = step.to;
        }
        continue;
      }
      if (handicap) {
        reachedByUp = false;
        if (value > maxScore) {
          forms::errorTone(ctx_);
          continue;
        }
        line(n).handicap = static_cast<float>(value);
        memory_.heldHandicap[n].reset();  // what is typed is the week's handicap
        show(n, f);
        at = step.to;
        continue;
      }
      if (typed == Typed::absent) {
        // The rule's score for the bowler, as an absentee's negative entry;
        // a bowler without an average has his typed.
        if (!weekly::markAbsent(league_, sheet_, n, gameOf(f))) {
          forms::errorTone(ctx_);
          continue;
        }
      } else {
        weekly::setGame(league_, sheet_, n, gameOf(f), static_cast<float>(value));
      }
      show(n, f);
      if (step.to.line != n) {
        finishLine(n);
        if (n == lines_) return WalkEnd::passedLastLine;
        reachedByUp = false;
      } else if (totalShown_[static_cast<std::size_t>(n)]) {
        // A line that shows its total keeps it true to the games shown.
        finishLine(n);
      }
      at = step.to;
    }
  }

  void displayWalk() {
    for (int n = 1; n <= lines_; ++n) {
      if (handicapOnSheet_) show(n, SheetField::handicap);
      for (int g = 1; g <= 3; ++g) show(n, fieldOf(g));
      finishLine(n);
    }
  }

  void finishLine(int n) {
    totalShown_[static_cast<std::size_t>(n)] = true;
    auto& held = memory_.heldHandicap[n];
    const bool handicapHeld = held.has_value();
    const float pins = weekly::totalSheetLine(league_, line(n), held);
    forms::showFigure(ctx_, n + 2, linePinsCol, 6, pins);
    if (!handicapOnSheet_) return;
    if (pins == 0) {
      ctx_.tk.windows.printInWindow(n + 2, 24, "  0");
    } else if (handicapHeld) {
      show(n, SheetField::handicap);  // the handicap it had is back
    }
  }

  void showTotals() {
    const weekly::SheetTotals totals = weekly::sheetTotals(league_, sheet_);
    const int row = lines_ + 4;
    for (int g = 1; g <= 3; ++g) forms::showFigure(ctx_, row, totalCol[g], 4, totals.games[g]);
    forms::showFigure(ctx_, row, seriesCol, 4, totals.series);
    if (league_.scratchLeague == "Y") return;
    for (int g = 1; g <= 3; ++g) {
      forms::showFigure(ctx_, row + 1, totalCol[g], 4, totals.handicap[g]);
      forms::showFigure(ctx_, row + 2, totalCol[g], 4, totals.games[g] + totals.handicap[g]);
    }
    forms::showFigure(ctx_, row + 1, seriesCol, 4, totals.seriesHandicap);
    forms::showFigure(ctx_, row + 2, seriesCol, 4, totals.series + totals.seriesHandicap);
  }

  // No answer is offered: a team is committed only on a typed Y. A sheet
  // entered again to correct it is left with Esc.
  std::string confirmation() {
    return forms::askIsCorrect(
        ctx_, "", sheetHelpTopic,
        memory_.correcting ? forms::EscAtQuestion::leaves : forms::EscAtQuestion::keepsAnswer);
  }

  forms::ScreenContext& ctx_;
  const league::League& league_;
  league::TeamSheet& sheet_;
  int lines_;
  SheetMemory& memory_;
  bool handicapOnSheet_;
  std::array<bool, league::maxSlot + 1> totalShown_{};
};

}  // namespace

SheetEnd enterScoreSheet(forms::ScreenContext& ctx, league::TeamSheet& sheet, SheetMemory& memory) {
  return ScoreSheet(ctx, sheet, memory).run();
}

}  // namespace tallix::screens
