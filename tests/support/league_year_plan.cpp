/*
 * Writes a small league's year twice side by side: as the keys and screen waits a run types, and
 * as the league, week file and side file those keys must leave behind. Each run starts from the
 * league of the run before it, so the runs are built in order in one pass. The side file's lines,
 * the winners of the halves and the figures the second half starts from are carried from night to
 * night. A night is always planned on the league before it, then played on the model, and only
 * then are its side lines taken.
 */
#include "support/league_year_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "support/season_model.h"

namespace tallix::testing::leagueYear {
namespace {

using league::League;
using season::Steps;
using namespace rules;

// Teams and slots count from 1 as in the league's tables, while the name arrays below count from
// 0, which is why they are read at team - 1 and slot - 1.
constexpr int teamCount = 6;
constexpr int bowlers = 3;
constexpr int nights = 6;
const std::array<std::string, teamCount> teamNames = {"Aces",    "Bandits", "Comets",
                                                      "Dragons", "Eagles",  "Falcons"};
const std::array<std::string, teamCount> surnames = {"Ames", "Baker", "Cole",
                                                     "Dunn", "Ellis", "Ford"};
const std::array<std::string, bowlers> firstNames = {"Al", "Beth", "Carl"};
const std::array<std::string, nights> nightDates = {"March 8 2027",  "March 15 2027",
                                                    "March 22 2027", "March 29 2027",
                                                    "April 5 2027",  "April 12 2027"};
// The lanes typed each night; week 3 is the position round.
const std::array<std::vector<int>, nights> laneOrders = {{{1, 2, 3, 4, 5, 6},
                                                          {3, 1, 5, 2, 6, 4},
                                                          {},
                                                          {2, 5, 1, 6, 3, 4},
                                                          {6, 1, 4, 3, 5, 2},
                                                          {5, 4, 2, 1, 6, 3}}};
// This week must be the one with an empty entry in laneOrders, and the one typed into the League
// Rules form. The side file's opening lines carry the same 3, 4 and 6 as plain text, so a change
// here has to be made there too.
constexpr int positionRoundWeek = 3;
constexpr int secondHalf = 4;
constexpr int lastWeek = 6;
const std::string setUpDate = "March 1 2027";
const std::string newSeasonDate = "September 6 2027";
const std::string firstNightDate = "September 13 2027";
// Six nights of three games make 18, so a bowler who misses one to two nights still has 12 or
// more. One who misses four has 6 and falls below the limit.
constexpr int leastGames = 12;
constexpr int changedAverage = 175;

std::string typed(const std::string& text) {
  return text + "{Enter}";
}
std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int k = 0; k < times; ++k) keys += key;
  return keys;
}
std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}
std::string bowlerName(int team, int slot) {
  return firstNames[static_cast<std::size_t>(slot - 1)] + " " +
         surnames[static_cast<std::size_t>(team - 1)];
}
// Spreads the averages over 130 to 189. Team 1 slot 1 gives 37 + 23 = 60, a remainder of 0 and so
// 130; team 6 slot 3 gives 291, a remainder of 51 and so 181.
int broughtAverage(int team, int slot) {
  return 130 + (team * 37 + slot * 23) % 60;
}
// A figure as the side file writes it: digits, a point only for a fraction.
std::string figure(float value) {
  if (std::floor(value) == value) return std::to_string(static_cast<long>(value));
  // std::to_string writes six decimals, so 10.5 is first 10.500000 and loses its closing zeros.
  // Whole values have left by the line above, which keeps 200 from being cut to 2.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

// --- The menus ---------------------------------------------------------------

void pastTitle(Steps& s) {
  s.wait("TALLIX").keys("{Space}").wait("[ TALLIX ").keys("{Space}");
  s.wait("Press F1 for help F2 for Calculator");
}

// The file is reached by its place in name order, not by when it was saved, so files must name
// each week file saved so far. With 00Fall1, 00Fall2 and 01Fall1 to 06Fall1 on the disk, 00Fall2
// is the newest but takes one {Right}.
void load(Steps& s, const std::vector<std::string>& files, const std::string& file) {
  std::vector<std::string> sorted = files;
  std::sort(sorted.begin(), sorted.end());
  const int place =
      static_cast<int>(std::find(sorted.begin(), sorted.end(), file) - sorted.begin());
  s.keys("F").wait("Load a league").keys("{Enter}");
  s.wait(file).keys(repeated("{Right}", place) + "{Enter}");
  s.gone("Choose Last Weeks Data").wait("Load a league").keys("{Esc}").gone("Load a league");
}

// Only the bare name is typed. The week number in front, the capital and the ending belong to the
// expected file name, so fall1 in week 2 is looked for as 02Fall1.TLX.
void save(Steps& s, const std::string& name) {
  s.keys("F").wait("Save the week").keys("{Down}{Enter}");
  s.wait("Filename:").keys(typed(name)).gone("Filename:");
  s.wait("Save the week").keys("{Esc}").gone("Save the week");
}

void endRun(Steps& s) {
  s.keys("{Esc}").wait("End program?").keys("y");
}

// --- The test's own working -------------------------------------------------------

using TeamFigures = std::array<std::array<float, 3>, teamCount + 1>;  // won, pins, games

// Slot 0 of a team's row holds the team's own running totals. Entry 0 of the result stays zero, so
// that the teams keep their numbers as indexes.
TeamFigures teamFigures(const League& l) {
  TeamFigures f{};
  for (int t = 1; t <= teamCount; ++t) {
    f[t] = {l.figures[t][0][won], l.figures[t][0][teamPins], l.figures[t][0][teamGames]};
  }
  return f;
}

// The teams in standings order of the figures since `start`: each row
// swapped with a later one of more points, or as many points and more pins.
std::vector<int> standingsOrder(const League& l, const TeamFigures& start) {
  const TeamFigures now = teamFigures(l);
  std::vector<int> rows;
  for (int t = 1; t <= teamCount; ++t) rows.push_back(t);
  const auto key = [&](int t) {
    // Points and pins go into one number. Half a point weighs 50000, while three nights of nine
    // games at 290 come to 7830 scratch pins, so pins decide only between teams level on points.
    return static_cast<double>(now[t][0] - start[t][0]) * 100000.0 + (now[t][1] - start[t][1]);
  };
  // The swapping is part of the result, since it can turn level teams round. With keys 1, 1, 2 for
  // teams 1, 2, 3, team 3 changes places with team 1 and the order is 3, 2, 1, where a stable sort
  // would give 3, 1, 2.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (key(rows[j]) > key(rows[i])) std::swap(rows[i], rows[j]);
    }
  }
  return rows;
}

