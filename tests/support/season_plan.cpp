/*
 * Scripts a whole test season and works out what each session must leave behind. seasonRuns begins
 * with newLeague and adds five nights; each run holds the keys to type, the resulting league and
 * its week file, and the nights hold their printed pages too. Each night starts from a copy of the
 * league of the run before. planNight chooses the scores and writes the keys from the same data,
 * and playNight then applies that night to the league. Keys and league changes are written
 * separately, so a change to one needs the matching change to the other.
 */
#include "support/season_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "support/season_model.h"
#include "support/season_pages.h"

namespace tallix::testing::season {
namespace {

using league::League;

using namespace rules;

constexpr int teamCount = 8;
constexpr int bowlers = 4;
const std::array<std::string, teamCount> teamNames = {"Aces",   "Bandits", "Comets", "Dragons",
                                                      "Eagles", "Falcons", "Giants", "Hornets"};
const std::array<std::string, teamCount> surnames = {"Ames",  "Baker", "Cole", "Dunn",
                                                     "Ellis", "Ford",  "Gray", "Hill"};
const std::array<std::string, bowlers> firstNames = {"Al", "Beth", "Carl", "Dot"};
const std::string baseName = "Metro";

// Teams and slots count from 1. Team 2, slot 3 is Carl Baker, a name that the fourth night and the
// swap rely on.
std::string bowlerName(int team, int slot) {
  return firstNames[static_cast<std::size_t>(slot - 1)] + " " +
         surnames[static_cast<std::size_t>(team - 1)];
}
int sexOf(int slot) {
  return slot % 2 == 1 ? 1 : 2;
}
// The average each bowler brings to the season.
int broughtAverage(int team, int slot) {
  // The remainder keeps averages between 130 and 189: team 1, slot 1 gives 60 % 60 = 0 and so 130,
  // team 2, slot 3 gives 143 % 60 = 23 and so 153.
  return 130 + (team * 37 + slot * 23) % 60;
}
// Figures as they are typed: 780 stays "780", and 18.5 is cut back from "18.500000". Whole numbers
// return early, as stripping zeros would leave them a bare point.
std::string number(double value) {
  const double whole = std::floor(value);
  if (whole == value) return std::to_string(static_cast<long>(value));
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}
// The leading zero makes file names sort in week order up to week 99, which seasonRuns uses to
// find a file's place in the list.
std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}
std::string weekFileName(int week) {
  return twoDigits(week) + baseName + ".TLX";
}
std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int k = 0; k < times; ++k) keys += key;
  return keys;
}
std::string typed(const std::string& text) {
  return text + "{Enter}";
}

// --- The menus, as the secretary goes through them -----------------------------

void pastTitle(Steps& s) {
  s.wait("TALLIX").keys("{Space}").wait("[ TALLIX ").keys("{Space}");
  s.wait("Press F1 for help F2 for Calculator");
}

// The place counts from 0 and equals the number of presses to the right. The closing Esc leaves
// the file menu, so that the next step can open another.
void load(Steps& s, const std::string& file, int place) {
  s.keys("F").wait("Load a league").keys("{Enter}");
  s.wait(file).keys(repeated("{Right}", place) + "{Enter}");
  s.gone("Choose Last Weeks Data").wait("Load a league").keys("{Esc}").gone("Load a league");
}

// Only the base name is typed, while the expected name from weekFileName also carries the week
// number.
void save(Steps& s) {
  s.keys("F").wait("Save the week").keys("{Down}{Enter}");
  s.wait("Filename:").keys(typed("metro")).gone("Filename:");
  s.wait("Save the week").keys("{Esc}").gone("Save the week");
}

// Prints the standings first and the recap second, the order in which seasonRuns joins the
// expected pages.
void print(Steps& s) {
  s.keys("P").wait("Standings").keys("{Enter}");
  s.wait("Press ESC to abort").keys("{Enter}").gone("Press ESC to abort");
  s.wait("Recap sheet").keys("{Down}{Enter}");
  s.wait("Press ESC to abort").keys("{Enter}").gone("Press ESC to abort");
  s.wait("Recap sheet").keys("{Esc}").gone("Recap sheet");
}

void endRun(Steps& s) {
  s.keys("{Esc}").wait("End program?").keys("y");
}

// --- The new league --------------------------------------------------------------

