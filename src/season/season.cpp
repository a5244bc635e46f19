/*
 * Turns the raw week files of a directory into one Season. readSeason lists and reads the files
 * and hands their bytes, with the notes gathered so far, to buildSeason, which parses them, drops
 * those that do not belong and keeps one file per week number. followTeams and followPeople then
 * run over the finished weeks and refer to a week by its index in Season::weeks, so the weeks must
 * be complete and in order before either starts. Teams, slots and subs count from 1 in a league's
 * arrays; index 0 among a team's figures holds the team's own.
 */
#include "season/season.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "basics/csv_reader.h"
#include "basics/date_text.h"
#include "basics/plain_text.h"
#include "league/league_file.h"
#include "league/side_file.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/directory_files.h"
#include "platform/errors.h"
#include "reports/standings_report.h"
#include "weekly/schedule_file.h"

namespace tallix::season {

using reports::PersonId;
using reports::rankStandings;
using reports::TeamStanding;
using reports::teamStanding;
using reports::weekSpan;

namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

// A file that reads as a league, with what orders it among the others.
struct Candidate {
  std::string name;
  std::int64_t modified = 0;
  std::optional<int> day;
  League league;
};

// Newer by the week's date, then by the time the file was written; the
// week number and the name only settle files that nothing else tells apart.
bool newer(const Candidate& a, const Candidate& b) {
  // The dates decide when both files have a readable one and the two differ: 19890308 beats
  // 19890301 whatever the file times say. If either date is missing, or both are the same, the
  // write time decides.
  if (a.day && b.day && *a.day != *b.day) return *a.day > *b.day;
  if (a.modified != b.modified) return a.modified > b.modified;
  if (a.league.weekNumber != b.league.weekNumber) {
    return a.league.weekNumber > b.league.weekNumber;
  }
  return a.name > b.name;
}

// A file's name as a note shows it: code page 437 text, like every text of
// the notes.
std::string shownName(const std::string& name) {
  // A name that is not valid UTF-8 has no conversion to code page 437, so it is shown in its
  // quoted form instead.
  return platform::isUtf8(name) ? platform::utf8ToCp437(name) : basics::quotedForMessage(name);
}

std::string leftOut(const std::string& name, const std::string& why) {
  return shownName(name) + " left out: " + why;
}

std::string weekAndDate(const League& league) {
  std::string text = "week " + std::to_string(league.weekNumber);
  const std::string date = basics::withoutBlanksAround(league.weekDate);
  // A blank date leaves plain "week 5", without a comma and nothing after it.
  if (!date.empty()) text += ", " + date;
  return text;
}

// Why an entry named as a week file is none: it is no file to read.
std::string notAFile(platform::FileKind kind) {
  switch (kind) {
    case platform::FileKind::directory:
      return "a directory, not a league file";
    case platform::FileKind::fifo:
      return "a pipe (FIFO), not a league file";
    case platform::FileKind::device:
      return "a device, not a league file";
    case platform::FileKind::socket:
      return "a socket, not a league file";
    case platform::FileKind::missing:
      return "a link that leads nowhere";
    case platform::FileKind::unknown:
      return "what it is cannot be told (no permission on the way?)";
    default:
      return "not a regular file";
  }
}

// SCHEDULE.CSV of the data directory, when it is a file of the directory's
// own that can be read; no records otherwise.
basics::CsvTable readSchedule(const std::string& dataDir, platform::FileSystem& files,
                              const platform::ListedFile& listed) {
  // Unlike a week file, a schedule that is no regular file or leads outside gets no note: it
  // counts as absent.
  if (!listed.isRegular() || platform::leadsOutside(files, dataDir, listed)) return {};
  try {
    return basics::readCsv(
        platform::readWholeFile(files, platform::pathInDirectory(dataDir, listed.name)));
  } catch (const platform::RunTimeError&) {
    // A failed read costs the lanes alone. The table stays without records, and lanesOf then
    // answers as it does when there is no schedule.
    return {};
  }
}

// The match is exact, so a name in another letter case is not taken for the schedule.
bool isScheduleName(std::string_view name) {
  return name == weekly::scheduleFileName;
}

// Fills everything but startAverage, which needs the week before as well; addPersonWeek adds it
// afterwards.
PersonWeek personWeek(std::size_t week, const league::Figures& f) {
  PersonWeek out;
  out.week = week;
  for (int g = 0; g < 3; ++g) {
    // A negative figure is raised to 0 and does not count as a game. Games of 150, 0 and 180 give
    // gamesThisWeek 2.
    out.games[static_cast<std::size_t>(g)] = std::max(0.0f, f[item::game1 + g]);
    if (f[item::game1 + g] > 0) ++out.gamesThisWeek;
  }
  // The series is taken as the file has it, not added up from the games.
  out.series = f[item::series];
  out.handicapThisWeek = f[item::handicapThisWeek];
  out.handicap = f[item::handicapNextWeek];
  out.average = f[item::average];
  out.totalPins = f[item::totalPins];
  out.gamesBowled = f[item::gamesBowled];
  return out;
}

// The figures of `name` in a week: at the same place first, then in any
// bowler's slot, then on the sub roster.
const league::Figures* figuresOf(const League& league, PersonKind kind, int team, int place,
                                 const std::string& name) {
  // The person's own place is tried first because two people may share a name, and the wider
  // search below would stop at whichever comes first. The pointer returned leads into the league
  // and is good for as long as that league stays where it is.
  if (kind == PersonKind::bowler && league.bowlerNames[team][place] == name) {
    return &league.figures[team][place];
  }
  if (kind == PersonKind::sub && league.subNames[place] == name) {
    return &league.subFigures[place];
  }
  // This finds somebody who changed team or slot, or went from the roster to a team, so that the
  // average goes with the person. The first match in team and slot order wins.
  for (int t = 1; t <= league.teamCount; ++t) {
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      if (league.bowlerNames[t][b] == name) return &league.figures[t][b];
    }
  }
  for (int s = 1; s <= league.subCount; ++s) {
    if (league.subNames[s] == name) return &league.subFigures[s];
  }
  return nullptr;
}

