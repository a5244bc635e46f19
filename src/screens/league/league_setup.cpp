/*
 * Runs the form on which a league's basic settings are typed, from its name to the week number,
 * and writes each accepted value straight into the league. A field's number ties the code
 * together: it is the index in the table, the window row of the label and the case that finds the
 * setting. One pass paints the stored values; the editing pass then takes, checks and stores
 * entries, some of which change other fields too. There is no copy to go back to, so Esc keeps
 * what was stored before it.
 */
#include "screens/league/league_setup.h"

#include <array>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "basics/rounding.h"
#include "forms/prompts.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

using league::League;

enum class Kind { text, yesNo, real, integer };

struct SetupField {
  // The label carries both colons, so col has to agree with it: window column 15, plus print
  // column 2, plus the first colon's place counted from 0. For the league name that place is 13,
  // which gives 30.
  const char* label;
  Kind kind;
  int width;
  int row;  // screen row and column of the field's opening colon
  int col;
  const char* allowed;
  int helpTopic;
};

constexpr int fieldCount = 15;
constexpr const char* digits = "1234567890";

// Entry n is field n; the label of field n goes on window row n.
constexpr std::array<SetupField, fieldCount + 1> fields{{
    {},
    {"League Name..:                              :", Kind::text, 30, 6, 30, "", 28},
    {"League President.....  :                    :", Kind::text, 20, 7, 40, "", 28},
    {"League Secretary.....  :                    :", Kind::text, 20, 8, 40, "", 28},
    {"Association..........  :                    :", Kind::text, 20, 9, 40, "", 28},
    {"Mixed League........................(Y/N) : :", Kind::yesNo, 1, 10, 59, "", 28},
    {"Scratch League......................(Y/N) : :", Kind::yesNo, 1, 11, 59, "", 28},
    {"Handicap..............................  :   :", Kind::real, 3, 12, 57, ".1234567890", 39},
    {"Subtracted from.......................  :   :", Kind::integer, 3, 13, 57, digits, 40},
    {"Points per game.(Must be 1 or more).....  : :", Kind::integer, 1, 14, 59, digits, 41},
    {"Points per series.......................  : :", Kind::integer, 1, 15, 59, digits, 42},
    {"Manually calculate team handicap....(Y/N) : :", Kind::yesNo, 1, 16, 59, "", 45},
    {"Number of teams..................(1 - 36):  :", Kind::integer, 2, 17, 58, digits, 28},
    {"Number of Bowlers................(1 -  6):  :", Kind::integer, 2, 18, 58, digits, 28},
    {"Number of games to keep averages (0 - 12):  :", Kind::integer, 2, 19, 58, digits, 44},
    {"Week Number......................(1 - 99):  :", Kind::integer, 2, 20, 58, digits, 48},
}};

namespace field {
// These numbers have to follow the order of the table, and nothing checks them against it: a field
// inserted there shifts the ones behind it.
inline constexpr int scratchLeague = 6;
inline constexpr int handicapPercent = 7;
inline constexpr int handicapBase = 8;
inline constexpr int pointsPerGame = 9;
inline constexpr int manualTeamHandicap = 11;
inline constexpr int teamCount = 12;
inline constexpr int bowlersPerTeam = 13;
inline constexpr int averageGames = 14;
inline constexpr int weekNumber = 15;
}  // namespace field

// The reference serves reading and writing alike. Call it for text and yes/no fields only: a
// number without a case falls to the default, the setting of field 11.
std::string& textSetting(League& l, int n) {
  switch (n) {
    case 1:
      return l.leagueName;
    case 2:
      return l.presidentName;
    case 3:
      return l.secretaryName;
    case 4:
      return l.associationName;
    case 5:
      return l.mixedLeague;
    case field::scratchLeague:
      return l.scratchLeague;
    default:
      return l.manualTeamHandicap;
  }
}

// The handicap fraction, field 7, is not an integer and has no case here; its number would fall to
// the default and reach the week number.
int& integerSetting(League& l, int n) {
  switch (n) {
    case field::handicapBase:
      return l.handicapBase;
    case field::pointsPerGame:
      return l.pointsPerGame;
    case 10:
      return l.pointsPerSeries;
    case field::teamCount:
      return l.teamCount;
    case field::bowlersPerTeam:
      return l.bowlersPerTeam;
    case field::averageGames:
      return l.averageGames;
    default:
      return l.weekNumber;
  }
}

