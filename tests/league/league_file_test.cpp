/*
 * Checks the reading and writing of league files against a hand-written fixture, generated sample
 * leagues and deliberately failing file systems. Most tests run a league through the writer and
 * the reader and compare bytes or a text dump, so a field that is lost, shifted or touched by
 * mistake shows as a difference. The failure tests share one contract: a refused read leaves the
 * league as it was, and a refused save leaves last week's file, the directory listing and
 * dataChanged alone. Tests that write real files each do so in a scratch directory, and the bad
 * input is made by replacing single lines of the fixture, so its line numbers matter.
 */
#include "league/league_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basics/number_forms.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "support/error_number.h"
#include "support/faulty_file_system.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"

namespace tallix::league {
namespace {

namespace fs = std::filesystem;
using platform::RunTimeError;
namespace error = platform::error;

const std::string fixturePath =
    std::string(TALLIX_SOURCE_DIR) + "/tests/league/fixtures/05MAR02.TLX";

// Binary mode keeps the CR LF pairs that the byte comparisons and lineCount depend on. A file that
// cannot be opened reads as an empty string, not as an error.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are in the file when the caller goes on.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

using TempDir = tallix::testing::ScratchDirectory;

using testing::distinctLeague;

// Every field of the league as text, so that "nothing changed" is one comparison.
std::string dump(const League& l) {
  // The loops run over the whole tables, not up to the league's counts, and begin at entry 0. A
  // reader that writes past the counts, or into an entry the file does not hold, is caught as
  // well.
  std::ostringstream o;
  o << l.leagueName << '|' << l.presidentName << '|' << l.secretaryName << '|' << l.associationName
    << '|' << l.weekDate << '|' << l.weekNumber << '|' << l.mixedLeague << '|' << l.scratchLeague
    << '|' << l.manualTeamHandicap << '|' << l.handicapPercent << '|' << l.handicapBase << '|'
    << l.pointsPerGame << '|' << l.pointsPerSeries << '|' << l.teamCount << '|' << l.bowlersPerTeam
    << '|' << l.subCount << '|' << l.averageGames << '|' << l.nameCase << '|' << l.recapFormFeed
    << '|' << l.snowCheck << '|' << l.soundMode << '|' << l.helpPanelOn << '|'
    << l.bowlerItemZeroStored << '|' << l.reservedText << '\n';
  for (int i = 0; i <= 4; ++i) o << l.reservedNames[i] << '=' << l.reservedValues[i] << ' ';
  for (int t = 0; t <= maxTeams; ++t) {
    o << '\n' << l.teamNames[t];
    for (int k = 0; k <= maxSlot; ++k) {
      o << '/' << l.bowlerNames[t][k];
      for (float f : l.figures[t][k]) o << ' ' << f;
    }
  }
  for (int m = 0; m <= maxSubs; ++m) {
    o << '\n' << l.subNames[m];
    for (float f : l.subFigures[m]) o << ' ' << f;
  }
  for (int n = 0; n <= highScoreEntries; ++n) o << '\n' << l.highNames[n] << ' ' << l.highScores[n];
  // The working state is included so that a failed load or save that changes dataChanged or the
  // file name also shows up.
  o << "\nworking " << l.dataChanged << l.leagueLoaded << l.leagueFileName << l.homeDir;
  return o.str();
}

// After loading saved's file into a league that was before: every entry the
// file holds comes from saved, every other entry is before's, and of the
// working state only dataChanged has changed (to "F").
void expectLoaded(const League& loaded, const League& saved, const League& before) {
  // Starting from before and overlaying saved means that an entry the loops below skip is expected
  // to keep its old value.
  League expected = before;
  auto& e = expected;
  e.leagueName = saved.leagueName;
  e.presidentName = saved.presidentName;
  e.secretaryName = saved.secretaryName;
  e.associationName = saved.associationName;
  e.weekDate = saved.weekDate;
  e.weekNumber = saved.weekNumber;
  e.mixedLeague = saved.mixedLeague;
  e.scratchLeague = saved.scratchLeague;
  e.manualTeamHandicap = saved.manualTeamHandicap;
  e.handicapPercent = saved.handicapPercent;
  e.handicapBase = saved.handicapBase;
  e.pointsPerGame = saved.pointsPerGame;
  e.pointsPerSeries = saved.pointsPerSeries;
  e.teamCount = saved.teamCount;
  e.bowlersPerTeam = saved.bowlersPerTeam;
  e.subCount = saved.subCount;
  e.averageGames = saved.averageGames;
  e.nameCase = saved.nameCase;
  e.recapFormFeed = saved.recapFormFeed;
  e.snowCheck = saved.snowCheck;
  e.soundMode = saved.soundMode;
  e.helpPanelOn = saved.helpPanelOn;
  e.bowlerItemZeroStored = saved.bowlerItemZeroStored;
  e.reservedText = saved.reservedText;
  // Entry 0 of the reserved tables is not in the file and stays before's.
  for (int i = 1; i <= 4; ++i) {
    e.reservedNames[i] = saved.reservedNames[i];
    e.reservedValues[i] = saved.reservedValues[i];
  }
  for (int t = 1; t <= saved.teamCount; ++t) {
    e.teamNames[t] = saved.teamNames[t];
    // Slot 0 holds the team's own figures. Their item 0 is not stored, whatever
    // bowlerItemZeroStored says.
    for (int i = 1; i <= maxItem; ++i) e.figures[t][0][i] = saved.figures[t][0][i];
    for (int k = 1; k <= saved.bowlersPerTeam; ++k) {
      e.bowlerNames[t][k] = saved.bowlerNames[t][k];
      // A bowler's item 0 is in the file only when the flag is set; without it the loaded league
      // must keep the value it had.
      for (int i = saved.bowlerItemZeroStored ? 0 : 1; i <= maxItem; ++i) {
        e.figures[t][k][i] = saved.figures[t][k][i];
      }
    }
  }
  for (int n = 1; n <= highScoreEntries; ++n) {
    e.highNames[n] = saved.highNames[n];
    e.highScores[n] = saved.highScores[n];
  }
  for (int m = 1; m <= saved.subCount; ++m) {
    e.subNames[m] = saved.subNames[m];
    for (int i = 1; i <= maxItem; ++i) e.subFigures[m][i] = saved.subFigures[m][i];
  }
  e.dataChanged = "F";
  EXPECT_EQ(dump(loaded), dump(expected));
}

// Counts CR LF pairs, so a bare line feed does not count and a last line without its ending is
// missed.
int lineCount(const std::string& bytes) {
  int crlf = 0;
  for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) {
    ++crlf;
  }
  return crlf;
}

// The fixture with its line `line` (1-based) replaced.
std::string withLine(std::string bytes, int line, const std::string& text) {
  // Steps over line - 1 line ends, then replaces up to the next CR LF but not the pair itself, so
  // the lines after it stay separate. The line must exist: a failed find would wrap round to the
  // start of the text. A replacement that contains CR LF adds a line.
  std::size_t start = 0;
  for (int l = 1; l < line; ++l) start = bytes.find("\r\n", start) + 2;
  return bytes.replace(start, bytes.find("\r\n", start) - start, text);
}

using testing::errorNumberOf;

// The week is padded to two digits, and the base name is neither padded nor put in capitals.
TEST(LeagueFile, FileNameRule) {
  EXPECT_EQ(leagueFileName(5, "MAR02"), "05MAR02.TLX");
  EXPECT_EQ(leagueFileName(12, "MAR02"), "12MAR02.TLX");
  EXPECT_EQ(leagueFileName(5, "MAR"), "05MAR.TLX");
  // A separator never leads out of the current directory.
  EXPECT_EQ(leagueFileName(5, "../x"), "05..0x.TLX");
  // Both kinds of separator become 0, one for one, but dots are kept by leagueFileName.
  // sanitiseBaseName is stricter and replaces blanks and dots too.
  EXPECT_EQ(leagueFileName(5, "a\\b/"), "05a0b0.TLX");

  EXPECT_EQ(sanitiseBaseName("MAR 2"), "MAR02");
  EXPECT_EQ(sanitiseBaseName("M.R02"), "M0R02");
  EXPECT_EQ(sanitiseBaseName("/etc\\"), "0etc0");
  EXPECT_EQ(sanitiseBaseName("Mar02"), "Mar02");
}

TEST(LeagueFile, HandWrittenFileReadsAndWritesBackByteForByte) {
  const std::string bytes = readBytes(fixturePath);
  // The count follows the layout: 7 lines of heading, 2 teams of 15 lines with 2 bowlers of 16
  // each, 72 lines of high scores and 15 for the one sub, 7 + 2 * 47 + 72 + 15 = 188. Bowlers of
  // 16 lines mean that the fixture stores item zero. A missing fixture stops the test here.
  ASSERT_EQ(lineCount(bytes), 188);
  League league;
  // Set beforehand so that the "F" expected below can come only from the parser.
  league.dataChanged = "T";
  parseLeagueFile(bytes, league);

  EXPECT_EQ(league.leagueName, "Tuesday Nite Mixed");
  EXPECT_EQ(league.weekDate, "03-02-2002");
  EXPECT_EQ(league.manualTeamHandicap, "N");
  EXPECT_EQ(league.scratchLeague, "N");
  EXPECT_EQ(league.reservedText, "old");
  EXPECT_EQ(league.nameCase, "P");
  EXPECT_FLOAT_EQ(league.handicapPercent, .8f);
  EXPECT_EQ(league.handicapBase, 200);
  EXPECT_EQ(league.teamCount, 2);
  EXPECT_EQ(league.bowlersPerTeam, 2);
  EXPECT_EQ(league.subCount, 1);
  EXPECT_EQ(league.averageGames, 9);
  EXPECT_EQ(league.weekNumber, 5);
  EXPECT_EQ(league.reservedNames[2], "");
  EXPECT_EQ(league.reservedNames[4], "Four");
  EXPECT_FLOAT_EQ(league.reservedValues[1], 156.3333f);
  EXPECT_FLOAT_EQ(league.reservedValues[4], 12345678);
  EXPECT_EQ(league.teamNames[2], "Gutter Kings");
  EXPECT_FLOAT_EQ(league.figures[1][0][teamItem::gamesWon], 9.5f);
  EXPECT_EQ(league.bowlerNames[1][2], "Bob Lee");
  EXPECT_FLOAT_EQ(league.figures[1][2][item::game2], -171);
  EXPECT_FLOAT_EQ(league.figures[2][2][item::sex], 2);
  EXPECT_EQ(league.highNames[4], "Bob Lee");
  EXPECT_FLOAT_EQ(league.highScores[4], 618);
  EXPECT_EQ(league.highNames[36], "");
  EXPECT_EQ(league.subNames[1], "Ed Norton");
  EXPECT_FLOAT_EQ(league.subFigures[1][item::seriesHandicap], 123);
  EXPECT_EQ(league.dataChanged, "F");

  // Byte equality also pins how numbers are laid out, which the field checks above do not see.
  EXPECT_EQ(formatLeagueFile(league), bytes);
}

TEST(LeagueFile, SaveThenLoadGivesBackEveryPersistentField) {
  platform::SystemFileSystem files;
  struct Case {
    int teams, bowlers, subs, zeroStored;
  };
  // Covers both layouts of a bowler, full tables of 36 teams, 6 bowlers and 10 subs, and a league
  // with nothing in it, where only the heading and the high scores remain.
  for (const Case c : {Case{2, 3, 0, 1}, Case{2, 3, 0, 0}, Case{4, 6, 10, 1}, Case{4, 6, 10, 0},
                       Case{36, 6, 10, 1}, Case{36, 1, 3, 0}, Case{0, 0, 0, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.teams << " teams, " << c.bowlers << " bowlers, "
                                      << c.subs << " subs, item zero " << c.zeroStored);
    TempDir dir;
    const std::string path = dir.file(leagueFileName(7, "MAR02"));
    League saved = distinctLeague(c.teams, c.bowlers, c.subs, c.zeroStored, 1);
    saveLeagueFile(saved, path, files);
    EXPECT_EQ(saved.dataChanged, "F");

    const std::string bytes = readBytes(path);
    // A bowler takes a name line and 14 items, or 15 with item zero.
    const int perBowler = c.zeroStored ? 16 : 15;
    // For 2 teams of 3 bowlers without subs this gives 7 + 2 * (15 + 3 * 16) + 72 = 205 lines with
    // item zero and 199 without. The 72 are a name and a score for each of the 36 high score
    // entries.
    EXPECT_EQ(lineCount(bytes), 7 + c.teams * (15 + c.bowlers * perBowler) + 72 + c.subs * 15);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Without subs the file must end at the last high score, with no empty sub section after it.
    if (c.subs == 0) {
      EXPECT_TRUE(
          bytes.ends_with("High 36/1\r\n" + basics::realField(saved.highScores[36]) + "\r\n"));
    }

    // The league loaded into has full tables, so there is something to lose in the entries beyond
    // the smaller saved league's counts.
    const League before = distinctLeague(36, 6, 10, 1, 2);
    League loaded = before;
    loadLeagueFile(path, loaded, files);
    expectLoaded(loaded, saved, before);

    EXPECT_EQ(formatLeagueFile(loaded), bytes);
  }
}

TEST(LeagueFile, TheStoredPartIsWhatANewLeagueReadsBack) {
  for (const int zeroStored : {1, 0}) {
    SCOPED_TRACE(zeroStored);
    // Left from a larger league: teams, slots and subs beyond the counts,
    // items the file does not hold, texts it keeps otherwise.
    League league = distinctLeague(4, 3, 3, zeroStored, 3);
    // Lowering the counts leaves the fourth team, the third bowlers and two subs in the tables,
    // where storedPart must not let them show.
    league.teamCount = 3;
    league.bowlersPerTeam = 2;
    league.subCount = 1;
    // Team and sub item 0 are never in the file, while the bowler's item 0 on the next line is
    // there only in the first of the two passes. storedPart has to tell these apart.
    league.figures[2][0][0] = 9;
    league.figures[2][1][0] = 4;
    league.subFigures[1][0] = 6;
    league.reservedNames[0] = "unused";
    // Is stored as "Pins- Inc": leading blanks go and a comma becomes a hyphen, so storedPart has
    // to apply the writer's changes to texts too.
    league.teamNames[1] = "  Pins, Inc";
    League read;
    parseLeagueFile(formatLeagueFile(league), read);
    // The cast compares only the saved base, leaving out the working state, which the file does
    // not carry. Since read began as a new league, entries beyond the counts must equal a new
    // league's.
    EXPECT_TRUE(storedPart(league) == static_cast<const SavedLeague&>(read));
  }
}

TEST(LeagueFile, ReaderFollowsItemsNotLineBreaks) {
  const std::string bytes = readBytes(fixturePath);
  League expected;
  parseLeagueFile(bytes, expected);

  std::string lone = bytes;  // bare line feeds
  // Erasing the CR leaves the LF at p, so the search goes on from the same place.
  for (auto p = lone.find("\r\n"); p != std::string::npos; p = lone.find("\r\n", p)) {
    lone.erase(p, 1);
  }
  const std::vector<std::string> variants = {
      lone, withLine(bytes, 4, " .8  200  2\r\n 2 1 2  1  9"),  // numbers split over lines
      withLine(bytes, 8, "   Pin Pals"),                        // leading blanks of a text
      withLine(bytes, 9, "612,"),                               // a number ending at a comma
  };
  for (const auto& variant : variants) {
    League league;
    parseLeagueFile(variant, league);
    EXPECT_EQ(dump(league), dump(expected));
  }

  League league;
  // The empty third text still holds its place; if the reader skipped it, "U" would be taken for
  // the third field and not for nameCase, the fourth.
  parseLeagueFile(withLine(bytes, 3, "first,second,,U,"), league);
  EXPECT_EQ(league.reservedText, "second");
  EXPECT_EQ(league.nameCase, "U");
}

TEST(LeagueFile, TruncatedFileIsRefusedAtEveryLine) {
  const std::string bytes = readBytes(fixturePath);
  const League before = distinctLeague(36, 6, 10, 1, 3);
  const std::string unchanged = dump(before);
  int cuts = 0;
  // Cuts fall at the start of the file and after each line but the last, so what is left is made
  // of whole lines and the reader fails for want of input, not for a broken item. An empty file is
  // the first cut.
  for (std::size_t end = 0; end < bytes.size() - 2; end = bytes.find("\r\n", end) + 2) {
    League league = before;
    EXPECT_EQ(errorNumberOf([&] { parseLeagueFile(bytes.substr(0, end), league); }),
              error::inputPastEnd)
        << "cut at byte " << end;
    EXPECT_EQ(dump(league), unchanged) << "cut at byte " << end;
    ++cuts;
  }
  // One cut for each of the 188 lines, counting the empty file; without this check a loop that
  // ended early would pass.
  EXPECT_EQ(cuts, 188);
}

TEST(LeagueFile, DamagedFilesAreRefusedAndChangeNothing) {
  const std::string bytes = readBytes(fixturePath);
  const League before = distinctLeague(36, 6, 10, 1, 4);
  // Each case spoils one line and leaves the others valid. 70000 is beyond a 16-bit whole number
  // and 1E+39 beyond a float. A team count that is too high is refused here, unlike too many
  // bowlers or subs, which CountsAboveTheTablesAreCut covers.
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"37 teams", withLine(bytes, 4, " .8  200  37  2  1  2  1  9 ")},
      {"negative teams", withLine(bytes, 4, " .8  200 -1  2  1  2  1  9 ")},
      {"negative bowlers", withLine(bytes, 4, " .8  200  2 -2  1  2  1  9 ")},
      {"negative subs", withLine(bytes, 4, " .8  200  2  2 -1  2  1  9 ")},
      {"letters in a setting", withLine(bytes, 4, " x.8  200  2  2  1  2  1  9 ")},
      {"letters in a figure", withLine(bytes, 9, " 6l2 ")},
      {"letters in a reserved number", withLine(bytes, 5, " 0  1  1  5  1  0  O  0 ")},
      {"two points", withLine(bytes, 188, " 1.2.3 ")},
      {"whole number out of range", withLine(bytes, 4, " .8  70000  2  2  1  2  1  9 ")},
      {"figure out of range", withLine(bytes, 10, " 1E+39 ")},
      {"empty number", withLine(bytes, 11, ",")},
  };
  for (const auto& [what, file] : damaged) {
    League league = before;
    // Caught by hand because both the number and the message are checked. ADD_FAILURE does not
    // leave the loop, so the remaining cases still run.
    try {
      parseLeagueFile(file, league);
      ADD_FAILURE() << what << " was read";
    } catch (const RunTimeError& failure) {
      EXPECT_EQ(failure.number(), error::badLeagueFile) << what;
      // The message must point the user to a line of the file.
      EXPECT_NE(std::string(failure.what()).find("line "), std::string::npos) << failure.what();
    }
    EXPECT_EQ(dump(league), dump(before)) << what;
  }
}