// The average the week began with: last week's where last week's file is
// there and holds the name; else worked back from the week's own figures
// (an average kept as entered, or the pins before this week over the games
// before it, as the week's update makes an average).
std::optional<float> startAverage(const Season& season, std::size_t week, PersonKind kind, int team,
                                  int place, const std::string& name, const league::Figures& f) {
  // The entry before this one in the vector need not be last week. With weeks 3 and 5 on hand,
  // week 5 must not begin with the average of week 3, so the numbers have to follow on.
  if (week > 0 && season.weeks[week - 1].number == season.weeks[week].number - 1) {
    if (const league::Figures* before =
            figuresOf(season.weeks[week - 1].league, kind, team, place, name)) {
      // Once the name is found last week, that answer stands: an average of 0 there means the week
      // began without one, and nothing is worked back.
      const float average = (*before)[item::average];
      return average > 0 ? std::optional<float>(average) : std::nullopt;
    }
  }
  // Mode 2 takes the average in this week's own file as it stands and skips the working back
  // below.
  if (f[item::averageMode] == 2 && f[item::average] > 0) return f[item::average];
  int gamesThisWeek = 0;
  for (int g = item::game1; g <= item::game3; ++g) gamesThisWeek += f[g] > 0 ? 1 : 0;
  // gamesBowled includes this week's games, so they come off first. With nothing left there was no
  // average to begin with, and the division below would have no valid divisor.
  const float gamesBefore = f[item::gamesBowled] - static_cast<float>(gamesThisWeek);
  if (gamesBefore <= 0) return std::nullopt;
  // With 1990 pins in 12 games and a series of 520 in 3 of them, (1990 - 520) / 9 is 163.33, which
  // gives 163. The 0.001 lifts a quotient that float arithmetic leaves just under a whole number:
  // 162.9999 still gives 163.
  const float average = std::floor((f[item::totalPins] - f[item::series]) / gamesBefore + 0.001f);
  return average > 0 ? std::optional<float>(average) : std::nullopt;
}

using LineKey = std::tuple<int, int, int, std::string>;