// What the side file keeps, section by section, as its lines.
struct SideLines {
  std::vector<std::string> halves = {"halves begin = 1, 4", "last week = 6", "position rounds = 3"};
  std::vector<std::string> lastSeason;

  // The last season section is left out while it has no lines, so during the first season the file
  // ends with the halves.
  std::string text() const {
    std::string file = "TALLIX league side file 1\n\n[halves]\n";
    for (const std::string& line : halves) file += line + "\n";
    if (!lastSeason.empty()) {
      file += "\n[last season]\n";
      for (const std::string& line : lastSeason) file += line + "\n";
    }
    return file;
  }
};

// The date is part of the key because both seasons have a week 0 and a week 1, and the number
// alone would not tell them apart.
std::string weekKey(int week, const std::string& date) {
  return "week " + std::to_string(week) + " \"" + date + "\"";
}

// --- The new league ----------------------------------------------------------------

Run newLeague() {
  // The model's league is filled in beside the keys that enter it, and the keys read their names
  // from it. A value typed as a literal, such as 80 for the 0.8 kept in the league, has to be
  // changed in both places.
  Run run;
  run.what = "the new league and its halves";
  League& l = run.league;
  l.leagueName = "Metro Halves";
  l.presidentName = "Ann Lee";
  l.secretaryName = "Bob Ray";
  l.associationName = "Metro";
  l.weekDate = setUpDate;
  l.weekNumber = 0;  // the week before the first night, week 1
  l.mixedLeague = "N";
  l.scratchLeague = "N";
  l.manualTeamHandicap = "N";
  l.handicapPercent = 0.8f;
  l.handicapBase = 200;
  l.pointsPerGame = 2;
  l.pointsPerSeries = 1;
  l.teamCount = teamCount;
  l.bowlersPerTeam = bowlers;
  l.averageGames = 3;

  Steps& s = run.steps;
  pastTitle(s);
  s.keys("L").wait("New league").keys("{Down}{Enter}").wait("[ Startup Menu ]");
  s.keys(typed(l.leagueName) + typed(l.presidentName) + typed(l.secretaryName) +
         typed(l.associationName) + typed("N") + typed("N") + typed("80") + typed("200") +
         typed("2") + typed("1") + typed("N") + typed("6") + typed("3") + typed("3") + typed("1"));
  s.wait("Start in mid season (Y/N)?").keys("{Enter}");
  s.wait("Please enter the date:").keys(typed(setUpDate));
  s.wait("Please enter the Week Number:").keys("{Enter}");
  s.wait("Enter Team Names");
  for (int t = 1; t <= teamCount; ++t) {
    l.teamNames[t] = teamNames[static_cast<std::size_t>(t - 1)];
    s.keys(typed(l.teamNames[t]));
  }
  s.wait("[ Enter Bowlers Names ]");
  for (int t = 1; t <= teamCount; ++t) {
    s.wait("[ " + l.teamNames[t] + " ]");
    for (int b = 1; b <= bowlers; ++b) {
      l.bowlerNames[t][b] = bowlerName(t, b);
      auto& f = l.figures[t][b];
      // Mode 2 is the typed answer "Keep average". The handicap is worked out from the league's
      // per cent and base, so those are set before this loop.
      f[mode] = 2;
      f[average] = static_cast<float>(broughtAverage(t, b));
      f[nextWeek] = modelHandicap(l, f[average]);
      s.keys(typed(l.bowlerNames[t][b]));
      s.wait("1 = Calculate 2 = Keep average").keys(typed("2"));
      s.wait("Average").keys(typed(std::to_string(broughtAverage(t, b))));
    }
  }
  s.wait("New league").keys("{Esc}").gone("New league");
  // League, Rules: halves from weeks 1 and 4, the season's last week 6, a
  // position round in week 3.
  s.keys("L").wait("Rules").keys(repeated("{Down}", 5) + "{Enter}").wait("[ League Rules ]");
  // The seven {Enter} pass over the fields that stay as they are. {Ctrl-Y} goes before each answer
  // that replaces what a field already shows.
  s.keys(repeated("{Enter}", 7) + typed("{Ctrl-Y}4") + typed("{Ctrl-Y}6") + typed("{Ctrl-Y}W") +
         typed("{Ctrl-Y}3"));
  s.wait("Is this correct (Y/N)?").keys(typed("Y")).gone("[ League Rules ]");
  s.wait("Rules").keys("{Esc}").gone("Rules");
  save(s, "fall1");
  endRun(s);
  // Set before the bytes are formatted, as the league has just been saved. The next run starts
  // from this same league.
  l.dataChanged = "F";
  run.weekFile = "00Fall1.TLX";
  run.week = league::formatLeagueFile(l);
  run.sideFile = SideLines{}.text();
  return run;
}