TEST(LeagueFile, CountsAboveTheTablesAreCut) {
  League saved = distinctLeague(3, 6, 10, 1, 5);
  std::string bytes = formatLeagueFile(saved);
  // Claims 9 bowlers and 12 subs while the file holds 6 and 10, so reading stays in step only if
  // the counts are cut before the tables are read. The other numbers must match those
  // distinctLeague gave saved, or the last comparison fails.
  bytes = withLine(bytes, 4, basics::realField(saved.handicapPercent) + " 205  3  9  12  2  5  9 ");
  League league;
  parseLeagueFile(bytes, league);
  EXPECT_EQ(league.bowlersPerTeam, 6);
  EXPECT_EQ(league.subCount, 10);
  EXPECT_EQ(formatLeagueFile(league), formatLeagueFile(saved));
}

TEST(LeagueFile, ProgressNamesEachBowlerInTurn) {
  League league = distinctLeague(3, 2, 1, 1, 6);
  std::vector<std::pair<int, int>> written;
  std::vector<std::pair<int, int>> read;
  // Reports run team by team with slots from 1. The league has one sub, and it must not be
  // reported.
  const std::string bytes =
      formatLeagueFile(league, [&](int team, int slot) { written.emplace_back(team, slot); });
  parseLeagueFile(bytes, league, [&](int team, int slot) { read.emplace_back(team, slot); });
  const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}, {2, 1},
                                                     {2, 2}, {3, 1}, {3, 2}};
  EXPECT_EQ(written, expected);
  EXPECT_EQ(read, expected);
}