// Appends one week to the line with the same kind, team, place and name, and starts a line when
// there is none. The map holds indexes rather than pointers because push_back may move the people.
// Callers must go through the weeks in ascending order, since PersonLine::weekAt searches
// line.weeks as a sorted list.
void addPersonWeek(Season& season, std::map<LineKey, std::size_t>& lines, std::size_t week,
                   PersonKind kind, int team, int place, const std::string& name,
                   const league::Figures& f) {
  const LineKey key{static_cast<int>(kind), team, place, name};
  auto found = lines.find(key);
  if (found == lines.end()) {
    // The size is read before the push_back, so it is the index the new line is about to get.
    found = lines.emplace(key, season.people.size()).first;
    season.people.push_back({kind, team, place, name, false, {}});
  }
  PersonLine& line = season.people[found->second];
  PersonWeek personWeekOf = personWeek(week, f);
  personWeekOf.startAverage = startAverage(season, week, kind, team, place, name, f);
  line.weeks.push_back(personWeekOf);
  const League& league = season.weeks[week].league;
  // Set anew in every week the line is in, so the last of them decides.
  line.woman = league.mixedLeague == "Y" && f[item::sex] == 2;
}

// A file of the season's set-up (or any week saved before its night) has
// no games: none bowled this week or before, by a team, a bowler or a sub.
bool hasGames(const league::Figures& f) {
  // gamesBowled counts the season so far, so a week in which nobody bowled still passes once there
  // were games before it.
  return f[item::gamesBowled] > 0 || f[item::game1] != 0 || f[item::game2] != 0 ||
         f[item::game3] != 0;
}

bool anyGames(const League& league) {
  for (int t = 1; t <= league.teamCount; ++t) {
    // Slot 0 is the team itself, so a team's figures are enough even where its bowlers have none.
    for (int b = 0; b <= league.bowlersPerTeam; ++b) {
      if (hasGames(league.figures[t][b])) return true;
    }
  }
  for (int s = 1; s <= league.subCount; ++s) {
    if (hasGames(league.subFigures[s])) return true;
  }
  return false;
}

// A slot without a name that never bowled holds nobody.
bool holdsSomeone(const std::string& name, const league::Figures& f) {
  return !basics::withoutBlanksAround(name).empty() || f[item::gamesBowled] > 0;
}

// Walks the weeks in order, which leaves the weeks of each line sorted, and puts the people in
// their final order at the end.
void followPeople(Season& season) {
  std::map<LineKey, std::size_t> lines;
  for (std::size_t w = 0; w < season.weeks.size(); ++w) {
    const League& league = season.weeks[w].league;
    for (int t = 1; t <= league.teamCount; ++t) {
      for (int b = 1; b <= league.bowlersPerTeam; ++b) {
        const auto& f = league.figures[t][b];
        if (!holdsSomeone(league.bowlerNames[t][b], f)) continue;
        addPersonWeek(season, lines, w, PersonKind::bowler, t, b, league.bowlerNames[t][b], f);
      }
    }
    for (int s = 1; s <= league.subCount; ++s) {
      const auto& f = league.subFigures[s];
      if (!holdsSomeone(league.subNames[s], f)) continue;
      addPersonWeek(season, lines, w, PersonKind::sub, 0, s, league.subNames[s], f);
    }
  }
  // The indexes in the map are worthless after this sort, so it has to come after the last
  // addPersonWeek. Bowlers go before subs by the order of the enum. Where a slot held one name in
  // weeks 1 to 4 and another from week 5, the earlier line stands first. A line is created
  // together with its first week, so front() is there.
  std::stable_sort(season.people.begin(), season.people.end(),
                   [](const PersonLine& a, const PersonLine& b) {
                     return std::tuple(a.kind, a.team, a.place, a.weeks.front().week) <
                            std::tuple(b.kind, b.team, b.place, b.weeks.front().week);
                   });
}

