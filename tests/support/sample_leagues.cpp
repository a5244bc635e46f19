/*
 * Builds leagues in memory for the tests, from bare rule settings to whole leagues with names,
 * figures and high score tables, and plays a team's night on them. The small setters write figures
 * straight into the tables and check nothing, so totals, averages and handicaps agree only because
 * the numbers given to them do. Only the score sheet league and the full league take bowlers'
 * handicaps from the weekly code, after their base and per cent are set. A team's night goes
 * through the weekly functions in order: start, fill the lines, total them, then commit.
 */
#include "support/sample_leagues.h"

#include <cmath>
#include <string>

#include "weekly/weekly_update.h"

namespace tallix::testing {
namespace {

namespace item = league::item;
namespace teamItem = league::teamItem;

// Serves bowlers and subs alike, as both have the same kind of row. Items not written here, such
// as the sex, keep what they had, so a caller sets those separately.
void setWeek(league::Figures& f, const Person& p) {
  f[item::handicapNextWeek] = p.handicap;
  f[item::totalPins] = p.totalPins;
  f[item::gamesBowled] = p.games;
  f[item::average] = p.average;
  f[item::game1] = p.week.g1;
  f[item::game2] = p.week.g2;
  f[item::game3] = p.week.g3;
  f[item::series] = p.week.g1 + p.week.g2 + p.week.g3;
  f[item::handicapThisWeek] = p.week.handicap;
  // Three games' worth of handicap, whether or not the games were bowled: 56 a game gives 168 even
  // for someone with three zeros.
  f[item::seriesHandicap] = 3 * p.week.handicap;
}

}  // namespace

// Gives the rules and the lanes only: team t is on lane t, and names and averages are left to the
// caller.
League handicapLeague(int teams, int bowlers) {
  League league;
  league.teamCount = teams;
  league.bowlersPerTeam = bowlers;
  league.handicapBase = 200;
  league.handicapPercent = 0.8f;
  league.pointsPerGame = 2;
  league.pointsPerSeries = 1;
  league.averageGames = 9;
  for (int t = 1; t <= teams; ++t) league.laneOrder[t] = t;
  return league;
}

// Takes one to six bowlers, as the name table has six for each team; its row 0 and column 0 are
// fillers that let teams and slots count from 1.
League scoreSheetLeague(int bowlers) {
  League league = handicapLeague(2, bowlers);
  league.teamNames[1] = "Alley Cats";
  league.teamNames[2] = "Pin Pals";
  const char* names[3][7] = {{},
                             {"", "Ann Lee", "Bob Ray", "Cy Hart", "Al Bo", "Di Cu", "Ev Dd"},
                             {"", "Dee Fox", "Ed Moss", "Flo Gray", "Gi Ee", "Hu Ff", "Io Gg"}};
  // Slots 1 and 2 have averages, and the rest are bowlers with no games yet, so a team of three
  // already has both kinds.
  const float averages[7] = {0, 150, 175, 0, 0, 0, 0};
  for (int t = 1; t <= 2; ++t) {
    for (int b = 1; b <= bowlers; ++b) {
      auto& f = league.figures[t][b];
      league.bowlerNames[t][b] = names[t][b];
      f[item::average] = averages[b];
      f[item::gamesBowled] = averages[b] == 0 ? 0 : 9;
      // Pins follow from the average, 150 x 9 = 1350 and 175 x 9 = 1575, so dividing them by the
      // games gives the average back exactly.
      f[item::totalPins] = averages[b] * f[item::gamesBowled];
      f[item::handicapNextWeek] = weekly::bowlerHandicap(league, averages[b]);
    }
  }
  return league;
}

// Changes the league it is given and leaves all else in it alone, including bowlers, subs and
// lanes.
void setRosterLeague(League& league) {
  league.teamCount = 4;
  league.bowlersPerTeam = 3;
  league.weekNumber = 5;
  league.handicapBase = 200;
  league.handicapPercent = 0.8f;
  league.averageGames = 9;
  league.mixedLeague = "Y";
  for (int t = 1; t <= 4; ++t) league.teamNames[t] = "Team " + std::to_string(t);
}

// Fills only the settings and officers' names that are saved with a league; no team or bowler is
// named here.
league::SavedLeague setupFormLeague() {
  league::SavedLeague l;
  l.leagueName = "Tuesday Nite Mixed";
  l.presidentName = "Ann Kovacs";
  l.secretaryName = "Bob Lee";
  l.associationName = "Metro";
  l.mixedLeague = "Y";
  l.scratchLeague = "N";
  l.handicapPercent = 0.8f;
  l.handicapBase = 200;
  l.pointsPerGame = 2;
  l.pointsPerSeries = 1;
  l.manualTeamHandicap = "N";
  l.teamCount = 8;
  l.bowlersPerTeam = 4;
  l.averageGames = 9;
  l.weekNumber = 5;
  l.soundMode = 0;
  return l;
}

// Keeps the scores as given but counts only those above zero in the series, so 150, -140, 160
// makes 310. Handicaps and season totals are not touched.
void enterGames(League& league, int team, int slot, float g1, float g2, float g3) {
  auto& line = league.figures[team][slot];
  line[item::game1] = g1;
  line[item::game2] = g2;
  line[item::game3] = g3;
  line[item::series] = (g1 > 0 ? g1 : 0) + (g2 > 0 ? g2 : 0) + (g3 > 0 ? g3 : 0);
}

League fullLeague() {
  League league;
  league.leagueName = "Benchmark League";
  league.weekDate = "03-14-1991";
  league.mixedLeague = "Y";
  league.scratchLeague = "N";
  league.manualTeamHandicap = "N";
  league.handicapBase = 200;
  league.handicapPercent = 0.8f;
  league.pointsPerGame = 2;
  league.pointsPerSeries = 1;
  league.averageGames = 9;
  league.teamCount = league::maxTeams;
  league.bowlersPerTeam = league::maxBowlersPerTeam;
  league.subCount = league::maxSubs;
  for (int t = 1; t <= league.teamCount; ++t) {
    league.teamNames[t] = "Team " + std::to_string(t);
    // The lanes run backwards: team 1 is paired with lane 36 and team 36 with lane 1. Reading the
    // table by lane or by team gives the same answer, since 37 - (37 - t) is t.
    league.laneOrder[t] = league.teamCount + 1 - t;
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      auto& f = league.figures[t][b];
      league.bowlerNames[t][b] = "Bowler " + std::to_string(t) + "-" + std::to_string(b);
      // Pins rise with team and slot, so averages run from 149 (4048 / 27) to 199 (5398 / 27), all
      // below the handicap base of 200.
      f[item::totalPins] = static_cast<float>(4000 + 37 * t + 11 * b);
      f[item::gamesBowled] = 27;
      // Cut to a whole number before the handicap is worked out from it two lines down.
      f[item::average] = std::trunc(f[item::totalPins] / 27);
      f[item::sex] = static_cast<float>(1 + b % 2);
      f[item::handicapNextWeek] = weekly::bowlerHandicap(league, f[item::average]);
    }
  }
  for (int s = 1; s <= league.subCount; ++s) {
    league.subNames[s] = "Sub " + std::to_string(s);
    league.subFigures[s][item::average] = 140;
    // Written in by hand as 80 per cent of 200 - 140. A change of the base or the per cent above
    // would leave it behind, unlike the bowlers' handicaps.
    league.subFigures[s][item::handicapNextWeek] = 48;
  }
  return league;
}