// --- The nights -------------------------------------------------------------------

std::array<int, 3> gamesOf(float avg, int team, int line, int n) {
  const int base = avg > 0 ? static_cast<int>(avg) : 150;
  std::array<int, 3> g{};
  for (int k = 0; k < 3; ++k) {
    g[static_cast<std::size_t>(k)] =
        std::clamp(base + (team * 29 + line * 17 + n * 11 + k * 7) % 51 - 25, 80, 290);
  }
  return g;
}

// Both lists hold pairs of team and slot. A line named in both is treated as absent, because
// planNight looks at that list last.
struct NightPlan {
  int week;
  std::string date;
  std::vector<int> lanes;  // empty: a position round
  // A regular line that sits out (0 0 0) and one with absentee scores.
  std::vector<std::pair<int, int>> sitOut;
  std::vector<std::pair<int, int>> absent;
};

bool holds(const std::vector<std::pair<int, int>>& lines, int team, int slot) {
  return std::find(lines.begin(), lines.end(), std::make_pair(team, slot)) != lines.end();
}

// The night on the league as it was before it: the model's night and the
// keys that enter it. A position round's lanes are the standings before it.
Night planNight(const NightPlan& plan, const League& before, const TeamFigures& halfStart,
                Steps& s) {
  Night night;
  night.date = plan.date;
  night.week = plan.week;
  const bool position = plan.lanes.empty();
  // The lanes of a position round are never typed. The model pairs the teams from its own
  // standings, so a program that ranks them otherwise shows different teams on the sheets waited
  // for below.
  night.lanes = position ? standingsOrder(before, halfStart) : plan.lanes;
  for (const int t : night.lanes) {
    NightTeam sheet;
    sheet.team = t;
    for (int b = 1; b <= bowlers; ++b) {
      const float avg = before.figures[t][b][average];
      std::array<int, 3> g = gamesOf(avg, t, b, plan.week);
      if (holds(plan.sitOut, t, b)) g = {0, 0, 0};
      if (holds(plan.absent, t, b)) {
        // An absentee's score is the average with a minus sign: 167 is typed as -167 three times.
        // The model gets the same negative numbers.
        const int score = -static_cast<int>(avg);
        g = {score, score, score};
      }
      sheet.games.push_back(g);
      // The -1 tells the model that no handicap was typed for this line. It has to agree with the
      // bare {Enter} sent further down for a bowler without an average.
      sheet.typedHandicap.push_back(-1);
    }
    night.teams.push_back(sheet);
  }

  s.keys("L").wait("Weekly processing").keys("{Enter}");
  s.wait("Please enter the date:").keys(typed(plan.date));
  s.wait("Please enter the Week Number:").keys("{Enter}");
  s.wait("Starting lane").keys("{Enter}");
  if (position) {
    s.wait("[ Position round: 1st v 2nd, 3rd v 4th, ... ]");
  } else {
    std::string lanes;
    for (const int t : night.lanes) lanes += typed(std::to_string(t));
    s.wait("What team bowled on lane").keys(lanes);
  }
  s.wait("Is this correct (Y/N)?").keys(typed("Y"));
  // The sheets are typed in lane order, the order in which night.teams was filled. Each waits for
  // its team's name, so a sheet that comes up out of turn stops the run there.
  for (const NightTeam& sheet : night.teams) {
    const int t = sheet.team;
    s.wait("[ " + before.teamNames[t] + " ]").wait("Press ENTER if no sub bowled");
    s.keys("{Enter}");
    s.wait("Pg Up to redo Subs ESC to total");
    std::string keys;
    for (std::size_t line = 0; line < sheet.games.size(); ++line) {
      // A bowler without an average is asked a handicap first: none is typed.
      if (before.figures[t][line + 1][average] == 0) keys += "{Enter}";
      for (const int g : sheet.games[line]) keys += typed(std::to_string(g));
    }
    s.keys(keys).wait("Is this correct (Y/N)?").keys(typed("Y"));
    s.gone("Pg Up to redo Subs ESC to total");
  }
  s.wait("View the standings (Y/N)?").keys(typed("N")).gone("View the standings");
  s.wait("Weekly processing").keys("{Esc}").gone("Weekly processing");
  return night;
}