struct Setup {
  bool mid;
  int averageGames;
  int week;
  std::string date;
};

Setup setupOf(Start start) {
  // A new season's first night, week 2 typed at the set-up, comes after a
  // set-up kept as week 1.
  return start == Start::newSeason ? Setup{false, 3, 2, "March 1 1989"}
                                   : Setup{true, 9, 13, "December 7 1988"};
}

// A season to date as the mid-season rosters type it.
struct Record {
  float gamesBowled, totalPins;
  int sex, averageMode;
  float high, highSeriesValue;
};

Record bowlerRecord(int team, int slot) {
  // 1050 pins in 6 games give the 175. The first night's three games bring her to the limit of 9,
  // and her average is calculated from then on.
  if (team == 6 && slot == 2) return {6, 1050, 2, 2, 210, 560};  // keeps 175 until her ninth game
  const int a = broughtAverage(team, slot);
  return {36,
          static_cast<float>(a * 36 + (team + slot) % 20),
          sexOf(slot),
          1,
          static_cast<float>(a + 55),
          static_cast<float>(a * 3 + 110)};
}

struct SubRecord {
  std::string name;
  Record record;
};
// Sam Swift averages 1800 / 12 = 150 and Sue Stone 480 / 3 = 160. Her 3 games are under the limit
// of 9, so she stays in mode 2.
const std::array<SubRecord, 2> midSeasonSubs = {
    {{"Sam Swift", {12, 1800, 1, 1, 190, 520}}, {"Sue Stone", {3, 480, 2, 2, 175, 480}}}};

struct TeamRecord {
  float totalPins, won, gamesBowled, high, highSeriesValue;
};
TeamRecord teamRecord(int team) {
  // Only team 4 has a half point: 16 + 28 % 13 + 0.5 = 18.5, so one typed figure has a decimal.
  return {static_cast<float>(21000 + team * 313),
          static_cast<float>(16 + (team * 7) % 13) + (team == 4 ? 0.5f : 0.0f), 36,
          static_cast<float>(690 + team * 9), static_cast<float>(1980 + team * 17)};
}

struct High {
  int entry;
  const char* name;
  float score;
};
// Entries must rise, since newLeague only moves down through the list.
constexpr std::array<High, 9> midSeasonHighs = {{{1, "Falcons", 780},
                                                 {2, "Aces", 761},
                                                 {3, "Dragons", 742},
                                                 {13, "Carl Hill", 256},
                                                 {14, "Al Ames", 247},
                                                 {15, "Carl Cole", 239},
                                                 {25, "Dot Gray", 231},
                                                 {26, "Beth Ellis", 224},
                                                 {27, "Sue Stone", 211}}};

// What the editors leave for a record typed with these figures.
void figuresFromRecord(const League& l, league::Figures& f, const Record& r) {
  f[games] = r.gamesBowled;
  f[pins] = r.totalPins;
  f[sexItem] = static_cast<float>(r.sex);
  f[mode] = static_cast<float>(r.averageMode);
  // Same rule as after a night: with enough games, a record typed as mode 2 becomes mode 1.
  if (l.averageGames > 0 && f[games] >= static_cast<float>(l.averageGames)) f[mode] = 1;
  // Divides by the games, so a record needs at least one. The average is worked out in mode 2 as
  // well, and next week's handicap has to follow it.
  f[average] = std::floor(f[pins] / f[games] + 0.001f);
  f[highGame] = r.high;
  f[highSeries] = r.highSeriesValue;
  f[nextWeek] = modelHandicap(l, f[average]);
}

std::string recordKeys(const Record& r) {
  // The bare Enter after the pins passes one field without typing into it.
  return typed(number(r.gamesBowled)) + typed(number(r.totalPins)) + "{Enter}" +
         typed(std::to_string(r.sex)) + typed(std::to_string(r.averageMode)) +
         typed(number(r.high)) + typed(number(r.highSeriesValue));
}