TEST(LeagueFile, MissingFileAndMissingDirectory) {
  platform::SystemFileSystem files;
  TempDir dir;
  League league = distinctLeague(2, 2, 2, 1, 7);
  const League before = league;
  // A missing file and a missing directory on the way to it have different error numbers, for
  // loading as for saving.
  EXPECT_EQ(errorNumberOf([&] { loadLeagueFile(dir.file("05NONE.TLX"), league, files); }),
            error::fileNotFound);
  EXPECT_EQ(errorNumberOf([&] { loadLeagueFile(dir.file("nodir/05NONE.TLX"), league, files); }),
            error::pathNotFound);
  EXPECT_EQ(errorNumberOf([&] { saveLeagueFile(league, dir.file("nodir/05NONE.TLX"), files); }),
            error::pathNotFound);
  EXPECT_EQ(dump(league), dump(before));
}

TEST(LeagueFile, AFileLargerThanAnyLeagueIsNotALeagueFile) {
  platform::SystemFileSystem files;
  TempDir dir;
  League league = distinctLeague(2, 2, 2, 1, 7);
  const League before = league;
  // Padding by the full limit puts the file over it whatever the fixture's own size, and the text
  // still begins as a valid league file.
  writeBytes(dir.file("05HUGE.TLX"),
             readBytes(fixturePath) + std::string(platform::userFileLimit, ' '));
  try {
    loadLeagueFile(dir.file("05HUGE.TLX"), league, files);
    ADD_FAILURE() << "read";
  } catch (const RunTimeError& failure) {
    EXPECT_EQ(failure.number(), error::badLeagueFile);
    EXPECT_EQ(std::string(failure.what()), dir.file("05HUGE.TLX") + ": larger than 1 MiB");
  }
  EXPECT_EQ(dump(league), dump(before));
}

