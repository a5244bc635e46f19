#pragma once
// The season over the week files of one league: every week file of a data
// directory read through the league file reader, one week per number, and
// from them each team's and each bowler's and sub's weeks.
//
// Which files make the season: the latest file (by its week date, then by
// the time it was written) names the league, and only files of that league
// (the same league name and team count) are taken. Where two files hold the
// same week number, the newer one counts. A file that cannot be read, is no
// league file or is another league's is left out, and so is a week numbered
// after the latest one but dated before it (another season's), and a file
// without games (the season's set-up); each with one line in the notes,
// never as a failure. What is not a league file to read (a link out of the
// directory, a pipe, a device, a directory) is never opened, and a note
// quotes nothing of any file.
//
// Bowlers are followed by their team, their slot and their name: a week
// whose slot holds another name (a sub swapped in, a bowler renamed) starts
// a new line there. Subs are followed by their roster number and name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "league/league.h"
#include "platform/file_system.h"
#include "reports/report_data.h"
#include "weekly/schedule_file.h"

namespace tallix::season {

// A week file as it was found in the directory.
struct WeekFile {
  std::string name;
  std::string bytes;
  std::int64_t modified = 0;  // when it was last written, in nanoseconds
};

struct SeasonWeek {
  int number = 0;
  std::string fileName;
  league::League league;  // the file as read
};

// A bowler's or sub's week, as that week's file has it.
struct PersonWeek {
  std::size_t week = 0;               // in Season::weeks
  std::array<float, 3> games{};       // scratch; 0 for a game not bowled
  float series = 0;                   // the week's scratch series
  int gamesThisWeek = 0;              // games above 0
  float handicapThisWeek = 0;         // the handicap bowled with
  float handicap = 0;                 // from the average after the week
  float average = 0;                  // after the week
  float totalPins = 0;                // of the season so far
  float gamesBowled = 0;              // of the season so far
  std::optional<float> startAverage;  // the average the week began with, where there was one

  bool bowled() const { return series > 0; }
};

enum class PersonKind { bowler, sub };

struct PersonLine {
  PersonKind kind = PersonKind::bowler;
  int team = 0;   // a bowler's team; 0 for a sub
  int place = 0;  // a bowler's slot or a sub's roster number
  std::string name;
  bool woman = false;             // in a mixed league, as the latest week has it
  std::vector<PersonWeek> weeks;  // the weeks the line is in, in week order

  // The line's week of Season::weeks[week], if it is in that week.
  const PersonWeek* weekAt(std::size_t week) const;
};

struct TeamWeek {
  std::size_t week = 0;
  reports::TeamStanding standing;    // its place shared with the teams level with it
  int row = 0;                       // its line in the week's standings, from 1
  std::optional<float> wonThisWeek;  // unknown where the week before is missing
  std::array<float, 3> games{};      // the week's games with handicap
  float series = 0;                  // the week's series with handicap
};

struct TeamLine {
  int team = 0;
  std::vector<TeamWeek> weeks;  // one per week of the season
};

struct Season {
  std::vector<SeasonWeek> weeks;   // by week number
  std::vector<TeamLine> teams;     // team 1 first
  std::vector<PersonLine> people;  // bowlers by team, slot and first week; then the subs
  std::vector<std::string> notes;  // one line for each file left out
  basics::CsvTable schedule;       // SCHEDULE.CSV of the data directory; no records without one
  // The teams' unearned points are shown: in a week of the season the
  // league had an earning rule, or a team had some.
  bool showsUnearned = false;

  const league::League& latest() const { return weeks.back().league; }
  // The line of a bowler (team, slot) or sub (0, roster number) in a week.
  const PersonLine* personAt(std::size_t week, const reports::PersonId& id) const;
  // The line's weeks as their numbers say them: "week 5", "weeks 5 to 9".
  std::string weeksOf(const PersonLine& line) const;
  // The lanes SCHEDULE.CSV gives the week; not found without them. The
  // week files keep no lanes, so a night's pairs are known only from there.
  weekly::ScheduledWeek lanesOf(int weekNumber) const;
};

// The season of the files: empty weeks when none of them is a league file.
// Every week works by the side (the league's rules and unearned points).
Season buildSeason(std::vector<WeekFile> files, std::vector<std::string> notes = {},
                   const league::LeagueSide& side = {});

// The week files (*.TLX, any letter case) of the directory, read and built
// into the season with the directory's SCHEDULE.CSV and its side file. A
// directory that cannot be listed, or a side file that cannot be read or
// is damaged, raises RunTimeError.
Season readSeason(const std::string& dataDir, platform::FileSystem& files);

// The week's date as a day number (year, month, day) when the text is a
// date as the documents' names read it, a year of two digits too: "March 8
// 1989", "8 March 1989", "Mar 8, 1989", "December 31 88".
std::optional<int> weekDateDay(std::string_view weekDate);

}  // namespace tallix::season
