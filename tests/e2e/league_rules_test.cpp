// A league night by the league's own rules, through the whole program: the
// data directory's LEAGUE.TXT sets every rule, the week is loaded, the night
// typed (an absentee marked with A, a vacant place filled, the bye team),
// and the saved week compared byte for byte with the same night worked by
// hand here; the side file then holds the night's unearned points. A side
// file that cannot be used stops the load, and nothing is written over it.
//
// The league (Tuesday Rules, base 220 at 90 %, 1 point a game and 1 for the
// series) bowls week 2; the rules: an absentee bowls his average less 10,
// a vacant place 120 with no handicap, a handicap is at most 51 and may be
// below 0, team 4 is the bye, and a team earns its points against the bye
// or a vacancy only from its average game with handicap less 10 a bowler.
//
// - Alley Cats (Ann 171 absent: 161 a game, her handicap 44; Bob 150,
//   handicap 51 by the cap; Cy 230, handicap -9): 551 541 531 with 86 a
//   game, 637 627 617, 1881. Against the Pin Pals' vacancy they earn from
//   637 - 10 = 627 a game and 1881 the series: games 1 and 2 and the series
//   are won and earned, game 3 (617) is won but unearned.
// - Pin Pals (Dee 180, 36; Eve 160, 51; a vacant place 120 a game): 460
//   430 460 with 87, 547 517 547: nothing.
// - Strikers (Fay 200, 18; Gil 190, 27; Hal 170, 45): 530 510 540 with 90,
//   620 600 630, 1850, against the bye's three places from 650 - 30 = 620 a
//   game and 1860 the series: games 1 and 3 earned; game 2 and the series
//   unearned. With 1 unearned from week 1 they stand at 3.
// Next week's handicaps follow the rules: Bob 51 (not 63), Eve at 157 has 51
// (not 56), Cy -9 (not 0) with a series handicap of -27.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "league/league_file.h"
#include "league/side_file.h"
#include "platform/directory_lock.h"
#include "support/sample_leagues.h"
#include "weekly/league_night.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::shell {
namespace {

namespace item = league::item;
namespace teamItem = league::teamItem;
using testing::setBowler;
using testing::setTeam;

const std::string before = "01TUE01.TLX";
const std::string saved = "02Tue01.TLX";

league::League weekOne() {
  league::League l;
  l.leagueName = "Tuesday Rules";
  l.weekDate = "5 Jan 2027";
  l.weekNumber = 1;
  l.mixedLeague = "N";
  l.scratchLeague = "N";
  l.manualTeamHandicap = "N";
  l.handicapBase = 220;
  l.handicapPercent = 0.9f;
  l.pointsPerGame = 1;
  l.pointsPerSeries = 1;
  l.teamCount = 4;
  l.bowlersPerTeam = 3;
  l.averageGames = 9;
  setTeam(l, 1, "Alley Cats", {3, 1900, 3, 640, 1900});
  setTeam(l, 2, "Pin Pals", {1, 1750, 3, 600, 1750});
  setTeam(l, 3, "Strikers", {2, 1800, 3, 620, 1800});
  setTeam(l, 4, "Bye", {0, 0, 3, 0, 0});
  setBowler(l, 1, 1, {"Ann Lee", 44, 1539, 9, 171, {}});
  setBowler(l, 1, 2, {"Bob Ray", 51, 1350, 9, 150, {}});
  setBowler(l, 1, 3, {"Cy Hart", -9, 2070, 9, 230, {}});
  setBowler(l, 2, 1, {"Dee Fox", 36, 1620, 9, 180, {}});
  setBowler(l, 2, 2, {"Eve Moss", 51, 1440, 9, 160, {}});
  setBowler(l, 3, 1, {"Fay Gray", 18, 1800, 9, 200, {}});
  setBowler(l, 3, 2, {"Gil Dean", 27, 1710, 9, 190, {}});
  setBowler(l, 3, 3, {"Hal Kerr", 45, 1530, 9, 170, {}});
  return l;
}

league::LeagueSide everyRule() {
  league::LeagueSide side;
  auto& r = side.rules;
  r.absenteeScore = league::AbsenteeScore::averageLess;
  r.absenteePins = 10;
  r.vacancyScore = 120;
  r.handicapCap = 51;
  r.negativeHandicap = true;
  r.byeTeam = 4;
  r.earning = league::EarningRule::averageLessTen;
  side.unearned = {{{1, "5 Jan 2027"}, {{3, 1.0f}}}};
  return side;
}

league::SheetLine line(float handicap, float g1, float g2, float g3) {
  return {.handicap = handicap, .games = {0, g1, g2, g3}};
}

// The night as the rules make it, worked by hand: the absentee's and the
// vacancy's games typed as negative entries, the handicaps as the rules
// gave them, the night worked by the program's own rules, and then what
// the league's rules change put right by hand.
league::League nightByHand(const league::League& savedWeek) {
  league::League l = weekOne();
  weekly::prepareNight(l);
  weekly::clearWeekScores(l);
  l.weekNumber = 2;
  l.weekDate = savedWeek.weekDate;
  for (int lane = 1; lane <= 4; ++lane) l.laneOrder[lane] = lane;
  weekly::beginNight(l);
  const std::vector<league::TeamSheet> sheets = {
      {.team = 1,
       .lines = {line(44, -161, -161, -161), line(51, 150, 160, 140), line(-9, 240, 220, 230)}},
      {.team = 2,
       .lines = {line(36, 190, 170, 180), line(51, 150, 140, 160), line(0, -120, -120, -120)}},
      {.team = 3,
       .lines = {line(18, 210, 190, 200), line(27, 170, 180, 160), line(45, 150, 140, 180)}},
      {.team = 4, .lines = {line(0, 0, 0, 0), line(0, 0, 0, 0), line(0, 0, 0, 0)}},
  };
  for (const auto& sheet : sheets) {
    weekly::startTeamWeek(l, sheet.team);
    weekly::confirmTeamSheet(l, sheet);
  }
  weekly::endNightEntry(l);
  weekly::finishNight(l);
  // Unearned: the Cats' game 3, the Strikers' game 2 and series.
  l.figures[1][0][teamItem::gamesWon] -= 1;
  l.figures[3][0][teamItem::gamesWon] -= 2;
  // Capped at 51: Bob at 150 (63), Eve at 157 (56); below 0 kept: Cy at 230.
  l.figures[1][2][item::handicapNextWeek] = 51;
  l.figures[2][2][item::handicapNextWeek] = 51;
  l.figures[1][3][item::handicapNextWeek] = -9;
  l.figures[1][3][item::seriesHandicap] = -27;
  l.highScores[22] = 690 - 27;  // Cy's high series with handicap
  return l;
}

// Lanes 1 to 4 in team order, the first two teams' sheets.
const std::string firstTwoTeams =
    "{Enter}1{Enter}2{Enter}3{Enter}4{Enter}" + yes +
    // Alley Cats: Ann absent, A in each game.
    noSubs + "A{Enter}A{Enter}A{Enter}" + games(150, 160, 140) + games(240, 220, 230) + yes +
    // Pin Pals: the vacant place as it is filled.
    noSubs + games(190, 170, 180) + games(150, 140, 160) + "{Enter}{Enter}{Enter}" + yes;
// The Strikers with Fay's game 2, and the bye: no bowler, no average, so
// each handicap field, then 0s.
std::string lastTwoTeams(int fayGame2) {
  return noSubs + games(210, fayGame2, 200) + games(170, 180, 160) + games(150, 140, 180) + yes +
         noSubs + "{Enter}" + games(0, 0, 0) + "{Enter}" + games(0, 0, 0) + "{Enter}" +
         games(0, 0, 0) + yes + noView;
}
std::string enters(int count) {
  std::string keys;
  for (int k = 0; k < count; ++k) keys += "{Enter}";
  return keys;
}

const std::string theNight = firstTwoTeams + lastTwoTeams(190) + saveAs("tue01");

class LeagueRulesNightTest : public ProgramTest {
 protected:
  LeagueRulesNightTest() {
    dir.write(before, league::formatLeagueFile(weekOne()));
    dir.write(std::string(league::sideFileName), league::formatSideFile(everyRule()));
  }