// Last week's file in its own directory, with the mode given.
struct OldWeek {
  explicit OldWeek(mode_t mode) {
    // The mode is set after writing, since a read-only file could not be opened for writing by an
    // ordinary user.
    writeBytes(path, "last week");
    ::chmod(path.c_str(), mode);
  }
  mode_t mode() const {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Drops the file type bits, so the result compares directly with 0640 or 0444.
    return info.st_mode & 0777;
  }
  // Must stay above path, whose initialiser uses it; members are initialised in the order of
  // declaration.
  TempDir dir;
  const std::string path = dir.file("05MAR02.TLX");
};

TEST(LeagueFile, SaveReplacesTheOldWeekAndKeepsItsPermissions) {
  platform::SystemFileSystem files;
  OldWeek old(0640);
  League league = distinctLeague(2, 2, 2, 1, 8);
  // The save works through a second file that is renamed over the old one, so the old mode
  // survives only if it is carried over. A new file under the usual umask of 022 would get 0644.
  saveLeagueFile(league, old.path, files);
  EXPECT_EQ(readBytes(old.path), formatLeagueFile(league));
  // The old name alone in the directory means that no working file was left behind.
  EXPECT_EQ(old.dir.names(), std::vector<std::string>{"05MAR02.TLX"});
  EXPECT_EQ(old.mode(), 0640u);
}

