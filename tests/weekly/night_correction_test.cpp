/*
 * Checks that a night's entry can be put right by replacing one lane's team sheet, and that the
 * league then equals one where the right sheet was typed at first. Most tests run the sample
 * Thursday night with a mistake in it, correct it, and compare the league file's text with that of
 * a faultless run. Others cover nights restored from a recovery copy, the cases where a correction
 * is refused, and the league as it stood before a lane. The last two tests look at the layer
 * below, where a single sheet is taken from entered lines and committed.
 */
#include "weekly/night_correction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "league/recovery_copy_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "support/error_number.h"
#include "support/sample_leagues.h"
#include "support/sample_nights.h"
#include "support/scratch_directory.h"
#include "weekly/league_night.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::League;
using league::SheetLine;
using league::SheetSub;
using league::TeamSheet;
namespace item = league::item;

using testing::madeSub;
using testing::runThursdayNight;
using testing::sheetLine;
using testing::Sheets;
using testing::thursdayNightStart;
using testing::thursdaySheets;

// Comparing the file's text covers whatever the file holds in one step. The night's own sheets are
// compared separately where they matter.
std::string savedFile(const League& league) {
  return league::formatLeagueFile(league);
}

// The sheets with one changed.
Sheets wrongAt(int lane, const std::function<void(TeamSheet&)>& change) {
  // Lanes count from 1 and the sheets from 0, hence lane - 1 here and throughout.
  Sheets sheets = thursdaySheets();
  change(sheets[lane - 1]);
  return sheets;
}

// The change is applied to a correct sheet, and what is printed when a case fails.
struct Mistake {
  const char* what;
  int lane;
  std::function<void(TeamSheet&)> change;
};

// Other tests pick entries by position (0, 3, 5 and 7), so a new mistake belongs at the end.
std::vector<Mistake> mistakes() {
  return {
      {"a 290 typed for 190 sets a high game", 1, [](TeamSheet& s) { s.lines[0].games[2] = 290; }},
      {"the bowler away typed as bowling", 3,
       [](TeamSheet& s) { s.lines[1] = sheetLine(56, 130, 130, 130); }},
      {"the wrong bowler marked away", 3,
       [](TeamSheet& s) {
         // An absent bowler's games are typed as negative scores. Swapping the signs between the
         // two lines marks the wrong one away.
         s.lines[0] = sheetLine(0, -210, -220, -200);
         s.lines[1] = sheetLine(56, 130, 130, 130);
       }},
      {"another sub on the sub line", 3, [](TeamSheet& s) { s.subs[0].rosterSub = 3; }},
      {"a new sub's name and average typed wrong", 2,
       [](TeamSheet& s) { s.subs[0] = madeSub("Lu Lamb", 160); }},
      {"a new sub made where none bowled", 1,
       [](TeamSheet& s) {
         // A sub and his score line are added together, because a sheet whose lines do not match
         // its people is refused.
         s.subs = {madeSub("Joe Jones", 150)};
         s.lines.push_back(sheetLine(40, 100, 100, 100));
       }},
      {"a sub left out", 3,
       [](TeamSheet& s) {
         // The line goes with the sub for the same reason; a line left over would make the sheet
         // invalid rather than merely wrong.
         s.subs.clear();
         s.lines.pop_back();
       }},
      {"the tie of game 1 unmade", 4, [](TeamSheet& s) { s.lines[1].games[1] = 250; }},
      {"a tie of game 2 made", 4, [](TeamSheet& s) { s.lines[1].games[2] = 270; }},
      {"a wrong handicap", 4, [](TeamSheet& s) { s.lines[0].handicap = 18; }},
  };
}

