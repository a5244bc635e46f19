/*
 * Pins down the text form of a league's side file in both directions: LeagueSide values are
 * formatted and compared with literal texts, and the same texts are parsed and compared with the
 * values. Damaged texts must be refused by the reader with a line and a reason, and values out of
 * range must be refused by the writer before there is a file. The later tests load, save and
 * change the file in a scratch directory, then keep and look up unearned points by week. The
 * fixtures everyRule and seasonInHalves pair with everyRuleText and seasonInHalvesText, so a
 * change to one needs the same change to the other.
 */
#include "league/side_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "league/unearned_points.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "support/error_number.h"
#include "support/scratch_directory.h"

namespace tallix::league {
namespace {

namespace error = platform::error;

const std::string title = "TALLIX league side file 1\n";

// Every rule away from today's, and unearned points of two seasons' week 3,
// one with a date that holds quotes, an "=" and an accent (code page 437
// 0x88 is "ê").
LeagueSide everyRule() {
  LeagueSide side;
  LeagueRules& r = side.rules;
  // The form of the score and its figure are separate fields: averageLess with 10 pins is written
  // as "average - 10", while a percentage takes its figure from absenteePercent.
  r.absenteeScore = AbsenteeScore::averageLess;
  r.absenteePins = 10;
  r.absenteeHandicap = false;
  r.vacancyScore = 130;
  // A women's score of its own gives the two-part line "men 130, women 120". With only
  // vacancyScore set, as in the first test below, the line holds one number.
  r.vacancyScoreWomen = 120;
  r.vacancyHandicap = 5;
  r.handicapCap = 51;
  r.negativeHandicap = true;
  r.byeTeam = 8;
  r.earning = EarningRule::averageLessTen;
  // A week is known by its number and its date together, so two entries for week 3 stay apart.
  // Inside an entry each pair is a team and its points: {5, 2.5f} becomes "team 5 = 2.5".
  side.unearned = {
      {{3, "14 Jan 2027"}, {{5, 2.5f}, {12, 3}}},
      {{3, "F\x88te \"Opening\" = night "}, {{1, 0.5f}}},
  };
  return side;
}

// The text is UTF-8 while the league's strings are code page 437, so byte 0x88 comes out as C3 AA.
// Quotes inside a date are doubled, and the "=" within the quoted date must not be taken for the
// one that parts the key from its value. The blank before the closing quote belongs to the date
// and has to survive.
const std::string everyRuleText = title +
                                  "\n"
                                  "[rules]\n"
                                  "absentee score = average - 10\n"
                                  "absentee handicap = none\n"
                                  "vacancy score = men 130, women 120\n"
                                  "vacancy handicap = 5\n"
                                  "handicap cap = 51\n"
                                  "negative handicap = yes\n"
                                  "bye team = 8\n"
                                  "earning rule = average - 10 per bowler\n"
                                  "\n"
                                  "[unearned points]\n"
                                  "week 3 \"14 Jan 2027\" team 5 = 2.5\n"
                                  "week 3 \"14 Jan 2027\" team 12 = 3\n"
                                  "week 3 \"F\xC3\xAAte \"\"Opening\"\" = night \" team 1 = 0.5\n";

// The reason a damaged file is refused for, "" when it is read.
std::string refusal(const std::string& bytes) {
  // A refusal comes as a RunTimeError whose number must be badLeagueFile; another number fails the
  // test here but still hands the message back. Another kind of exception is not caught and ends
  // the test that called.
  try {
    parseSideFile(bytes);
  } catch (const platform::RunTimeError& failure) {
    EXPECT_EQ(failure.number(), error::badLeagueFile) << failure.what();
    return failure.what();
  }
  return "";
}

TEST(SideFile, EveryRuleAndTheUnearnedPointsAsWrittenAndReadBack) {
  // Writer and reader are each held against the fixed text. A round trip alone would pass if both
  // made the same mistake.
  EXPECT_EQ(formatSideFile(everyRule()), everyRuleText);
  EXPECT_EQ(parseSideFile(everyRuleText), everyRule());

  // One rule away from its default is enough to have the whole [rules] section written, defaults
  // included, such as "bye team = none". There are no unearned points, so that section is left out
  // altogether.
  LeagueSide other;
  other.rules.absenteeScore = AbsenteeScore::percentOfAverage;
  other.rules.absenteePercent = 90;
  other.rules.vacancyScore = 120;
  const std::string otherText = title +
                                "\n[rules]\n"
                                "absentee score = 90 % of average\n"
                                "absentee handicap = own\n"
                                "vacancy score = 120\n"
                                "vacancy handicap = 0\n"
                                "handicap cap = none\n"
                                "negative handicap = no\n"
                                "bye team = none\n"
                                "earning rule = every point\n";
  EXPECT_EQ(formatSideFile(other), otherText);
  EXPECT_EQ(parseSideFile(otherText), other);
}

// A season in halves with a position round and what two of its weeks keep,
// and last season's averages kept for a new season's set-up and first week.
LeagueSide seasonInHalves() {
  LeagueSide side;
  HalfRules& rules = side.halves.rules;
  rules.halfStarts = {1, 16};
  rules.lastWeek = 30;
  // The listed weeks are written only for this form. The other form used below, lastWeekOfHalf, is
  // spelled out in words and needs no positionWeeks.
  rules.positionRounds = PositionRounds::listed;
  rules.positionWeeks = {15, 30};
  // A winner pair is the half and then the team: {1, 3} reads "winner of half 1 = team 3". Figures
  // of zero are left out of a team's line, so team 1 shows no unearned points, but the won figure
  // stays even at zero: team 4, with nothing set, becomes "0 won" and so keeps its place in the
  // list.
  side.halves.weeks = {
      {.week = {15, "7 Apr 2027"}, .half = 1, .winners = {{1, 3}}},
      {.week = {16, "14 Apr 2027"},
       .half = 2,
       .teams = {{1, {.won = 30, .pins = 12000, .games = 45}},
                 {3, {.won = 31.5f, .unearned = 2.5f, .pins = 12345, .games = 45}},
                 {4, {}}},
       .winners = {{1, 3}}},
  };
  // Week 0 is allowed here, for the averages kept before the first week, though the writer refuses
  // it for unearned points and for the weeks of the halves. The name literals are split after \x82
  // because the "a" that follows is a hexadecimal digit and would be read as part of the escape.
  side.lastSeason = {
      {{0, "8 Sep 2027"},
       {{"Ann Lee", {171, 63}},
        {"B\x82"
         "a \"Bo\" Ray",
         {300, 21}}}},
      {{1, "15 Sep 2027"},
       {{"B\x82"
         "a \"Bo\" Ray",
         {300, 21}}}},
  };
  return side;
}

// Within a week the order is fixed: its half, its teams, then its winners. Weeks follow in the
// order the vectors hold them, and the comparison is byte for byte.
const std::string seasonInHalvesText =
    title +
    "\n"
    "[halves]\n"
    "halves begin = 1, 16\n"
    "last week = 30\n"
    "position rounds = 15, 30\n"
    "week 15 \"7 Apr 2027\" half = 1\n"
    "week 15 \"7 Apr 2027\" winner of half 1 = team 3\n"
    "week 16 \"14 Apr 2027\" half = 2\n"
    "week 16 \"14 Apr 2027\" team 1 = 30 won, 12000 pins, 45 games\n"
    "week 16 \"14 Apr 2027\" team 3 = 31.5 won, 2.5 unearned, "
    "12345 pins, 45 games\n"
    "week 16 \"14 Apr 2027\" team 4 = 0 won\n"
    "week 16 \"14 Apr 2027\" winner of half 1 = team 3\n"
    "\n"
    "[last season]\n"
    "week 0 \"8 Sep 2027\" \"Ann Lee\" = 171 average, 63 games\n"
    "week 0 \"8 Sep 2027\" \"B\xC3\xA9"
    "a \"\"Bo\"\" Ray\" = 300 "
    "average, 21 games\n"
    "week 1 \"15 Sep 2027\" \"B\xC3\xA9"
    "a \"\"Bo\"\" Ray\" = 300 "
    "average, 21 games\n";

TEST(SideFile, TheHalvesAndLastSeasonAsWrittenAndReadBack) {
  EXPECT_EQ(formatSideFile(seasonInHalves()), seasonInHalvesText);
  EXPECT_EQ(parseSideFile(seasonInHalvesText), seasonInHalves());

  // The other forms of the rules, and a week's lines in any order.
  LeagueSide other;
  // With no half starts and no last week set, both lines are still written, as "none", because the
  // section has something else to say.
  other.halves.rules.positionRounds = PositionRounds::lastWeekOfHalf;
  other.halves.weeks = {{.week = {4, "x"}, .half = 2, .teams = {{2, {.won = 1, .games = 3}}}}};
  const std::string otherText = title +
                                "\n[halves]\n"
                                "halves begin = none\n"
                                "last week = none\n"
                                "position rounds = last week of each half\n"
                                "week 4 \"x\" half = 2\n"
                                "week 4 \"x\" team 2 = 1 won, 3 games\n";
  EXPECT_EQ(formatSideFile(other), otherText);
  // The team's line comes before the line of its half, so the reader has to gather a week by its
  // key and not rely on the half coming first. The figures are swapped too, with no blank after
  // the comma, and the rules left out take their defaults.
  EXPECT_EQ(parseSideFile(title + "[Halves]\nPosition Rounds = Last Week Of Each Half\n"
                                  "week 4 \"x\" team 2 = 3 games,1 won\nweek 4 \"x\" half = 2\n"),
            other);
}

// A date or a name typed with a tab, a line end or another control key
// (the text fields take any key) is written so that it reads back the same,
// never as another key or a line the reader refuses.
TEST(SideFile, ATextWithControlCodesReadsBackAsItWas) {
  LeagueSide side;
  // The two dates differ only in their third character, a tab in one and a blank in the other.
  // Were the tab written as a plain blank, both would become the same week 0, and the second "Al"
  // would be refused as a name given twice.
  side.lastSeason = {{{0, "16\t 4e"}, {{"Al\x01\x7f", {180, 6}}, {"Bea\r\nRoss\f", {140, 6}}}},
                     {{0, "16  4e"}, {{"Al\x01\x7f", {180, 6}}}}};
  side.numbers = {{1, 1, "Cal\tFord", "8142"}};
  const std::string text = formatSideFile(side);
  EXPECT_EQ(parseSideFile(text), side);
  // Writing what was read must give the same bytes, so that a file does not change merely by being
  // loaded and saved.
  EXPECT_EQ(formatSideFile(parseSideFile(text)), text);
}

TEST(SideFile, TodaysProgramIsTheTitleAlone) {
  // A side with nothing set writes no empty sections. The reader accepts them all the same, as the
  // last check here shows, because a person may clear a section and leave its heading.
  EXPECT_EQ(formatSideFile(LeagueSide{}), title);
  EXPECT_EQ(parseSideFile(title), LeagueSide{});
  EXPECT_EQ(parseSideFile(title + "\n[rules]\n\n[unearned points]\n"), LeagueSide{});
  // A rule left out is today's.
  LeagueSide capped;
  capped.rules.handicapCap = 51;
  EXPECT_EQ(parseSideFile(title + "[rules]\nhandicap cap = 51\n"), capped);
}

TEST(SideFile, AFileEditedByHandReadsTheSame) {
  std::string edited = "\xEF\xBB\xBF";  // a byte-order mark, CR LF and lines of blanks
  for (char c : everyRuleText) {
    // The newline itself is added by the next statement, so each line end becomes CR LF, a line of
    // two blanks, and CR LF again.
    if (c == '\n') edited += "\r\n  \r";
    edited += c;
  }
  EXPECT_EQ(parseSideFile(edited), everyRule());
  // Words in any case, blanks and tabs as a person may type them.
  EXPECT_EQ(parseSideFile("tallix  LEAGUE side file 1\n[ Rules ]\n"
                          "\tAbsentee  Score=Average-10\n"
                          "VACANCY SCORE =Men 130,Women 120\n"
                          "Earning Rule = Average - 10 Per Bowler"),
            parseSideFile(title + "[rules]\nabsentee score = average - 10\n"
                                  "vacancy score = men 130, women 120\n"
                                  "earning rule = average - 10 per bowler\n"));
}

TEST(SideFile, ADamagedFileIsRefusedWithItsLineAndReason) {
  struct Case {
    std::string bytes;
    std::string reason;
  };
  const std::string rules = title + "[rules]\n";
  const std::string unearned = title + "[unearned points]\n";
  const std::string halves = title + "[halves]\n";
  const std::string lastSeason = title + "[last season]\n";
  // Each reason is only the part of the message that matters to its case. Duplicates are judged by
  // value and not by spelling: "week 03" is week 3 and "team 02" is team 2, and "Handicap  Cap" is
  // the same key as "handicap cap". The figures sit just past their limits where they can, such as
  // a handicap cap of 301 against the 300 allowed.
  const Case cases[] = {
      {"", "line 1: the file is empty"},
      {"Week 5 scores\n", "line 1: not a TALLIX league side file"},
      {"TALLIX league side file 2\n[rules]\n", "line 1: version \"2\""},
      {"TALLIX league side file\n", "line 1: version \"\""},
      {title + "handicap cap = 51\n", "line 2: a line out of place: before any [section]"},
      {title + "[fees]\n", "line 2: an unknown section \"[fees]\""},
      {title + "[rules\n", "line 2: a section's name not closed"},
      {rules + "[rules]\n", "line 3: the section [rules] twice"},
      {rules + "handicap cap 51\n", "line 3: a line out of place: neither"},
      {rules + "= 51\n", "line 3: a line with no key"},
      {rules + "lane fee = 5\n", "line 3: an unknown rule \"lane fee\""},
      {rules + "handicap cap = 51\nHandicap  Cap = 52\n", "line 4: the key"},
      {rules + "handicap cap = lots\n", "line 3: handicap cap \"lots\" is not a whole number"},
      {rules + "handicap cap = 301\n", "from 0 to 300"},
      {rules + "bye team = 37\n", "line 3: bye team \"37\""},
      {rules + "absentee score = average + 10\n", "line 3: the absentee score \"average + 10\""},
      {rules + "absentee score = 0 % of average\n", "percentage \"0\""},
      {rules + "absentee handicap = half\n", "own or none"},
      {rules + "vacancy score = men 130\n", "off, a score, or men S, women W"},
      {rules + "vacancy score = 0\n", "score \"0\""},
      {rules + "negative handicap = maybe\n", "yes or no"},
      {rules + "earning rule = average - 20 per bowler\n", "every point or average - 10"},
      {unearned + "week 3 team 5 = 2\n", "line 3: a key that does not begin with a week"},
      {unearned + "week 3 \"Jan 14 team 5 = 2\n", "line 3: a quote that is not closed"},
      {unearned + "week 3 \"Jan 14\"team 5 = 2\n", "text right after a closing quote"},
      {unearned + "week 100 \"Jan 14\" team 5 = 2\n", "week \"100\""},
      {unearned + "week 3 \"Jan 14\" team 37 = 2\n", "team \"37\""},
      {unearned + "week 3 \"Jan 14\" team 5 = -2\n", "points \"-2\""},
      {unearned + "week 3 \"Jan 14\" team 5 = 1e3\n", "points \"1e3\""},
      {unearned + "week 3 \"Jan 14\" team 5 = .5\n", "points \".5\""},
      {unearned + "week 3 \"Jan 14\" team 5 = 100000\n", "points \"100000\""},
      {unearned + "week 3 \"Jan 14\" team 5 = 2\nweek 03 \"Jan 14\" team 5 = 1\n",
       "line 4: team 5 twice in week 3 \"Jan 14\""},
      {unearned + "week 3 \"Jan 14\" team 5 extra = 2\n", "not week N \"date\" team T"},
      {unearned + "week 3 \"" + std::string(256, 'x') + "\" team 5 = 2\n", "256 characters"},
      {halves + "halves begin = 16, 1\n", "line 3: weeks that do not rise: 1 after 16"},
      {halves + "halves begin = 1, 100\n", "week \"100\""},
      {halves + "halves begin = 1,\n", "week \"\""},
      {halves + "last week = 0\n", "last week \"0\""},
      {halves + "position rounds = some\n", "week \"some\""},
      {halves + "season = 2\n", "line 3: an unknown key \"season\" in [halves]"},
      {halves + "week 3 \"Jan 14\" half = 0\n", "half \"0\""},
      {halves + "week 3 \"Jan 14\" half = 1\nweek 03 \"Jan 14\" half = 1\n",
       "line 4: the half twice in week 3 \"Jan 14\""},
      {halves + "week 3 \"Jan 14\" team 2 = 3 won, 4 lost\n",
       "\"4 lost\" is not a figure and one of won, unearned, pins, games"},
      {halves + "week 3 \"Jan 14\" team 2 = 3 won, 4 won\n", "the won twice"},
      {halves + "week 3 \"Jan 14\" team 2 = -3 won\n", "won \"-3\""},
      {halves + "week 3 \"Jan 14\" team 2 = 10000000 pins\n", "pins \"10000000\""},
      {halves + "week 3 \"Jan 14\" team 2 = 3 won\nweek 3 \"Jan 14\"  team 02 = 3 won\n",
       "line 4: team 2 twice"},
      {halves + "week 3 \"Jan 14\" winner of half 1 = 4\n", "a winner that is not team T"},
      {halves + "week 3 \"Jan 14\" winner of half 1 = team 37\n", "team \"37\""},
      {halves + "week 3 \"Jan 14\" leader = team 3\n", "a week's key that is not"},
      {lastSeason + "week 0 \"Sep 8\" Ann = 171 average\n", "not week N \"date\" \"name\""},
      {lastSeason + "week 0 \"Sep 8\" \"Ann\" = 301 average\n", "average \"301\""},
      {lastSeason + "week 0 \"Sep 8\" \"Ann\" = 171\n", "\"171\" is not a figure"},
      {lastSeason + "week 0 \"Sep 8\" \"Ann\" = 1 games\nweek 00 \"Sep 8\" \"Ann\" = 1 games\n",
       "line 4: \"Ann\" twice in week 0 \"Sep 8\""},
      {rules + "bye team = \xFF\n", "line 3: the line is not UTF-8 text"},
      {rules + "bye team = 8\x1B[2J\n", "line 3: a control character"},
  };
  for (const Case& c : cases) {
    const std::string reason = refusal(c.bytes);
    // A file that is read after all gives an empty refusal, in which no reason can be found, so
    // wrongly accepting a file fails here as well.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << "file:\n"
                                                        << c.bytes << "\nrefused for: " << reason;
  }
}

TEST(SideFile, WhatItsReaderWouldRefuseIsNeverWritten) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each one spoils a
    // single thing in a fresh LeagueSide, so the refusal can have only that cause.
    void (*damage)(LeagueSide&);
  };
  const Case cases[] = {
      {"absentee pins",
       [](LeagueSide& s) {
         // The form is set along with the figure because the pins appear in the file only as part
         // of "average - N".
         s.rules.absenteeScore = AbsenteeScore::averageLess;
         s.rules.absenteePins = 301;
       }},
      {"absentee percentage",
       [](LeagueSide& s) {
         s.rules.absenteeScore = AbsenteeScore::percentOfAverage;
         s.rules.absenteePercent = 0;
       }},
      {"vacancy score", [](LeagueSide& s) { s.rules.vacancyScore = -5; }},
      {"handicap cap", [](LeagueSide& s) { s.rules.handicapCap = 400; }},
      {"bye team", [](LeagueSide& s) { s.rules.byeTeam = 40; }},
      {"week",
       [](LeagueSide& s) {
         s.unearned = {{{0, "x"}, {{1, 1}}}};
       }},
      {"unearned points",
       [](LeagueSide& s) {
         s.unearned = {{{1, "x"}, {{1, -1}}}};
       }},
      {"unearned points",
       [](LeagueSide& s) {
         // NaN compares false with both ends of a range, so a check that only looks for values
         // below or above the limits would let it through.
         s.unearned = {{{1, "x"}, {{1, std::numeric_limits<float>::quiet_NaN()}}}};
       }},
      {"unearned points of team",
       [](LeagueSide& s) {
         s.unearned = {{{1, "x"}, {{0, 1}}}};
       }},
      {"halves beginning",
       [](LeagueSide& s) {
         // Weeks that begin halves must rise; 1 after 16 is refused here as it is by the reader.
         s.halves.rules.halfStarts = {16, 1};
       }},
      {"position rounds listed without weeks",
       [](LeagueSide& s) { s.halves.rules.positionRounds = PositionRounds::listed; }},
      {"pins that are not from 0",
       [](LeagueSide& s) {
         s.halves.weeks = {{.week = {3, "x"}, .teams = {{1, {.pins = -1}}}}};
       }},
      {"a winner out of range",
       [](LeagueSide& s) {
         s.halves.weeks = {{.week = {3, "x"}, .winners = {{1, 40}}}};
       }},
      {"week 0 is not from 1",
       [](LeagueSide& s) {
         s.halves.weeks = {{.week = {0, "x"}, .half = 1}};
       }},
      {"average that are not from 0",
       [](LeagueSide& s) {
         // The limit is 300, which seasonInHalves writes without complaint.
         s.lastSeason = {{{0, "x"}, {{"Ann", {.average = 400}}}}};
       }},
  };
  for (const Case& c : cases) {
    LeagueSide side;
    c.damage(side);
    try {
      formatSideFile(side);
      // Reached only when the writer did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << c.what << " was written";
    } catch (const platform::RunTimeError& failure) {
      // The writer blames its caller with illegalFunctionCall, where the reader reports
      // badLeagueFile for the same kind of value. The case's label doubles as text the message
      // must contain, so rewording a message means changing the label too.
      EXPECT_EQ(failure.number(), error::illegalFunctionCall);
      EXPECT_NE(std::string(failure.what()).find(c.what), std::string::npos) << failure.what();
    }
  }
}

