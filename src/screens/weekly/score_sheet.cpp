#include "screens/weekly/score_sheet.h"

#include <array>
#include <cmath>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/boxed_question.h"
#include "forms/prompts.h"
#include "screens/weekly/sheet_walk.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

namespace item = league::item;
namespace teamItem = league::teamItem;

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
constexpr std::array<int, 4> totalCol = {0, 32, 41, 50};
constexpr int seriesCol = 63;
constexpr int linePinsCol = 61;

enum class WalkEnd { passedLastLine, esc, pgUp };

int gameOf(SheetField f) {
  return static_cast<int>(f);
}

SheetField fieldOf(int game) {
  return static_cast<SheetField>(game);
}

class ScoreSheet {
 public:
  ScoreSheet(forms::ScreenContext& ctx, int team, int lines, SheetMemory& memory)
      : ctx_(ctx),
        league_(ctx.league),
        team_(team),
        lines_(lines),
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
  league::Figures& line(int n) { return league_.figures[team_][n]; }
  static int rowOf(int n) { return n + 5; }

  void open() {
    auto& windows = ctx_.tk.windows;
    windows.openWindow(3, 5, lines_ + 8, 70, forms::mainAttr(ctx_), 2, 1, 1);
    windows.windowTitle(2, "[ " + league_.teamNames[team_] + " ]");
    windows.windowTitle(5, "[ Pg Up to redo Subs ESC to total ]");
    windows.printInWindow(1, 2, heading);
    const std::string rule(68, '=');
    windows.printCentred(2, rule);
    windows.printCentred(lines_ + 3, rule);
    for (int n = 1; n <= lines_; ++n) {
      windows.printInWindow(n + 2, 2, league_.bowlerNames[team_][n]);
    }
  }

  // The team's handicap for each game, entered by hand; a minus sign is
  // dropped.
  // A new sheet offers 0; a sheet entered again, the handicap it had.
  std::string offeredTeamHandicap() {
    if (!memory_.correcting) return "  0";
    std::string text = basics::trimmedDecimal(line(0)[teamItem::handicapGame1]);
    return basics::rightAligned(text, 3);
  }

  void askTeamHandicap() {
    for (;;) {
      const std::string text = forms::askInBox(ctx_, 20, 15, "Handicap Points Per Game",
                                               offeredTeamHandicap(), manualHelpTopic)
                                   .text;
      const double value = std::fabs(basics::typedValue(text));
      if (text.find_first_not_of(" 1234567890-") == std::string::npos && value <= maxTeamHandicap) {
        auto& total = line(0);
        const auto handicap = static_cast<float>(value);
        total[teamItem::handicapGame1] = handicap;
        total[teamItem::handicapGame2] = handicap;
        total[teamItem::handicapGame3] = handicap;
        total[teamItem::seriesHandicap] = handicap + handicap + handicap;
        return;
      }
      forms::errorTone(ctx_);
    }
  }

  int fieldCol(SheetField f) const {
    return f == SheetField::handicap ? handicapCol : gameCol[gameOf(f)];
  }
  int itemOf(SheetField f) const {
    return f == SheetField::handicap ? item::handicapThisWeek : gameOf(f);
  }

  // Shows the stored value of a field (display pass), or edits it.
  forms::Entry field(int n, SheetField f, forms::Pass pass) {
    const forms::FieldPlace place{rowOf(n), fieldCol(f), 4, sheetHelpTopic};
    const std::string_view allowed = f == SheetField::handicap ? "1234567890" : "1234567890-";
    return forms::numberField(ctx_, place, basics::trimmedDecimal(line(n)[itemOf(f)]), allowed,
                              pass);
  }
  void show(int n, SheetField f) { field(n, f, forms::Pass::display); }

  SheetField firstField() const {
    return handicapOnSheet_ ? SheetField::handicap : SheetField::game1;
  }

  // The walk that reads keys, from line 1's first field.
  WalkEnd editWalk() {
    using Kind = SheetStep::Kind;
    SheetPlace at{1, firstField()};
    bool reachedByUp = false;
    for (;;) {
      const int n = at.line;
      const SheetField f = at.field;
      const bool handicap = f == SheetField::handicap;
      auto& figures = line(n);
      if (handicap) {
        show(n, f);
        // A bowler with an average keeps his handicap unless the secretary goes back to it.
        if (figures[item::average] != 0 && !reachedByUp) {
          at.field = SheetField::game1;
          continue;
        }
      }
      const forms::Entry entry = field(n, f, forms::Pass::edit);
      const double value = basics::typedValue(entry.text);
      // A score beyond 300 holds the field whatever key left it.
      if (!handicap && std::fabs(value) > maxScore) {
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
        figures[item::handicapThisWeek] = static_cast<float>(value);
        memory_.heldHandicap[n].reset();  // what is typed is the week's handicap
        show(n, f);
        at = step.to;
        continue;
      }
      figures[gameOf(f)] = static_cast<float>(value);
      show(n, f);
      if (step.to.line != n) {
        finishLine(n);
        if (n == lines_) return WalkEnd::passedLastLine;
        reachedByUp = false;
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
    auto& figures = line(n);
    auto& held = memory_.heldHandicap[n];
    const float handicap = figures[item::handicapThisWeek];
    const float pins = weekly::totalSheetLine(league_, figures);
    forms::showFigure(ctx_, n + 2, linePinsCol, 6, pins);
    if (!handicapOnSheet_) return;
    if (pins == 0) {
      if (!held) held = handicap;
      ctx_.tk.windows.printInWindow(n + 2, 24, "  0");
    } else if (held) {
      figures[item::handicapThisWeek] = *held;
      held.reset();
      show(n, SheetField::handicap);
    }
  }

  void showTotals() {
    const weekly::SheetTotals totals = weekly::totalTeamSheet(league_, team_, lines_);
    const int row = lines_ + 4;
    for (int g = 1; g <= 3; ++g) forms::showFigure(ctx_, row, totalCol[g], 4, totals.games[g]);
    forms::showFigure(ctx_, row, seriesCol, 4, totals.series);
    if (league_.scratchLeague == "Y") return;
    const auto& total = line(0);
    for (int g = 1; g <= 3; ++g) {
      const float handicap = total[teamItem::handicapGame1 + g - 1];
      forms::showFigure(ctx_, row + 1, totalCol[g], 4, handicap);
      forms::showFigure(ctx_, row + 2, totalCol[g], 4, totals.games[g] + handicap);
    }
    forms::showFigure(ctx_, row + 1, seriesCol, 4, total[teamItem::seriesHandicap]);
    forms::showFigure(ctx_, row + 2, seriesCol, 4, totals.series + total[teamItem::seriesHandicap]);
  }

  // No answer is offered: a team is committed only on a typed Y. A sheet
  // entered again to correct it is left with Esc.
  std::string confirmation() {
    return forms::askIsCorrect(
        ctx_, "", sheetHelpTopic,
        memory_.correcting ? forms::EscAtQuestion::leaves : forms::EscAtQuestion::keepsAnswer);
  }

  forms::ScreenContext& ctx_;
  league::League& league_;
  int team_;
  int lines_;
  SheetMemory& memory_;
  bool handicapOnSheet_;
};

}  // namespace

SheetEnd enterScoreSheet(forms::ScreenContext& ctx, int team, int lines, SheetMemory& memory) {
  return ScoreSheet(ctx, team, lines, memory).run();
}

}  // namespace tallix::screens
