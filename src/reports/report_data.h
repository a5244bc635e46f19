#pragma once
// The standings and the recap as figures, before any layout: the rows and
// columns, the high-score blocks, the pairs of teams, the subs. The printed
// page is laid out from them, and so are the PDF, HTML and CSV forms, so that
// every form shows the same figures. Texts are code page 437, as the league
// keeps them; every figure is the league's own value, unrounded.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/league.h"

namespace tallix::reports {

// What a report's heading names: the league, its officers and the week.
struct ReportWeek {
  std::string leagueName;
  std::string presidentName;
  std::string secretaryName;
  std::string associationName;
  std::string weekDate;
  int weekNumber = 0;
  bool formFeed = false;  // the page ends with a form feed
  std::string rules{};    // the league's rules that differ from the program's own, or ""
};

// One line of the team standings.
struct TeamStanding {
  int place = 0;
  std::string name;
  float won = 0;
  float lost = 0;  // less the points not earned
  float pins = 0;
  float games = 0;
  float average = 0;  // the bowlers' averages added up
  float highGame = 0;
  float highSeries = 0;
  int team = 0;        // the team's number, where it is known
  float unearned = 0;  // points won but not earned, by the league's earning rule
  // In a season in halves the figures above are the half's, and this the
  // season's points won.
  std::optional<float> seasonWon{};
};

// Who a line of a report is: a team's bowler (team and slot) or a roster
// sub (sub), so that a page can link the name; 0 where it is not known.
struct PersonId {
  int team = 0;
  int slot = 0;
  int sub = 0;
};

// A bowler's or sub's season.
struct PersonSeason {
  std::string name;
  float handicap = 0;  // next week's
  float totalPins = 0;
  float games = 0;
  float average = 0;
  float highGame = 0;
  float highSeries = 0;
  PersonId id{};
  // Last season's final average, while the entering average holds.
  std::optional<float> lastSeason{};
};

// A team's regular bowlers and the sum of their averages, rounded to a whole
// number after each addition.
struct TeamRoster {
  int team = 0;
  std::string name;
  std::vector<PersonSeason> bowlers;
  int averageSum = 0;
};

// The bowlers' section shows the teams two by two: the left team and, unless
// an odd last team stands alone, the one beside it.
struct RosterPair {
  TeamRoster left;
  std::optional<TeamRoster> right;
};

struct HighScorePlace {
  std::string name;
  float score = 0;
  int entry = 0;  // its entry in the high-score table
};

// One category of the season's high scores with its three places.
struct HighScoreCategory {
  std::string_view title;  // "High Scratch Game", ...
  std::array<HighScorePlace, 3> places;
};

// The teams', the bowlers' or the women's high scores: four categories
// (scratch and handicap, game and series) or two (scratch game and series).
struct HighScoreBlock {
  std::string_view holders;  // "Teams", "Bowlers", "Women"
  bool fourColumns = true;
  std::vector<HighScoreCategory> categories;
};

// The half of a season in halves that the standings are of, and the
// halves won so far.
struct StandingsHalf {
  int half = 1;
  int firstWeek = 1;
  bool startKnown = true;                              // else the figures are the season's
  std::vector<std::pair<int, std::string>> winners{};  // half, team name
};

struct StandingsReport {
  ReportWeek week;
  std::optional<StandingsHalf> half{};  // a season in halves
  std::vector<TeamStanding> teams;      // in standings order
  // The teams' unearned points and their share of the points won are shown:
  // the league has an earning rule, or a team has unearned points.
  bool showsUnearned = false;
  std::vector<HighScoreBlock> highScores;
  std::vector<RosterPair> rosters;
  std::vector<PersonSeason> subs;
  bool lastSeason = false;  // someone's last season's average is shown

  // The teams of the bowlers' section in team-number order.
  std::vector<const TeamRoster*> rostersByTeam() const;
};

// A bowler's or sub's week and season on the recap.
struct RecapLine {
  std::string name;
  float handicap = 0;  // this week's
  float game1 = 0;
  float game2 = 0;
  float game3 = 0;
  float series = 0;
  float totalPins = 0;
  float games = 0;
  float average = 0;
  PersonId id{};
  // A sub: the team the week was bowled for, where the week's figures tell
  // it (recapReport); 0 otherwise.
  int bowledFor = 0;
};

// A team's week with handicap, its season and the bowlers who bowled.
struct RecapTeam {
  std::string name;
  float game1 = 0;
  float game2 = 0;
  float game3 = 0;
  float series = 0;
  float totalPins = 0;
  float games = 0;
  float averageSum = 0;  // added up without rounding
  std::vector<RecapLine> bowlers;
  int team = 0;
};

struct RecapReport {
  ReportWeek week;
  std::vector<RecapTeam> teams;  // in team-number order
  std::vector<RecapLine> subs;   // the subs who bowled
};

// The league's heading texts and week, and its rules in a line.
ReportWeek reportWeek(const league::League& league);

// The share of the points a team won, in percent: won / (won + lost +
// unearned) x 100, as the standings show it where points may go unearned.
float percentWon(const TeamStanding& team);

// A figure as a table cell shows it: rounded to `decimals` places the way
// the page's masks round, without blanks in front and never cut.
std::string figureText(double value, int decimals = 0);

// "week 5" for one week, "weeks 5 to 9" for more.
std::string weekSpan(int first, int last);

}  // namespace tallix::reports