// Bowler numbers with their places and names: written and read back, and
// a place or a number twice refused, as a number no association writes.
TEST(SideFile, BowlerNumbers) {
  LeagueSide side;
  // Team 0 marks a sub, and the place is then his number on the roster: {0, 4} is written "sub 4",
  // {3, 2} "team 3 place 2". The number is text, as it may hold letters, a hyphen or a dot.
  side.numbers = {{3, 2, "Ann \"Nan\" Lee", "8142-12345"}, {0, 4, "Zo\x89", "usbc.5"}};
  const std::string text = title +
                           "\n[bowler numbers]\n"
                           "team 3 place 2 \"Ann \"\"Nan\"\" Lee\" = 8142-12345\n"
                           "sub 4 \"Zo\xC3\xAB\" = usbc.5\n";
  EXPECT_EQ(formatSideFile(side), text);
  EXPECT_EQ(parseSideFile(text), side);

  const std::string numbers = title + "[bowler numbers]\n";
  // Leading zeros do not make a number different: "01" and then "1" is refused as the number 1
  // twice. The long one has 17 characters, one more than allowed, and a sub is taken twice by his
  // place even when the names differ.
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"team 3 \"Ann\" = 1\n", "line 3: a key that is not team T place P"},
      {"team 3 place 7 \"Ann\" = 1\n", "place \"7\""},
      {"sub 11 \"Ann\" = 1\n", "sub \"11\""},
      {"sub 1 Ann = 1\n", "a key that is not"},
      {"sub 1 \"\" = 1\n", "a name that is empty"},
      {"sub 1 \"Ann\" = 12 34\n", "the number \"12 34\" is not"},
      {"sub 1 \"Ann\" = 000\n", "the number \"000\" is not"},
      {"sub 1 \"Ann\" = 12345678901234567\n", "is not 1 to 16"},
      {"sub 1 \"Ann\" = 1\nsub 1 \"Bob\" = 2\n", "line 4: sub 1 twice"},
      {"sub 1 \"Ann\" = 01\nsub 2 \"Bob\" = 1\n", "line 4: the number 1 twice"},
  };
  for (const auto& [lines, reason] : damaged) {
    const std::string refused = refusal(numbers + lines);
    EXPECT_NE(refused.find(reason), std::string::npos) << lines << "refused for: " << refused;
  }
  // In order: a sub beyond the roster, a team out of range, an empty name, and a number with a
  // blank in it.
  for (const auto& wrong : std::vector<BowlerNumber>{
           {0, 11, "Ann", "1"}, {37, 1, "Ann", "1"}, {1, 1, "", "1"}, {1, 1, "Ann", "1 2"}}) {
    LeagueSide refused;
    refused.numbers = {wrong};
    EXPECT_EQ(testing::errorNumberOf([&] { formatSideFile(refused); }), error::illegalFunctionCall);
  }
  LeagueSide twice;
  // The places differ, so the refusal comes from the numbers alone: "7" and "007" count as the
  // same.
  twice.numbers = {{1, 1, "Ann", "7"}, {1, 2, "Bob", "007"}};
  EXPECT_EQ(testing::errorNumberOf([&] { formatSideFile(twice); }), error::illegalFunctionCall);
}