// The week's points: the season's points less last week's. Where last week's
// file is missing, they are known only when no other games came between.
std::optional<float> wonThisWeek(const Season& season, std::size_t week, int team) {
  const auto& now = season.weeks[week].league.figures[team][0];
  const bool lastWeekThere =
      week > 0 && season.weeks[week - 1].number == season.weeks[week].number - 1;
  // For the first file of the season both stay 0, which makes its whole totals the difference.
  float wonBefore = 0;
  float gamesBefore = 0;
  if (week > 0) {
    const auto& before = season.weeks[week - 1].league.figures[team][0];
    wonBefore = before[teamItem::gamesWon];
    gamesBefore = before[teamItem::gamesBowled];
  }
  const float games = now[teamItem::gamesBowled] - gamesBefore;
  // A difference of 3 games is one night and 0 is none, so the points can be this week's. From 9
  // games in week 3 to 12 in week 6 the points are known; from 9 to 18 several nights are mixed
  // and the result is left empty. A first file with 15 games is unknown for the same reason.
  if (!lastWeekThere && games != 0 && games != 3) return std::nullopt;
  return now[teamItem::gamesWon] - wonBefore;
}

// Adds one TeamWeek per team for every week, so weeks[w] of a team belongs to Season::weeks[w],
// and the pages index it that way. The season must have a week, because latest() reads the last
// one. The latest team count serves for all weeks since buildSeason takes no file with another
// count.
void followTeams(Season& season) {
  const int teamCount = season.latest().teamCount;
  for (int t = 1; t <= teamCount; ++t) season.teams.push_back({t, {}});
  for (std::size_t w = 0; w < season.weeks.size(); ++w) {
    const League& league = season.weeks[w].league;
    std::vector<TeamStanding> standings;
    for (int t = 1; t <= teamCount; ++t) standings.push_back(teamStanding(league, t));
    // One such week sets the flag for the whole season, so the tables have the same columns in
    // every week.
    if (reports::unearnedShown(league, standings)) season.showsUnearned = true;
    // Ranking comes first, since the loop below compares each team with its neighbour above.
    rankStandings(standings);
    // Teams level on points and pins share their place.
    for (std::size_t p = 1; p < standings.size(); ++p) {
      // Working from the top passes a shared place down through a whole group: places 1, 2, 3, 4
      // with the middle two level become 1, 2, 2, 4.
      const TeamStanding& above = standings[p - 1];
      if (standings[p].won == above.won && standings[p].pins == above.pins) {
        standings[p].place = above.place;
      }
    }
    for (std::size_t row = 0; row < standings.size(); ++row) {
      const TeamStanding& standing = standings[row];
      const auto& f = league.figures[standing.team][0];
      // The row counts on where a place is shared, so it still gives every team a position of its
      // own to sort by.
      TeamWeek week{w,  standing, static_cast<int>(row + 1), wonThisWeek(season, w, standing.team),
                    {}, 0};
      for (int g = 0; g < 3; ++g) {
        week.games[static_cast<std::size_t>(g)] =
            f[teamItem::game1 + g] + f[teamItem::handicapGame1 + g];
      }
      week.series = f[teamItem::series] + f[teamItem::seriesHandicap];
      // Team t sits at index t - 1, as the loop at the top added them.
      season.teams[static_cast<std::size_t>(standing.team - 1)].weeks.push_back(week);
    }
  }
}

}  // namespace

// A binary search, so it relies on the weeks being in ascending order. It gives null for a week
// the line was not in, and the pointer holds until the weeks change.
const PersonWeek* PersonLine::weekAt(std::size_t week) const {
  const auto found =
      std::lower_bound(weeks.begin(), weeks.end(), week,
                       [](const PersonWeek& w, std::size_t wanted) { return w.week < wanted; });
  return found != weeks.end() && found->week == week ? &*found : nullptr;
}

// Goes by the first and last week alone: a line in weeks 5, 6 and 9 is given as 5 to 9. The line
// must have at least one week.
std::string Season::weeksOf(const PersonLine& line) const {
  return weekSpan(weeks[line.weeks.front().week].number, weeks[line.weeks.back().week].number);
}

weekly::ScheduledWeek Season::lanesOf(int weekNumber) const {
  // The test for empty weeks guards latest(), which would otherwise read the back of an empty
  // vector.
  if (schedule.records.empty() || weeks.empty()) return {};
  return weekly::scheduledWeek(schedule, weekNumber, latest().teamCount);
}