// Puts the seed into nearly every name and number, so two leagues with different seeds can be told
// apart field by field. The date has room for one digit, so seeds from 1 to 9 fit it.
League distinctLeague(int teams, int bowlers, int subs, int zeroStored, int seed) {
  League l;
  const std::string s = std::to_string(seed);
  l.leagueName = "League " + s;
  l.presidentName = "President " + s;
  l.secretaryName = "Secretary " + s;
  l.associationName = "Assoc " + s;
  l.weekDate = "03-0" + s + "-2002";
  l.weekNumber = 10 + seed;
  l.mixedLeague = "Y";
  l.scratchLeague = seed % 2 ? "N" : "Y";
  l.manualTeamHandicap = "N";
  l.handicapPercent = .8f + static_cast<float>(seed) / 100;
  l.handicapBase = 200 + seed;
  l.pointsPerGame = 2;
  l.pointsPerSeries = seed % 10;
  l.teamCount = teams;
  l.bowlersPerTeam = bowlers;
  l.subCount = subs;
  l.averageGames = 9;
  l.nameCase = "U";
  l.recapFormFeed = "N";
  l.snowCheck = 1;
  l.soundMode = 3;
  l.helpPanelOn = 0;
  l.bowlerItemZeroStored = zeroStored;
  l.reservedText = "kept " + s;
  for (int i = 0; i <= 4; ++i) {
    l.reservedNames[i] = "r" + std::to_string(i) + "/" + s;
    // Eighths here, and quarters and halves below, are exact in a float, so a value that is
    // written out in full and read back can be compared for equality.
    l.reservedValues[i] = static_cast<float>(i * 1000 + seed) / 8;
  }
  // Fills the tables from entry 0 to their full size whatever the counts given, so entries beyond
  // teams, bowlers and subs hold text and numbers too.
  for (int t = 0; t <= league::maxTeams; ++t) {
    l.teamNames[t] = "Team " + std::to_string(t) + "/" + s;
    for (int k = 0; k <= league::maxSlot; ++k) {
      l.bowlerNames[t][k] = "Bowler " + std::to_string(t) + "." + std::to_string(k) + "/" + s;
      for (int i = 0; i <= league::maxItem; ++i) {
        // Team 1, slot 2, item 3 with seed 1 gives 4431 / 4 = 1107.75, which tells where a
        // misplaced figure came from.
        float value = static_cast<float>(t * 4000 + k * 200 + i * 10 + seed) / 4;
        // Item 1 is the first game, and a negative game is how an absentee's score is kept, so
        // each row carries one.
        l.figures[t][k][i] = i == 1 ? -value : value;
      }
    }
  }
  for (int m = 0; m <= league::maxSubs; ++m) {
    l.subNames[m] = "Sub " + std::to_string(m) + "/" + s;
    for (int i = 0; i <= league::maxItem; ++i)
      l.subFigures[m][i] = static_cast<float>(m * 100 + i + seed) / 2;
  }
  for (int n = 0; n <= league::highScoreEntries; ++n) {
    l.highNames[n] = "High " + std::to_string(n) + "/" + s;
    l.highScores[n] = static_cast<float>(300 + n * 7 + seed);
  }
  l.leagueFileName = "KEEP" + s;
  l.leagueLoaded = "T";
  l.dataChanged = "T";
  return l;
}

