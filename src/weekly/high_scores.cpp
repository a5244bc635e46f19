/*
 * Enters the week's scores in tables of three places, each held in three successive entries of
 * highNames and highScores. updateHighScores walks the lanes for the teams and again for the
 * bowlers, offerLine forms the sums from a figures line, and offerHighScore finds the place for
 * each. Holders are told apart by name alone. The tables change with each offer, so the order of
 * offers matters for ties.
 */
#include "weekly/high_scores.h"

#include <array>
#include <string>

namespace tallix::weekly {
namespace {

using league::League;

// One value offered from a team or bowler line: the line's item `score` plus
// its item `added`. Scratch values add item 0 (always 0 in the program's own
// data); handicap values add the line's handicap item.
struct OfferedValue {
  int score;
  int added;
  int category;
  // Item 0 marks a scratch value, so a handicap value must name an item other than 0.
  bool handicap() const { return added != 0; }
};

constexpr std::array<OfferedValue, 8> kTeamValues = {{
    {1, 0, highCategory::teamScratchGame},
    {2, 0, highCategory::teamScratchGame},
    {3, 0, highCategory::teamScratchGame},
    {1, league::teamItem::handicapGame1, highCategory::teamHandicapGame},
    {2, league::teamItem::handicapGame2, highCategory::teamHandicapGame},
    {3, league::teamItem::handicapGame3, highCategory::teamHandicapGame},
    {league::teamItem::series, 0, highCategory::teamScratchSeries},
    {league::teamItem::series, league::teamItem::seriesHandicap, highCategory::teamHandicapSeries},
}};

constexpr std::array<OfferedValue, 8> kBowlerValues = {{
    {1, 0, highCategory::bowlerScratchGame},
    {2, 0, highCategory::bowlerScratchGame},
    {3, 0, highCategory::bowlerScratchGame},
    {1, league::item::handicapThisWeek, highCategory::bowlerHandicapGame},
    {2, league::item::handicapThisWeek, highCategory::bowlerHandicapGame},
    {3, league::item::handicapThisWeek, highCategory::bowlerHandicapGame},
    {league::item::series, 0, highCategory::bowlerScratchSeries},
    {league::item::series, league::item::seriesHandicap, highCategory::bowlerHandicapSeries},
}};

void offerLine(League& league, const std::array<OfferedValue, 8>& values, int offset,
               const league::Figures& line, const std::string& holder) {
  const bool scratch = league.scratchLeague == "Y";
  for (const OfferedValue& value : values) {
    if (scratch && value.handicap()) continue;
    // A game of 200 with a handicap item of 25 is offered as 225. The offset moves a bowler's
    // value to the women's categories.
    offerHighScore(league, value.category + offset, holder, line[value.score] + line[value.added]);
  }
}

void setPlace(League& league, int entry, std::string_view holder, float score) {
  league.highNames[entry] = std::string(holder);
  league.highScores[entry] = score;
}

// Places from `place` to 2 move one place down, the old third is dropped, and
// `place` receives the new holder.
void shiftDown(League& league, int first, int place, std::string_view holder, float score) {
  // Runs from the third place upward, so each entry is copied before it is overwritten. For place
  // 2 only the second moves.
  for (int p = 2; p >= place; --p) {
    league.highNames[first + p] = league.highNames[first + p - 1];
    league.highScores[first + p] = league.highScores[first + p - 1];
  }
  setPlace(league, first + place - 1, holder, score);
}

}  // namespace

// Expects the three scores in falling order. Third place needs no name test, because each path
// that enters a holder from outside the first two drops the old third, even if it is the same
// holder. With 250, 240 and 230, a new holder's 240 takes second, the old 240 becomes third and
// 230 drops out.
void offerHighScore(League& league, int first, std::string_view holder, float score) {
  const float h1 = league.highScores[first];
  const float h2 = league.highScores[first + 1];
  const float h3 = league.highScores[first + 2];
  const bool isFirst = holder == league.highNames[first];
  const bool isSecond = holder == league.highNames[first + 1];

  // A score equal to the third passes and replaces it, so a tie goes to the newcomer.
  if (score < h3) return;
  if (score > h1) {
    if (isFirst) {
      league.highScores[first] = score;
    } else if (isSecond) {
      // The old first moves to second, over the holder's own old entry; third place stays as it
      // is.
      league.highNames[first + 1] = league.highNames[first];
      league.highScores[first + 1] = h1;
      setPlace(league, first, holder, score);
    } else {
      shiftDown(league, first, 1, holder, score);
    }
  } else if (score == h1) {
    if (isFirst) return;
    if (isSecond) {
      // Equalling the first raises the second's score but does not swap the two.
      league.highScores[first + 1] = score;
    } else {
      shiftDown(league, first, 1, holder, score);
    }
  } else if (score > h2) {
    // The leader's lower scores are not entered, so one name cannot take two places.
    if (isFirst) return;
    if (isSecond) {
      league.highScores[first + 1] = score;
    } else {
      shiftDown(league, first, 2, holder, score);
    }
  } else if (score == h2) {
    if (isFirst || isSecond) return;
    shiftDown(league, first, 2, holder, score);
  } else {
    // At or above the third place's score.
    if (isFirst || isSecond) return;
    setPlace(league, first + 2, holder, score);
  }
}

void updateHighScores(League& league) {
  const auto laneTeam = [&league](int lane) {
    const int team = league.laneOrder[lane];
    // Numbers outside 1 to teamCount become 0, so they never index the figures or names.
    return team >= 1 && team <= league.teamCount ? team : 0;
  };
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = laneTeam(lane);
    if (team == 0) continue;  // a lane left unfilled
    // Slot 0 of a team's figures is the team's own line; its bowlers start at slot 1.
    offerLine(league, kTeamValues, 0, league.figures[team][0], league.teamNames[team]);
  }
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = laneTeam(lane);
    if (team == 0) continue;
    for (int slot = 1; slot <= league.bowlersPerTeam; ++slot) {
      const league::Figures& line = league.figures[team][slot];
      // The sex item counts only in a mixed league; elsewhere all bowlers share the first set of
      // categories.
      const bool woman = league.mixedLeague == "Y" && line[league::item::sex] == 2;
      offerLine(league, kBowlerValues, woman ? highCategory::womenOffset : 0, line,
                league.bowlerNames[team][slot]);
    }
  }
}

}  // namespace tallix::weekly