TEST(SideFile, OnTheDisk) {
  platform::SystemFileSystem files;
  testing::ScratchDirectory dir;
  const std::string path = dir.file(std::string(sideFileName));
  EXPECT_EQ(loadSideFile(files, path), LeagueSide{});  // none: today's program

  saveSideFile(files, path, everyRule());
  EXPECT_EQ(dir.text("LEAGUE.TXT"), everyRuleText);
  EXPECT_EQ(loadSideFile(files, path), everyRule());

  dir.write("LEAGUE.TXT", title + "[rules]\nbye team = 8\nbye team = 9\n");
  // The path is carried in the error's own field as well as in its message; the message is checked
  // separately below.
  const testing::RaisedError raised = testing::errorOf([&] { loadSideFile(files, path); });
  EXPECT_EQ(raised.number, error::badLeagueFile);
  EXPECT_EQ(raised.file, path);
  // The call above has already shown that this load throws, so the try needs no branch for a load
  // that succeeds.
  try {
    loadSideFile(files, path);
  } catch (const platform::RunTimeError& failure) {
    EXPECT_EQ(std::string(failure.what()),
              path + ": line 4: the key \"bye team\" twice in [rules]");
  }
  // Only a missing file stands for the defaults. A missing directory is an error, so a mistyped
  // path does not pass for a league without rules.
  EXPECT_EQ(testing::errorNumberOf([&] { loadSideFile(files, dir.file("nodir/LEAGUE.TXT")); }),
            error::pathNotFound);
}