// The new league as the set-up form and the rosters leave it, and the keys.
Run newLeague(Start start) {
  const Setup setup = setupOf(start);
  Run run;
  run.what = "the new league";
  League& l = run.league;
  l.leagueName = "Metro Mixed";
  l.presidentName = "Ann Lee";
  l.secretaryName = "Bob Ray";
  l.associationName = "Metro";
  l.weekDate = setup.date;
  // In a new season the week typed is the first night to come; the league
  // keeps the week before it until that night.
  l.weekNumber = setup.mid ? setup.week : setup.week - 1;
  l.mixedLeague = "Y";
  l.scratchLeague = "N";
  l.manualTeamHandicap = "N";
  l.handicapPercent = 0.8f;
  l.handicapBase = 200;
  l.pointsPerGame = 1;
  l.pointsPerSeries = 1;
  l.teamCount = teamCount;
  l.bowlersPerTeam = bowlers;
  l.averageGames = setup.averageGames;

  Steps& s = run.steps;
  pastTitle(s);
  s.keys("L").wait("New league").keys("{Down}{Enter}").wait("[ Startup Menu ]");
  // The answers follow the order of the form's fields, and changeSettings counts on the same
  // order. The percentage is typed as 80 and held as 0.8.
  s.keys(typed(l.leagueName) + typed(l.presidentName) + typed(l.secretaryName) +
         typed(l.associationName) + typed("Y") + typed("N") + typed("80") + typed("200") +
         typed("1") + typed("1") + typed("N") + typed("8") + typed("4") +
         typed(std::to_string(setup.averageGames)) + typed(std::to_string(setup.week)));
  s.wait("Start in mid season (Y/N)?").keys(setup.mid ? typed("Y") : "{Enter}");
  s.wait("Please enter the date:").keys(typed(setup.date));
  s.wait("Please enter the Week Number:").keys("{Enter}");
  s.wait("Enter Team Names");
  for (int t = 1; t <= teamCount; ++t) {
    l.teamNames[t] = teamNames[static_cast<std::size_t>(t - 1)];
    s.keys(typed(l.teamNames[t]));
    if (!setup.mid) continue;
    const TeamRecord r = teamRecord(t);
    auto& f = l.figures[t][0];
    f[5] = r.totalPins;
    f[6] = r.won;
    f[7] = r.gamesBowled;
    f[8] = r.high;
    f[9] = r.highSeriesValue;
    s.wait("Total Pins + Hdcp if any");
    s.keys(typed(number(r.totalPins)) + typed(number(r.won)) + typed(number(r.gamesBowled)) +
           typed(number(r.high)) + typed(number(r.highSeriesValue)));
  }
  s.wait("[ Enter Bowlers Names ]");
  for (int t = 1; t <= teamCount; ++t) {
    s.wait("[ " + l.teamNames[t] + " ]");
    for (int b = 1; b <= bowlers; ++b) {
      l.bowlerNames[t][b] = bowlerName(t, b);
      auto& f = l.figures[t][b];
      s.keys(typed(l.bowlerNames[t][b]));
      if (setup.mid) {
        const Record r = bowlerRecord(t, b);
        figuresFromRecord(l, f, r);
        s.wait("Games Bowled").keys(recordKeys(r));
        continue;
      }
      // A new season: the average each brings, one bowler without one.
      const bool calculate = t == 5 && b == 4;
      f[mode] = calculate ? 1 : 2;
      s.wait("1 = Calculate 2 = Keep average").keys(typed(calculate ? "1" : "2"));
      if (!calculate) {
        f[average] = static_cast<float>(broughtAverage(t, b));
        f[nextWeek] = modelHandicap(l, f[average]);
        s.wait("Average").keys(typed(std::to_string(broughtAverage(t, b))));
      }
      f[sexItem] = static_cast<float>(sexOf(b));
      s.wait("1 = Male 2 = Female").keys(typed(std::to_string(sexOf(b))));
    }
  }
  if (setup.mid) {
    s.wait("Enter Number of Subs").keys(typed("2"));
    l.subCount = 2;
    for (int k = 1; k <= 2; ++k) {
      const SubRecord& sub = midSeasonSubs[static_cast<std::size_t>(k - 1)];
      l.subNames[k] = sub.name;
      figuresFromRecord(l, l.subFigures[k], sub.record);
      s.wait("[ Sub Number  " + std::to_string(k) + " ]");
      s.keys(typed(sub.name) + recordKeys(sub.record));
    }
    s.wait("Edit High Games");
    int entry = 1;
    for (const High& high : midSeasonHighs) {
      // Typing a name and a score leaves the cursor on the next entry. After entry 3 it is at 4,
      // so reaching 13 takes 9 presses down.
      s.keys(repeated("{Down}", high.entry - entry) + typed(high.name) + typed(number(high.score)));
      entry = high.entry + 1;
      l.highNames[high.entry] = high.name;
      l.highScores[high.entry] = high.score;
    }
    s.keys("{Esc}").gone("Edit High Games");
  }
  s.wait("New league").keys("{Esc}").gone("New league");
  save(s);
  endRun(s);
  // The flag is cleared before the file text is made, so the expected file holds the saved state.
  l.dataChanged = "F";
  run.weekFile = weekFileName(l.weekNumber);
  run.week = league::formatLeagueFile(l);
  return run;
}