  // The saved week is the night worked by hand, and the side file holds its
  // unearned points after week 1's.
  void expectTheNightByHand(const league::League& inMemory) {
    expectTheNightByHandIn(dir.path(), inMemory);
  }
  void expectTheNightByHandIn(const std::filesystem::path& where, const league::League& inMemory) {
    league::League week;
    league::loadLeagueFile((where / saved).string(), week, files);
    ASSERT_EQ(week.weekNumber, 2);
    EXPECT_EQ(readBytes(where / saved), league::formatLeagueFile(nightByHand(week)));
    league::LeagueSide side = everyRule();
    side.unearned.push_back({{2, week.weekDate}, {{1, 1.0f}, {3, 3.0f}}});
    EXPECT_EQ(readBytes(where / "LEAGUE.TXT"), league::formatSideFile(side));
    EXPECT_TRUE(inMemory.side == side);
  }

  // The night cut short by an end from outside before the Strikers, after
  // `keys` past the title.
  void cutBeforeTheStrikers(const std::string& keys) {
    Session cut;
    cut.app->league.helpPanelOn = 0;
    cut.console.beforeKey = [&] {
      if (cut.shows("[ Strikers ]")) throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    EXPECT_THROW(cut.start(std::string(pastTitle) + keys + firstTwoTeams), platform::EndRequested);
  }
};

TEST_F(LeagueRulesNightTest, ANightByEveryRuleIsSavedAsTheNightWorkedByHand) {
  Session run;
  run.app->league.helpPanelOn = 0;
  bool sheetSeen = false;
  run.console.beforeKey = [&] {
    // The Pals' sheet at its confirmation: the vacant place named and filled.
    if (!sheetSeen && run.shows("[ Pin Pals ]") && run.shows("Is this correct")) {
      sheetSeen = true;
      EXPECT_EQ(run.shown(8, 6, 73),
                " Vacant                  0     -120     -120     -120          360  ");
    }
  };
  run.start(std::string(pastTitle) + loadAndStartTheNight + theNight);
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_TRUE(sheetSeen);
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{before, saved, "LEAGUE.TXT", "TALLIX.HLP", "TALLIX.MNU"}));
  expectTheNightByHand(run.app->league);
}