TEST(NightCorrection, AWrongSheetCorrectedGivesTheNightTypedRight) {
  const League right = runThursdayNight(thursdaySheets());
  for (const Mistake& m : mistakes()) {
    League night = runThursdayNight(wrongAt(m.lane, m.change));
    // Makes sure the mistake reaches the file. If both files were equal already, the comparison
    // after the correction would prove nothing.
    ASSERT_NE(savedFile(night), savedFile(right)) << m.what;
    ASSERT_EQ(nightCorrection(night), NightCorrection::ready) << m.what;
    ASSERT_TRUE(correctNight(night, m.lane, thursdaySheets()[m.lane - 1])) << m.what;
    EXPECT_EQ(savedFile(night), savedFile(right)) << m.what;
    // The corrected sheet has to take the wrong one's place in the night, since a later correction
    // of another lane relies on the sheets kept there.
    EXPECT_TRUE(night.night.sheets == right.night.sheets) << m.what;
    EXPECT_EQ(night.dataChanged, "T") << m.what;
    // It can be corrected again, back to the mistake.
    EXPECT_EQ(nightCorrection(night), NightCorrection::ready) << m.what;
    // Going back to the mistake must give what a fresh run with that mistake gives, so a
    // correction leaves no trace of the sheet it replaced.
    ASSERT_TRUE(correctNight(night, m.lane, wrongAt(m.lane, m.change)[m.lane - 1])) << m.what;
    EXPECT_EQ(savedFile(night), savedFile(runThursdayNight(wrongAt(m.lane, m.change)))) << m.what;
  }
}

// In a season in halves whose first half ends tonight, the half's winner
// kept for the week is the night typed right's.
TEST(NightCorrection, TheHalfsWinnerIsTheNightTypedRights) {
  // Runs the night step by step instead of through runThursdayNight, because the halves' rules
  // have to be in the league before beginNight.
  const auto nightOf = [](const Sheets& sheets) {
    League league = thursdayNightStart();
    // The second half starts one week after the league's present week number: at 10, the halves
    // would start in weeks 1 and 11.
    league.side.halves.rules.halfStarts = {1, league.weekNumber + 1};
    beginNight(league);
    for (const TeamSheet& sheet : sheets) confirmTeamSheet(league, sheet);
    endNightEntry(league);
    finishNight(league);
    return league;
  };
  // Perfect games on the whole of lane 1 are meant to change who wins the half. The game array is
  // used from index 1, so its first element stays 0.
  League night = nightOf(wrongAt(1, [](TeamSheet& s) {
    for (SheetLine& line : s.lines) line.games = {0, 300, 300, 300};
  }));
  const League right = nightOf(thursdaySheets());
  // One kept week shows that a winner was recorded at all; two empty lists could not differ in a
  // useful way.
  ASSERT_EQ(night.side.halves.weeks.size(), 1u);
  ASSERT_NE(night.side.halves.weeks, right.side.halves.weeks);
  ASSERT_TRUE(correctNight(night, 1, thursdaySheets()[0]));
  EXPECT_EQ(night.side.halves.weeks, right.side.halves.weeks);
}

TEST(NightCorrection, WhatTheWrongScoresGaveIsGone) {
  const League right = runThursdayNight(thursdaySheets());
  League night = runThursdayNight(wrongAt(1, mistakes()[0].change));
  EXPECT_EQ(night.highNames[13], "Cy Cole");  // 290: first high scratch game
  EXPECT_EQ(night.highScores[13], 290);
  correctNight(night, 1, thursdaySheets()[0]);
  // Two bowlers have 290 in the wrong night, so the top score is the same before and after. The
  // name is what shows that Cy Cole's entry went and the next one moved up.
  EXPECT_EQ(night.highNames[13], "Ed Egan");  // the right night's 290
  EXPECT_EQ(night.figures[2][1][item::highGame], right.figures[2][1][item::highGame]);

  // The new sub made by mistake is gone, and the night's real new sub has his number.
  League extraSub = runThursdayNight(wrongAt(1, mistakes()[5].change));
  // Three subs are on the roster at the start. The mistaken one of lane 1 takes number 4 and
  // pushes Lu Lam of lane 2 to 5.
  EXPECT_EQ(extraSub.subCount, 5);
  EXPECT_EQ(extraSub.subNames[5], "Lu Lam");
  correctNight(extraSub, 1, thursdaySheets()[0]);
  // With lane 1 making no new sub, the numbers given on later lanes move down by one, so Lu Lam is
  // 4 again.
  EXPECT_EQ(extraSub.subCount, 4);
  EXPECT_EQ(extraSub.subNames[4], "Lu Lam");

  // Both teams of the pair have the points of the tie.
  League untied = runThursdayNight(wrongAt(4, mistakes()[7].change));
  // Teams 3 and 4 bowl each other on lanes 4 and 3, so a changed game on lane 4 alters the points
  // of both.
  EXPECT_NE(untied.figures[4][0][6], right.figures[4][0][6]);
  EXPECT_NE(untied.figures[3][0][6], right.figures[3][0][6]);
  // Just lane 4's sheet is replaced, yet its opponent's points must be worked out again as well.
  correctNight(untied, 4, thursdaySheets()[3]);
  EXPECT_EQ(untied.figures[4][0][6], right.figures[4][0][6]);
  EXPECT_EQ(untied.figures[3][0][6], right.figures[3][0][6]);
}