TEST(LeagueFile, AReadOnlyWeekIsRefusedAndKept) {
  // No write bit: read-only for every user, root included.
  platform::SystemFileSystem files;
  OldWeek old(0444);
  League league = distinctLeague(2, 2, 2, 1, 8);
  league.dataChanged = "T";
  // A rename needs write permission on the directory, not on the file it replaces, so without a
  // look at the old file's mode the save would go through.
  EXPECT_EQ(errorNumberOf([&] { saveLeagueFile(league, old.path, files); }),
            error::permissionDenied);
  EXPECT_EQ(readBytes(old.path), "last week");
  EXPECT_EQ(old.dir.names(), std::vector<std::string>{"05MAR02.TLX"});
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(old.mode(), 0444u);
}

TEST(LeagueFile, FailedSaveKeepsTheOldFileAndDataChanged) {
  platform::SystemFileSystem files;
  TempDir dir;
  const std::string path = dir.file("05MAR02.TLX");
  writeBytes(path, "last week");
  League league = distinctLeague(36, 6, 10, 1, 9);

  // The disk fills up in the middle of the file.
  {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so an ordinary user may raise the soft
    // one again afterwards.
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The number is kept and checked after the limit and the handler are restored, because both
    // apply to the whole test process.
    const int number = errorNumberOf([&] { saveLeagueFile(league, path, files); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(number, 0);
  }
  EXPECT_EQ(readBytes(path), "last week");
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"05MAR02.TLX"});

  // The name is taken by a directory: written in full, then the rename fails.
  fs::create_directory(dir.file("06MAR09.TLX"));
  EXPECT_NE(errorNumberOf([&] { saveLeagueFile(league, dir.file("06MAR09.TLX"), files); }), 0);
  EXPECT_EQ(league.dataChanged, "T");
  // The old week and the directory are the two names; a third would be a working file left by the
  // failed rename.
  EXPECT_EQ(dir.names().size(), 2u);

  // A directory that may not be written, whoever runs the test.
  testing::FaultyFileSystem readOnly;
  readOnly.failEvery(testing::FileCall::open, EACCES);
  EXPECT_EQ(errorNumberOf([&] { saveLeagueFile(league, path, readOnly); }),
            error::permissionDenied);
  EXPECT_EQ(readBytes(path), "last week");
  EXPECT_EQ(league.dataChanged, "T");
}

