#pragma once
// The recovery copy's file: the league in memory while it holds changes that
// are not saved, kept in the start directory so that a program ended from outside (a
// closed terminal, a lost connection, a kill, a power cut) loses nothing that
// was confirmed. It is the league file of the league as it stands, after a
// few lines of its own: when it was written, the base name and whether a
// league is loaded, the league night with its lanes, so that the night can go
// on from the next team, and what a correction of the night needs: the league
// at the night's start and every confirmed team's sheet.
//
//   TALLIX recovery copy 2
//    1989  3  1  20  15                     written: year, month, day, hour, minute
//   MAR02                                   leagueFileName
//   T                                       leagueLoaded
//    1  2  8  0  0  0  0                    night: open, teams confirmed, subs at
//                                           the start, new subs, entered,
//                                           finished, saved
//    3  1  4  2 ...                         laneOrder 1..36
//   (a copy of the fourth version:)
//    1  1                                   kept below: the week before, the file
//   (a copy of the fifth version:)
//    1  1  1                                the same, and the data directory
//   (a copy of the third version, or the fourth's that keeps it:)
//    4                                      the week before the night: its number
//   7 Jan 2027                                and its date
//   (a copy of the fourth version that keeps it:)
//   /home/league/NIGHT.CSV                  the file the night's scores came from
//   0123456789abcdef 1                        its digest, and 1 when its exact
//                                             teams were confirmed together
//   (a copy of the fifth version:)
//   /leagues/tuesday/                       the data directory the league was
//                                             worked in
//    2  812                                 sheets, lines of the night's start
//   (the league file at the night's start, in those lines)
//   (each sheet:)
//    3  1  6  0                             team, sub lines, lines, team handicap
//    4                                      each sub line: a roster number, or 0
//   Ann Lee                                   and a new sub's name
//    0  0  0  0  150 ...                      and items 1..14
//    12  180  -150  201                     each line: handicap, games 1..3
//   (the league file)
//
// A copy of the first version ends its night line after "entered" and has no
// sheets line: it is read as a night whose start is not kept, which goes on
// as before but cannot be corrected. The third version is the second with
// the week before the night, written only for a night that keeps it (a
// league whose nights leave unearned points), so that a league with the
// program's own rules writes the copy it always wrote. The fourth version
// keeps the file a night's scores came from, with the week before where the
// night keeps one; it is written only for a night that took a file. The
// fifth is the fourth with the data directory the league was worked in, so
// that a night taken back goes on there by its rules; it is written only
// when that is not the run's own directory, where the copy is kept.
//
// While a night's entry is under way the roster in memory does not count the
// new subs of the confirmed teams yet; the copy's league file does, so that
// their records are kept, and the league read from it has them on its roster,
// as the entry leaves them when a failure ends it early.

#include <array>
#include <string>
#include <string_view>

#include "league/league.h"

namespace tallix::league {

inline constexpr std::string_view recoveryCopyName = "TALLIX.RCV";

struct RecoveryStamp {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};

// What a copy holds besides the league.
struct RecoveryCopy {
  RecoveryStamp written;
  std::string leagueFileName;
  std::string leagueLoaded;
  NightProgress night;
  std::array<int, maxTeams + 1> laneOrder{};
  // The data directory, a full path ending in "/", when it is not the
  // directory the copy is kept in; "" when it is.
  std::string dataDirectory;
};

// The copy's bytes for the league in memory, written at `written`, worked
// in dataDirectory ("" for the directory the copy is kept in). Raises as
// formatLeagueFile does for a league that no file could hold, and for a
// data directory that is not a full path on one line.
std::string formatRecoveryCopy(const League& league, const RecoveryStamp& written,
                               std::string_view dataDirectory = {});

// The bytes without the time they were written: two copies of the same
// league and night have the same body.
std::string_view recoveryCopyBody(std::string_view copy);

// Reads a copy of any version. A copy that is not one, ends early, whose
// league files are damaged or whose night does not fit its league raises
// RunTimeError badLeagueFile or inputPastEnd; league is then unchanged.
// Otherwise the saved part of league is the copy's, and its base name,
// loaded flag, lanes and night are taken into league too; dataChanged is
// "T", for nothing of it is in a week file.
RecoveryCopy parseRecoveryCopy(std::string_view bytes, League& league);

}  // namespace tallix::league
