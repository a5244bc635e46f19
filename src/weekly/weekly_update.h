#pragma once
// The arithmetic of a league week: clearing last week's games, committing a
// confirmed score sheet, and settling the points between opponents. Every
// figure is a single-precision real and every step computes in single
// precision, so the results are those of the stored figures. Averages and
// handicaps are made whole by adding 0.001 and dropping the fraction.

#include "league/league.h"
#include "weekly/team_sheet.h"

namespace tallix::weekly {

// The handicap for a bowler with this average: the whole part of (base -
// average) x percentage; 0 for average 0. By the league's rules it is at
// most their cap, and below 0 it is 0 unless they allow a negative one.
float bowlerHandicap(const league::League& league, float average);

// The average of pins over games in whole pins (the fraction dropped after
// 0.001 is added); 0 for no games.
float calculatedAverage(float pins, float games);

// Keeps a bowler's or sub's average and next week's handicap by the league's
// rules: a kept average gives way once averageGames games are bowled, the
// average follows pins and games unless it is kept (or no game is bowled),
// and the handicap follows the average. The commit and the editors use it.
void followAverage(const league::League& league, league::Figures& figures);

// Next week's handicap of every regular bowler and roster sub again from
// his average, by the league's rules as they are now (they were changed);
// the league is changed when a handicap is. True then.
bool followRules(league::League& league);

// Sets items 1 to 4 of lines 1 to 10 of every team and of every roster sub to
// 0: the week's night begins, and the league is changed.
void clearWeekScores(league::League& league);

// This week's handicap is the one the average gave after last week: item 12
// takes item 13. startSubsWeek does it for the roster subs, once a night
// before the first team, so that a sub who bowls for an earlier team keeps
// this week's handicap beside his series handicap; startTeamWeek does it for
// the team's regular bowlers when its entry starts.
void startSubsWeek(league::League& league);
void startTeamWeek(league::League& league, int team);

// True when a bowler's handicap is entered on the score sheet: a handicap
// league whose team handicap is computed from its bowlers.
bool bowlerHandicapOnSheet(const league::League& league);
// True when the team's handicap is entered on the score sheet by hand: a
// handicap league set up to do so.
bool teamHandicapOnSheet(const league::League& league);

// The sheet's totals (team_sheet.h) worked on a team's lines where they are
// filled in place, without a TeamSheet. totalSheetLine totals a line after
// its game 3: item 4 is the
// sum of the positive games; a line with no pins at all has no handicap this
// week when handicaps are on the sheet. Returns the line's pins, absentee
// scores counted.
float totalSheetLine(const league::League& league, league::Figures& line);

// The team totals under the sheet's `lines` lines: team item 4 is the
// scratch series; with a computed team handicap items 10 to 12 are the
// handicaps of the lines that bowled each game and item 13 their sum; a
// scratch league has no team handicap; a manual one keeps what was entered.
SheetTotals totalTeamSheet(league::League& league, int team, int lines);

// Empties a roster record (name and items 1 to 14) for a new sub.
void clearSubRecord(league::League& league, int sub);

// Turns the team's confirmed sheet into totals, averages, handicaps and highs,
// and writes its sub lines back to the roster; the league is changed. The sub
// lines are those named in subUsed, from entry 1 up to the first 0.
void commitTeamWeek(league::League& league, int team);

// Settles game and series points for every pair of opponents in laneOrder,
// every point won counting (weekly/earned_points.h has the earning rule).
void awardPoints(league::League& league);

}  // namespace tallix::weekly
