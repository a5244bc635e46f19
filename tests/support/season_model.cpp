/*
 * Plays one league night on a League in place, giving the tests their expected figures. playNight
 * clears the week and then takes the team sheets one by one: sub records are copied to lines below
 * the regular bowlers, games and handicaps go into the figures, and commit turns them into season
 * figures and moves the subs back to the roster. Points and high-score tables come last, because
 * they need the totals of all teams. Row 0 of a team's figures is the team itself, the rows from 1
 * are its lines.
 */
#include "support/season_model.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tallix::testing {
namespace {

using league::League;

using namespace rules;

bool yes(const std::string& flag) {
  return flag == "Y";
}

// Negative games are absentee scores and add nothing here: 150, -140, 160 gives 310.
float sumOfPositive(const league::Figures& f) {
  float s = 0;
  for (int g = 1; g <= 3; ++g) {
    if (f[g] > 0) s += f[g];
  }
  return s;
}

// One place in a category of three: first, second, third.
struct Place {
  std::string name;
  float score;
};

void writeCategory(League& l, int first, const Place (&p)[3]) {
  for (int k = 0; k < 3; ++k) {
    l.highNames[first + k] = p[k].name;
    l.highScores[first + k] = p[k].score;
  }
}

// Offers a holder's score to the category starting at entry first.
void offer(League& l, int first, const std::string& holder, float v) {
  Place p[3];
  for (int k = 0; k < 3; ++k) p[k] = {l.highNames[first + k], l.highScores[first + k]};
  // The shift drops the third entry, so a holder who was third and moves up is not listed twice:
  // with 250, 240, 230, a 245 from the third gives 250, 245, 240.
  const auto insertAt = [&](int k) {
    for (int j = 2; j > k; --j) p[j] = p[j - 1];
    p[k] = {holder, v};
  };
  const bool isFirst = holder == p[0].name;
  const bool isSecond = holder == p[1].name;
  // The branches rely on scores running from high to low. A score equal to the third passes this
  // test and replaces the third in the last branch.
  if (v < p[2].score) return;
  if (v > p[0].score) {
    if (isFirst) {
      p[0].score = v;
    } else if (isSecond) {
      p[1] = p[0];
      p[0] = {holder, v};
    } else {
      insertAt(0);
    }
  } else if (v == p[0].score) {
    if (isFirst) return;
    // On a tie with the first score a newcomer goes above the old first, but the holder in second
    // place only has the score raised and stays second.
    if (isSecond) {
      p[1].score = v;
    } else {
      insertAt(0);
    }
  } else if (v > p[1].score) {
    if (isFirst) return;
    if (isSecond) {
      p[1].score = v;
    } else {
      insertAt(1);
    }
  } else if (v == p[1].score) {
    if (isFirst || isSecond) return;
    insertAt(1);
  } else {  // from the third score up to the second
    if (isFirst || isSecond) return;
    p[2] = {holder, v};
  }
  writeCategory(l, first, p);
}

// The eight values of a line to a set of four categories (game, handicap
// game, series, handicap series). Item 0 of the line goes with the scratch
// values only.
void offerLine(League& l, int first, const std::string& holder, const float (&gamesOf)[3],
               const float (&handicapOf)[3], float series, float seriesHcp, float itemZero) {
  const bool scratch = yes(l.scratchLeague);
  for (int g = 0; g < 3; ++g) offer(l, first, holder, gamesOf[g] + itemZero);
  // A scratch league leaves the two handicap categories, at first + 3 and first + 9, as they were.
  if (!scratch) {
    for (int g = 0; g < 3; ++g) offer(l, first + 3, holder, gamesOf[g] + handicapOf[g]);
  }
  offer(l, first + 6, holder, series + itemZero);
  if (!scratch) offer(l, first + 9, holder, series + seriesHcp);
}

// The confirmed sheet of one team, turned into its season figures.
void commit(League& l, int t, int lines, const std::vector<int>& subOf) {
  auto& team = l.figures[t][0];
  // The team's games count absentee scores at their absolute value, so they are summed before the
  // loop below sets negative games to 0.
  team[1] = team[2] = team[3] = 0;
  for (int n = 1; n <= lines; ++n) {
    for (int g = 1; g <= 3; ++g) team[g] += std::fabs(l.figures[t][n][g]);
  }
  team[4] = team[1] + team[2] + team[3];
  team[teamPins] += team[4] + team[teamSeriesHandicap];
  for (int n = 1; n <= lines; ++n) {
    auto& f = l.figures[t][n];
    for (int g = 1; g <= 3; ++g) {
      if (f[g] > f[highGame]) f[highGame] = f[g];
      // An absentee game adds neither to the games bowled nor to the pins, as f[4] holds positive
      // games only.
      if (f[g] > 0) f[games] += 1;
      if (f[g] < 0) f[g] = 0;
    }
    if (f[4] > f[highSeries]) f[highSeries] = f[4];
    f[pins] += f[4];
    // Enough games end a kept average. With averageGames 9, a bowler at 6 games who bowls 3 more
    // goes to mode 1, and the next line then works the average out from pins and games.
    if (l.averageGames > 0 && f[games] >= static_cast<float>(l.averageGames)) f[mode] = 1;
    if (f[mode] != 2 && f[games] != 0) f[average] = std::floor(f[pins] / f[games] + 0.001f);
    // The new average sets next week's handicap, while the series handicap still comes from the
    // one just bowled on.
    f[nextWeek] = modelHandicap(l, f[average]);
    f[seriesHandicap] = f[thisWeek] * 3 < 0 ? 0 : f[thisWeek] * 3;
    if (n > l.bowlersPerTeam) {
      const int s = subOf[static_cast<std::size_t>(n - l.bowlersPerTeam - 1)];
      l.subNames[s] = l.bowlerNames[t][n];
      l.bowlerNames[t][n].clear();
      for (int i = 1; i <= 14; ++i) {
        l.subFigures[s][i] = f[i];
        f[i] = 0;
      }
    }
  }
  for (int g = 1; g <= 3; ++g) {
    if (team[g] + team[teamHandicap + g - 1] > team[teamHighGame]) {
      team[teamHighGame] = team[g] + team[teamHandicap + g - 1];
    }
  }
  if (team[4] + team[teamSeriesHandicap] > team[teamHighSeries]) {
    team[teamHighSeries] = team[4] + team[teamSeriesHandicap];
  }
}

// Points between the teams of each pair of lanes.
void settlePairs(League& l) {
  // Neighbours in the lane order play each other: entries 1 and 2, then 3 and 4.
  for (int i = 1; i < l.teamCount; i += 2) {
    auto& a = l.figures[l.laneOrder[i]][0];
    auto& b = l.figures[l.laneOrder[i + 1]][0];
    // A pair without any pins gets no points and no games.
    if (a[4] + b[4] == 0) continue;
    a[teamGames] += 3;
    b[teamGames] += 3;
    float pa = 0;
    float pb = 0;
    const float game = static_cast<float>(l.pointsPerGame);
    for (int g = 1; g <= 3; ++g) {
      const float x = a[g] + a[teamHandicap + g - 1];
      const float y = b[g] + b[teamHandicap + g - 1];
      if (x == y) {
        // Half points are why these sums are floats: at 1 point a game, a tie gives each team 0.5.
        pa += game / 2;
        pb += game / 2;
      } else if (x > y) {
        pa += game;
      } else {
        pb += game;
      }
    }
    a[won] += pa;
    b[won] += pb;
    if (l.pointsPerSeries > 0) {
      const float series = static_cast<float>(l.pointsPerSeries);
      const float x = a[4] + a[teamSeriesHandicap];
      const float y = b[4] + b[teamSeriesHandicap];
      if (x > y) {
        a[won] += series;
      } else if (x < y) {
        b[won] += series;
      } else {
        a[won] += series / 2;
        b[won] += series / 2;
      }
    }
  }
}

// Reads the week's games and totals that commit leaves behind. Teams are offered in lane order,
// and that order matters, since a later newcomer with an equal score goes above an earlier one.
void updateTables(League& l) {
  for (int i = 1; i <= l.teamCount; ++i) {
    const int t = l.laneOrder[i];
    const auto& team = l.figures[t][0];
    const float g[3] = {team[1], team[2], team[3]};
    const float h[3] = {team[10], team[11], team[12]};
    offerLine(l, 1, l.teamNames[t], g, h, team[4], team[13], 0);
  }
  for (int i = 1; i <= l.teamCount; ++i) {
    const int t = l.laneOrder[i];
    // The loop stops at the regular bowlers; sub lines are empty by now, so subs do not enter the
    // tables here.
    for (int b = 1; b <= l.bowlersPerTeam; ++b) {
      const auto& f = l.figures[t][b];
      const float g[3] = {f[1], f[2], f[3]};
      const float h[3] = {f[thisWeek], f[thisWeek], f[thisWeek]};
      const bool woman = yes(l.mixedLeague) && f[sexItem] == 2;
      offerLine(l, woman ? 25 : 13, l.bowlerNames[t][b], g, h, f[4], f[seriesHandicap], f[0]);
    }
  }
}

}  // namespace

