#pragma once
// A team's score sheet and the rules that make it, in one place. The sheet
// that score entry edits, the one a file fills and the one a correction
// enters again are a TeamSheet, and the night commits that same sheet: it
// reaches the team's lines only to be committed, or when its entry is cut
// short. A rule of the sheet (who may bowl on a line, what a line and the
// team total, the team's handicap, an average brought along) is a function
// here, and the screens only ask and show.

#include <array>
#include <optional>
#include <string>

#include "league/league.h"

namespace tallix::weekly {

// A sheet line as a bowler's or sub's figures hold it: this week's handicap
// and the games.
league::SheetLine sheetLineOf(const league::Figures& figures);

// A team's sheet before its subs are asked: the regular bowlers' lines as
// they stand (this week's handicap, and games typed before a night was cut
// short), a vacant place without games filled by the league's vacancy
// score, and, where it is entered by hand, the team's handicap.
league::TeamSheet newTeamSheet(const league::League& league, int team);

// True when line n of the sheet is a vacant place of the team: a regular
// place with no bowler, which the league's vacancy score fills.
bool isVacantLine(const league::League& league, const league::TeamSheet& sheet, int n);

// Stores a game typed on line n. On a vacant place it counts for the team
// only, as the vacancy score does: it is kept as a negative entry, so that
// the empty place never gains a record.
void setGame(const league::League& league, league::TeamSheet& sheet, int n, int game, float value);

// Marks game 1..3 of line n absent: the game becomes the league's absentee
// score for the bowler's average, as a negative entry (an absentee's game
// counts for the team only). False, and the sheet unchanged, when the line
// is no regular bowler's, or the league's rule leaves the score to be typed
// or gives this bowler none (he has no average).
bool markAbsent(const league::League& league, league::TeamSheet& sheet, int n, int game);

// The sheet that the team's first `lines` lines hold as score entry leaves
// them at the confirmation: every line's handicap and games, the subs of
// subUsed (those numbered firstNewSub and up are new, with their records as
// the roster holds them), and the team's handicap entered by hand.
league::TeamSheet sheetOfTeam(const league::League& league, int team, int lines, int firstNewSub);

// Raises illegalFunctionCall for a sheet that no score sheet of the league
// makes: a team not the league's, lines and subs that do not fit, a sub who
// is not on the roster, new subs numbered from firstNewSub past the roster.
void checkTeamSheet(const league::League& league, const league::TeamSheet& sheet, int firstNewSub);

// The sheet's subs made on the spot.
int newSubsOf(const league::TeamSheet& sheet);

// The sheet with no subs: their lines go, the regular bowlers' stay.
void clearSubLines(const league::League& league, league::TeamSheet& sheet);

// A sub on the sheet's next line: a roster sub, or a new one with the
// record he was made with. The line starts from his record: this week's
// handicap and the games it holds. Raises illegalFunctionCall when the
// sheet has no line left.
void putSubOnLine(const league::League& league, league::TeamSheet& sheet, league::SheetSub sub);

// True when the roster sub bowls on one of the sheet's lines already: one
// record cannot take two lines' scores.
bool subOnSheet(const league::TeamSheet& sheet, int rosterSub);

// Who bowls on line n (1 up to the sheet's lines), and the record he
// brings to it (his average among it): a regular bowler's, a roster sub's,
// or a new sub's as the sheet holds it.
const std::string& nameOnLine(const league::League& league, const league::TeamSheet& sheet, int n);
const league::Figures& recordOnLine(const league::League& league, const league::TeamSheet& sheet,
                                    int n);

// The team's handicap for each game, as it is typed by hand: a minus sign
// is dropped.
void setTeamHandicap(league::TeamSheet& sheet, double typed);

// A line's pins (an absentee score counts) and its series (only the games
// bowled count).
float pinsOf(const league::SheetLine& line);
float seriesOf(const league::SheetLine& line);

// Totals a line once its game 3 is left, and returns its pins. Where the
// bowlers' handicaps are on the sheet, a line without pins has no handicap
// this week: the handicap it had is kept in `held`, and it comes back when
// the line has pins after all.
float totalSheetLine(const league::League& league, league::SheetLine& line,
                     std::optional<float>& held);

struct SheetTotals {
  std::array<float, 4> games{};  // 1..3: the team's scratch games
  float series = 0;
  std::array<float, 4> handicap{};  // 1..3: the team's handicap for each game
  float seriesHandicap = 0;
};

// The totals under the sheet. The team's handicap for a game is the sum of
// the handicaps of the lines that bowled it (an absentee score counts, a
// game not bowled does not); where it is entered by hand, what was entered
// for each game; in a scratch league none.
SheetTotals sheetTotals(const league::League& league, const league::TeamSheet& sheet);

// The totals in the team's line (slot 0): its series, its handicap for
// each game and for the series.
void setTeamTotals(league::Figures& team, const SheetTotals& totals);

// A bowler or sub who brings an average bowls on it (mode 2, keep) until he
// has bowled the games the league counts, and next week's handicap comes
// from it. During a night's entry, whose week has begun, it gives this
// week's handicap too; before, this week's is left for the night to take.
// The series handicap is three times this week's.
void keepEnteredAverage(const league::League& league, league::Figures& figures, float average);

// Puts the sheet onto the team's lines as score entry has them at the
// confirmation: its new subs written to the roster, numbered from
// firstNewSub on; each sub line a copy of its roster record and subUsed
// naming them; every line with the sheet's handicap and games, totalled;
// the team's totals and handicap. Raises illegalFunctionCall for a sheet
// that no score sheet of the league makes (checkTeamSheet).
void putTeamSheet(league::League& league, const league::TeamSheet& sheet, int firstNewSub);

// The sheet of an entry cut short (the program ended from outside, a
// failure) on the team's lines as it stands, as putTeamSheet puts it but
// with no line totalled that the sheet has not totalled yet: the recovery
// copy keeps what was typed, and the night goes on with it.
void leaveTeamSheet(league::League& league, const league::TeamSheet& sheet, int firstNewSub);

// putTeamSheet, then the team committed.
void commitTeamSheet(league::League& league, const league::TeamSheet& sheet, int firstNewSub);

}  // namespace tallix::weekly
