#include "league/recovery_copy_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "platform/errors.h"
#include "support/error_number.h"
#include "support/sample_leagues.h"

namespace tallix::league {
namespace {

namespace error = platform::error;

const RecoveryStamp evening{1989, 3, 1, 20, 15};

// A league in the middle of its night: two lanes confirmed, one of them with
// a new sub whose record is made but who is not on the roster yet.
League nightUnderWay() {
  League league = testing::distinctLeague(4, 3, 2, 1, 7);
  league.leagueFileName = "TUE01";
  league.leagueLoaded = "T";
  league.dataChanged = "T";
  // Cleared first so that lanes 5 and up hold 0. Lanes 1 to 4 then get teams 4, 3, 2 and 1, an
  // order that cannot be mistaken for the lane numbers.
  league.laneOrder = {};
  for (int lane = 1; lane <= 4; ++lane) league.laneOrder[lane] = 5 - lane;
  // subCount stays at 2 although record 3 is filled in below: newSubs is what tells the writer
  // about it.
  league.night = {.open = true, .teamsConfirmed = 2, .subsAtStart = 2, .newSubs = 1};
  league.subNames[3] = "Vic Ames";
  league.subFigures[3] = {};
  league.subFigures[3][item::average] = 150;
  league.subFigures[3][item::handicapNextWeek] = 40;
  return league;
}

TEST(RecoveryCopy, ReadsBackTheLeagueItsNightAndWhatTheWeekFileDoesNotHold) {
  const League night = nightUnderWay();
  const std::string bytes = formatRecoveryCopy(night, evening);
  // Then the week file of the league with the new sub on its roster.
  League withNewSub = night;
  // Two subs at the start and one new one: the copy must hold a week file with three.
  withNewSub.subCount = 3;
  // Counts back from the end, which works because a night without sheets has nothing after its
  // week file.
  const std::size_t leagueStart = bytes.size() - formatLeagueFile(withNewSub).size();
  EXPECT_EQ(bytes.substr(leagueStart), formatLeagueFile(withNewSub));
  // All lanes up to maxTeams are written, with 0 for those not in use. Each number has a blank on
  // both sides, hence the double blanks between them.
  std::string lanes = " 4  3  2  1 ";
  for (int lane = 5; lane <= maxTeams; ++lane) lanes += " 0 ";
  EXPECT_EQ(bytes.substr(0, leagueStart),
            "TALLIX recovery copy 2\r\n 1989  3  1  20  15 \r\nTUE01\r\nT\r\n"
            " 1  2  2  1  0  0  0 \r\n" +
                lanes + "\r\n 0  0 \r\n");

  League read;
  const RecoveryCopy copy = parseRecoveryCopy(bytes, read);
  EXPECT_EQ(copy.written.year, 1989);
  EXPECT_EQ(copy.written.minute, 15);
  EXPECT_TRUE(read.night == night.night);
  EXPECT_EQ(read.laneOrder, night.laneOrder);
  EXPECT_EQ(read.leagueFileName, "TUE01");
  EXPECT_EQ(read.leagueLoaded, "T");
  EXPECT_EQ(read.dataChanged, "T");
  // The new sub is kept, on the roster as a failure in the entry leaves him.
  EXPECT_EQ(read.subCount, 3);
  EXPECT_EQ(read.subNames[3], "Vic Ames");
  EXPECT_EQ(read.subFigures[3], night.subFigures[3]);
  EXPECT_EQ(formatLeagueFile(read), formatLeagueFile(withNewSub));
  // The league read has subCount 3 and still newSubs 1, yet gives the same bytes. The writer
  // therefore cannot simply add the two, which would make 4; subsAtStart plus newSubs stays 3.
  EXPECT_EQ(formatRecoveryCopy(read, evening), bytes);

  // The body leaves the time out: the same league at another time has the same one.
  EXPECT_EQ(recoveryCopyBody(formatRecoveryCopy(night, {1989, 3, 2, 9, 0})),
            recoveryCopyBody(bytes));
  // Guards against a body that is the same for any league, which would satisfy the check above as
  // well.
  EXPECT_NE(recoveryCopyBody(bytes), recoveryCopyBody(formatRecoveryCopy(League(), evening)));
}

TEST(RecoveryCopy, AWholeNightHasItsNewSubsOnTheRoster) {
  League league = nightUnderWay();
  league.night.entered = true;
  league.night.teamsConfirmed = 4;
  league.subCount = 3;
  League read;
  parseRecoveryCopy(formatRecoveryCopy(league, evening), read);
  // The new sub is on the roster already and must not be counted twice.
  EXPECT_EQ(read.subCount, 3);
  EXPECT_TRUE(read.night == league.night);
}

// The same night with what a correction needs: the league at its start and
// the two sheets, the first with the new sub.
League nightWithSheets() {
  League league = nightUnderWay();
  // Copies just the SavedLeague part of the generated league. Its last argument differs from the
  // one in nightUnderWay, so the start can be told from the current league.
  SavedLeague start = testing::distinctLeague(4, 3, 2, 1, 8);
  league.night.start = start;
  TeamSheet first{.team = 4, .teamHandicap = 12};
  SheetSub made{.name = "Vic Ames"};
  made.record[item::average] = 150;
  made.record[item::handicapNextWeek] = 40;
  first.subs = {made};
  // Three bowlers and one sub make four lines here; the second sheet has two subs and so five.
  for (int n = 1; n <= 4; ++n)
    first.lines.push_back({.handicap = 10.0f * n, .games = {0, 150, -140, 201}});
  // Team 3 plays on lane 2, so the sheets follow the lane order. Roster sub 3 is the new sub made
  // on the first sheet, and 1 was there from the start.
  TeamSheet second{.team = 3, .subs = {{.rosterSub = 3}, {.rosterSub = 1}}};
  for (int n = 1; n <= 5; ++n) second.lines.push_back({.handicap = 0, .games = {0, 99, 100.5f, 0}});
  league.night.sheets = {first, second};
  return league;
}

// The start is kept as the league file keeps a league: entries beyond its
// counts are not in it.
bool sameNight(NightProgress a, NightProgress b) {
  // With this settled, testing a.start alone is enough before both are dereferenced.
  if (a.start.has_value() != b.start.has_value()) return false;
  if (a.start && formatLeagueFile(testing::asLeague(*a.start)) !=
                     formatLeagueFile(testing::asLeague(*b.start))) {
    return false;
  }
  // The starts have been compared by now and would differ in entries beyond their counts. The
  // parameters are copies, so the caller's nights keep theirs.
  a.start.reset();
  b.start.reset();
  return a == b;
}

TEST(RecoveryCopy, KeepsTheNightsStartAndSheets) {
  const League night = nightWithSheets();
  const std::string bytes = formatRecoveryCopy(night, evening);
  League read;
  parseRecoveryCopy(bytes, read);
  ASSERT_TRUE(read.night.start.has_value());
  EXPECT_TRUE(sameNight(read.night, night.night));
  EXPECT_EQ(formatRecoveryCopy(read, evening), bytes);
  // After the lanes: the sheets and the lines of the start, then the start.
  const std::string start = formatLeagueFile(testing::asLeague(*night.night.start));
  // The position of the start inside the copy; the checks below look at the text just before and
  // just after it.
  const std::size_t at = bytes.find(start);
  ASSERT_NE(at, std::string::npos);
  // The start has 7 + 4 * (15 + 3 * 16) + 72 + 2 * 15 = 361 lines. Its three digits make the piece
  // 2 + 4 + 3 + 3 = 12 bytes long.
  EXPECT_EQ(bytes.substr(at - 12, 12),
            "\r\n 2  " + std::to_string(std::ranges::count(start, '\n')) + " \r\n");
  // Team 4, one sub, four lines, handicap 12; then roster number 0, which marks a sub made on this
  // sheet, so the name and the record follow. The 47 bytes end just after the average.
  EXPECT_EQ(bytes.substr(at + start.size(), 47),
            " 4  1  4  12 \r\n 0 \r\nVic Ames\r\n 0  0  0  0  150 ");

  // A finished night, and one whose week is saved, keep their flags.
  League finished = nightWithSheets();
  finished.night.open = false;
  finished.night.finished = true;
  finished.night.saved = true;
  League readFinished;
  parseRecoveryCopy(formatRecoveryCopy(finished, evening), readFinished);
  EXPECT_TRUE(sameNight(readFinished.night, finished.night));

  // A new sub's name comes back as the league file keeps names.
  League comma = nightWithSheets();
  // Two leading blanks and a comma, which the league file's rules for texts drop and turn into a
  // dash.
  comma.night.sheets[0].subs[0].name = "  Ames, Vic";
  League readComma;
  parseRecoveryCopy(formatRecoveryCopy(comma, evening), readComma);
  EXPECT_EQ(readComma.night.sheets[0].subs[0].name, "Ames- Vic");
}

// A night that keeps the week before it (a league keeping unearned points)
// is a copy of the third version; the week comes back with the night.
TEST(RecoveryCopy, TheWeekBeforeTheNightIsKeptInTheThirdVersion) {
  League night = nightWithSheets();
  night.night.weekBefore = WeekKey{4, "7 Jan 2027"};
  const std::string bytes = formatRecoveryCopy(night, evening);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "TALLIX recovery copy 3");
  League read;
  parseRecoveryCopy(bytes, read);
  EXPECT_TRUE(sameNight(read.night, night.night));
  EXPECT_EQ(read.night.weekBefore, night.night.weekBefore);
  EXPECT_EQ(formatRecoveryCopy(read, evening), bytes);
}

// A night that took its scores from a file keeps the file: a copy of the
// fourth version, whose lines after the lanes say what it keeps (the week
// before, the file), then the file's path, its digest and whether its exact
// teams were confirmed together, after the week before where it has one.
// Without a file the copy is the second or third version's, as it was.
TEST(RecoveryCopy, KeepsTheNightsFile) {
  League night = nightWithSheets();
  const std::string second = formatRecoveryCopy(night, evening);
  night.night.file = NightFile{"/home/league/NIGHT.CSV", "0123456789abcdef", true};
  const std::string bytes = formatRecoveryCopy(night, evening);
  EXPECT_EQ(bytes.substr(0, 24), "TALLIX recovery copy 4\r\n");
  const std::string fileLines = " 0  1 \r\n/home/league/NIGHT.CSV\r\n0123456789abcdef 1\r\n";
  const std::size_t at = bytes.find(fileLines);
  ASSERT_NE(at, std::string::npos);
  // The second version's copy with the three lines after its lanes.
  std::string expected = second;
  expected.replace(0, 22, "TALLIX recovery copy 4");
  expected.insert(at, fileLines);
  EXPECT_EQ(bytes, expected);
  League read;
  parseRecoveryCopy(bytes, read);
  EXPECT_EQ(read.night.file, night.night.file);
  EXPECT_TRUE(sameNight(read.night, night.night));

  const auto edited = [&](std::string_view from, std::string_view to) {
    std::string changed = bytes;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  for (const std::string& damaged :
       {edited("0123456789abcdef 1", "0123456789abcdef 2"),
        edited("0123456789abcdef 1", "0123456789ABCDEF 1"),
        edited("0123456789abcdef 1", "0123456789abcde 1"),
        edited("0123456789abcdef 1", "0123456789abcdef"), edited("/home/league/NIGHT.CSV", "")}) {
    League league;
    EXPECT_EQ(testing::errorNumberOf([&] { parseRecoveryCopy(damaged, league); }),
              error::badLeagueFile);
    EXPECT_FALSE(league.night.file.has_value());
  }
  // With the week before too: both, in that order.
  night.night.weekBefore = WeekKey{4, "7 Jan 2027"};
  const std::string both = formatRecoveryCopy(night, evening);
  EXPECT_NE(both.find(" 1  1 \r\n 4 \r\n7 Jan 2027\r\n/home/league/NIGHT.CSV\r\n"),
            std::string::npos);
  League readBoth;
  parseRecoveryCopy(both, readBoth);
  EXPECT_EQ(readBoth.night.weekBefore, night.night.weekBefore);
  EXPECT_EQ(readBoth.night.file, night.night.file);
  EXPECT_EQ(testing::errorNumberOf([&] {
              League league;
              std::string parts = both;
              parts.replace(parts.find(" 1  1 \r\n"), 8, " 1  2 \r\n");
              parseRecoveryCopy(parts, league);
            }),
            error::badLeagueFile);
  night.night.file->digest = "none";
  EXPECT_EQ(testing::errorNumberOf([&] { formatRecoveryCopy(night, evening); }),
            error::illegalFunctionCall);
}

// A league worked in another data directory than the one the copy is kept
// in says it: a copy of the fifth version, whose line after the lanes says
// what it keeps (the week before, the file, the directory), the directory
// last. Worked in the copy's own directory, each night writes the copy it
// wrote before, byte for byte.
TEST(RecoveryCopy, SaysTheDataDirectoryItWasWorkedIn) {
  const std::string tuesday = "/leagues/tuesday/";
  struct Case {
    const char* what;
    std::string version;  // of the copy without the directory
    int partLines;        // its lines after the lanes
    std::string kept;     // those of the copy with the directory
    std::function<void(League&)> night;
  };
  const Case cases[] = {
      {"a night that keeps nothing more", "2", 0, " 0  0  1 \r\n" + tuesday + "\r\n",
       [](League&) {}},
      {"a night that keeps the week before", "3", 2,
       " 1  0  1 \r\n 4 \r\n7 Jan 2027\r\n" + tuesday + "\r\n",
       [](League& l) {
         l.night.weekBefore = WeekKey{4, "7 Jan 2027"};
       }},
      {"a night from a file", "4", 5,
       " 1  1  1 \r\n 4 \r\n7 Jan 2027\r\n/home/league/NIGHT.CSV\r\n0123456789abcdef 0\r\n" +
           tuesday + "\r\n",
       [](League& l) {
         l.night.weekBefore = WeekKey{4, "7 Jan 2027"};
         l.night.file = NightFile{"/home/league/NIGHT.CSV", "0123456789abcdef", false};
       }},
  };
  for (const Case& c : cases) {
    League night = nightWithSheets();
    c.night(night);
    const std::string own = formatRecoveryCopy(night, evening);
    EXPECT_EQ(formatRecoveryCopy(night, evening, ""), own) << c.what;
    EXPECT_EQ(own.substr(0, 24), "TALLIX recovery copy " + c.version + "\r\n") << c.what;
    League readOwn;
    EXPECT_EQ(parseRecoveryCopy(own, readOwn).dataDirectory, "") << c.what;

    const std::string bytes = formatRecoveryCopy(night, evening, tuesday);
    // The copy kept in the own directory, the lines of the fourth version's
    // parts given as the fifth's.
    std::string expected = own;
    expected.replace(0, 22, "TALLIX recovery copy 5");
    const std::size_t afterLanes = expected.find("\r\n", expected.find(" 4  3  2  1 ")) + 2;
    std::size_t end = afterLanes;
    for (int k = 0; k < c.partLines; ++k) end = expected.find("\r\n", end) + 2;
    expected.replace(afterLanes, end - afterLanes, c.kept);
    EXPECT_EQ(bytes, expected) << c.what;

    League read;
    const RecoveryCopy copy = parseRecoveryCopy(bytes, read);
    EXPECT_EQ(copy.dataDirectory, tuesday) << c.what;
    EXPECT_TRUE(sameNight(read.night, night.night)) << c.what;
    EXPECT_EQ(formatLeagueFile(read), formatLeagueFile(readOwn)) << c.what;
    EXPECT_EQ(formatRecoveryCopy(read, evening, copy.dataDirectory), bytes) << c.what;
    // The directory is part of the body: a copy after a change of
    // directory is written again.
    EXPECT_NE(recoveryCopyBody(bytes), recoveryCopyBody(own)) << c.what;
  }

  // No league in memory, only a directory chosen: the copy says it too.
  League none;
  League readNone;
  EXPECT_EQ(parseRecoveryCopy(formatRecoveryCopy(none, evening, tuesday), readNone).dataDirectory,
            tuesday);

  const std::string bytes = formatRecoveryCopy(nightWithSheets(), evening, tuesday);
  const auto edited = [&](std::string_view from, std::string_view to) {
    std::string changed = bytes;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  for (const std::string& damaged :
       {edited(tuesday, "leagues/tuesday/"), edited(tuesday, ""),
        edited(" 0  0  1 \r\n", " 0  0  2 \r\n"), edited(" 0  0  1 \r\n", " 0  0 \r\n")}) {
    League league;
    EXPECT_EQ(testing::errorNumberOf([&] { parseRecoveryCopy(damaged, league); }),
              error::badLeagueFile);
  }
  // A name no line of the copy can hold is not written.
  for (const std::string& name : {std::string("leagues/"), std::string("/leagues\r\n/x/")}) {
    EXPECT_EQ(testing::errorNumberOf([&] { formatRecoveryCopy(nightWithSheets(), evening, name); }),
              error::illegalFunctionCall)
        << name;
  }
}

TEST(RecoveryCopy, ACopyOfTheFirstVersionIsANightWithoutItsStart) {
  const League night = nightUnderWay();
  League withNewSub = night;
  withNewSub.subCount = 3;
  std::string lanes = " 4  3  2  1 ";
  for (int lane = 5; lane <= maxTeams; ++lane) lanes += " 0 ";
  // The first version has five numbers on the night's line instead of seven, and no line for
  // sheets and start before the week file.
  const std::string bytes =
      "TALLIX recovery copy 1\r\n 1989  3  1  20  15 \r\nTUE01\r\nT\r\n"
      " 1  2  2  1  0 \r\n" +
      lanes + "\r\n" + formatLeagueFile(withNewSub);
  League read;
  parseRecoveryCopy(bytes, read);
  EXPECT_TRUE(read.night == night.night);
  EXPECT_FALSE(read.night.start.has_value());
  EXPECT_EQ(formatLeagueFile(read), formatLeagueFile(withNewSub));
  EXPECT_EQ(read.laneOrder, night.laneOrder);
}

TEST(RecoveryCopy, ACopyThatIsNotWholeLeavesTheLeagueAlone) {
  const std::string bytes = formatRecoveryCopy(nightUnderWay(), evening);
  const auto replacedLine = [&](int line, const std::string& with) {
    std::size_t start = 0;
    // Steps over the CR LF of the lines before, as withLine does for week files; the line replaced
    // keeps its own.
    for (int k = 1; k < line; ++k) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(0, start) + with + bytes.substr(bytes.find("\r\n", start));
  };
  struct Case {
    const char* what;
    std::string bytes;
    int number;
  };
  // At 60 bytes the copy ends in its fifth line, as the first four take 24 + 22 + 7 + 3 = 56. A
  // copy that stops early gives inputPastEnd, one with wrong content badLeagueFile.
  const Case cases[] = {
      {"empty", "", error::inputPastEnd},
      {"another file", formatLeagueFile(nightUnderWay()), error::badLeagueFile},
      {"cut in its first lines", bytes.substr(0, 60), error::inputPastEnd},
      {"cut in the league", bytes.substr(0, bytes.size() / 2), error::inputPastEnd},
      {"a stamp of letters", replacedLine(2, " 1989  March "), error::badLeagueFile},
      {"a loaded flag of neither", replacedLine(4, "Y"), error::badLeagueFile},
      {"more teams confirmed than there are", replacedLine(5, " 1  5  2  1  0 "),
       error::badLeagueFile},
      {"more new subs than the roster holds", replacedLine(5, " 1  2  2  9  0 "),
       error::badLeagueFile},
      {"a lane short", replacedLine(6, " 4  3  2  1 "), error::badLeagueFile},
      {"a lane of no team", replacedLine(6, " 4  3  2  99" + std::string(32 * 3, ' ')),
       error::badLeagueFile},
  };
  const std::string withSheets = formatRecoveryCopy(nightWithSheets(), evening);
  const auto edited = [&](std::string_view from, std::string_view to) {
    std::string changed = withSheets;
    // Changes the first match only. If the text is not found, replace throws out_of_range, so a
    // pattern that no longer fits cannot pass unnoticed.
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  // Roster number 4 is refused because two subs at the start and one made on the first sheet reach
  // only to 3. The last case keeps the eight letters of the name and its CR LF, and ends before
  // the record.
  const Case sheetCases[] = {
      {"a sheet short", edited("\r\n 2  ", "\r\n 1  "), error::badLeagueFile},
      {"sheets without their start", edited("\r\n 2  ", "\r\n 2  0 \r\n"), error::badLeagueFile},
      {"a sheet of another lane's team", edited(" 4  1  4  12 ", " 3  1  4  12 "),
       error::badLeagueFile},
      {"a sheet with a line short", edited(" 4  1  4  12 ", " 4  1  3  12 "), error::badLeagueFile},
      {"a sub not on the roster yet", edited(" 3 \r\n 1 \r\n", " 4 \r\n 1 \r\n"),
       error::badLeagueFile},
      {"new subs the night does not count", edited(" 3 \r\n 1 \r\n", " 0 \r\nX\r\n"),
       error::badLeagueFile},
      {"a sheet cut", withSheets.substr(0, withSheets.find("Vic Ames") + 10), error::inputPastEnd},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(sheetCases), std::end(sheetCases));
  for (const Case& c : all) {
    League league = testing::distinctLeague(2, 2, 1, 1, 3);
    const League before = league;
    EXPECT_EQ(testing::errorNumberOf([&] { parseRecoveryCopy(c.bytes, league); }), c.number)
        << c.what;
    // The casts compare the part that a week file stores; the night and the file name are outside
    // it and are checked on their own.
    EXPECT_TRUE(static_cast<const SavedLeague&>(league) == static_cast<const SavedLeague&>(before))
        << c.what;
    EXPECT_TRUE(league.night == before.night) << c.what;
    EXPECT_EQ(league.leagueFileName, before.leagueFileName) << c.what;
  }
}

}  // namespace
}  // namespace tallix::league
