#pragma once
// The season's schedule: who bowls whom on which lanes, week by week. The
// teams on lanes (L, L+1), (L+2, L+3), ... bowl each other, as in the lane
// step. What a schedule made here keeps:
// - every week has every team once, on lanes L to L + teams - 1;
// - in every round (teams - 1 weeks, counted from the first week) every two
//   teams meet exactly once;
// - within a round a team's weeks on its lane pairs differ from pair to pair
//   by at most 2, and its weeks on the left and on the right lane of a pair
//   by at most 1;
// - the same teams, weeks and lanes always give the same schedule.
// A round is made by the circle method: one team stays put while the others
// turn round a circle, a pair of places across the circle meeting each week.
// The left lane goes to the team for which the other lies less than half way
// round the circle, so each team has as many left as right weeks, give or
// take one. Each week's games are then put on lane pairs by a least-cost
// assignment, the cost of a pair rising with the weeks its two teams have
// already had on it this round, which spreads every team over the pairs.
// Later rounds repeat the first round's games with every game moved on one
// lane pair per round and the sides changed in every second round, so that a
// long season stays balanced. A position round's week has no games of the
// schedule (the standings before it pair the teams); the rounds go on in the
// weeks after it, so that what is said above holds of the other weeks.

#include <string>
#include <vector>

namespace tallix::weekly {

inline constexpr int maxScheduleWeeks = 99;
inline constexpr int maxScheduleLane = 99;
inline constexpr int maxScheduleWeek = 99;  // the week number's two digits

// One week: lanes[i] is the team number on lane firstLane + i, in the order
// of the lane step's laneOrder.
struct ScheduleWeek {
  int week = 0;            // the league's week number
  std::vector<int> lanes;  // none in a position round
  bool positionRound = false;

  bool operator==(const ScheduleWeek&) const = default;
};

struct Schedule {
  int teamCount = 0;
  int firstLane = 1;
  std::vector<ScheduleWeek> weeks;

  int lastLane() const { return firstLane + teamCount - 1; }
  bool operator==(const Schedule&) const = default;
};

// What a schedule is asked for: the teams, the first week (the week after
// the league's), how many weeks and the first lane.
struct ScheduleRequest {
  int teamCount = 0;
  int firstWeek = 1;
  int weeks = 0;
  int firstLane = 1;
  std::vector<int> positionRounds{};  // weeks of the league's position rounds
};

// The weeks of a round: each team meets every other once.
inline int roundLength(int teamCount) {
  return teamCount - 1;
}
// The weeks from firstWeek that hold one round and the position rounds
// among them.
int roundWeeks(int teamCount, int firstWeek, const std::vector<int>& positionRounds);

// Why the league's teams cannot be scheduled, or "": an even number from 2
// to 36 can.
std::string teamCountProblem(int teamCount);
// Why the weeks asked for do not do, or "": 1 to 99 weeks, none after week
// 99.
std::string weeksProblem(const ScheduleRequest& request);
// Why the lanes do not do, or "": the first lane 1 or more, the last 99 or
// less.
std::string lanesProblem(const ScheduleRequest& request);

// The schedule. The request must have none of the problems above; otherwise
// RunTimeError 5 is raised.
Schedule makeSchedule(const ScheduleRequest& request);

// Where a team bowls in a week: the index of its lane (lane firstLane +
// index) and its opponent, the team on the other lane of the pair; lane -1
// where the week does not say (a position round).
struct TeamLane {
  int lane = 0;  // index into lanes
  int opponent = 0;
};
TeamLane teamLane(const ScheduleWeek& week, int team);

}  // namespace tallix::weekly