// --- The nights --------------------------------------------------------------------

struct NightSubPlan {
  std::string rosterName;  // a roster sub by name, or empty for a new one
  NightSub newSub;
  int typedHandicap = -1;  // on the sheet, for a sub without an average
};

struct TeamPlan {
  std::vector<NightSubPlan> subs;
  std::vector<int> sitOut;  // regular slots that do not bowl (0 0 0)
  std::vector<int> absent;  // regular slots with absentee scores
  // Indexed by slot from 1, with index 0 unused; -1 means that nothing is typed.
  int typedHandicap[bowlers + 1] = {-1, -1, -1, -1, -1};
};

// One row per night, the team on each lane. Each row has to hold all eight teams once, as
// planNight makes one sheet per entry.
const std::array<std::vector<int>, 5> laneOrders = {{{1, 2, 3, 4, 5, 6, 7, 8},
                                                     {3, 1, 4, 2, 7, 5, 8, 6},
                                                     {5, 1, 6, 2, 7, 3, 8, 4},
                                                     {2, 8, 4, 6, 1, 7, 3, 5},
                                                     {8, 1, 7, 2, 6, 3, 5, 4}}};
const std::array<std::string, 5> nightDates = {"March 8 1989", "March 15 1989", "March 22 1989",
                                               "March 29 1989", "April 5 1989"};

// What happens at each night, team by team.
std::array<TeamPlan, teamCount + 1> teamPlans(Start start, int n) {
  // Plans are indexed by team number and index 0 stays empty. In each case a team has as many
  // regulars sitting out as subs, so four lines are bowled or covered by absentee scores.
  std::array<TeamPlan, teamCount + 1> plans{};
  const NightSub patPage{0, "Pat Page", 2, 2, 155};
  const NightSub rayRowe{0, "Ray Rowe", 1, 1, 0};
  const NightSub louLane{0, "Lou Lane", 1, 2, 170};
  switch (n) {
    case 1:
      plans[3].subs = {{"", patPage}};
      plans[3].sitOut = {3};
      plans[4].absent = {2};
      // Only the new season has a bowler without an average here.
      if (start == Start::newSeason) plans[5].typedHandicap[4] = 30;
      break;
    case 2:
      // Pat Page is on the roster from the first night on. The second night adds Ray Rowe without
      // an average, so a handicap of 25 is typed for him, and the third night takes him from the
      // roster.
      plans[6].subs = {{start == Start::newSeason ? "Pat Page" : "Sam Swift", {}},
                       {"", rayRowe, 25}};
      plans[6].sitOut = {1, 2};
      plans[7].absent = {1};
      if (start == Start::midSeason) {
        plans[2].subs = {{"Sue Stone", {}}};
        plans[2].sitOut = {4};
      }
      break;
    case 3:
      plans[1].subs = {{"Ray Rowe", {}}};
      plans[1].sitOut = {2};
      plans[8].absent = {3};
      break;
    case 4:
      // Carl Baker is a sub only because swapSub runs before this night; without it rosterNumber
      // would throw.
      plans[8].subs = {{"Carl Baker", {}}};
      plans[8].sitOut = {4};
      plans[5].absent = {1};
      break;
    case 5:
      plans[3].subs = {{"", louLane}};
      plans[3].sitOut = {1};
      plans[4].absent = {4};
      break;
    default:
      break;
  }
  return plans;
}

int rosterNumber(const League& l, const std::string& name) {
  for (int s = 1; s <= l.subCount; ++s) {
    if (l.subNames[s] == name) return s;
  }
  throw std::logic_error("no sub named " + name);
}