// The same night from a lane system's file: Ann's row says she was absent,
// without games, and the rule gives her score; the vacant place is not in
// the file and is filled; the bye is not in it either and is typed.
TEST_F(LeagueRulesNightTest, ANightFromAFileIsTheNightWorkedByHand) {
  dir.write("NIGHT.CSV",
            "Team,Bowler,Game 1,Game 2,Game 3,Absent\r\n"
            "Alley Cats,Ann Lee,,,,Y\r\n"
            "Alley Cats,Bob Ray,150,160,140,\r\n"
            "Alley Cats,Cy Hart,240,220,230,\r\n"
            "Pin Pals,Dee Fox,190,170,180,\r\n"
            "Pin Pals,Eve Moss,150,140,160,\r\n"
            "Strikers,Fay Gray,210,190,200,\r\n"
            "Strikers,Gil Dean,170,180,160,\r\n"
            "Strikers,Hal Kerr,150,140,180,\r\n");
  Session run;
  run.app->league.helpPanelOn = 0;
  bool reported = false;
  run.console.beforeKey = [&] {
    if (!reported && run.shows("Ann Lee; absent: 161 a game by")) reported = true;
  };
  // The file, its report, its scores, every sheet to be opened (its three
  // teams matched exactly: N); the lanes typed; each filled sheet shown,
  // totalled and confirmed; the bye typed.
  const std::string confirmed = "{Esc}" + yes;
  run.start(std::string(pastTitle) + loadAndStartTheNight + "Y{Enter}{Enter}{Esc}" + yes +
            "N{Enter}{Enter}1{Enter}2{Enter}3{Enter}4{Enter}" + yes + confirmed + confirmed +
            confirmed + noSubs + "{Enter}" + games(0, 0, 0) + "{Enter}" + games(0, 0, 0) +
            "{Enter}" + games(0, 0, 0) + yes + noView + saveAs("tue01"));
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_TRUE(reported);
  expectTheNightByHand(run.app->league);
}