// The halves' lines a night of the first season keeps.
void keepHalves(SideLines& side, int week, const std::string& date, const League& after,
                const TeamFigures& secondHalfStart, std::map<int, int>& winners) {
  // Called after the night is played, so that the position round and the last night count towards
  // the winners they decide. Winners stay in the map and are written again under each later week:
  // week 3 adds two lines, weeks 4 and 5 eight each, week 6 nine.
  const std::string key = weekKey(week, date);
  if (week == positionRoundWeek) {
    winners[1] = standingsOrder(after, TeamFigures{}).front();
  }
  if (week == lastWeek) winners[2] = standingsOrder(after, secondHalfStart).front();
  // Weeks 1 and 2 add nothing to the side file. The first lines come with the position round.
  if (week < positionRoundWeek) return;
  side.halves.push_back(key + " half = " + (week < secondHalf ? "1" : "2"));
  if (week >= secondHalf) {
    // From the second half on, each night repeats the totals every team had when the half began,
    // such as "10.5 won, 5200 pins, 9 games". A total of zero is left out along with its word.
    for (int t = 1; t <= teamCount; ++t) {
      const auto& f = secondHalfStart[static_cast<std::size_t>(t)];
      std::string value;
      const auto add = [&](float v, const char* name) {
        if (v == 0) return;
        value += (value.empty() ? "" : ", ") + figure(v) + " " + name;
      };
      add(f[0], "won");
      add(f[1], "pins");
      add(f[2], "games");
      side.halves.push_back(key + " team " + std::to_string(t) + " = " + value);
    }
  }
  for (const auto& [half, team] : winners) {
    side.halves.push_back(key + " winner of half " + std::to_string(half) + " = team " +
                          std::to_string(team));
  }
}

// --- The new season -------------------------------------------------------------