std::array<int, 3> gamesAround(float avg, int team, int line, int n) {
  const int base = avg > 0 ? static_cast<int>(avg) : 150;
  std::array<int, 3> g{};
  for (int k = 0; k < 3; ++k) {
    g[static_cast<std::size_t>(k)] =
        std::clamp(base + (team * 29 + line * 17 + n * 11 + k * 7) % 51 - 25, 80, 290);
  }
  return g;
}

// The week's handicap of a line as the sheet will take it: this week's from
// the average, what is typed where there is no average, none without pins.
float sheetHandicap(float nextWeekHandicap, float avg, int typedValue,
                    const std::array<int, 3>& g) {
  // The zero line is tested first, so that a typed handicap does not count for a bowler who sat
  // out. The result only serves to work out the tie on the first night.
  if (g[0] == 0 && g[1] == 0 && g[2] == 0) return 0;
  if (avg == 0 && typedValue >= 0) return static_cast<float>(typedValue);
  return nextWeekHandicap;
}

// The night of `n` on the league as it was before it: the model's night
// and the keys that enter it.
Night planNight(Start start, int n, const League& before, Steps& s) {
  Night night;
  night.date = nightDates[static_cast<std::size_t>(n - 1)];
  // The week prompt is answered with Enter alone, so this must equal the week the program offers.
  night.week = before.weekNumber + 1;
  night.lanes = laneOrders[static_cast<std::size_t>(n - 1)];
  const auto plans = teamPlans(start, n);
  // Each line's handicapped first game, to tie the first pair of lanes 7 and 8.
  std::array<float, teamCount + 1> firstGame{};

  for (int t : night.lanes) {
    const TeamPlan& plan = plans[static_cast<std::size_t>(t)];
    NightTeam sheet;
    sheet.team = t;
    std::vector<std::pair<float, float>> lineAverages;  // average, next week's handicap
    for (int b = 1; b <= bowlers; ++b) {
      const auto& f = before.figures[t][b];
      lineAverages.push_back({f[average], f[nextWeek]});
    }
    for (const NightSubPlan& sub : plan.subs) {
      if (sub.rosterName.empty()) {
        sheet.subs.push_back(sub.newSub);
        const float avg = sub.newSub.averageMode == 2 ? static_cast<float>(sub.newSub.average) : 0;
        lineAverages.push_back({avg, modelHandicap(before, avg)});
      } else {
        const int r = rosterNumber(before, sub.rosterName);
        // A roster sub needs only the number; the other values are the defaults, and playNight
        // reads the record from the roster.
        sheet.subs.push_back(NightSub{r, {}, 1, 1, 0});
        lineAverages.push_back({before.subFigures[r][average], before.subFigures[r][nextWeek]});
      }
    }
    const int lines = static_cast<int>(lineAverages.size());
    for (int line = 1; line <= lines; ++line) {
      const auto [avg, handicap] = lineAverages[static_cast<std::size_t>(line - 1)];
      std::array<int, 3> g = gamesAround(avg, t, line, n);
      const bool regular = line <= bowlers;
      if (regular && std::find(plan.sitOut.begin(), plan.sitOut.end(), line) != plan.sitOut.end()) {
        g = {0, 0, 0};
      }
      if (regular && std::find(plan.absent.begin(), plan.absent.end(), line) != plan.absent.end()) {
        // The minus sign marks an absentee score, here the bowler's whole average or 150 without
        // one.
        const int score = -static_cast<int>(avg > 0 ? avg : 150);
        g = {score, score, score};
      }
      const int typedValue =
          regular ? plan.typedHandicap[line]
                  : plan.subs[static_cast<std::size_t>(line - bowlers - 1)].typedHandicap;
      sheet.games.push_back(g);
      // A typed handicap is kept only for a line without an average, the one case in which the
      // keys below include it.
      sheet.typedHandicap.push_back(avg == 0 ? typedValue : -1);
      if (g[0] != 0) {
        firstGame[static_cast<std::size_t>(t)] +=
            std::fabs(static_cast<float>(g[0])) + sheetHandicap(handicap, avg, typedValue, g);
      }
    }
    night.teams.push_back(sheet);
  }
  // A tie: the last line of the second team of lanes 7 and 8 makes up the
  // difference in the first game.
  if (n == 1) {
    const int a = night.lanes[6];
    const int b = night.lanes[7];
    auto& last = night.teams[7].games.back();
    // If the first team has 655 and the second 640, the last bowler's first game rises by 15 and
    // the game points are split. The keys are built after this, so they carry the changed score.
    last[0] += static_cast<int>(firstGame[static_cast<std::size_t>(a)] -
                                firstGame[static_cast<std::size_t>(b)]);
  }

  // The keys; a league changed since it was loaded is asked about first.
  s.keys("L").wait("Weekly processing").keys("{Enter}");
  // The flag is "T" only when settings were changed or a sub was swapped in the same session,
  // because seasonRuns clears it after each save.
  if (before.dataChanged == "T") s.wait("Continue anyway?").keys("Y");
  s.wait("Please enter the date:").keys(typed(night.date));
  s.wait("Please enter the Week Number:").keys("{Enter}");
  s.wait("Starting lane").keys("{Enter}");
  std::string lanes;
  for (int t : night.lanes) lanes += typed(std::to_string(t));
  s.wait("What team bowled on lane").keys(lanes);
  s.wait("Is this correct (Y/N)?").keys(typed("Y"));
  for (const NightTeam& sheet : night.teams) {
    const int t = sheet.team;
    s.wait("[ " + before.teamNames[t] + " ]").wait("Press ENTER if no sub bowled");
    s.keys(sheet.subs.empty() ? "{Enter}" : typed(std::to_string(sheet.subs.size())));
    int k = 0;
    for (const NightSub& sub : sheet.subs) {
      // The list of each sub line comes after the one before it has gone.
      s.wait("Enter Sub #  " + std::to_string(++k));
      // New Sub comes first in the list, so the roster number equals the presses to the right and
      // 0 takes the first item. With an empty roster there is no list to wait for.
      if (before.subCount > 0) s.wait("New Sub").keys(repeated("{Right}", sub.roster) + "{Enter}");
      if (sub.roster != 0) continue;
      s.wait("New Sub's Name").keys(typed(sub.name));
      s.wait("1 = Male 2 = Female").keys(typed(std::to_string(sub.sex)));
      s.wait("1 = Calculate 2 = Keep average").keys(typed(std::to_string(sub.averageMode)));
      if (sub.averageMode == 2) s.wait("Average").keys(typed(std::to_string(sub.average)));
    }
    s.wait("Pg Up to redo Subs ESC to total");
    std::string keys;
    for (std::size_t line = 0; line < sheet.games.size(); ++line) {
      const int typedValue = sheet.typedHandicap[line];
      // A line without an average has one more field, for the handicap, ahead of its games.
      // Missing it would shift the following keys by one field. A new sub has no average unless
      // mode 2 was entered.
      const bool noAverage =
          line < static_cast<std::size_t>(bowlers)
              ? before.figures[t][line + 1][average] == 0
              : (sheet.subs[line - bowlers].roster == 0
                     ? sheet.subs[line - bowlers].averageMode != 2
                     : before.subFigures[sheet.subs[line - bowlers].roster][average] == 0);
      if (noAverage) keys += typedValue >= 0 ? typed(std::to_string(typedValue)) : "{Enter}";
      for (int g : sheet.games[line]) keys += typed(std::to_string(g));
    }
    s.keys(keys).wait("Is this correct (Y/N)?").keys(typed("Y"));
    s.gone("Pg Up to redo Subs ESC to total");
  }
  // The standings are offered at the end of the night; not looked at here.
  s.wait("View the standings (Y/N)?").keys(typed("N")).gone("View the standings");
  s.wait("Weekly processing").keys("{Esc}").gone("Weekly processing");
  return night;
}

