#pragma once
// The rules a league sets once for its nights, beyond what its league file
// holds: how an absent bowler and a vacant place are scored, how far a
// handicap may go, and what a team must bowl to earn the points it wins
// against the bye or a vacancy. The default value is the program's own
// night: absentee scores typed, no vacancy score, no cap, no handicap below
// 0, no bye team, every point won counts.

#include <optional>

namespace tallix::league {

// The most pins any score, handicap or allowance of the rules may be.
inline constexpr int mostRulePins = 300;

enum class AbsenteeScore {
  typed,             // the secretary types it, as a negative game
  averageLess,       // the bowler's average less absenteePins
  percentOfAverage,  // absenteePercent % of the bowler's average
};

enum class EarningRule {
  everyPoint,      // every point won counts
  averageLessTen,  // against the bye or a vacancy, only a game that reaches the team's
                   // average game with handicap less 10 pins per bowler bowled against
};

// The pins per bowler bowled against that a team may fall short of its
// average game and still earn the points.
inline constexpr int earningAllowance = 10;

struct LeagueRules {
  AbsenteeScore absenteeScore = AbsenteeScore::typed;
  int absenteePins = 10;         // averageLess: 0..300
  int absenteePercent = 90;      // percentOfAverage: 1..100
  bool absenteeHandicap = true;  // the bowler's own handicap, or none

  // A regular place with no bowler: 0 is no vacancy score (the place is
  // typed); else the score, for women in a mixed league vacancyScoreWomen
  // when it is set (1..300) and vacancyScore when it is 0.
  int vacancyScore = 0;
  int vacancyScoreWomen = 0;
  int vacancyHandicap = 0;  // 0..300

  std::optional<int> handicapCap;  // at most this many pins, 0..300
  bool negativeHandicap = false;   // below 0 stays below 0 instead of becoming 0

  int byeTeam = 0;  // the team number that is the bye, 0 for none
  EarningRule earning = EarningRule::everyPoint;

  bool operator==(const LeagueRules&) const = default;
};

}  // namespace tallix::league