// The stored value as the field shows it before editing: integers without a
// leading blank, the handicap fraction in the plain real form (" .8").
std::string storedText(League& l, int n) {
  switch (fields[n].kind) {
    case Kind::real:
      return basics::signedDecimal(l.handicapPercent);
    case Kind::integer:
      return std::to_string(integerSetting(l, n));
    default:
      return textSetting(l, n);
  }
}

// Runs the field's prompt on text.
forms::Entry prompt(forms::ScreenContext& ctx, int n, const std::string& text, forms::Pass pass) {
  const SetupField& f = fields[n];
  const forms::FieldPlace place{f.row, f.col, f.width, f.helpTopic};
  if (f.kind == Kind::text || f.kind == Kind::yesNo)
    return forms::textField(ctx, place, text, pass);
  return forms::numberField(ctx, place, text, f.allowed, pass);
}

// Paints a field's stored value without reading keys.
void show(forms::ScreenContext& ctx, int n) {
  prompt(ctx, n, storedText(ctx.league, n), forms::Pass::display);
}

// The rules that set a stored value before its field is shown.
void prepare(League& l, int n) {
  // check() refuses 0 points a game and a blank yes/no, so without these defaults Enter alone
  // could not pass such a field.
  if (n == field::pointsPerGame && l.pointsPerGame == 0) l.pointsPerGame = 1;
  if (n == field::manualTeamHandicap && l.manualTeamHandicap != "Y") l.manualTeamHandicap = "N";
  if (n == field::weekNumber && l.weekNumber == 0) l.weekNumber = 1;
}

// A scratch league has no handicap: both handicap fields hold 0.
void applyScratchRule(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (league.scratchLeague != "Y") return;
  league.handicapPercent = 0;
  league.handicapBase = 0;
  for (int n : {field::handicapPercent, field::handicapBase}) {
    // Painted here because nextField passes both fields by in a scratch league. Window column 43
    // is screen column 15 + 43 = 58, the first place after the colon at 57.
    ctx.tk.windows.printInWindow(n, 43, "  0");
  }
}

int nextField(const League& l, int n) {
  if (n == field::scratchLeague && l.scratchLeague == "Y") return field::pointsPerGame;
  return n + 1;
}

// Mirrors nextField, so in a scratch league Up from field 9 returns to 6; from field 1 it goes
// round to the last.
int previousField(const League& l, int n) {
  if (n == 1) return fieldCount;
  if (n == field::pointsPerGame && l.scratchLeague == "Y") return field::scratchLeague;
  return n - 1;
}

// What an entry becomes when it passes, or why it is refused.
struct Verdict {
  enum { stored, tone, evenTeams, toneShowingZero } outcome = stored;
  double value = 0;
};

// The entry's value: a field left as it was shown keeps its stored value,
// even one too wide for the field.
double entryValue(League& l, int n, const std::string& typed, const std::string& shown) {
  // The entry is compared with the shown text fitted to the field's width, so Enter on an
  // untouched field does not read a shortened text back over the stored number.
  const std::string entry = basics::withoutBlanksAround(typed);
  const std::string displayed = basics::fittedRight(basics::withoutBlanksAround(shown),
                                                    static_cast<std::size_t>(fields[n].width));
  if (entry == basics::withoutBlanksAround(displayed)) {
    return n == field::handicapPercent ? l.handicapPercent : integerSetting(l, n);
  }
  // An entry of 1 stays 1, the whole difference; 100 becomes 1 as well, and 150 becomes 1.5, which
  // check() refuses.
  double value = basics::typedValue(entry);
  // Above 1 it is a percentage: 80 is 0.8.
  if (n == field::handicapPercent && value > 1) value *= 0.01;
  if (fields[n].kind == Kind::integer) value = basics::roundHalfEven(value);
  return value;
}