TEST(NightCorrection, TwoCorrectionsInARow) {
  Sheets wrong = wrongAt(1, mistakes()[0].change);
  // This mistake belongs to lane 4, which is why it is applied to sheet 3.
  mistakes()[7].change(wrong[3]);
  League night = runThursdayNight(wrong);
  ASSERT_TRUE(correctNight(night, 4, thursdaySheets()[3]));
  // Lane 1's mistake must still be there: correcting one lane leaves the other lanes' sheets as
  // they were typed. The lanes are corrected in the reverse of their order to show that the order
  // does not matter here.
  EXPECT_NE(savedFile(night), savedFile(runThursdayNight(thursdaySheets())));
  ASSERT_TRUE(correctNight(night, 1, thursdaySheets()[0]));
  EXPECT_EQ(savedFile(night), savedFile(runThursdayNight(thursdaySheets())));
}

TEST(NightCorrection, AfterARestartFromTheRecoveryCopy) {
  const League right = runThursdayNight(thursdaySheets());
  const league::RecoveryStamp evening{1991, 3, 14, 22, 5};
  // A whole night.
  League restarted;
  // Formatting and parsing the copy stands for a restart. A correction afterwards works only if
  // the copy carries the night's start and its sheets as well as the league.
  league::parseRecoveryCopy(
      league::formatRecoveryCopy(runThursdayNight(wrongAt(3, mistakes()[3].change)), evening),
      restarted);
  ASSERT_EQ(nightCorrection(restarted), NightCorrection::ready);
  ASSERT_TRUE(correctNight(restarted, 3, thursdaySheets()[2]));
  EXPECT_EQ(savedFile(restarted), savedFile(right));

  // A night cut short after two teams, corrected, then gone on with.
  League cut;
  // The second argument stops the night after two lanes.
  league::parseRecoveryCopy(
      league::formatRecoveryCopy(runThursdayNight(wrongAt(1, mistakes()[5].change), 2), evening),
      cut);
  ASSERT_EQ(nightCorrection(cut), NightCorrection::ready);
  ASSERT_TRUE(correctNight(cut, 1, thursdaySheets()[0]));
  // Correcting an unfinished night must not close it, since lanes 3 and 4 are still to be
  // confirmed.
  EXPECT_TRUE(cut.night.open);
  EXPECT_EQ(cut.subCount, 4);  // Lu Lam only
  // The remaining steps run in their usual order: the other lanes, the end of entry, then the
  // finish. The result has to match a night that was neither interrupted nor mistyped.
  for (int lane = 3; lane <= 4; ++lane) confirmTeamSheet(cut, thursdaySheets()[lane - 1]);
  endNightEntry(cut);
  finishNight(cut);
  EXPECT_EQ(savedFile(cut), savedFile(right));
}