// Ended from outside before the Strikers, the night goes on from the
// recovery copy, which keeps the week before it; the Strikers' game 2 typed
// wrong (250: every point earned) and corrected makes the night the same.
TEST_F(LeagueRulesNightTest, ANightTakenBackAndCorrectedEarnsAsTheNightTypedRight) {
  {
    Session cut;
    cut.app->league.helpPanelOn = 0;
    cut.console.beforeKey = [&] {
      if (cut.shows("[ Strikers ]")) throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    EXPECT_THROW(cut.start(std::string(pastTitle) + loadAndStartTheNight + firstTwoTeams),
                 platform::EndRequested);
  }
  const std::string copy = readBytes(dir.path() / "TALLIX.RCV");
  EXPECT_EQ(copy.substr(0, copy.find("\r\n")), "TALLIX recovery copy 3");

  Session run;
  run.app->league.helpPanelOn = 0;
  // Taken; League, Weekly processing goes on; then League, Correct a team:
  // the Strikers (third in the list), Fay's game 2 typed again.
  run.start(std::string(pastTitle) + "{Enter}L{Enter}{Enter}" + lastTwoTeams(250) +
            "C{Enter}{Down}{Down}{Enter}{Enter}190{Enter}" + enters(7) + "Y{Enter}x" +
            saveAs("tue01"));
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  expectTheNightByHand(run.app->league);
}

// The league kept in a data directory of its own, chosen with File, Data
// directory; the start directory has no rules, the program's own.
class LeagueRulesElsewhereTest : public LeagueRulesNightTest {
 protected:
  LeagueRulesElsewhereTest() {
    std::filesystem::create_directory(tuesday);
    for (const std::string& name : {before, std::string(league::sideFileName)}) {
      std::filesystem::rename(dir.path() / name, tuesday / name);
    }
    // Worked there, cut short; the next run starts in the start directory.
    cutBeforeTheStrikers("FD{Enter}" + tuesday.string() + "{Enter}x{Esc}" + loadAndStartTheNight);
    std::filesystem::current_path(dir.path());
  }

  const std::filesystem::path tuesday = dir.path() / "tuesday";
};

// Taken back in the start directory, the night goes on in its data
// directory by its rules, and its week and unearned points are kept there.
TEST_F(LeagueRulesElsewhereTest, ANightTakenBackGoesOnInItsDataDirectory) {
  const std::string copy = readBytes(dir.path() / "TALLIX.RCV");
  EXPECT_EQ(copy.substr(0, copy.find("\r\n")), "TALLIX recovery copy 5");
  std::string named;
  ASSERT_EQ(files.resolvedPath(tuesday.string(), named), 0);
  EXPECT_NE(copy.find("\r\n 1  0  1 \r\n 1 \r\n5 Jan 2027\r\n" + named + "/\r\n"),
            std::string::npos);

  Session run;
  run.app->league.helpPanelOn = 0;
  bool offered = false;
  run.console.beforeKey = [&] {
    offered = offered || (run.shows("Take it into memory?") && run.shows("worked in ") &&
                          run.shows("/tuesday/"));
  };
  run.start(std::string(pastTitle) + "{Enter}L{Enter}{Enter}" + lastTwoTeams(190) +
            saveAs("tue01"));
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_TRUE(offered);
  expectTheNightByHandIn(tuesday, run.app->league);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"TALLIX.HLP", "TALLIX.MNU", "tuesday"}));
  EXPECT_FALSE(std::filesystem::exists(tuesday / "TALLIX.LCK"));
}

// A data directory that cannot be used keeps the copy where it is, said
// with the directory and why; once it can be, the copy is taken.
TEST_F(LeagueRulesElsewhereTest, ACopyWhoseDataDirectoryCannotBeUsedWaits) {
  const std::string copy = readBytes(dir.path() / "TALLIX.RCV");
  const auto refused = [&](const std::string& why) {
    Session run;
    run.app->league.helpPanelOn = 0;
    bool told = false;
    run.console.beforeKey = [&] {
      told = told || (run.shows("Its data directory cannot be used:") && run.shows("/tuesday/") &&
                      run.shows(why) && run.shows("TALLIX.RCV waits for the next start;"));
    };
    run.start(std::string(pastTitle) + "x" + std::string(endProgramKeys));
    ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    EXPECT_TRUE(told) << why;
    EXPECT_FALSE(run.app->league.present());
    EXPECT_EQ(readBytes(dir.path() / "TALLIX.RCV"), copy);
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
  };
  {
    // Another copy of the program at work there.
    platform::DirectoryLock other(files);
    ASSERT_EQ(other.take(tuesday.string()).kind, platform::LockAnswer::Kind::taken);
    refused("Process " + std::to_string(::getpid()) + " on host");
  }
  const std::filesystem::path away = dir.path() / "away";
  std::filesystem::rename(tuesday, away);
  refused("It is gone.");
  dir.write("tuesday", "not a directory");
  refused("It is not a directory.");
  std::filesystem::remove(tuesday);

  std::filesystem::rename(away, tuesday);
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + "{Enter}L{Enter}{Enter}" + lastTwoTeams(190) +
            saveAs("tue01"));
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  expectTheNightByHandIn(tuesday, run.app->league);
}

