#pragma once
// The season's honours from its weeks: the high games and series as the
// high-score tables count them (teams and regular bowlers, scratch and with
// handicap, the women apart in a mixed league; three places, a holder once
// in a category, the newer score first on equal scores), each place with
// the week it was bowled in; and, week by week, the achievements of every
// bowler and sub at or above the thresholds.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "season/season.h"

namespace tallix::season {

// The thresholds of the achievements; 0 leaves that kind out.
struct HonourThresholds {
  int game = 300;               // a game of this score or more
  int series = 800;             // a series of this score or more
  int gameOverAverage = 100;    // a game this far or more above the week's starting average
  int seriesOverAverage = 150;  // a series this far or more above three times that average
};

// Reads "game=290,series=750,game-over=90,series-over=140" (any of them, in
// any order) into thresholds; returns "" or what is wrong with the text.
std::string parseHonourThresholds(std::string_view text, HonourThresholds& thresholds);

struct SeasonHighPlace {
  std::string name;
  float score = 0;
  int weekNumber = 0;  // the week it was bowled in; 0 for an empty place
};

struct SeasonHighCategory {
  std::string_view title;  // "High Scratch Game", ...
  std::array<SeasonHighPlace, 3> places;
};

struct SeasonHighBlock {
  std::string_view holders;  // "Teams", "Bowlers", "Women"
  std::vector<SeasonHighCategory> categories;
};

enum class AchievementKind { game, series, gameOverAverage, seriesOverAverage };

struct Achievement {
  std::size_t week = 0;    // in Season::weeks
  std::size_t person = 0;  // in Season::people
  AchievementKind kind = AchievementKind::game;
  int gameNumber = 0;  // 1 to 3 for a game, 0 for a series
  float score = 0;
  float startAverage = 0;  // for the kinds above the average
};

// A half of a season in halves, and the team that won it.
struct HalfWinner {
  int half = 0;
  int firstWeek = 0;
  int lastWeek = 0;  // 0 where the rules do not say
  std::string team;  // its name as the latest week has it
};

struct Honours {
  HonourThresholds thresholds;
  std::vector<SeasonHighBlock> highs;
  std::vector<Achievement> achievements;  // by week, then as the people are ordered
  std::vector<HalfWinner> halves;         // the halves won so far, in order
};

// "Half 1, weeks 1 to 15" ("Half 2, from week 16" where its end is not known).
std::string halfText(const HalfWinner& half);

Honours seasonHonours(const Season& season, const HonourThresholds& thresholds);

// "300 game", "812 series", "268 game, 104 over a 164 average", ...
std::string achievementText(const Achievement& achievement);

// The achievements as CSV (csvRecord): week, date, bowler, team, what, game,
// score, average, over; a sub's row has no team.
std::string honoursCsv(const Season& season, const Honours& honours);

// The honours as lines of text (code page 437), for a viewer on the screen.
std::vector<std::string> honoursLines(const Season& season, const Honours& honours);

}  // namespace tallix::season
