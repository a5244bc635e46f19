/*
 * Checks generated league schedules by their properties instead of against stored tables. The
 * first test builds a schedule for each allowed league size and walks it round by round, counting
 * who met whom, on which lane pair and on which side. The next two compare weeks of one schedule,
 * or of two schedules, with each other, and the last runs requests at and past the limits. A
 * week's lanes hold team numbers in lane order, so entries 2p and 2p + 1 are the left and right
 * team of pair p.
 */
#include "weekly/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace tallix::weekly {
namespace {

// The rules over every even number of teams, one to three rounds (as far as
// week 99 reaches) and two first lanes.
TEST(ScheduleTest, KeepsItsRulesForEveryLeague) {
  // An odd number of teams is refused, so the sizes go up in twos, to the largest league allowed.
  for (int teams = 2; teams <= 36; teams += 2) {
    const int round = roundLength(teams);
    const int pairs = teams / 2;
    for (int rounds = 1; rounds <= 3; ++rounds) {
      for (const int firstLane : {1, 17}) {
        // The cap matters for 36 teams alone: three rounds of 35 weeks would be 105, so 99 are
        // asked for and the third round stops after 29. For 34 teams, 3 * 33 is just 99.
        const ScheduleRequest request{teams, 1, std::min(rounds * round, maxScheduleWeeks),
                                      firstLane};
        const std::string what = std::to_string(teams) + " teams, " + std::to_string(rounds) +
                                 " rounds, from lane " + std::to_string(firstLane);
        const Schedule schedule = makeSchedule(request);
        ASSERT_EQ(schedule.weeks.size(), static_cast<std::size_t>(request.weeks)) << what;
        EXPECT_EQ(schedule.firstLane, firstLane);
        EXPECT_EQ(schedule.lastLane(), firstLane + teams - 1);
        EXPECT_EQ(makeSchedule(request), schedule) << what << ": not the same the second time";

        // Team numbers start at 1 and index the counts directly, so slot 0 stays unused. These two
        // run over all the weeks, while met, onPair and left start afresh with each round.
        std::vector<int> leftWeeks(teams + 1, 0);
        std::vector<int> rightWeeks(teams + 1, 0);
        for (std::size_t start = 0; start < schedule.weeks.size(); start += round) {
          const std::size_t end = std::min(schedule.weeks.size(), start + round);
          const bool whole = end - start == static_cast<std::size_t>(round);
          std::set<std::pair<int, int>> met;
          std::vector<std::vector<int>> onPair(teams + 1, std::vector<int>(pairs, 0));
          std::vector<int> left(teams + 1, 0);
          for (std::size_t w = start; w < end; ++w) {
            const ScheduleWeek& week = schedule.weeks[w];
            const std::string at = what + ", week " + std::to_string(week.week);
            EXPECT_EQ(week.week, static_cast<int>(w) + 1) << at;
            std::vector<int> sorted = week.lanes;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> everyTeam(teams);
            for (int t = 0; t < teams; ++t) everyTeam[t] = t + 1;
            // An ASSERT, since the team numbers index the count vectors below and one outside 1 to
            // teams would reach past them.
            ASSERT_EQ(sorted, everyTeam) << at << ": not every team once";
            for (int p = 0; p < pairs; ++p) {
              const int a = week.lanes[2 * p];
              const int b = week.lanes[2 * p + 1];
              // The smaller number goes first, so 3 against 8 and 8 against 3 are one entry and
              // the second insert fails.
              EXPECT_TRUE(met.insert({std::min(a, b), std::max(a, b)}).second)
                  << at << ": " << a << " and " << b << " meet twice in a round";
              ++onPair[a][p];
              ++onPair[b][p];
              ++left[a];
              ++leftWeeks[a];
              ++rightWeeks[b];
              // teamLane counts lanes from 0 within the week, not from firstLane: the left team of
              // pair 2 is at 4 even when the schedule starts on lane 17.
              EXPECT_EQ(teamLane(week, a).lane, 2 * p);
              EXPECT_EQ(teamLane(week, a).opponent, b);
              EXPECT_EQ(teamLane(week, b).opponent, a);
            }
          }
          // A round cut off by the week limit cannot hold every game, so the totals below are for
          // whole rounds.
          if (!whole) continue;
          // As no game repeats, the full count means that everyone met everyone: 6 teams have 15
          // games, 3 a week over 5 weeks.
          EXPECT_EQ(met.size(), static_cast<std::size_t>(teams * (teams - 1) / 2)) << what;
          for (int t = 1; t <= teams; ++t) {
            const auto [least, most] = std::minmax_element(onPair[t].begin(), onPair[t].end());
            if (teams >= 6) {
              EXPECT_LE(*most - *least, 2) << what << ": team " << t << " on its lane pairs";
            }
            const int right = round - left[t];
            // A round has an odd number of weeks, so the sides cannot be equal within it; 6 teams
            // have 3 weeks on one side and 2 on the other.
            EXPECT_LE(std::abs(left[t] - right), 1) << what << ": team " << t << " left/right";
          }
        }
        // The sides change every second round, so two whole rounds even out.
        if (schedule.weeks.size() >= static_cast<std::size_t>(2 * round) && rounds == 2) {
          for (int t = 1; t <= teams; ++t) EXPECT_EQ(leftWeeks[t], rightWeeks[t]) << what;
        }
      }
    }
  }
}

// A later round has the first round's games, each one lane pair further on.
TEST(ScheduleTest, LaterRoundsMoveTheGamesOnOneLanePair) {
  for (const int teams : {4, 10, 36}) {
    const int round = roundLength(teams);
    const int pairs = teams / 2;
    // Two weeks more than two rounds, so the step into the third round is compared too. With 36
    // teams that is 72 weeks, 3 to 74.
    const Schedule schedule = makeSchedule({teams, 3, 2 * round + 2, 1});
    for (int w = round; w < static_cast<int>(schedule.weeks.size()); ++w) {
      const std::vector<int>& earlier = schedule.weeks[w - round].lanes;
      const std::vector<int>& later = schedule.weeks[w].lanes;
      for (int p = 0; p < pairs; ++p) {
        // The last lane pair's game wraps around to the first pair.
        const int q = (p + 1) % pairs;
        const std::set<int> game = {earlier[2 * p], earlier[2 * p + 1]};
        EXPECT_EQ(game, (std::set<int>{later[2 * q], later[2 * q + 1]}))
            << teams << " teams, week " << schedule.weeks[w].week;
        // The sides of the game change too.
        EXPECT_EQ(earlier[2 * p], later[2 * q + 1]);
      }
    }
    EXPECT_EQ(schedule.weeks.front().week, 3);
  }
}

// A position round's week has no games; the rounds go on around it, so the
// weeks with games are the schedule without it.
TEST(ScheduleTest, APositionRoundsWeekHasNoGames) {
  // Five weeks of games plus the position round in week 3 make 6; week 10 comes too late to
  // lengthen the round.
  EXPECT_EQ(roundWeeks(6, 1, {3, 10}), 6);  // week 3 in the round, 10 after it
  // Week 3 is before the first week, 4, so it adds nothing.
  EXPECT_EQ(roundWeeks(6, 4, {3}), 5);
  const Schedule plain = makeSchedule({6, 1, 6, 1});
  // Two position rounds among 8 weeks leave 6 with games. Weeks 1, 2, 4, 5 and 6 hold the first
  // round, and week 8 opens the second, so the order is checked across a round's end as well.
  const Schedule rounds = makeSchedule({6, 1, 8, 1, {3, 7}});
  ASSERT_EQ(rounds.weeks.size(), 8u);
  std::vector<ScheduleWeek> played;
  for (const ScheduleWeek& week : rounds.weeks) {
    const bool position = week.week == 3 || week.week == 7;
    EXPECT_EQ(week.positionRound, position) << "week " << week.week;
    if (position) {
      EXPECT_TRUE(week.lanes.empty());
      EXPECT_EQ(teamLane(week, 1).lane, -1);
    } else {
      played.push_back({week.week, week.lanes});
    }
  }
  ASSERT_EQ(played.size(), plain.weeks.size());
  for (std::size_t k = 0; k < played.size(); ++k) {
    EXPECT_EQ(played[k].lanes, plain.weeks[k].lanes) << "week " << played[k].week;
  }
}

TEST(ScheduleTest, SaysWhyARequestCannotBeMade) {
  struct Case {
    ScheduleRequest request;
    std::string teams;
    std::string weeks;
    std::string lanes;
  };
  // The two rows without a text sit on the limits: weeks 1 to 99, and 12 teams on lanes 88 to 99.
  // One step more fails, as 89 + 12 - 1 is lane 100 and 90 + 11 - 1 is week 100.
  const Case cases[] = {
      {{12, 1, 11, 1}, "", "", ""},
      {{12, 1, 99, 88}, "", "", ""},
      {{0, 1, 1, 1}, "the league has no teams to schedule", "", ""},
      {{7, 1, 6, 1}, "the league has an odd number of teams (7): add a buy or dummy team", "", ""},
      {{38, 1, 37, 1}, "the league has 38 teams, more than 36", "", ""},
      {{12, 1, 0, 1}, "", "the number of weeks must be 1 to 99", ""},
      {{12, 1, 100, 1}, "", "the number of weeks must be 1 to 99", ""},
      {{12, 90, 11, 1}, "", "weeks 90 to 100 go past week 99: 10 weeks at most", ""},
      {{12, 100, 1, 1}, "", "week 100 is not a week from 1 to 99", ""},
      {{12, 1, 11, 0}, "", "", "the first lane must be 1 or more"},
      {{12, 1, 11, 89}, "", "", "12 teams from lane 89 end on lane 100, past lane 99"},
  };
  // Each check looks at its own part of the request: the two that a row leaves blank must stay
  // silent while the third complains.
  for (const Case& c : cases) {
    EXPECT_EQ(teamCountProblem(c.request.teamCount), c.teams);
    EXPECT_EQ(weeksProblem(c.request), c.weeks) << c.request.firstWeek << " " << c.request.weeks;
    EXPECT_EQ(lanesProblem(c.request), c.lanes) << c.request.firstLane;
    const bool fine = c.teams.empty() && c.weeks.empty() && c.lanes.empty();
    if (fine) {
      EXPECT_EQ(makeSchedule(c.request).weeks.size(), static_cast<std::size_t>(c.request.weeks));
    } else {
      EXPECT_THROW(makeSchedule(c.request), platform::RunTimeError);
    }
  }
}

}  // namespace
}  // namespace tallix::weekly