// A change is made to the file as it stands, so that what else it holds is
// kept; it is written only when it changes the file (today's rules never
// make one), and a damaged file is refused and left as it is.
TEST(SideFile, AChangeKeepsTheRestOfTheFileAndNeverWritesOverADamagedOne) {
  platform::SystemFileSystem files;
  testing::ScratchDirectory dir;
  const std::string path = dir.file(std::string(sideFileName));
  const auto noRuleChange = [](LeagueSide& side) { side.rules = LeagueRules{}; };
  // The directory has no file yet. The change leaves the defaults equal to the defaults, so no
  // file may appear.
  EXPECT_EQ(changeSideFile(files, path, noRuleChange), LeagueSide{});
  EXPECT_TRUE(dir.names().empty());

  saveSideFile(files, path, everyRule());
  const LeagueSide changed =
      changeSideFile(files, path, [](LeagueSide& side) { side.rules.byeTeam = 3; });
  LeagueSide expected = everyRule();
  expected.rules.byeTeam = 3;
  EXPECT_EQ(changed, expected);
  EXPECT_EQ(loadSideFile(files, path), expected);  // the unearned points kept

  const std::string damaged = title + "[rules]\nbye team = 99\n";
  dir.write("LEAGUE.TXT", damaged);
  // Shows that the file is read and refused before the change is called, so a caller's function
  // never works on a half-read side.
  bool changeMade = false;
  EXPECT_EQ(testing::errorNumberOf(
                [&] { changeSideFile(files, path, [&](LeagueSide&) { changeMade = true; }); }),
            error::badLeagueFile);
  EXPECT_FALSE(changeMade);
  EXPECT_EQ(dir.text("LEAGUE.TXT"), damaged);
}