TEST(NightCorrection, TheNightTakenBackFromTheCopyIsTheNightInMemory) {
  // The tables still hold a larger league's teams, slots and subs beyond
  // the counts, and a name the file keeps otherwise.
  League league = testing::distinctLeague(4, 3, 2, 1, 5);
  league.teamCount = 2;
  league.bowlersPerTeam = 2;
  league.subCount = 1;
  league.figures[1][0][0] = 7;  // an item the file does not hold
  league.bowlerNames[1][1] = " Lee, Ann";
  league.laneOrder = {0, 2, 1};
  league.dataChanged = "T";
  beginNight(league);
  // The lane order puts team 2 on lane 1, so the first sheet confirmed is team 2's.
  confirmTeamSheet(
      league, {.team = 2, .lines = {sheetLine(0, 150, 160, 170), sheetLine(0, 140, 150, 160)}});
  League restarted;
  league::parseRecoveryCopy(league::formatRecoveryCopy(league, {1991, 3, 14, 22, 5}), restarted);
  // Compares the whole night, including the start kept in it. A value outside the counts that
  // differed after the round trip would show here.
  EXPECT_TRUE(restarted.night == league.night);
}

TEST(NightCorrection, ASheetBegunWhenTheNightWasCutShortIsKept) {
  League cut = runThursdayNight(wrongAt(1, mistakes()[0].change), 2);
  // The third lane's games were being typed when the night stopped.
  cut.figures[4][1][item::game1] = 199;
  const League before = cut;
  // Games typed for a lane not yet confirmed do not count as an edit of the league, so the night
  // can still be corrected.
  ASSERT_EQ(nightCorrection(cut), NightCorrection::ready);
  ASSERT_TRUE(correctNight(cut, 1, thursdaySheets()[0]));
  // Team 4's half-typed line must come through the correction of lane 1 untouched, or the scores
  // entered before the stop would have to be typed again.
  EXPECT_EQ(cut.figures[4][1], before.figures[4][1]);
  EXPECT_EQ(cut.figures[2][1][item::highGame], 210);
}

TEST(NightCorrection, OnlyATonightsUnsavedNightUntouchedSinceIsCorrected) {
  // No night has begun here, and below one has begun without a confirmed sheet. Both answer
  // noNight, because there is no sheet to correct.
  EXPECT_EQ(nightCorrection(thursdayNightStart()), NightCorrection::noNight);
  League begun = thursdayNightStart();
  beginNight(begun);
  EXPECT_EQ(nightCorrection(begun), NightCorrection::noNight);

  // A night read from a copy of the first version has no start.
  League withoutStart = runThursdayNight(thursdaySheets());
  withoutStart.night.start.reset();
  withoutStart.night.sheets.clear();
  EXPECT_EQ(nightCorrection(withoutStart), NightCorrection::noNight);

  // Saved: final.
  testing::ScratchDirectory dir;
  League saved = runThursdayNight(thursdaySheets());
  platform::SystemFileSystem files;
  // Saving also changes the league in memory: the night's start is dropped, and with it the means
  // of correcting.
  league::saveLeagueFile(saved, dir.file("11THU01.TLX"), files);
  EXPECT_EQ(nightCorrection(saved), NightCorrection::saved);
  EXPECT_FALSE(saved.night.start.has_value());

  // The options may change after the night; records may not.
  League options = runThursdayNight(thursdaySheets());
  options.recapFormFeed = "N";
  options.nameCase = "U";
  options.soundMode = 0;
  ASSERT_EQ(nightCorrection(options), NightCorrection::ready);
  ASSERT_TRUE(correctNight(options, 1, thursdaySheets()[0]));
  // The correction keeps the options as they are now, not as they were when the night began.
  EXPECT_EQ(options.recapFormFeed, "N");
  EXPECT_EQ(options.soundMode, 0);
  struct Edit {
    const char* what;
    std::function<void(League&)> change;
  };
  // Each of these edits touches something a night's result rests on or records, unlike the options
  // above. Such an edit is in none of the sheets, so the answer is editedSince.
  const Edit edits[] = {
      {"a bowler renamed", [](League& l) { l.bowlerNames[3][1] = "Ed Eagan"; }},
      {"a sub's average", [](League& l) { l.subFigures[2][item::average] = 170; }},
      {"a high score typed", [](League& l) { l.highScores[36] = 100; }},
      {"the points per game", [](League& l) { l.pointsPerGame = 1; }},
  };
  for (const Edit& e : edits) {
    League edited = runThursdayNight(thursdaySheets());
    e.change(edited);
    EXPECT_EQ(nightCorrection(edited), NightCorrection::editedSince) << e.what;
  }
}