Verdict check(League& l, int n, const std::string& typed, const std::string& shown) {
  // An untouched value is checked too, so a stored team count of 0 cannot be passed with Enter.
  const SetupField& f = fields[n];
  if (f.kind == Kind::text) return {};
  if (f.kind == Kind::yesNo) {
    if (typed == "Y" || typed == "N") return {};
    return {Verdict::tone};
  }
  const double value = entryValue(l, n, typed, shown);
  switch (n) {
    case field::handicapPercent:
      // No handicap is more than the whole difference to the base.
      if (value > 1) return {Verdict::tone};
      break;
    case field::pointsPerGame:
      if (value == 0) return {Verdict::tone};
      break;
    case field::teamCount:
      // The range is tested before the parity: 37 gets the tone, 7 the message about an even
      // number.
      if (value > league::maxTeams || value == 0) return {Verdict::tone};
      if (static_cast<int>(value) % 2 != 0) return {Verdict::evenTeams};
      break;
    case field::bowlersPerTeam:
      if (value > league::maxBowlersPerTeam || value == 0) return {Verdict::toneShowingZero};
      break;
    case field::averageGames:
      if (value > 12) return {Verdict::tone};
      break;
    default:
      break;
  }
  return {Verdict::stored, value};
}

void store(forms::ScreenContext& ctx, int n, const std::string& typed, const Verdict& verdict) {
  auto& league = ctx.league;
  switch (fields[n].kind) {
    case Kind::real:
      league.handicapPercent = static_cast<float>(verdict.value);
      break;
    case Kind::integer:
      integerSetting(league, n) = static_cast<int>(verdict.value);
      break;
    default:
      textSetting(league, n) = typed;
      break;
  }
  if (n == field::scratchLeague) applyScratchRule(ctx);
  if (n == field::manualTeamHandicap && league.manualTeamHandicap == "Y") {
    // The team handicap is typed in during score entry instead.
    league.scratchLeague = "N";
    league.handicapPercent = 0;
    league.handicapBase = 0;
    // These fields come before this one and are already on the screen, so their new values have to
    // be painted again.
    for (int shown : {field::scratchLeague, field::handicapPercent, field::handicapBase}) {
      show(ctx, shown);
    }
  }
}

void displayPass(forms::ScreenContext& ctx) {
  for (int n = 1; n <= fieldCount; n = nextField(ctx.league, n)) {
    prepare(ctx.league, n);
    show(ctx, n);
    if (n == field::scratchLeague) applyScratchRule(ctx);
  }
}

void editingPass(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  int n = 1;
  while (n <= fieldCount) {
    prepare(league, n);
    // Kept apart from text while entries are refused. With 8 teams stored and 7 refused, a second
    // Enter still compares 7 with 8; compared with the refused text, it would count as untouched
    // and pass as 8.
    const std::string shown = storedText(league, n);
    std::string text = shown;
    for (;;) {
      const forms::Entry entry = prompt(ctx, n, text, forms::Pass::edit);
      const int key = entry.endKey;
      if (key == textwin::endKey::esc) return;
      if (key == textwin::endKey::up) {
        n = previousField(league, n);
        break;
      }
      const Verdict verdict = check(league, n, entry.text, shown);
      if (verdict.outcome == Verdict::stored) {
        store(ctx, n, entry.text, verdict);
        // PgDn stores the field and leaves the form, except at points per game, where it goes on
        // like Enter.
        if (key == textwin::endKey::pgDn && n != field::pointsPerGame) return;
        n = nextField(league, n);
        break;
      }
      text = entry.text;
      if (verdict.outcome == Verdict::evenTeams) {
        forms::messageBox(ctx, "Add a buy or dummy team for an even number of teams");
      } else {
        forms::errorTone(ctx);
      }
      // A refused number of bowlers is replaced by 0 in the field, while other refused entries
      // stay there to be mended. The league keeps its stored number either way.
      if (verdict.outcome == Verdict::toneShowingZero) text = "0";
    }
  }
}

}  // namespace

void editLeagueSetup(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  // The rows and columns in the table count on this place, row 5 and column 15; moving the window
  // means changing them all.
  w.openWindow(5, 15, 17, 50, forms::mainAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "[ Startup Menu ]");
  for (int n = 1; n <= fieldCount; ++n) w.printInWindow(n, 2, fields[n].label);
  // Marked before the passes, because painting can already change settings through prepare(), even
  // when Esc is the first key.
  league.markChanged();
  displayPass(ctx);
  editingPass(ctx);
  w.closeWindow();
}

}  // namespace tallix::screens