// The new season over the last week, by the test's own working.
void newSeasonOf(League& l) {
  for (int t = 1; t <= teamCount; ++t) {
    l.figures[t][0].fill(0);
    for (int b = 1; b <= bowlers; ++b) {
      auto& f = l.figures[t][b];
      float entering = 0;
      // Pins over games are cut to a whole number, so 2000 pins in 12 games enter as 166. The
      // 0.001 keeps a quotient that float leaves just under a whole number from losing a pin.
      if (f[games] >= leastGames) {
        entering = std::floor(f[pins] / f[games] + 0.001f);
      } else if (f[mode] == 2) {
        // With too few games an average that was entered by hand is kept. A bowler without one
        // starts at 0 and in mode 1.
        entering = f[average];
      }
      // The fill below wipes the bowler's whole row, so this item is taken out first and put back.
      // The entering average is worked out before it for the same reason.
      const float sex = f[sexItem];
      f.fill(0);
      f[sexItem] = sex;
      f[mode] = entering > 0 ? 2 : 1;
      f[average] = entering;
      f[nextWeek] = modelHandicap(l, entering);
    }
  }
  for (int n = 1; n <= 36; ++n) {
    l.highNames[n].clear();
    l.highScores[n] = 0;
  }
}

// Divides by the games, so it may only be called for a bowler who has bowled.
std::string averageLine(const std::string& key, const std::string& name, const league::Figures& f) {
  return key + " \"" + name + "\" = " + figure(std::floor(f[pins] / f[games] + 0.001f)) +
         " average, " + figure(f[games]) + " games";
}

}  // namespace