TEST(LeagueFile, EveryFailingStepOfASaveKeepsTheOldWeek) {
  TempDir dir;
  const std::string path = dir.file("05MAR02.TLX");
  writeBytes(path, "last week");
  League league = distinctLeague(36, 6, 10, 1, 9);
  struct Case {
    const char* what;
    testing::FileCall call;
    int errnoValue;
    // 0 means that some error is required but its number is left open.
    int number;
  };
  const Case cases[] = {
      {"refused", testing::FileCall::open, EACCES, error::permissionDenied},
      {"I/O error", testing::FileCall::write, EIO, error::deviceIoError},
      {"disk full", testing::FileCall::write, ENOSPC, error::diskFull},
      {"flush", testing::FileCall::fsync, EIO, error::deviceIoError},
      {"late write error", testing::FileCall::close, EIO, error::deviceIoError},
      {"rename", testing::FileCall::rename, EXDEV, 0},
  };
  for (const Case& c : cases) {
    // A new file system for each case, so that a failure set for one step cannot reach the next.
    testing::FaultyFileSystem faulty;
    faulty.failCall(c.call, 1, c.errnoValue);
    const int number = errorNumberOf([&] { saveLeagueFile(league, path, faulty); });
    if (c.number != 0) {
      EXPECT_EQ(number, c.number) << c.what;
    } else {
      EXPECT_NE(number, 0) << c.what;
    }
    EXPECT_EQ(readBytes(path), "last week") << c.what;
    // Holds even when close or rename fails, after the working file has been written in full: the
    // save must remove it.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"05MAR02.TLX"}) << c.what;
    EXPECT_EQ(league.dataChanged, "T") << c.what;
  }
  // The disk fills up part way through, at a few places in the file.
  for (std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{20000}}) {
    testing::FaultyFileSystem faulty;
    faulty.limitWrites(room);
    EXPECT_EQ(errorNumberOf([&] { saveLeagueFile(league, path, faulty); }), error::diskFull)
        << room;
    EXPECT_EQ(readBytes(path), "last week") << room;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"05MAR02.TLX"}) << room;
  }
}