// Slot 0 of a team's row is the team itself. Only its season is written here; its week comes from
// setTeamWeek.
void setTeam(League& league, int team, const char* name, Season s) {
  league.teamNames[team] = name;
  auto& f = league.figures[team][0];
  f[teamItem::gamesWon] = s.won;
  f[teamItem::totalPins] = s.pins;
  f[teamItem::gamesBowled] = s.games;
  f[teamItem::highGame] = s.highGame;
  f[teamItem::highSeries] = s.highSeries;
}

// The sex is not part of a Person, so the leagues below set it on the row by itself.
void setBowler(League& league, int team, int slot, const Person& p) {
  league.bowlerNames[team][slot] = p.name;
  setWeek(league.figures[team][slot], p);
}

// Does not raise subCount, which the caller sets to cover the highest sub it fills.
void setSub(League& league, int sub, const Person& p) {
  league.subNames[sub] = p.name;
  setWeek(league.subFigures[sub], p);
}

// The games are scratch pins and the handicap is one figure for each of the three games, so 64 a
// game makes a series handicap of 192.
void setTeamWeek(League& league, int team, float g1, float g2, float g3, float handicap) {
  auto& f = league.figures[team][0];
  f[teamItem::game1] = g1;
  f[teamItem::game2] = g2;
  f[teamItem::game3] = g3;
  f[teamItem::series] = g1 + g2 + g3;
  f[teamItem::handicapGame1] = f[teamItem::handicapGame2] = f[teamItem::handicapGame3] = handicap;
  f[teamItem::seriesHandicap] = 3 * handicap;
}

// The 36 entries are twelve tables of three places, so places 1, 2 and 3 of the second table are
// entries 4, 5 and 6. Teams have 1 to 12 and bowlers the rest, the women's from 25.
void setHigh(League& league, int entry, const char* name, float score) {
  league.highNames[entry] = name;
  league.highScores[entry] = score;
}

