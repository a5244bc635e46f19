#pragma once
// The arithmetic of a league week: clearing last week's games, committing a
// confirmed score sheet, and settling the points between opponents. Every
// figure is a single-precision real and every step computes in single
// precision, so the results are those of the stored figures. Averages and
// handicaps are made whole by adding 0.001 and dropping the fraction.

#include "league/league.h"

namespace tallix::weekly {

// The handicap for a bowler with this average; 0 for average 0 or when the
// average is at or above the base.
float bowlerHandicap(const league::League& league, float average);

// Keeps a bowler's or sub's average and next week's handicap by the league's
// rules: a kept average gives way once averageGames games are bowled, the
// average follows pins and games unless it is kept (or no game is bowled),
// and the handicap follows the average. The commit and the editors use it.
void followAverage(const league::League& league, league::Figures& figures);

// Sets items 1 to 4 of lines 1 to 10 of every team and of every roster sub to 0.
void clearWeekScores(league::League& league);

// Turns the team's confirmed sheet into totals, averages, handicaps and highs,
// and writes its sub lines back to the roster. The sub lines are those named in
// subUsed, from entry 1 up to the first 0.
void commitTeamWeek(league::League& league, int team);

// Settles game and series points for every pair of opponents in laneOrder.
void awardPoints(league::League& league);

}  // namespace tallix::weekly