TEST(LeagueFile, TextsAreWrittenSoThatTheyReadBackAsWritten) {
  League league = distinctLeague(2, 2, 1, 1, 10);
  const std::string awkward = "  Smith, Jr.,\r\nBob\n";
  // The two leading blanks go, each comma becomes a hyphen, and CR and LF become one blank each,
  // which gives two blanks before Bob and one after. Left alone, the commas and line ends would
  // split the text into several items on reading.
  const std::string asWritten = "Smith- Jr.-  Bob ";
  // The fields chosen stand in the heading, on the line of comma-separated texts and in each table
  // of names. The list of loaded fields below must name the same ones.
  for (std::string* text :
       {&league.leagueName, &league.weekDate, &league.mixedLeague, &league.reservedText,
        &league.nameCase, &league.reservedNames[1], &league.reservedNames[4], &league.teamNames[2],
        &league.bowlerNames[1][2], &league.highNames[36], &league.subNames[1]}) {
    *text = awkward;
  }
  const std::string bytes = formatLeagueFile(league);
  // No line end from a text may reach the file, so the count equals that of the unspoiled league.
  EXPECT_EQ(lineCount(bytes), lineCount(formatLeagueFile(distinctLeague(2, 2, 1, 1, 10))));

  League loaded;
  parseLeagueFile(bytes, loaded);
  for (const std::string* text :
       {&loaded.leagueName, &loaded.weekDate, &loaded.mixedLeague, &loaded.reservedText,
        &loaded.nameCase, &loaded.reservedNames[1], &loaded.reservedNames[4], &loaded.teamNames[2],
        &loaded.bowlerNames[1][2], &loaded.highNames[36], &loaded.subNames[1]}) {
    EXPECT_EQ(*text, asWritten);
  }
  EXPECT_EQ(loaded.presidentName, league.presidentName);  // the fields after them stay in place
  EXPECT_EQ(loaded.figures[1][2], league.figures[1][2]);
  // Writing again changes nothing more, so repeated saves do not wear a name down.
  EXPECT_EQ(formatLeagueFile(loaded), bytes);
}