// The figures fit one another and should be changed together. A night brings 2 x 3 + 1 = 7 points
// a match, so two matches over three nights make 42, which is 14 + 14 + 10.5 + 3.5.
League thursdayMixed() {
  League league;
  league.leagueName = "Thursday Night Mixed";
  league.presidentName = "Ann Archer";
  league.secretaryName = "Bob Baker";
  league.associationName = "City USBC";
  league.weekDate = "03-14-1991";
  league.mixedLeague = "Y";
  league.scratchLeague = "N";
  league.manualTeamHandicap = "N";
  league.recapFormFeed = "Y";
  league.pointsPerGame = 2;
  league.pointsPerSeries = 1;
  league.teamCount = 4;
  league.bowlersPerTeam = 2;
  league.subCount = 3;

  // The first two teams are level on 14 points, so their order in the standings rests on the pins,
  // 5200 against 5100.
  setTeam(league, 1, "Pin Pals", {14, 5100, 9, 601, 1720});
  setTeam(league, 2, "Gutter Gang", {14, 5200, 9, 590, 1700});
  setTeam(league, 3, "Strikers", {10.5f, 4900, 9, 580, 1690});
  setTeam(league, 4, "Spares", {3.5f, 4800, 9, 560, 1650});
  // Each game is the sum of its bowlers' games below, here 170 + 150 = 320, and the handicap is 24
  // + 40 = 64.
  setTeamWeek(league, 1, 320, 320, 320, 64);
  setTeamWeek(league, 2, 330, 340, 350, 64);
  setTeamWeek(league, 3, 350, 370, 330, 40);
  setTeamWeek(league, 4, 350, 370, 345, 44);  // Gus and the sub Ivy; Hal was away

  // Season pins over games give the average, 1530 / 9 = 170, and the handicap is 80 per cent of
  // what it lacks to 200, here 24. Both are typed in, as this league sets neither base nor per
  // cent.
  setBowler(league, 1, 1, {"Al Adams", 24, 1530, 9, 170, {170, 180, 160, 24}});
  setBowler(league, 1, 2, {"Bea Brown", 40, 1350, 9, 150, {150, 140, 160, 40}});
  setBowler(league, 2, 1, {"Cy Cole", 16, 1620, 9, 180, {200, 190, 210, 16}});
  setBowler(league, 2, 2, {"Di Dunn", 48, 1260, 9, 140, {130, 150, 140, 48}});
  setBowler(league, 3, 1, {"Ed Egan", 8, 1710, 9, 190, {190, 200, 180, 8}});
  setBowler(league, 3, 2, {"Flo Fox", 32, 1440, 9, 160, {160, 170, 150, 32}});
  setBowler(league, 4, 1, {"Gus Gray", 0, 1845, 9, 205, {210, 220, 200, 0}});
  setBowler(league, 4, 2, {"Hal Hunt", 56, 1170, 9, 130, {0, 0, 0, 56}});
  // The second bowler of teams 1 to 3 is a woman. Team 4's is left out of the loop.
  for (int team = 1; team <= 3; ++team) league.figures[team][2][item::sex] = 2;

  // Her games are already counted in team 4's week above: 210 + 140 = 350 and 0 + 44 = 44. The
  // next sub has no games this week.
  setSub(league, 1, {"Ivy Irwin", 44, 435, 3, 145, {140, 150, 145, 44}});
  setSub(league, 2, {"Jon Judd", 20, 525, 3, 175, {0, 0, 0, 20}});
  setSub(league, 3, {"Kim King", 36, 465, 3, 155, {150, 160, 155, 36}});

  // The first table and the one from entry 7 repeat the teams' high games and series set above,
  // with the fourth team too low for a place.
  setHigh(league, 1, "Pin Pals", 601);
  setHigh(league, 2, "Gutter Gang", 590);
  setHigh(league, 3, "Strikers", 580);
  setHigh(league, 4, "Pin Pals", 650);
  setHigh(league, 5, "Strikers", 640);
  setHigh(league, 6, "Gutter Gang", 630);
  setHigh(league, 7, "Pin Pals", 1720);
  setHigh(league, 8, "Gutter Gang", 1700);
  setHigh(league, 9, "Strikers", 1690);
  setHigh(league, 10, "Pin Pals", 1850);
  setHigh(league, 11, "Strikers", 1840);
  setHigh(league, 12, "Spares", 1800);
  setHigh(league, 13, "Gus Gray", 245);
  setHigh(league, 14, "Ed Egan", 236);
  setHigh(league, 15, "Cy Cole", 225);
  setHigh(league, 16, "Hal Hunt", 262);
  setHigh(league, 17, "Gus Gray", 245);
  setHigh(league, 18, "Maximilian Longname", 240);
  setHigh(league, 19, "Gus Gray", 655);
  setHigh(league, 20, "Ed Egan", 640);
  setHigh(league, 21, "Al Adams", 600);
  setHigh(league, 22, "Hal Hunt", 700);
  setHigh(league, 23, "Gus Gray", 655);
  setHigh(league, 24, "Di Dunn", 650);
  setHigh(league, 25, "Flo Fox", 210);
  setHigh(league, 26, "Bea Brown", 201);
  setHigh(league, 27, "Di Dunn", 190);
  setHigh(league, 28, "Di Dunn", 250);
  setHigh(league, 29, "Flo Fox", 242);
  setHigh(league, 30, "Bea Brown", 241);
  setHigh(league, 31, "Flo Fox", 560);
  setHigh(league, 32, "Bea Brown", 520);
  setHigh(league, 33, "Di Dunn", 500);
  setHigh(league, 34, "Flo Fox", 656);
  setHigh(league, 35, "Di Dunn", 640);
  setHigh(league, 36, "Bea Brown", 640);
  return league;
}

