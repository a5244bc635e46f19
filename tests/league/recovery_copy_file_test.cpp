#include "league/recovery_copy_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
  league.laneOrder = {};
  for (int lane = 1; lane <= 4; ++lane) league.laneOrder[lane] = 5 - lane;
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
  withNewSub.subCount = 3;
  const std::size_t leagueStart = bytes.size() - formatLeagueFile(withNewSub).size();
  EXPECT_EQ(bytes.substr(leagueStart), formatLeagueFile(withNewSub));
  std::string lanes = " 4  3  2  1 ";
  for (int lane = 5; lane <= maxTeams; ++lane) lanes += " 0 ";
  EXPECT_EQ(bytes.substr(0, leagueStart),
            "TALLIX recovery copy 1\r\n 1989  3  1  20  15 \r\nTUE01\r\nT\r\n 1  2  2  1  0 \r\n" +
                lanes + "\r\n");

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
  EXPECT_EQ(formatRecoveryCopy(read, evening), bytes);

  // The body leaves the time out: the same league at another time has the same one.
  EXPECT_EQ(recoveryCopyBody(formatRecoveryCopy(night, {1989, 3, 2, 9, 0})),
            recoveryCopyBody(bytes));
  EXPECT_NE(recoveryCopyBody(bytes), recoveryCopyBody(formatRecoveryCopy(League(), evening)));
}

TEST(RecoveryCopy, AWholeNightHasItsNewSubsOnTheRoster) {
  League league = nightUnderWay();
  league.night.entered = true;
  league.night.teamsConfirmed = 4;
  league.subCount = 3;
  League read;
  parseRecoveryCopy(formatRecoveryCopy(league, evening), read);
  EXPECT_EQ(read.subCount, 3);
  EXPECT_TRUE(read.night == league.night);
}

TEST(RecoveryCopy, ACopyThatIsNotWholeLeavesTheLeagueAlone) {
  const std::string bytes = formatRecoveryCopy(nightUnderWay(), evening);
  const auto replacedLine = [&](int line, const std::string& with) {
    std::size_t start = 0;
    for (int k = 1; k < line; ++k) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(0, start) + with + bytes.substr(bytes.find("\r\n", start));
  };
  struct Case {
    const char* what;
    std::string bytes;
    int number;
  };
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
  for (const Case& c : cases) {
    League league = testing::distinctLeague(2, 2, 1, 1, 3);
    const League before = league;
    EXPECT_EQ(testing::errorNumberOf([&] { parseRecoveryCopy(c.bytes, league); }), c.number)
        << c.what;
    EXPECT_TRUE(static_cast<const SavedLeague&>(league) == static_cast<const SavedLeague&>(before))
        << c.what;
    EXPECT_TRUE(league.night == before.night) << c.what;
    EXPECT_EQ(league.leagueFileName, before.leagueFileName) << c.what;
  }
}

}  // namespace
}  // namespace tallix::league