TEST(LeagueFile, WhatTheReaderWouldRefuseOrCutIsNeverWritten) {
  platform::SystemFileSystem files;
  TempDir dir;
  const std::string path = dir.file("05MAR02.TLX");
  struct Case {
    const char* what;
    void (*spoil)(League&);
  };
  // Every spoiled entry lies within the league's 2 teams, 3 bowlers and 1 sub, or in a table that
  // is written whole, so it would reach the file. 32768 and -32769 are one step outside the 16-bit
  // range the reader accepts.
  const Case cases[] = {
      {"NaN figure", [](League& l) { l.figures[2][3][item::average] = std::nanf(""); }},
      {"infinite sub figure",
       [](League& l) {
         l.subFigures[1][item::totalPins] = std::numeric_limits<float>::infinity();
       }},
      {"infinite percentage",
       [](League& l) { l.handicapPercent = -std::numeric_limits<float>::infinity(); }},
      {"NaN reserved value", [](League& l) { l.reservedValues[3] = std::nanf(""); }},
      {"high score", [](League& l) { l.highScores[7] = std::numeric_limits<float>::infinity(); }},
      {"base above the range", [](League& l) { l.handicapBase = 32768; }},
      {"week below the range", [](League& l) { l.weekNumber = -32769; }},
      {"37 teams", [](League& l) { l.teamCount = 37; }},
      {"negative teams", [](League& l) { l.teamCount = -1; }},
      {"7 bowlers", [](League& l) { l.bowlersPerTeam = 7; }},
      {"11 subs", [](League& l) { l.subCount = 11; }},
      {"a name of 256 characters",
       [](League& l) { l.bowlerNames[2][3] = std::string(maxTextLength + 1, 'x'); }},
  };
  for (const Case& c : cases) {
    writeBytes(path, "last week");
    League league = distinctLeague(2, 3, 1, 1, 11);
    league.dataChanged = "T";
    c.spoil(league);
    // The fault is in the league, not in a file, hence a different number from the reader's
    // badLeagueFile.
    EXPECT_EQ(errorNumberOf([&] { saveLeagueFile(league, path, files); }),
              error::illegalFunctionCall)
        << c.what;
    EXPECT_EQ(readBytes(path), "last week") << c.what;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"05MAR02.TLX"}) << c.what;
    EXPECT_EQ(league.dataChanged, "T") << c.what;
  }
  // The edges of the ranges are written and read back.
  League edges = distinctLeague(36, 6, 10, 1, 12);
  edges.handicapBase = 32767;
  edges.weekNumber = -32768;
  // The largest float must be printed without rounding up beyond the range, or the reader would
  // refuse it and the parse below would throw.
  edges.figures[36][6][item::highGame] = std::numeric_limits<float>::max();
  League loaded;
  parseLeagueFile(formatLeagueFile(edges), loaded);
  EXPECT_EQ(loaded.handicapBase, 32767);
  EXPECT_EQ(loaded.weekNumber, -32768);
  EXPECT_EQ(loaded.teamCount, 36);
}

TEST(LeagueFile, TextsLongerThanAnyFieldAreRefused) {
  League league = distinctLeague(2, 2, 1, 1, 13);
  // Exactly the longest text allowed, which must pass; the refusal begins with the next character.
  league.leagueName = std::string(maxTextLength, 'L');
  std::string bytes = formatLeagueFile(league);
  League loaded;
  parseLeagueFile(bytes, loaded);
  EXPECT_EQ(loaded.leagueName, league.leagueName);

  // A file with a longer text, a mebibyte of it here, is not a league file.
  bytes.insert(0, std::string(1 << 20, 'L'));
  const League before = loaded;
  try {
    parseLeagueFile(bytes, loaded);
    ADD_FAILURE() << "read";
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.number(), error::badLeagueFile);
    EXPECT_EQ(std::string(e.what()),
              "line 1: a text of 1048831 characters, more than the 255 a league file holds");
  }
  EXPECT_EQ(dump(loaded), dump(before));
}

}  // namespace
}  // namespace tallix::league