// Points per game and per series are both 1, so three nights of four points make the 12 shared as
// 5 and 7. All handicaps are 0, and the handicap tables of the high scores get no entries.
League mondayScratch() {
  League league;
  league.leagueName = "Monday Scratch";
  league.presidentName = "Carl Cox";
  league.secretaryName = "Dora Dean";
  league.associationName = "Metro Assn";
  league.weekDate = "Jan 7, 1991";
  league.mixedLeague = "N";
  league.scratchLeague = "Y";
  league.manualTeamHandicap = "N";
  league.recapFormFeed = "N";
  league.pointsPerGame = 1;
  league.pointsPerSeries = 1;
  league.teamCount = 2;
  league.bowlersPerTeam = 2;

  setTeam(league, 1, "Alley Cats", {5, 5300, 9, 620, 1800});
  setTeam(league, 2, "Kingpins", {7, 5400, 9, 640, 1850});
  setTeamWeek(league, 1, 370, 340, 370, 0);
  setTeamWeek(league, 2, 400, 360, 400, 0);
  setBowler(league, 1, 1, {"Pat Pike", 0, 1575, 9, 175, {170, 180, 190, 0}});
  setBowler(league, 1, 2, {"Quin Quaid", 0, 1665, 9, 185, {200, 160, 180, 0}});
  // His 105 games are far more than the team's 9 and give a five-digit pin total, while 18900 /
  // 105 is still an even 180.
  setBowler(league, 2, 1, {"Old Timer", 0, 18900, 105, 180, {190, 170, 200, 0}});
  setBowler(league, 2, 2, {"Nia Noble", 0, 1710, 9, 190, {210, 190, 200, 0}});

  setHigh(league, 1, "Kingpins", 640);
  setHigh(league, 2, "Alley Cats", 620);
  setHigh(league, 7, "Kingpins", 1850);
  setHigh(league, 8, "Alley Cats", 1800);
  setHigh(league, 13, "Nia Noble", 245);
  setHigh(league, 14, "Old Timer", 233);
  setHigh(league, 15, "Quin Quaid", 230);
  setHigh(league, 19, "Nia Noble", 660);
  setHigh(league, 20, "Maximilian Longname Jr", 650);
  setHigh(league, 21, "Old Timer", 640);
  setHigh(league, 25, "Not Printed", 999);  // no women's block outside a mixed league
  return league;
}

