/*
 * Edits a league's standing rules on a one-window form and saves them in the side file. A constant
 * table has a row for each rule, with functions that show its value as text, store a typed text
 * and tell whether the rule applies just now. The form walks that table and works on its own copy
 * of the side data. The file is read before the form opens; after a confirmed Y the edited parts
 * go back into it, and the league in memory follows them.
 */
#include "screens/league/league_rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/league_rules.h"
#include "textwin/toolkit.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

using league::AbsenteeScore;
using league::EarningRule;
using league::LeagueSide;

enum class Kind { letter, number };

// One rule on the form. Its value is shown as a text, and a text typed is
// stored when it is one of the rule's values.
struct RuleField {
  // With the team range added it may be at most labelWidth characters: open() fills the rest with
  // dots, and a longer label would make that count negative and, cast to size_t, enormous.
  std::string_view label;
  Kind kind;
  int width;
  int helpTopic;
  std::string (*shown)(const LeagueSide&);
  // False when the text is none of the rule's values; teams is the highest
  // team number of the league (36 without one).
  bool (*store)(LeagueSide&, const std::string& typed, int teams);
  // False when the rule does not apply to the rules as they stand: the field
  // is passed by.
  bool (*applies)(const LeagueSide&);
  bool teamNumber = false;  // its range is the league's teams
};

constexpr std::string_view digits = "0123456789";
constexpr int pins = league::mostRulePins;

