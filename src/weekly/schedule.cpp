#include "weekly/schedule.h"

#include <algorithm>
#include <limits>

#include "league/league.h"
#include "platform/errors.h"

namespace tallix::weekly {
namespace {

// A game of the round: the team on the left lane and the one on the right.
struct Game {
  int left = 0;
  int right = 0;
};

// A week of the round: its games in the order of their lane pairs.
using RoundWeek = std::vector<Game>;

// The games of a round by the circle method, before they have lanes. The
// teams 1 to n - 1 stand round a circle of n - 1 places and team n in the
// middle; in week r the team at place r bowls team n, and the teams k places
// either side of it bowl each other.
std::vector<RoundWeek> circleGames(int teamCount) {
  const int places = teamCount - 1;  // odd
  const int half = teamCount / 2;
  std::vector<RoundWeek> weeks;
  for (int r = 0; r < places; ++r) {
    RoundWeek week;
    // Team n takes the left lane in every second week, from the first.
    const int atPlace = r + 1;
    week.push_back(r % 2 == 0 ? Game{teamCount, atPlace} : Game{atPlace, teamCount});
    for (int k = 1; k < half; ++k) {
      const int up = (r + k) % places + 1;
      const int down = (r - k + places) % places + 1;
      // The team for which the other lies less than half way round the circle
      // takes the left lane: from `down` to `up` is 2k places, from `up` to
      // `down` is n - 1 - 2k.
      week.push_back(2 * k < half ? Game{down, up} : Game{up, down});
    }
    weeks.push_back(std::move(week));
  }
  return weeks;
}

// The assignment of rows to columns of a square cost table with the least
// total cost (the Hungarian method): result[row] is the row's column. Ties go
// the same way every time.
std::vector<int> leastCostAssignment(const std::vector<std::vector<long>>& cost) {
  const int n = static_cast<int>(cost.size());
  constexpr long infinite = std::numeric_limits<long>::max() / 4;
  // Potentials of the rows (u) and columns (v), 1-based; column 0 is a
  // starting place for each augmenting path.
  std::vector<long> u(n + 1, 0);
  std::vector<long> v(n + 1, 0);
  std::vector<int> rowOf(n + 1, 0);  // the row a column is given to, 0 for none
  std::vector<int> way(n + 1, 0);
  for (int row = 1; row <= n; ++row) {
    rowOf[0] = row;
    int column = 0;
    std::vector<long> least(n + 1, infinite);
    std::vector<bool> used(n + 1, false);
    do {
      used[column] = true;
      const int from = rowOf[column];
      long delta = infinite;
      int next = 0;
      for (int j = 1; j <= n; ++j) {
        if (used[j]) continue;
        const long reduced = cost[from - 1][j - 1] - u[from] - v[j];
        if (reduced < least[j]) {
          least[j] = reduced;
          way[j] = column;
        }
        if (least[j] < delta) {
          delta = least[j];
          next = j;
        }
      }
      for (int j = 0; j <= n; ++j) {
        if (used[j]) {
          u[rowOf[j]] += delta;
          v[j] -= delta;
        } else {
          least[j] -= delta;
        }
      }
      column = next;
    } while (rowOf[column] != 0);
    do {
      const int previous = way[column];
      rowOf[column] = rowOf[previous];
      column = previous;
    } while (column != 0);
  }
  std::vector<int> assignment(n, 0);
  for (int j = 1; j <= n; ++j) assignment[rowOf[j] - 1] = j - 1;
  return assignment;
}

// One round with its lane pairs: each week's games put on the pairs so that
// the teams go where they have been least this round. The cost of a pair for
// a game is the square of its left team's weeks there plus that of its right
// team's, which spreads a team's weeks evenly over the pairs.
std::vector<RoundWeek> roundWithLanePairs(int teamCount) {
  const int pairs = teamCount / 2;
  std::vector<std::vector<int>> weeksOnPair(teamCount + 1, std::vector<int>(pairs, 0));
  std::vector<RoundWeek> round;
  for (const RoundWeek& games : circleGames(teamCount)) {
    std::vector<std::vector<long>> cost(pairs, std::vector<long>(pairs, 0));
    for (int g = 0; g < pairs; ++g) {
      for (int p = 0; p < pairs; ++p) {
        const long left = weeksOnPair[games[g].left][p];
        const long right = weeksOnPair[games[g].right][p];
        cost[g][p] = left * left + right * right;
      }
    }
    const std::vector<int> pairOf = leastCostAssignment(cost);
    RoundWeek week(pairs);
    for (int g = 0; g < pairs; ++g) {
      const int p = pairOf[g];
      week[p] = games[g];
      ++weeksOnPair[games[g].left][p];
      ++weeksOnPair[games[g].right][p];
    }
    round.push_back(std::move(week));
  }
  return round;
}

}  // namespace

int roundWeeks(int teamCount, int firstWeek, const std::vector<int>& positionRounds) {
  int weeks = roundLength(teamCount);
  for (const int week : positionRounds) {
    if (week >= firstWeek && week < firstWeek + weeks) ++weeks;
  }
  return weeks;
}

std::string teamCountProblem(int teamCount) {
  if (teamCount < 2) return "the league has no teams to schedule";
  if (teamCount > league::maxTeams) {
    return "the league has " + std::to_string(teamCount) + " teams, more than " +
           std::to_string(league::maxTeams);
  }
  if (teamCount % 2 != 0) {
    return "the league has an odd number of teams (" + std::to_string(teamCount) +
           "): add a buy or dummy team";
  }
  return {};
}

std::string weeksProblem(const ScheduleRequest& request) {
  if (request.weeks < 1 || request.weeks > maxScheduleWeeks) {
    return "the number of weeks must be 1 to " + std::to_string(maxScheduleWeeks);
  }
  if (request.firstWeek < 1 || request.firstWeek > maxScheduleWeek) {
    return "week " + std::to_string(request.firstWeek) + " is not a week from 1 to " +
           std::to_string(maxScheduleWeek);
  }
  const int last = request.firstWeek + request.weeks - 1;
  if (last > maxScheduleWeek) {
    return "weeks " + std::to_string(request.firstWeek) + " to " + std::to_string(last) +
           " go past week " + std::to_string(maxScheduleWeek) + ": " +
           std::to_string(maxScheduleWeek - request.firstWeek + 1) + " weeks at most";
  }
  return {};
}

std::string lanesProblem(const ScheduleRequest& request) {
  if (request.firstLane < 1) return "the first lane must be 1 or more";
  const int last = request.firstLane + request.teamCount - 1;
  if (last > maxScheduleLane) {
    return std::to_string(request.teamCount) + " teams from lane " +
           std::to_string(request.firstLane) + " end on lane " + std::to_string(last) +
           ", past lane " + std::to_string(maxScheduleLane);
  }
  return {};
}

Schedule makeSchedule(const ScheduleRequest& request) {
  if (!teamCountProblem(request.teamCount).empty() || !weeksProblem(request).empty() ||
      !lanesProblem(request).empty()) {
    throw platform::RunTimeError(platform::error::illegalFunctionCall,
                                 "a schedule of teams, weeks or lanes out of range");
  }
  const std::vector<RoundWeek> round = roundWithLanePairs(request.teamCount);
  const int pairs = request.teamCount / 2;
  const int roundLength = static_cast<int>(round.size());
  Schedule schedule{request.teamCount, request.firstLane, {}};
  int w = 0;  // the weeks of games so far
  for (int k = 0; k < request.weeks; ++k) {
    const int number = request.firstWeek + k;
    if (std::find(request.positionRounds.begin(), request.positionRounds.end(), number) !=
        request.positionRounds.end()) {
      schedule.weeks.push_back({number, {}, true});
      continue;
    }
    const int roundNumber = w / roundLength;
    const bool sidesChanged = roundNumber % 2 == 1;
    ScheduleWeek week{number, std::vector<int>(request.teamCount, 0)};
    const RoundWeek& games = round[w % roundLength];
    ++w;
    for (int p = 0; p < pairs; ++p) {
      const Game& game = games[p];
      const int pair = (p + roundNumber) % pairs;
      week.lanes[2 * pair] = sidesChanged ? game.right : game.left;
      week.lanes[2 * pair + 1] = sidesChanged ? game.left : game.right;
    }
    schedule.weeks.push_back(std::move(week));
  }
  return schedule;
}

TeamLane teamLane(const ScheduleWeek& week, int team) {
  const auto found = std::find(week.lanes.begin(), week.lanes.end(), team);
  if (found == week.lanes.end()) return {-1, 0};
  const int lane = static_cast<int>(found - week.lanes.begin());
  const int other = lane ^ 1;
  return {lane, other < static_cast<int>(week.lanes.size()) ? week.lanes[other] : 0};
}

}  // namespace tallix::weekly