TEST_F(LeagueRulesNightTest, ASideFileThatCannotBeUsedStopsTheLoadAndIsLeftAsItIs) {
  const std::string damaged = "TALLIX league side file 1\n[rules]\nbye team = 4\nbye team = 5\n";
  dir.write("LEAGUE.TXT", damaged);
  Session run;
  run.app->league.helpPanelOn = 0;
  int told = 0;
  run.console.beforeKey = [&] {
    if (told == 0 && run.shows("cannot be used")) {
      told = 1;
      EXPECT_TRUE(run.shows("The league's rules in LEAGUE.TXT cannot be used:"));
      EXPECT_TRUE(run.shows("line 4: the key \"bye team\" twice in [rules]"));
      EXPECT_TRUE(run.shows("The week is not loaded."));
    } else if (told == 1 && run.shows("No new league is set up.")) {
      told = 2;
    }
  };
  // File, Load; then League, New league.
  run.start(std::string(pastTitle) + std::string(loadFirstFile) + "{Enter}{Esc}LN{Enter}{Enter}" +
            "{Esc}" + std::string(endProgramKeys));
  EXPECT_EQ(told, 2);
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_FALSE(run.app->league.present());
  EXPECT_EQ(readBytes(dir.path() / "LEAGUE.TXT"), damaged);
}

// A side file damaged by hand while a night is cut short: the recovery copy
// is not taken and waits where it is, with nothing written over it; once
// the file is mended it is offered, and the night goes on.
TEST_F(LeagueRulesNightTest, TheRecoveryCopyWaitsForASideFileThatCannotBeUsed) {
  {
    Session cut;
    cut.app->league.helpPanelOn = 0;
    cut.console.beforeKey = [&] {
      if (cut.shows("[ Strikers ]")) throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    EXPECT_THROW(cut.start(std::string(pastTitle) + loadAndStartTheNight + firstTwoTeams),
                 platform::EndRequested);
  }
  const std::string copy = readBytes(dir.path() / "TALLIX.RCV");
  const std::string rules = readBytes(dir.path() / "LEAGUE.TXT");
  dir.write("LEAGUE.TXT", "TALLIX league side file 1\n[rulez]\n");
  {
    Session waiting;
    waiting.app->league.helpPanelOn = 0;
    // The refusal, then a new league typed and left with Esc: no copy of it
    // is kept over the one that waits.
    waiting.start(std::string(pastTitle) + "{Enter}LN{Enter}{Enter}" + "{Esc}" +
                  std::string(endProgramKeys));
    ASSERT_TRUE(waiting.ended) << platform::screenDump(waiting.console.lastPresented());
    EXPECT_FALSE(waiting.app->league.present());
  }
  EXPECT_EQ(readBytes(dir.path() / "TALLIX.RCV"), copy);

  dir.write("LEAGUE.TXT", rules);
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + "{Enter}L{Enter}{Enter}" + lastTwoTeams(190) +
            saveAs("tue01"));
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  expectTheNightByHand(run.app->league);
}

// A side file damaged after the night's end holds the save of its week,
// which would lose the night's unearned points; mended (even to the file
// before the night), the week is saved and the points kept.
TEST_F(LeagueRulesNightTest, TheWeekWaitsForASideFileThatCannotTakeItsPoints) {
  const std::string before = readBytes(dir.path() / "LEAGUE.TXT");
  Session run;
  run.app->league.helpPanelOn = 0;
  bool refused = false;
  run.console.beforeKey = [&] {
    if (run.shows("View the standings")) dir.write("LEAGUE.TXT", "TALLIX league side file 9\n");
    if (!refused && run.shows("The week is not saved.")) {
      refused = true;
      EXPECT_FALSE(std::filesystem::exists(dir.path() / saved));
      dir.write("LEAGUE.TXT", before);
    }
  };
  // The save refused, the key after the message, and the save again from
  // the File pull-down, open on it.
  run.start(std::string(pastTitle) + loadAndStartTheNight + firstTwoTeams + lastTwoTeams(190) +
            "{Esc}F{Down}{Enter}tue01{Enter}{Enter}" + "{Enter}tue01{Enter}{Esc}{Esc}y");
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_TRUE(refused);
  expectTheNightByHand(run.app->league);
}

}  // namespace
}  // namespace tallix::shell
