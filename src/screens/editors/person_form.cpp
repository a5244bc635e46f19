/*
 * Supplies the rows and the shared behaviour of a person's record form. personLayout writes the
 * labels into the shared pickItems and returns rows that refer to them by entry number, so those
 * entries must stay untouched until the form has ended. PersonRecord then answers the running
 * form: derive brings the figures into step, note words the bottom line, and tooManyGames lets a
 * derived record refuse a figure.
 */
#include "screens/editors/person_form.h"

#include "basics/number_forms.h"
#include "league/unearned_points.h"
#include "weekly/new_season.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

namespace item = league::item;

constexpr int nameLabelEntry = 4;
constexpr float maxGamesBowled = 300;

}  // namespace

FormLayout personLayout(forms::ScreenState& state, const league::League& league,
                        std::string_view nameLabel, int helpTopic) {
  auto& labels = state.pickItems;
  labels[nameLabelEntry] = nameLabel;
  labels[item::average] = "Average";
  labels[item::totalPins] = "Total Pins";
  labels[item::gamesBowled] = "Games Bowled";
  labels[item::sex] = "Sex 1=Male 2=Female";
  labels[item::averageMode] = "1=Calculate 2=Keep Ave.";
  labels[item::highGame] = "High Game";
  labels[item::highSeries] = "High Series";
  const std::string digits = "0123456789";
  // Sex and average mode take only their two codes in a mixed league.
  const std::string codes = league.mixedLeague == "Y" ? "12" : digits;
  return {10,
          34,
          30,
          helpTopic,
          {{nameLabelEntry, nameItem, 20, ""},
           {item::gamesBowled, item::gamesBowled, 3, digits},
           {item::totalPins, item::totalPins, 6, digits},
           {item::average, item::average, 3, digits},
           {item::sex, item::sex, 1, codes},
           {item::averageMode, item::averageMode, 1, codes},
           {item::highGame, item::highGame, 3, digits},
           {item::highSeries, item::highSeries, 6, digits}}};
}

void PersonRecord::derive() {
  weekly::followAverage(settings_, figures());
}

std::string PersonRecord::note() {
  const auto last = weekly::lastSeasonAverage(settings_.side, league::weekKeyOf(settings_), name());
  // No average found gives an empty note, and the form then leaves its bottom line bare.
  if (!last) return {};
  return "[ Last season " + basics::trimmedDecimal(last->average) + " in " +
         basics::trimmedDecimal(last->games) + " games ]";
}

bool PersonRecord::tooManyGames(int figure) {
  // Looks at the stored figure, so it works only after the field's value is in the record; 300
  // passes and 301 is refused.
  return figure == item::gamesBowled && figures()[item::gamesBowled] > maxGamesBowled;
}

}  // namespace tallix::screens