TEST(NightCorrection, ASheetTheNightCannotTakeLeavesItAlone) {
  // Room for new subs: 10 less the 3 at the start and Lu Lam of lane 2.
  League night = runThursdayNight(thursdaySheets());
  EXPECT_EQ(newSubRoom(night, 1), 6);
  // Lane 2's own new sub would be replaced by its new sheet, so he does not use up room: 10 less 3
  // leaves 7.
  EXPECT_EQ(newSubRoom(night, 2), 7);
  const League before = night;
  TeamSheet crowded = thursdaySheets()[0];
  // Seven new subs are one more than the room of 6 found above. The lines are added with them so
  // that the lack of room is the one thing wrong.
  for (int k = 0; k < 7; ++k) {
    crowded.subs.push_back(madeSub("New", 150));
    crowded.lines.push_back(sheetLine(40, 100, 100, 100));
  }
  // A sheet that does not fit gives false and leaves the league as it was, whereas a wrong lane or
  // team, further down, raises an error.
  EXPECT_FALSE(correctNight(night, 1, crowded));
  EXPECT_EQ(savedFile(night), savedFile(before));

  // A later team's sub who is a new sub of tonight (a night gone on with
  // after a restart lists them) would be another sub once lane 2 makes none.
  Sheets later = thursdaySheets();
  // Number 4 is the one Lu Lam gets on lane 2, so this sheet depends on lane 2 making a new sub.
  later[3].subs = {{.rosterSub = 4}};
  later[3].lines.push_back(sheetLine(40, 150, 150, 150));
  League laterNight = runThursdayNight(later);
  TeamSheet noNewSub = thursdaySheets()[1];
  noNewSub.subs.clear();
  noNewSub.lines.pop_back();
  const std::string file = savedFile(laterNight);
  EXPECT_FALSE(correctNight(laterNight, 2, noNewSub));
  EXPECT_EQ(savedFile(laterNight), file);
  TeamSheet renamed = thursdaySheets()[1];
  renamed.subs[0].name = "Lou Lam";  // the same number: taken
  EXPECT_TRUE(correctNight(laterNight, 2, renamed));
  EXPECT_EQ(laterNight.subNames[4], "Lou Lam");

  // Lanes that hold no confirmed team, and a sheet of another team.
  for (const int lane : {0, 5}) {
    // The night has lanes 1 to 4, so 0 and 5 lie just outside either end.
    EXPECT_EQ(testing::errorNumberOf([&] { correctNight(night, lane, thursdaySheets()[0]); }),
              platform::error::illegalFunctionCall)
        << lane;
  }
  EXPECT_EQ(testing::errorNumberOf([&] { correctNight(night, 2, thursdaySheets()[0]); }),
            platform::error::illegalFunctionCall);
}

TEST(NightCorrection, TheLeagueBeforeALaneIsTheEntrysForThatTeam) {
  const League night = runThursdayNight(thursdaySheets());
  // Gives the league as entry saw it when lane 3 came up, although the night has been finished
  // since.
  const League before = nightBeforeLane(night, 3);
  // Lanes 1 and 2 done, Lu Lam made but not on the roster yet.
  EXPECT_EQ(before.night.teamsConfirmed, 2);
  EXPECT_EQ(before.night.newSubs, 1);
  EXPECT_EQ(before.subCount, 3);
  EXPECT_EQ(before.subNames[4], "Lu Lam");
  // Three on the roster and one made tonight leave 5 as the next free number, even though subCount
  // still says 3.
  EXPECT_EQ(firstNewSub(before), 5);
  // The handicap is ready before the team bowls, while its games are still 0.
  EXPECT_EQ(before.figures[4][2][item::handicapThisWeek], 56);
  EXPECT_EQ(before.figures[4][1][item::game1], 0);
  // Confirmed there, the sheet gives the night's league for those lanes.
  League typed = before;
  confirmTeamSheet(typed, thursdaySheets()[2]);
  // The comparison is with a night stopped after three lanes, because team 4's points could still
  // change with lane 4's scores.
  EXPECT_EQ(typed.figures[4], runThursdayNight(thursdaySheets(), 3).figures[4]);
}