// An id with a sub number means a sub, and then its team and slot are not looked at, as subs'
// lines have team 0.
const PersonLine* Season::personAt(std::size_t week, const PersonId& id) const {
  const PersonKind kind = id.sub != 0 ? PersonKind::sub : PersonKind::bowler;
  const int place = id.sub != 0 ? id.sub : id.slot;
  for (const PersonLine& line : people) {
    // Several lines may share a place over the season; weekAt picks the one that held it in the
    // week asked for.
    if (line.kind == kind && line.team == (id.sub != 0 ? 0 : id.team) && line.place == place &&
        line.weekAt(week) != nullptr) {
      return &line;
    }
  }
  return nullptr;
}

std::optional<int> weekDateDay(std::string_view weekDate) {
  const auto date = basics::calendarDateOf(weekDate, basics::TwoDigitYear::read);
  if (!date) return std::nullopt;
  // March 8 1989 becomes 19890308. Such numbers compare in date order, but their differences are
  // not counts of days.
  return date->year * 10000 + date->month * 100 + date->day;
}

// Works in three passes: parse the files and drop what is no bowled week, find the latest file,
// then keep one file per week of that file's league. When nothing is left after the first pass,
// the season comes back with its notes and no weeks.
Season buildSeason(std::vector<WeekFile> files, std::vector<std::string> notes,
                   const league::LeagueSide& side) {
  Season season;
  season.notes = std::move(notes);
  std::vector<Candidate> candidates;
  for (WeekFile& file : files) {
    Candidate candidate{file.name, file.modified, std::nullopt, {}};
    // A note never quotes the file: what is no league file may hold anything.
    try {
      league::parseLeagueFile(file.bytes, candidate.league);
    } catch (const league::LeagueFileRefused& refused) {
      season.notes.push_back(
          leftOut(file.name, "not a league file that can be read (" + refused.reason() + ")"));
      continue;
    } catch (const platform::RunTimeError& failure) {
      season.notes.push_back(leftOut(file.name, "not a league file that can be read (" +
                                                    platform::problemText(failure.number()) + ")"));
      continue;
    }
    if (candidate.league.teamCount == 0) {
      season.notes.push_back(leftOut(file.name, "it holds no teams"));
      continue;
    }
    if (!anyGames(candidate.league)) {
      season.notes.push_back(
          leftOut(file.name, weekAndDate(candidate.league) +
                                 ", holds no games: the season's set-up, not a week bowled"));
      continue;
    }
    candidate.league.side = side;
    // Worked out once here for the comparisons below; it stays empty when the date cannot be read.
    candidate.day = weekDateDay(candidate.league.weekDate);
    candidates.push_back(std::move(candidate));
  }
  if (candidates.empty()) return season;

  // A copy, because the loop below moves candidates out while still comparing with the latest one.
  // The arguments of newer are swapped so that the older file counts as the lesser, which makes
  // the maximum the newest.
  const Candidate latest =
      *std::max_element(candidates.begin(), candidates.end(),
                        [](const Candidate& a, const Candidate& b) { return newer(b, a); });
  const auto describe = [](const League& league) {
    return "\"" + league.leagueName + "\" (" + std::to_string(league.teamCount) + " teams)";
  };
  std::map<int, Candidate> byWeek;
  for (Candidate& candidate : candidates) {
    const League& league = candidate.league;
    // The equal team count also keeps followTeams within the teams that each week really has.
    if (league.leagueName != latest.league.leagueName ||
        league.teamCount != latest.league.teamCount) {
      season.notes.push_back(leftOut(
          candidate.name, "the league " + describe(league) + ", not " + describe(latest.league)));
      continue;
    }
    // Takes both dates. With week 3 of 19890920 as the latest, a file of week 30 dated 19890412
    // belongs to the season before.
    if (league.weekNumber > latest.league.weekNumber && candidate.day && latest.day &&
        *candidate.day < *latest.day) {
      season.notes.push_back(
          leftOut(candidate.name, weekAndDate(league) + ", is numbered after the latest week (" +
                                      weekAndDate(latest.league) +
                                      ") but dated before it: another season's"));
      continue;
    }
    // When the number is already taken, try_emplace leaves the candidate unmoved, so it can still
    // be compared and named below.
    auto [found, added] = byWeek.try_emplace(league.weekNumber, std::move(candidate));
    if (added) continue;
    const bool replaces = newer(candidate, found->second);
    Candidate& older = replaces ? found->second : candidate;
    const Candidate& kept = replaces ? candidate : found->second;
    // Written before the move below, while both candidates still hold their own names.
    season.notes.push_back(leftOut(older.name, "week " + std::to_string(league.weekNumber) +
                                                   " is also in " + shownName(kept.name) +
                                                   ", which is newer"));
    if (replaces) found->second = std::move(candidate);
  }
  // The map runs in ascending key order, so the weeks come out by number; gaps such as 1, 2, 5 are
  // allowed.
  for (auto& [number, candidate] : byWeek) {
    season.weeks.push_back({number, candidate.name, std::move(candidate.league)});
  }
  followTeams(season);
  followPeople(season);
  return season;
}