// Nine runs come out: the set-up, six nights, the new season and its first night. Each takes a
// copy of the league before it, so a finished run's league is not changed by a later one.
std::vector<Run> yearRuns() {
  std::vector<Run> runs;
  runs.push_back(newLeague());
  std::vector<std::string> files = {runs.back().weekFile};
  SideLines side;
  std::map<int, int> winners;
  TeamFigures secondHalfStart{};
  for (int n = 1; n <= nights; ++n) {
    Run run;
    run.what = "night " + std::to_string(n);
    League l = runs.back().league;
    Steps& s = run.steps;
    pastTitle(s);
    load(s, files, runs.back().weekFile);
    // Taken before night 4 is played, which makes it the totals after week 3. Later nights measure
    // the second half from here, while the first half is measured from zero.
    if (n == secondHalf) secondHalfStart = teamFigures(l);
    NightPlan plan{n,
                   nightDates[static_cast<std::size_t>(n - 1)],
                   laneOrders[static_cast<std::size_t>(n - 1)],
                   {},
                   {}};
    // He bowls nights 1 and 6 only. His 6 games are under leastGames, which puts the fewer-games
    // branch of newSeasonOf to work.
    if (n >= 2 && n <= 5) plan.sitOut = {{6, 3}};  // Carl Ford bowls 6 games
    if (n == 2) plan.absent = {{2, 1}};
    const Night night = planNight(plan, l, n < secondHalf ? TeamFigures{} : secondHalfStart, s);
    playNight(l, night);
    // The side lines need the league as it stands after playNight, while planNight above needed it
    // as it was before.
    keepHalves(side, n, plan.date, l, secondHalfStart, winners);
    save(s, "fall1");
    endRun(s);
    l.dataChanged = "F";
    run.weekFile = twoDigits(n) + "Fall1.TLX";
    run.week = league::formatLeagueFile(l);
    run.sideFile = side.text();
    run.league = l;
    // The next run finds its file by its place among these names, so each saved file is added
    // before that run is planned.
    files.push_back(run.weekFile);
    runs.push_back(std::move(run));
  }

  {
    Run run;
    run.what = "the new season";
    // The old figures are kept apart because newSeasonOf clears them in l. byName below points
    // into this copy.
    const League last = runs.back().league;
    League l = last;
    Steps& s = run.steps;
    pastTitle(s);
    load(s, files, runs.back().weekFile);
    s.keys("L").wait("New season").keys(repeated("{Down}", 6) + "{Enter}");
    s.wait("[ New Season ]")
        .wait("Least games last season")
        .keys(typed(std::to_string(leastGames)));
    s.wait("Fewer: 1 = last season's entered average").keys("{Enter}");
    s.wait("Please enter the date:").keys(typed(newSeasonDate));
    s.wait("Please enter the Week Number:").keys("{Enter}");
    // Last season's name is refused, then the new one taken.
    s.wait("A name for the new season's files").keys(typed("fall1"));
    s.wait("Last season's files have that name").keys("{Space}");
    s.wait("A name for the new season's files").keys(typed("fall2"));
    // The Falcons are the Wasps this season; Al Ames enters it at 175.
    s.wait("Enter Team Names").keys(repeated("{Enter}", 5) + typed("{Ctrl-Y}wasps"));
    s.wait("[ Enter Bowlers Names ]").wait("[ Aces ]");
    s.keys("{Enter}").wait("1 = Calculate 2 = Keep average").keys("{Enter}");
    s.wait("Average").keys(typed(std::to_string(changedAverage)));
    // Al's line is done, so the two other Aces are passed with {Down}. Each later team takes
    // three.
    s.keys(repeated("{Down}", bowlers - 1));
    for (int t = 2; t <= teamCount; ++t) {
      s.wait("[ " + (t == teamCount ? std::string("Wasps") : teamNames[t - 1]) + " ]");
      s.keys(repeated("{Down}", bowlers));
    }
    s.gone("[ Enter Bowlers Names ]").wait("New season").keys("{Esc}").gone("New season");
    endRun(s);

    l.weekNumber = 0;
    l.weekDate = newSeasonDate;
    // Goes before Al's changed average, since it rewrites every bowler's row and would put his old
    // figures back in place of 175.
    newSeasonOf(l);
    l.teamNames[teamCount] = "Wasps";
    auto& al = l.figures[1][1];
    al[average] = changedAverage;
    al[nextWeek] = modelHandicap(l, al[average]);
    l.dataChanged = "F";
    run.weekFile = "00Fall2.TLX";
    run.week = league::formatLeagueFile(l);
    // Last season's averages, by name, for the new season's set-up week.
    std::map<std::string, const league::Figures*> byName;
    for (int t = 1; t <= teamCount; ++t) {
      for (int b = 1; b <= bowlers; ++b) {
        if (last.figures[t][b][games] > 0) byName[last.bowlerNames[t][b]] = &last.figures[t][b];
      }
    }
    for (const auto& [name, f] : byName) {
      side.lastSeason.push_back(averageLine(weekKey(0, newSeasonDate), name, *f));
    }
    run.sideFile = side.text();
    run.league = l;
    files.push_back(run.weekFile);
    runs.push_back(std::move(run));
  }

  {
    Run run;
    run.what = "the new season's first night";
    League l = runs.back().league;
    // The entry before the last is the old season's sixth week; the last one is the set-up week,
    // whose games are already cleared.
    const League last = runs[runs.size() - 2].league;
    Steps& s = run.steps;
    pastTitle(s);
    load(s, files, runs.back().weekFile);
    // Beth Cole sits it out: she alone is still to bowl her three games.
    const NightPlan plan{1, firstNightDate, {1, 2, 3, 4, 5, 6}, {{3, 2}}, {}};
    playNight(l, planNight(plan, l, TeamFigures{}, s));
    save(s, "fall2");
    endRun(s);
    l.dataChanged = "F";
    run.weekFile = "01Fall2.TLX";
    run.week = league::formatLeagueFile(l);
    // The side file still gains a line for her under week 1, drawn from last season's figures,
    // because she has no game of the new season yet.
    side.lastSeason.push_back(
        averageLine(weekKey(1, firstNightDate), last.bowlerNames[3][2], last.figures[3][2]));
    run.sideFile = side.text();
    run.league = l;
    runs.push_back(std::move(run));
  }
  return runs;
}

// The Number field is empty, so each record starts with a comma. The average is left empty, not 0,
// for a bowler without games, which also avoids dividing by zero.
std::string finalAveragesCsv(const League& week) {
  struct Row {
    std::string name;
    std::string team;
    const league::Figures* f;
  };
  std::vector<Row> rows;
  for (int t = 1; t <= week.teamCount; ++t) {
    for (int b = 1; b <= week.bowlersPerTeam; ++b) {
      rows.push_back({week.bowlerNames[t][b], week.teamNames[t], &week.figures[t][b]});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
  std::string csv = "Number,Name,Team,Games,Pins,Average,High Game,High Series\r\n";
  for (const Row& row : rows) {
    const league::Figures& f = *row.f;
    csv += "," + row.name + "," + row.team + "," + figure(f[games]) + "," + figure(f[pins]) + "," +
           (f[games] > 0 ? figure(std::floor(f[pins] / f[games] + 0.001f)) : "") + "," +
           figure(f[highGame]) + "," + figure(f[highSeries]) + "\r\n";
  }
  return csv;
}

}  // namespace tallix::testing::leagueYear