// Two nights at 2 x 3 + 2 = 8 points give the 16 shared as 10 and 6. No team week is set and the
// bowlers' weeks are given empty, so only season figures are filled in.
League fridayManual() {
  League league;
  league.leagueName = "Friday Manual";
  league.presidentName = "Eve Ellis";
  league.secretaryName = "Fred Fox";
  league.associationName = "County Assn";
  league.weekDate = "02-01-91";
  league.mixedLeague = "Y";
  league.scratchLeague = "N";
  league.manualTeamHandicap = "Y";
  league.recapFormFeed = "Y";
  league.pointsPerGame = 2;
  league.pointsPerSeries = 2;
  league.teamCount = 2;
  league.bowlersPerTeam = 1;
  league.subCount = 2;

  setTeam(league, 1, "Rollers", {10, 3000, 6, 560, 1600});
  setTeam(league, 2, "Bowl Movers", {6, 3100, 6, 580, 1650});
  setBowler(league, 1, 1, {"Rita Ross", 0, 1080, 6, 180, {}});
  setBowler(league, 2, 1, {"Sam Stone", 0, 1140, 6, 190, {}});
  league.figures[1][1][item::sex] = 2;
  setSub(league, 1, {"Tom Tate", 0, 540, 3, 180, {}});
  setSub(league, 2, {"Uma Urban", 0, 510, 3, 170, {}});

  setHigh(league, 1, "Bowl Movers", 580);
  setHigh(league, 2, "Rollers", 560);
  // With the team handicap entered by hand the teams' handicap tables are still filled, here and
  // from entry 10.
  setHigh(league, 4, "Bowl Movers", 600);
  setHigh(league, 5, "Rollers", 590);
  setHigh(league, 7, "Bowl Movers", 1650);
  setHigh(league, 8, "Rollers", 1600);
  setHigh(league, 10, "Bowl Movers", 1700);
  setHigh(league, 11, "Rollers", 1690);
  setHigh(league, 13, "Sam Stone", 220);
  setHigh(league, 14, "Rita Ross", 210);
  setHigh(league, 16, "Not Printed", 999);  // bowler handicap tables are left out
  setHigh(league, 19, "Sam Stone", 600);
  setHigh(league, 20, "Rita Ross", 580);
  setHigh(league, 25, "Rita Ross", 210);
  setHigh(league, 31, "Rita Ross", 580);
  return league;
}

// The chooser needs one {Right} for each sub up to the one wanted, so sub 1 already takes one and
// sub 3 takes three. Sub 0 answers that nobody filled in.
std::string subsQuestionKeys(int sub) {
  if (sub == 0) return "{Enter}";
  std::string keys = "1{Enter}";
  for (int k = 0; k < sub; ++k) keys += "{Right}";
  return keys + "{Enter}";
}

// The commit reads the totals that enterTeamSheet leaves on the sheet, so it comes second. Call
// enterTeamSheet alone to look at a sheet before it is committed.
void commitTeamNight(League& league, int team, int sub,
                     const std::function<int(int line, int g)>& gameOf) {
  enterTeamSheet(league, team, sub, gameOf);
  weekly::commitTeamWeek(league, team);
}

int enterTeamSheet(League& league, int team, int sub,
                   const std::function<int(int line, int g)>& gameOf) {
  weekly::startTeamWeek(league, team);
  // Clears the subs of the team entered before, so that a team without one does not seem to have
  // used theirs.
  league.subUsed.fill(0);
  int lines = league.bowlersPerTeam;
  if (sub != 0) {
    ++lines;
    league.subUsed[1] = sub;
    league.bowlerNames[team][lines] = league.subNames[sub];
    for (int i = 1; i <= league::maxItem; ++i)
      league.figures[team][lines][i] = league.subFigures[sub][i];
  }
  for (int line = 1; line <= lines; ++line) {
    auto& figures = league.figures[team][line];
    // Items 1 to 3 of a line are its games. They must all be in before the line is totalled, and
    // every line before the team is.
    for (int g = 1; g <= 3; ++g) figures[g] = static_cast<float>(gameOf(line, g));
    weekly::totalSheetLine(league, figures);
  }
  weekly::totalTeamSheet(league, team, lines);
  return lines;
}

League asLeague(const league::SavedLeague& saved) {
  League league;
  // Copies only the saved part; what League adds to it stays as a new League has it.
  static_cast<league::SavedLeague&>(league) = saved;
  return league;
}

}  // namespace tallix::testing