// The league settings changed: 90 percent, 2 points for the series.
void changeSettings(League& l, Steps& s) {
  s.keys("E").wait("League settings").keys(repeated("{Down}", 4) + "{Enter}");
  s.wait("[ Startup Menu ]");
  // The form has 15 fields: six are passed, the percentage is typed, two are passed, the series
  // points are typed and five are passed.
  s.keys(repeated("{Enter}", 6) + typed("90") + repeated("{Enter}", 2) + typed("2") +
         repeated("{Enter}", 5));
  s.gone("[ Startup Menu ]").wait("League settings").keys("{Esc}").gone("League settings");
  // Handicaps already worked out stay as they are, so the third night is still bowled on 80
  // percent and 90 percent first shows in the handicaps calculated after it.
  l.handicapPercent = 0.9f;
  l.pointsPerSeries = 2;
  l.dataChanged = "T";
}

// Pat Page, a sub, takes Carl Baker's place on the Bandits.
void swapSub(League& l, Steps& s) {
  const int sub = rosterNumber(l, "Pat Page");
  const int team = 2;
  const int slot = 3;
  s.keys("E").wait("Swap a sub in").keys(repeated("{Down}", 5) + "{Enter}");
  s.wait("[ Choose Sub, Team and Bowler ]").wait("Press any key").keys("x");
  // This list starts directly with the first sub, so it takes one press fewer than the list on the
  // weekly sheet.
  s.wait("Pat Page").keys(repeated("{Right}", sub - 1) + "{Enter}");
  s.wait("1...Aces").keys(repeated("{Down}", team - 1) + "{Enter}");
  s.wait("1..." + l.bowlerNames[team][1]).keys(repeated("{Down}", slot - 1) + "{Enter}");
  s.wait("Swap these Two").keys("{Enter}");
  s.wait("[ Sub and bowler Swaped ]").wait("Press any key").keys("x").gone("Swaped");
  s.wait("Swap a sub in").keys("{Esc}").gone("Swap a sub in");
  // The names and items 1 to 14 change places, so each person's season moves along. This comes
  // after the keys, which still need the old names on the team.
  std::swap(l.subNames[sub], l.bowlerNames[team][slot]);
  for (int i = 1; i <= 14; ++i) std::swap(l.subFigures[sub][i], l.figures[team][slot][i]);
  l.dataChanged = "T";
}

}  // namespace

