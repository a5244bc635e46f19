#pragma once
// What the bowler and sub editors share: the eight rows of a person's record
// with their labels, and the figures kept in step with the league's rules.

#include <string>
#include <string_view>

#include "forms/screen_state.h"
#include "league/league.h"
#include "screens/editors/record_form.h"

namespace tallix::screens {

// Puts the labels into pickItems 4 to 11 (entry n the label of item n, entry
// 4 the name's) and gives the form's rows: name, games bowled, total pins,
// average, sex, average mode, high game, high series.
FormLayout personLayout(forms::ScreenState& state, const league::League& league,
                        std::string_view nameLabel, int helpTopic);

// A bowler's or a sub's record: the average and handicap follow the figures
// as each one is entered, and more than 300 games bowled are refused.
class PersonRecord : public FormRecord {
 public:
  explicit PersonRecord(const league::League& league) : settings_(league) {}
  void derive() override;
  // Last season's final average while the new season's entering average holds.
  std::string note() override;

 protected:
  // True when the games bowled just stored are above the season's limit.
  bool tooManyGames(int item);

 private:
  const league::League& settings_;  // the league whose rules the figures follow
};

}  // namespace tallix::screens