float modelHandicap(const League& l, float averageValue) {
  const float product = static_cast<float>(l.handicapBase - averageValue) * l.handicapPercent;
  // The 0.001 keeps a product just below a whole number from losing a pin. At base 200 and 80
  // percent, 175 gives 20 and 154 gives 36 from 36.8.
  float h = std::floor(product + 0.001f);
  // No average means no handicap, where the formula alone would give 160 at base 200 and 80
  // percent.
  if (h < 0 || averageValue == 0) h = 0;
  return h + 0.0f;  // no negative zero
}

void playNight(League& l, const Night& night) {
  // The week's scores are cleared first: every line and every roster sub.
  for (int t = 1; t <= l.teamCount; ++t) {
    for (int n = 1; n <= league::maxSlot; ++n) {
      for (int g = 1; g <= 4; ++g) l.figures[t][n][g] = 0;
    }
  }
  for (int s = 1; s <= l.subCount; ++s) {
    for (int g = 1; g <= 4; ++g) l.subFigures[s][g] = 0;
  }
  l.dataChanged = "T";
  l.weekDate = night.date;
  l.weekNumber = night.week;
  if (static_cast<int>(night.lanes.size()) != l.teamCount) {
    throw std::invalid_argument("a night needs a team on every lane");
  }
  for (int n = 1; n <= l.teamCount; ++n) l.laneOrder[n] = night.lanes[n - 1];

  // The roster's subs bowl this week on the handicap of their average.
  for (int s = 1; s <= l.subCount; ++s) l.subFigures[s][thisWeek] = l.subFigures[s][nextWeek];
  // New subs are numbered after the roster across all sheets, while subCount itself stays
  // unchanged until the sheets are done: with 2 on the roster, the first new one is 3.
  int newSubs = 0;
  const bool handicapField = !yes(l.scratchLeague) && !yes(l.manualTeamHandicap);

  for (const NightTeam& sheet : night.teams) {
    const int t = sheet.team;
    const int regular = l.bowlersPerTeam;
    for (int b = 1; b <= regular; ++b) l.figures[t][b][thisWeek] = l.figures[t][b][nextWeek];

    std::vector<int> subOf;
    for (const NightSub& sub : sheet.subs) {
      int s = sub.roster;
      if (s == 0) {
        ++newSubs;
        s = l.subCount + newSubs;
        auto& f = l.subFigures[s];
        for (int i = 1; i <= 14; ++i) f[i] = 0;
        l.subNames[s] = sub.name;
        if (yes(l.mixedLeague)) f[sexItem] = static_cast<float>(sub.sex);
        // An entered average is taken only if the league has an averageGames limit; otherwise the
        // new sub starts at average 0, and a typed handicap can apply.
        if (l.averageGames > 0 && sub.averageMode == 2) {
          f[mode] = 2;
          f[average] = static_cast<float>(sub.average);
          f[nextWeek] = modelHandicap(l, f[average]);
          f[thisWeek] = f[nextWeek];
          f[seriesHandicap] = 3 * f[thisWeek];
        }
      }
      const int line = regular + static_cast<int>(subOf.size()) + 1;
      l.bowlerNames[t][line] = l.subNames[s];
      for (int i = 1; i <= 14; ++i) l.figures[t][line][i] = l.subFigures[s][i];
      subOf.push_back(s);
    }
    const int lines = regular + static_cast<int>(subOf.size());
    if (static_cast<int>(sheet.games.size()) != lines) {
      throw std::invalid_argument("a sheet needs three games on every line");
    }

    auto& team = l.figures[t][0];
    // A scratch league has no team handicap, even one marked as manual.
    if (yes(l.manualTeamHandicap) && !yes(l.scratchLeague)) {
      const float h = static_cast<float>(std::abs(sheet.manualHandicap));
      team[10] = team[11] = team[12] = h;
      team[13] = h + h + h;
    }
    for (int n = 1; n <= lines; ++n) {
      auto& f = l.figures[t][n];
      const std::size_t k = static_cast<std::size_t>(n - 1);
      // Typed handicaps count only for a line without an average; -1 keeps the one already set.
      if (handicapField && f[average] == 0 && k < sheet.typedHandicap.size() &&
          sheet.typedHandicap[k] >= 0) {
        f[thisWeek] = static_cast<float>(sheet.typedHandicap[k]);
      }
      for (int g = 1; g <= 3; ++g) f[g] = static_cast<float>(sheet.games[k][g - 1]);
      f[4] = sumOfPositive(f);
      // Absolute values let an absentee line keep its handicap; only a line of 0 0 0 loses it.
      const float total = std::fabs(f[1]) + std::fabs(f[2]) + std::fabs(f[3]);
      if (total == 0 && handicapField) f[thisWeek] = 0;
    }
    // The sheet's team handicap: each line's handicap for every game it
    // bowled (an absentee score counts); none in a scratch league.
    if (yes(l.scratchLeague)) {
      team[10] = team[11] = team[12] = team[13] = 0;
    } else if (!yes(l.manualTeamHandicap)) {
      team[10] = team[11] = team[12] = 0;
      for (int n = 1; n <= lines; ++n) {
        for (int g = 1; g <= 3; ++g) {
          if (l.figures[t][n][g] != 0) team[9 + g] += l.figures[t][n][thisWeek];
        }
      }
      team[13] = team[10] + team[11] + team[12];
    }
    // The team handicap above has to be ready first: commit reads it, and it also zeroes the
    // absentee games and empties the sub lines that the handicap was counted from.
    commit(l, t, lines, subOf);
  }
  l.subCount += newSubs;
  settlePairs(l);
  updateTables(l);
}

}  // namespace tallix::testing