// A score sheet's lines as score entry leaves them at the confirmation,
// taken as a sheet and committed through it, give what committing the lines
// themselves gives, in every kind of league.
TEST(TeamSheet, CommittingTheSheetIsCommittingTheEnteredLines) {
  struct Kind {
    const char* what;
    std::function<void(League&)> set;
  };
  const Kind kinds[] = {
      {"handicap", [](League&) {}},
      {"scratch",
       [](League& l) {
         l.scratchLeague = "Y";
         l.handicapBase = 0;
         l.handicapPercent = 0;
       }},
      {"manual team handicap",
       [](League& l) {
         l.manualTeamHandicap = "Y";
         l.handicapBase = 0;
         l.handicapPercent = 0;
         auto& total = l.figures[3][0];
         total[10] = total[11] = total[12] = 12;
         total[13] = 36;
       }},
  };
  const auto gameOf = [](int line, int g) {
    return line == 2 ? -150 : line == 1 && g == 2 ? 0 : 140 + 10 * line + g;
  };
  for (const Kind& kind : kinds) {
    League start = thursdayNightStart();
    kind.set(start);
    // Done once before the copies are made, so that both ways of committing start from the same
    // league.
    startSubsWeek(start);

    League entered = start;
    testing::commitTeamNight(entered, 3, 2, gameOf);

    League lines = start;
    const int count = testing::enterTeamSheet(lines, 3, 2, gameOf);
    const TeamSheet sheet = sheetOfTeam(lines, 3, count, 4);
    EXPECT_EQ(sheet.subs.size(), 1u) << kind.what;
    // The sheet is committed to a fresh copy of the start, not to the league it was read from, so
    // nothing can arrive except through the sheet.
    League committed = start;
    commitTeamSheet(committed, sheet, 4);
    // The casts narrow the comparison to the part of the league that is saved.
    EXPECT_TRUE(static_cast<const league::SavedLeague&>(committed) ==
                static_cast<const league::SavedLeague&>(entered))
        << kind.what;
    EXPECT_EQ(committed.subUsed, entered.subUsed) << kind.what;
  }
}

TEST(TeamSheet, ASheetNoScoreSheetMakesIsRefused) {
  const TeamSheet good = thursdaySheets()[0];
  // The faults are a team beyond the four, a line too few, a sub number beyond 10, and more subs
  // than a sheet takes. Where subs are added their lines are too, so the refusal is not for the
  // line count.
  const std::function<void(TeamSheet&)> faults[] = {
      [](TeamSheet& s) { s.team = 5; },
      [](TeamSheet& s) { s.lines.pop_back(); },
      [](TeamSheet& s) {
        s.subs.push_back({.rosterSub = 11});
        s.lines.push_back({});
      },
      [](TeamSheet& s) {
        for (int k = 0; k < 9; ++k) {
          s.subs.push_back({.rosterSub = 1});
          s.lines.push_back({});
        }
      },
  };
  for (const auto& fault : faults) {
    TeamSheet sheet = good;
    fault(sheet);
    League league = thursdayNightStart();
    const League before = league;
    EXPECT_EQ(testing::errorNumberOf([&] { commitTeamSheet(league, sheet, 4); }),
              platform::error::illegalFunctionCall);
    // The refusal has to come before anything is written.
    EXPECT_EQ(savedFile(league), savedFile(before));
  }
  League full = thursdayNightStart();
  TeamSheet twoNew = good;
  twoNew.subs = {madeSub("A", 150), madeSub("B", 150)};
  // Two bowlers and two subs need four lines, so the number of lines is right.
  twoNew.lines.resize(4);
  // With 10 as the first new number the second sub would be 11, one more than the roster holds.
  EXPECT_EQ(testing::errorNumberOf([&] { commitTeamSheet(full, twoNew, 10); }),
            platform::error::illegalFunctionCall);
}

}  // namespace
}  // namespace tallix::weekly
