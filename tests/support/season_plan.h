#pragma once
// A whole season of an 8-team mixed handicap league of 4 bowlers, as the
// secretary types it and as it must come out: the new league typed from the
// set-up form through the rosters (a new season without subs, or a league
// started in mid season with two), then five league nights, each in a run of
// its own: last week's file loaded, the night processed (lanes, subs new and
// from the roster, an absentee, a tie), the week saved, the standings and the
// recap printed. Before the third night the league settings change, before
// the fourth a sub is swapped into a team.
//
// Each run is a list of steps: keys, and texts the screen shows (or no longer
// shows) before the next keys go, so that the same runs can be typed into a
// real terminal, where keys typed before a menu or a list is drawn are
// dropped. The expected week files and pages come from the league-night and
// page models, which share no code with the program.

#include <string>
#include <vector>

#include "league/league.h"

namespace tallix::testing::season {

struct Step {
  enum class Kind { wait, gone, keys };
  Kind kind;
  std::string text;
};

class Steps {
 public:
  // The screen shows text before the next keys go.
  Steps& wait(const std::string& text);
  // The screen no longer shows text.
  Steps& gone(const std::string& text);
  // Keys in the headless script's notation. An Esc only ends a run of keys:
  // the next keys wait for it to act, so that a terminal does not read the
  // two as one Alt key.
  Steps& keys(const std::string& script);
  const std::vector<Step>& all() const { return steps_; }
  // The keys alone, as one script.
  std::string script() const;
  // One step a line: "wait TEXT", "gone TEXT" or "keys SCRIPT".
  std::string text() const;

 private:
  std::vector<Step> steps_;
};

enum class Start { newSeason, midSeason };

// One run of the program.
struct Run {
  std::string what;
  Steps steps;
  std::string weekFile;   // the file it saves
  std::string week;       // its bytes
  std::string pages;      // what it prints, as the printer file takes it ("" for none)
  league::League league;  // the league after the run, as the models have it
};

// The start's runs: the new league first, then the five nights.
std::vector<Run> seasonRuns(Start start);

// "new" or "mid".
std::string startName(Start start);

}  // namespace tallix::testing::season