Season readSeason(const std::string& dataDir, platform::FileSystem& files) {
  std::vector<platform::ListedFile> found;
  const int failure = platform::listFiles(files, dataDir, found, [](std::string_view name) {
    return league::isLeagueDataFile(name) || isScheduleName(name);
  });
  if (failure != 0) {
    throw platform::RunTimeError(platform::errorNumberForPath(failure, dataDir + "/."), dataDir,
                                 dataDir);
  }
  // The directory's rules, where it has them, for every week.
  league::LeagueSide side;
  const auto sideFile = std::ranges::find(found, league::sideFileName, &platform::ListedFile::name);
  if (sideFile != found.end()) {
    side = league::loadSideFile(files, platform::pathInDirectory(dataDir, sideFile->name));
    // Taken off the list so that the loop below does not try the side file as a week.
    found.erase(sideFile);
  }
  // Sorting by name makes the order of the notes independent of the order in which the directory
  // is listed.
  std::sort(
      found.begin(), found.end(),
      [](const platform::ListedFile& a, const platform::ListedFile& b) { return a.name < b.name; });
  std::vector<WeekFile> weekFiles;
  std::vector<std::string> notes;
  basics::CsvTable schedule;
  for (const platform::ListedFile& listed : found) {
    const std::string& name = listed.name;
    // Dealt with before the checks below, because readSchedule makes its own and stays silent.
    if (isScheduleName(name)) {
      schedule = readSchedule(dataDir, files, listed);
      continue;
    }
    // What lies outside the data directory is not the league's to publish,
    // whatever it holds: it is never opened.
    if (platform::leadsOutside(files, dataDir, listed)) {
      notes.push_back(leftOut(name, listed.status.kind == platform::FileKind::missing
                                        ? "a link that leads nowhere"
                                        : "a link that leads out of the data directory"));
      continue;
    }
    if (!listed.isRegular()) {
      notes.push_back(leftOut(name, notAFile(listed.status.kind)));
      continue;
    }
    // Seconds and nanoseconds join into one number: 2 seconds and 5 nanoseconds give 2000000005.
    // Two files written within the same second can still be told apart.
    WeekFile file{
        name, {}, listed.status.modifiedSeconds * 1000000000 + listed.status.modifiedNanoseconds};
    try {
      // A failure here costs this one file and becomes its note; the others are still read.
      file.bytes = platform::readWholeFile(files, platform::pathInDirectory(dataDir, name));
    } catch (const platform::RunTimeError& failed) {
      notes.push_back(
          leftOut(name, "it cannot be read (" + platform::problemText(failed.number()) + ")"));
      continue;
    }
    weekFiles.push_back(std::move(file));
  }
  Season season = buildSeason(std::move(weekFiles), std::move(notes), side);
  // Set afterwards because buildSeason starts from a fresh Season; nothing in the building needs
  // the lanes.
  season.schedule = std::move(schedule);
  return season;
}

}  // namespace tallix::season