Steps& Steps::wait(const std::string& text) {
  steps_.push_back({Step::Kind::wait, text});
  return *this;
}

Steps& Steps::gone(const std::string& text) {
  steps_.push_back({Step::Kind::gone, text});
  return *this;
}

Steps& Steps::keys(const std::string& script) {
  const auto esc = script.find("{Esc}");
  // Esc may only end a step, so that the script has to wait for the screen to change before it
  // types on: "{Esc}" passes, "{Esc}y" throws.
  if (esc != std::string::npos && esc + 5 != script.size()) {
    throw std::logic_error("an Esc in the middle of keys: " + script);
  }
  steps_.push_back({Step::Kind::keys, script});
  return *this;
}

// Joins the keys alone, without the waits between them.
std::string Steps::script() const {
  std::string keys;
  for (const Step& step : steps_) {
    if (step.kind == Step::Kind::keys) keys += step.text;
  }
  return keys;
}

std::string Steps::text() const {
  std::string lines;
  for (const Step& step : steps_) {
    lines += step.kind == Step::Kind::wait   ? "wait "
             : step.kind == Step::Kind::gone ? "gone "
                                             : "keys ";
    lines += step.text + "\n";
  }
  return lines;
}

std::string startName(Start start) {
  return start == Start::newSeason ? "new" : "mid";
}

std::vector<Run> seasonRuns(Start start) {
  std::vector<Run> runs;
  runs.push_back(newLeague(start));
  std::vector<std::string> files = {runs.back().weekFile};
  for (int n = 1; n <= 5; ++n) {
    Run run;
    run.what = "night " + std::to_string(n);
    // A copy, so the league of the earlier run stays as that session left it.
    League l = runs.back().league;
    Steps& s = run.steps;
    pastTitle(s);
    const std::string last = runs.back().weekFile;
    load(s, last, static_cast<int>(std::find(files.begin(), files.end(), last) - files.begin()));
    // Both changes come before planNight, which reads the handicaps, the roster and the changed
    // flag from this league.
    if (n == 3) changeSettings(l, s);
    if (n == 4) swapSub(l, s);
    const Night night = planNight(start, n, l, s);
    // Runs after planNight, which needs the league as it was before the night.
    playNight(l, night);
    save(s);
    print(s);
    endRun(s);
    // playNight sets the flag to "T"; the save clears it, and the expected file must show that.
    l.dataChanged = "F";
    run.weekFile = weekFileName(l.weekNumber);
    run.week = league::formatLeagueFile(l);
    run.pages = standingsPageModel(l) + recapPageModel(l);
    run.league = l;
    files.push_back(run.weekFile);
    // The list is kept sorted by name, as the place handed to load counts through the files in
    // that order.
    std::sort(files.begin(), files.end());
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace tallix::testing::season
