#pragma once
// The one league in memory: what a league file saves, the work tables of the
// week, the night's progress and the files it came from. Tables are indexed exactly as the program
// names them (teams 1..36, slots 0..10 with slot 0 the team's own line, items 0..14, subs 0..10,
// high-score entries 1..36); index 0 of a 1-based table is unused. Nothing grows after
// construction. Every change to league data marks the league changed (markChanged, dataChanged
// "T"); only loading and saving set dataChanged to "F".

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "league/league_side.h"
#include "platform/file_identity.h"

namespace tallix::league {

inline constexpr int maxTeams = 36;
inline constexpr int maxBowlersPerTeam = 6;
inline constexpr int maxSlot = 10;  // slots 1..10: regular bowlers, then the week's subs
inline constexpr int maxItem = 14;
inline constexpr int maxSubs = 10;
inline constexpr int highScoreEntries = 36;

// Items of a bowler's or sub's figures.
namespace item {
inline constexpr int game1 = 1;
inline constexpr int game2 = 2;
inline constexpr int game3 = 3;
inline constexpr int series = 4;
inline constexpr int average = 5;
inline constexpr int totalPins = 6;
inline constexpr int gamesBowled = 7;
inline constexpr int sex = 8;
inline constexpr int averageMode = 9;
inline constexpr int highGame = 10;
inline constexpr int highSeries = 11;
inline constexpr int handicapThisWeek = 12;
inline constexpr int handicapNextWeek = 13;
inline constexpr int seriesHandicap = 14;
}  // namespace item

// Items of a team's figures (slot 0).
namespace teamItem {
inline constexpr int game1 = 1;
inline constexpr int game2 = 2;
inline constexpr int game3 = 3;
inline constexpr int series = 4;
inline constexpr int totalPins = 5;
inline constexpr int gamesWon = 6;
inline constexpr int gamesBowled = 7;
inline constexpr int highGame = 8;
inline constexpr int highSeries = 9;
inline constexpr int handicapGame1 = 10;
inline constexpr int handicapGame2 = 11;
inline constexpr int handicapGame3 = 12;
inline constexpr int seriesHandicap = 13;
}  // namespace teamItem

using Figures = std::array<float, maxItem + 1>;

// The persistent part: everything the league file holds, and nothing else, so
// that a load can replace it and a test can compare it as a whole.
struct SavedLeague {
  // Settings.
  std::string leagueName;
  std::string presidentName;
  std::string secretaryName;
  std::string associationName;
  std::string weekDate;
  int weekNumber = 0;
  std::string mixedLeague;
  std::string scratchLeague;
  std::string manualTeamHandicap;
  float handicapPercent = 0;
  int handicapBase = 0;
  int pointsPerGame = 0;
  int pointsPerSeries = 0;
  int teamCount = 0;
  int bowlersPerTeam = 0;
  int subCount = 0;
  int averageGames = 0;
  std::string nameCase = "P";
  std::string recapFormFeed = "Y";
  int snowCheck = 0;
  int soundMode = 1;
  int helpPanelOn = 1;
  int bowlerItemZeroStored = 1;
  std::string reservedText;
  std::array<std::string, 5> reservedNames;  // 1..4
  std::array<float, 5> reservedValues{};     // 1..4

  // Tables.
  std::array<std::string, maxTeams + 1> teamNames;
  std::array<std::array<std::string, maxSlot + 1>, maxTeams + 1> bowlerNames;
  std::array<std::array<Figures, maxSlot + 1>, maxTeams + 1> figures{};
  std::array<std::string, maxSubs + 1> subNames;
  std::array<Figures, maxSubs + 1> subFigures{};
  std::array<std::string, highScoreEntries + 1> highNames;
  std::array<float, highScoreEntries + 1> highScores{};

  bool operator==(const SavedLeague&) const = default;
};

// One line of a team's score sheet as it was confirmed: the week's handicap
// and the three games (a negative game is an absentee score).
struct SheetLine {
  float handicap = 0;
  std::array<float, 4> games{};  // 1..3

  bool operator==(const SheetLine&) const = default;
};

// Who bowled on a sub line: a sub of the roster by number, or a sub made on
// the spot for the team, with his record as it was made.
struct SheetSub {
  int rosterSub = 0;   // 0 for a new sub
  std::string name{};  // a new sub's name and items 1..14
  Figures record{};