TEST(UnearnedPoints, EachSeasonsWeeksApart) {
  SavedLeague league;
  league.weekNumber = 3;
  league.weekDate = "Jan 14 2027";
  LeagueSide side;
  TeamPoints points{};
  points[5] = 2;
  // Kept first so that the later calls for week 3 of this season have an entry with the same
  // number that they must leave alone.
  keepUnearned(side, {3, "Jan 15 2026"}, points);  // last season's week 3
  points[5] = 4;
  points[7] = 1;
  keepUnearned(side, weekKeyOf(league), points);
  EXPECT_EQ(unearnedUpTo(side, weekKeyOf(league)), points);
  EXPECT_EQ(unearnedUpTo(side, {3, "Jan 15 2026"})[5], 2);
  // The lookup wants the exact week: week 4 gives zeros although week 3 is kept, not the points of
  // the nearest earlier week.
  EXPECT_EQ(unearnedUpTo(side, {4, "Jan 21 2027"}), TeamPoints{});  // a week not kept

  points[7] = 0;
  keepUnearned(side, weekKeyOf(league), points);  // kept again: replaced
  EXPECT_EQ(unearnedUpTo(side, weekKeyOf(league))[7], 0);
  // Still two entries after three calls: the third had the key of the second and took its place
  // instead of adding to the list.
  ASSERT_EQ(side.unearned.size(), 2u);
  // Points that are all zero take the week's entry out; what remains is last season's.
  keepUnearned(side, weekKeyOf(league), TeamPoints{});  // none: not kept
  ASSERT_EQ(side.unearned.size(), 1u);

  // A date the file cannot spell as the league has it (a 0 byte is read
  // back as a blank) still finds its week after a write and a read.
  league.weekDate = std::string(
      "Jan\0"
      "14",
      6);
  // The date above is built with its length, 6, because a plain literal would end at the 0 byte
  // and leave "Jan". It is split after \0 so that the digits 14 are not read into the octal
  // escape. The week was removed just before, so this adds a new entry.
  keepUnearned(side, weekKeyOf(league), points);
  // The file gives the date back as "Jan 14" while the league still has the 0 byte, so the lookup
  // has to treat the two as the same week.
  EXPECT_EQ(unearnedUpTo(parseSideFile(formatSideFile(side)), weekKeyOf(league)), points);
}

}  // namespace
}  // namespace tallix::league