// A whole number low..high typed in the field, or none.
std::optional<int> typedNumber(const std::string& typed, int low, int high) {
  const auto value = basics::digitsValue(basics::withoutBlanksAround(typed), 3);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// A refused text leaves the rule as it was, so the form can ask again with the old value intact.
// For the percent, 1 to 100, both "0" and "101" return false.
bool storeNumber(int& rule, const std::string& typed, int low, int high) {
  const auto value = typedNumber(typed, low, high);
  if (!value) return false;
  rule = *value;
  return true;
}

bool storeYesNo(bool& rule, const std::string& typed) {
  if (typed != "Y" && typed != "N") return false;
  rule = typed == "Y";
  return true;
}

std::string yesNo(bool rule) {
  return rule ? "Y" : "N";
}

// Stands in rows without a condition, since next() and previous() call the function without
// testing for null.
bool always(const LeagueSide&) {
  return true;
}

// With a vacancy score of 0 the women's score and the vacancy handicap are passed by, but their
// stored values stay as they are.
bool vacanciesScored(const LeagueSide& side) {
  return side.rules.vacancyScore != 0;
}

// Weeks typed apart by blanks or commas (the field makes its first comma a
// "-"), rising, each from lowest to 99; none for a text without any.
std::optional<std::vector<int>> typedWeeks(const std::string& typed, int lowest) {
  // An empty list and none differ: blank text gives an empty list, which each caller judges for
  // itself, while none marks a text to refuse. "9-18, 27" gives 9, 18 and 27.
  std::vector<int> weeks;
  std::string word;
  const auto take = [&] {
    if (word.empty()) return true;
    const auto week = basics::digitsValue(word, 2);
    word.clear();
    // Strictly rising: "9 9" and "18 9" are refused, which keeps the list sorted and free of
    // duplicates.
    if (!week || *week < lowest || (!weeks.empty() && *week <= weeks.back())) return false;
    weeks.push_back(*week);
    return true;
  };
  // The blank added at the end closes the last word; without it the week typed last would be lost.
  for (const char c : typed + " ") {
    if (c == ' ' || c == ',' || c == '-') {
      if (!take()) return std::nullopt;
    } else {
      word += c;
    }
  }
  return weeks;
}

std::string weeksText(std::span<const int> weeks) {
  std::string text;
  for (const int week : weeks) text += (text.empty() ? "" : " ") + std::to_string(week);
  return text;
}

// The halves after the first, whose week the season's first half keeps.
std::string laterHalves(const LeagueSide& side) {
  const auto& starts = side.halves.rules.halfStarts;
  // A lone first start shows as 0, just as an empty list does. Starts 1, 12 and 23 show as "12
  // 23".
  if (starts.size() < 2) return "0";
  return weeksText(std::span(starts).subspan(1));
}

// Replaces the starts after the first. With none stored, "18" gives 1 and 18; "0" or a blank field
// empties the whole list, the first start included.
bool storeLaterHalves(LeagueSide& side, const std::string& typed) {
  auto& starts = side.halves.rules.halfStarts;
  const int first = starts.empty() ? 1 : starts.front();
  if (basics::withoutBlanksAround(typed) == "0") {
    starts.clear();
    return true;
  }
  const auto later = typedWeeks(typed, first + 1);
  if (!later) return false;
  if (later->empty()) {
    starts.clear();
  } else {
    starts = {first};
    starts.insert(starts.end(), later->begin(), later->end());
  }
  return true;
}

bool positionRoundsListed(const LeagueSide& side) {
  return side.halves.rules.positionRounds == league::PositionRounds::listed;
}

// The rules in the order of the form; a part of the side file that the
// form comes to edit as well is a few more rows here.
constexpr std::array<RuleField, 15> ruleFields{{
    {"Absentee score (T typed, A average less, P %)", Kind::letter, 1, rulesHelp::absenteeScore,
     [](const LeagueSide& s) -> std::string {
       switch (s.rules.absenteeScore) {
         case AbsenteeScore::averageLess:
           return "A";
         case AbsenteeScore::percentOfAverage:
           return "P";
         case AbsenteeScore::typed:
           break;
       }
       return "T";
     },
     [](LeagueSide& s, const std::string& typed, int) {
       if (typed == "T") {
         s.rules.absenteeScore = AbsenteeScore::typed;
       } else if (typed == "A") {
         s.rules.absenteeScore = AbsenteeScore::averageLess;
       } else if (typed == "P") {
         s.rules.absenteeScore = AbsenteeScore::percentOfAverage;
       } else {
         return false;
       }
       return true;
     },
     always},
    {"  Pins less than the average (0 - 300)", Kind::number, 3, rulesHelp::absenteePins,
     [](const LeagueSide& s) { return std::to_string(s.rules.absenteePins); },
     [](LeagueSide& s, const std::string& typed, int) {
       // The number stays stored while the score is T or P, and is there again when A is chosen.
       return storeNumber(s.rules.absenteePins, typed, 0, pins);
     },
     [](const LeagueSide& s) { return s.rules.absenteeScore == AbsenteeScore::averageLess; }},
    {"  Percent of the average (1 - 100)", Kind::number, 3, rulesHelp::absenteePercent,
     [](const LeagueSide& s) { return std::to_string(s.rules.absenteePercent); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeNumber(s.rules.absenteePercent, typed, 1, 100);
     },
     [](const LeagueSide& s) { return s.rules.absenteeScore == AbsenteeScore::percentOfAverage; }},
    {"Absentee's own handicap counts (Y/N)", Kind::letter, 1, rulesHelp::absenteeHandicap,
     [](const LeagueSide& s) { return yesNo(s.rules.absenteeHandicap); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeYesNo(s.rules.absenteeHandicap, typed);
     },
     always},
    {"Vacancy score, 0 for none (0 - 300)", Kind::number, 3, rulesHelp::vacancyScore,
     [](const LeagueSide& s) { return std::to_string(s.rules.vacancyScore); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeNumber(s.rules.vacancyScore, typed, 0, pins);
     },
     always},
    {"  Women's, 0 for the same (0 - 300)", Kind::number, 3, rulesHelp::vacancyScoreWomen,
     [](const LeagueSide& s) { return std::to_string(s.rules.vacancyScoreWomen); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeNumber(s.rules.vacancyScoreWomen, typed, 0, pins);
     },
     vacanciesScored},
    {"  Vacancy handicap (0 - 300)", Kind::number, 3, rulesHelp::vacancyHandicap,
     [](const LeagueSide& s) { return std::to_string(s.rules.vacancyHandicap); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeNumber(s.rules.vacancyHandicap, typed, 0, pins);
     },
     vacanciesScored},
    {"Handicap at most, blank for no cap (0 - 300)", Kind::number, 3, rulesHelp::handicapCap,
     [](const LeagueSide& s) {
       return s.rules.handicapCap ? std::to_string(*s.rules.handicapCap) : std::string();
     },
     [](LeagueSide& s, const std::string& typed, int) {
       // Blank and 0 differ: blank removes the cap, while 0 sets a cap of 0 pins.
       if (basics::withoutBlanksAround(typed).empty()) {
         s.rules.handicapCap.reset();
         return true;
       }
       const auto cap = typedNumber(typed, 0, pins);
       // Assigned only when it passed, so a refused entry does not remove the cap that stands.
       if (cap) s.rules.handicapCap = *cap;
       return cap.has_value();
     },
     always},
    {"Negative handicap kept (Y/N)", Kind::letter, 1, rulesHelp::negativeHandicap,
     [](const LeagueSide& s) { return yesNo(s.rules.negativeHandicap); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeYesNo(s.rules.negativeHandicap, typed);
     },
     always},
    {"Bye team, 0 for none", Kind::number, 2, rulesHelp::byeTeam,
     [](const LeagueSide& s) { return std::to_string(s.rules.byeTeam); },
     [](LeagueSide& s, const std::string& typed, int teams) {
       return storeNumber(s.rules.byeTeam, typed, 0, teams);
     },
     always, true},
    {"Earning rule (E every point, A average - 10)", Kind::letter, 1, rulesHelp::earningRule,
     [](const LeagueSide& s) -> std::string {
       return s.rules.earning == EarningRule::everyPoint ? "E" : "A";
     },
     [](LeagueSide& s, const std::string& typed, int) {
       if (typed != "E" && typed != "A") return false;
       s.rules.earning = typed == "E" ? EarningRule::everyPoint : EarningRule::averageLessTen;
       return true;
     },
     always},
    {"Halves begin at weeks (after week 1; 0 none)", Kind::letter, 5, rulesHelp::halves,
     laterHalves,
     [](LeagueSide& s, const std::string& typed, int) { return storeLaterHalves(s, typed); },
     always},
    {"Season's last week (0 if not known)", Kind::number, 2, rulesHelp::lastWeek,
     [](const LeagueSide& s) { return std::to_string(s.halves.rules.lastWeek); },
     [](LeagueSide& s, const std::string& typed, int) {
       return storeNumber(s.halves.rules.lastWeek, typed, 0, league::lastSeasonWeek);
     },
     always},
    {"Position rounds (N, L last of halves, W weeks)", Kind::letter, 1, rulesHelp::positionRounds,
     [](const LeagueSide& s) -> std::string {
       switch (s.halves.rules.positionRounds) {
         case league::PositionRounds::lastWeekOfHalf:
           return "L";
         case league::PositionRounds::listed:
           return "W";
         case league::PositionRounds::none:
           break;
       }
       return "N";
     },
     [](LeagueSide& s, const std::string& typed, int) {
       auto& rules = s.halves.rules;
       if (typed == "N" || typed == "L") {
         rules.positionRounds =
             typed == "N" ? league::PositionRounds::none : league::PositionRounds::lastWeekOfHalf;
         // The listed weeks belong to W alone, so N and L drop them; W keeps the list, and its
         // field comes next.
         rules.positionWeeks.clear();
       } else if (typed == "W") {
         rules.positionRounds = league::PositionRounds::listed;
       } else {
         return false;
       }
       return true;
     },
     always},
    {"  Weeks of the position rounds", Kind::letter, 5, rulesHelp::positionWeeks,
     [](const LeagueSide& s) { return weeksText(s.halves.rules.positionWeeks); },
     [](LeagueSide& s, const std::string& typed, int) {
       const auto weeks = typedWeeks(typed, 1);
       // An empty list is refused here, unlike for the halves. As W leads the walk on to this last
       // field, a pass cannot end with W chosen and no week listed.
       if (!weeks || weeks->empty()) return false;
       s.halves.rules.positionWeeks = *weeks;
       return true;
     },
     positionRoundsListed},
}};

constexpr int fieldCount = static_cast<int>(ruleFields.size());

// What of the side file the form edits: saved, it takes the file's place.
void takeFormParts(const LeagueSide& from, LeagueSide& to) {
  // Only the parts the form edits are copied; everything else in the target stays as it was.
  to.rules = from.rules;
  to.halves.rules = from.halves.rules;
}

// The window, and where a field's opening colon stands on the screen.
constexpr int windowRow = 4;
constexpr int windowCol = 10;
constexpr int labelWidth = 47;
// Room for a field of five, the weeks of the halves or of the position rounds.
constexpr int windowWidth = labelWidth + 10;
// Label and dots together are 47 wide, so the colon falls in the same column on each row: 10 + 1 +
// 47 + 1 = 59. This has to agree with window column 2, where open() prints the label.
constexpr int fieldCol = windowCol + 1 + labelWidth + 1;

int screenRow(int n) {
  return windowRow + n;
}

// Changes nothing but its own copy of the side data, so leaving with Esc needs no undoing. Field
// numbers run from 1, as the window's rows do; field() turns them into table indexes.
class RulesForm {
 public:
  RulesForm(forms::ScreenContext& ctx, LeagueSide side)
      : ctx_(ctx),
        side_(std::move(side)),
        teams_(ctx.league.present() ? std::clamp(ctx.league.teamCount, 0, league::maxTeams)
                                    : league::maxTeams) {}

  // The rules as the secretary confirmed them; none when he left with Esc.
  std::optional<LeagueSide> run() {
    open();
    // N starts another pass from the first field with the values typed so far. Each way out of the
    // loop closes the window once.
    for (;;) {
      if (!editingPass()) break;
      const std::string answer =
          forms::askIsCorrect(ctx_, "", rulesHelp::item, forms::EscAtQuestion::leaves);
      if (answer == "Y") {
        close();
        return side_;
      }
      if (answer != "N") break;
    }
    close();
    // Set last, after the question and the window, so the caller finds Esc here whichever way the
    // form was left without Y.
    ctx_.tk.lastKey = textwin::endKey::esc;
    return std::nullopt;
  }

 private:
  void open() {
    auto& w = ctx_.tk.windows;
    w.openWindow(windowRow, windowCol, fieldCount + 2, windowWidth, forms::mainAttr(ctx_), 2, 1, 1);
    w.windowTitle(2, "[ League Rules ]");
    for (int n = 1; n <= fieldCount; ++n) {
      std::string label(field(n).label);
      if (field(n).teamNumber) label += " (0 - " + std::to_string(teams_) + ")";
      const std::string dots(static_cast<std::size_t>(labelWidth - static_cast<int>(label.size())),
                             '.');
      // The field between two colons, as the set-up form has its fields.
      w.printInWindow(
          n, 2,
          label + dots + ":" + std::string(static_cast<std::size_t>(field(n).width), ' ') + ":");
    }
    // Paints the fields whose rule does not apply as well, since the editing walk passes them by
    // and would leave them empty.
    for (int n = 1; n <= fieldCount; ++n) prompt(n, shown(n), forms::Pass::display);
  }

  void close() { ctx_.tk.windows.closeWindow(); }

  static const RuleField& field(int n) { return ruleFields[static_cast<std::size_t>(n - 1)]; }
  std::string shown(int n) const { return field(n).shown(side_); }

  forms::Entry prompt(int n, const std::string& text, forms::Pass pass) {
    const RuleField& f = field(n);
    const forms::FieldPlace place{screenRow(n), fieldCol, f.width, f.helpTopic};
    if (f.kind == Kind::letter) return forms::textField(ctx_, place, text, pass);
    return forms::numberField(ctx_, place, text, digits, pass);
  }

  // Goes by the rules as just stored, so a choice steers the walk at once: after A in field 1
  // comes field 2, then 4; after T comes 4 directly. Past the last field it returns 16, which ends
  // the pass; the range is tested first so that field() is not called with it.
  int next(int n) const {
    do ++n;
    while (n <= fieldCount && !field(n).applies(side_));
    return n;
  }
  // Goes round from field 1 to the last field that applies: 15 when weeks are listed, otherwise
  // 14. The loop ends because field 1 applies under any rules.
  int previous(int n) const {
    do n = n == 1 ? fieldCount : n - 1;
    while (!field(n).applies(side_));
    return n;
  }

  // True when the walk passed the last field; false after Esc.
  bool editingPass() {
    int n = 1;
    while (n <= fieldCount) {
      std::string text = shown(n);
      for (;;) {
        const forms::Entry entry = prompt(n, text, forms::Pass::edit);
        if (entry.endKey == textwin::endKey::esc) return false;
        if (entry.endKey == textwin::endKey::up) {
          // Up drops what was typed, unchecked, and paints the stored value back.
          prompt(n, shown(n), forms::Pass::display);
          n = previous(n);
          break;
        }
        if (field(n).store(side_, entry.text, teams_)) {
          prompt(n, shown(n), forms::Pass::display);
          n = next(n);
          break;
        }
        forms::errorTone(ctx_);
        // Keeps the refused text in the field for mending instead of going back to the stored
        // value.
        text = entry.text;
      }
    }
    return true;
  }

  forms::ScreenContext& ctx_;
  LeagueSide side_;
  int teams_;
};

}  // namespace

// Goes in a fixed order: no night under way, a readable side file, a confirmed form, a successful
// save. A step that fails ends it there, and the handicaps are worked again only after the save.
void editLeagueRules(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (league.night.open) {
    forms::messageBox(ctx, "A league night is under way: its rules stay until it is done");
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }
  // The rules as the file has them now, mended by hand meanwhile or not.
  const auto onDisk = forms::readSideFile(ctx, "The rules cannot be changed until then.");
  if (!onDisk) {
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }
  const auto edited = RulesForm(ctx, *onDisk).run();
  if (!edited) return;
  // The change is made to the side data that changeSideFile hands over, and only in the form's
  // parts, so the copy read before the form opened does not replace the rest. When it fails, the
  // return skips followRules.
  if (!forms::changeSideFile(
          ctx, [&](LeagueSide& side) { takeFormParts(*edited, side); },
          "The rules are not saved.")) {
    return;
  }
  // Next week's handicaps follow the new rules.
  if (league.present()) weekly::followRules(league);
}

}  // namespace tallix::screens