  bool operator==(const SheetSub&) const = default;
};

// A team's score sheet as it was confirmed: its sub lines in order, then one
// line per regular bowler and per sub, and the team's handicap for a game
// where the league enters it by hand.
struct TeamSheet {
  int team = 0;
  std::vector<SheetSub> subs{};
  std::vector<SheetLine> lines{};  // lines[n - 1] is line n: bowlersPerTeam + subs
  float teamHandicap = 0;

  bool operator==(const TeamSheet&) const = default;
};

// The file a night's scores came from, kept with the night so that a night
// taken back from the recovery copy fills its teams from it again: its path,
// a digest of its bytes as they were read (basics/digest.h), and whether the
// teams that matched exactly were confirmed together.
struct NightFile {
  std::string path{};
  std::string digest{};
  bool exactConfirmed = false;

  bool operator==(const NightFile&) const = default;
};

// A league night, from the start of its score entry until its week is saved.
// Each confirmed team is committed at once, so a night cut short (a failure
// in the middle, or a program ended from outside and taken back from its
// recovery copy) goes on from the lane after the last one confirmed and never
// enters a team twice. The league as it was before the first team and every
// confirmed sheet, in lane order, are kept so that the night can be worked
// again with a sheet corrected, until its week is saved.
struct NightProgress {
  bool open = false;       // under way: the points and high scores are still to come
  int teamsConfirmed = 0;  // lanes 1..teamsConfirmed are committed
  int subsAtStart = 0;     // the roster count when the entry began
  int newSubs = 0;         // new subs of the confirmed teams; they join the roster at the end
  bool entered = false;    // every team is committed and the new subs are on the roster
  bool finished = false;   // the points and high scores are done
  bool saved = false;      // the night's week is saved: its figures are final
  std::optional<SavedLeague> start{};  // the league before the first team, when kept
  std::vector<TeamSheet> sheets{};     // sheets[i - 1] is lane i's, when start is kept
  // The week the league was at before the night's date was asked, kept where
  // the league keeps unearned points: the season's go on from that week's.
  std::optional<WeekKey> weekBefore{};
  std::optional<NightFile> file{};  // the scores' file, when the night took one

  bool operator==(const NightProgress&) const = default;
};

// The week file loaded or last saved, as it was then (its path absolute): a
// save over another file, or over this one written since by someone else,
// asks first.
struct WeekFileSeen {
  std::string path;
  platform::FileIdentity identity;
  bool saved = false;  // saved by the program, else loaded
};

struct League : SavedLeague {
  // Work tables.
  std::array<std::string, maxTeams + 1> standNames;
  std::array<std::array<float, 9>, maxTeams + 1> standFigures{};  // k 1..8
  std::array<int, maxTeams + 1> laneOrder{};                      // 0..36
  std::array<int, maxSubs + 1> subUsed{};                         // 1..10
  NightProgress night;

  // Working state.
  std::string dataChanged = "F";
  std::string leagueLoaded = "F";
  std::string leagueFileName;
  std::string homeDir;
  std::optional<WeekFileSeen> weekFile;

  // The data directory's side file as it was read with the league: its
  // rules and what else the league file has no room for. Not in the league
  // file, which keeps its format.
  LeagueSide side;

  // A league is present when teamCount + bowlersPerTeam is not 0.
  bool present() const { return teamCount + bowlersPerTeam != 0; }
  // The league holds changes that no file has: a load or the end of the
  // program asks first, and the recovery copy keeps them.
  void markChanged() { dataChanged = "T"; }
};

// A new season over the league in memory: every figure of the teams, their
// bowlers and the subs and the whole high-score table go back to 0 (and the
// holders' names to ""), so that nothing of last season counts in this one.
// Settings and the names of teams, bowlers and subs stay, to be offered again.
void clearSeasonFigures(SavedLeague& league);

// A sub and a team's bowler change places: their names and figures (items 1
// to 14; item 0 stays) are exchanged, so that the sub takes the bowler's slot
// with his own season record; their bowler numbers go with them.
void swapSubAndBowler(League& league, int sub, int team, int slot);

}  // namespace tallix::league
