#pragma once
// The keys the scenario tests share: a sheet line's games, the answers
// typed again and again, starting a league night on last week's file, the
// set-up form of the new-league scenarios and their typed new season, and
// the saves.

#include <string>

namespace tallix::shell {

inline std::string games(int g1, int g2, int g3) {
  return std::to_string(g1) + "{Enter}" + std::to_string(g2) + "{Enter}" + std::to_string(g3) +
         "{Enter}";
}

inline const std::string yes = "Y{Enter}";
inline const std::string noSubs = "{Enter}";

// The week loaded from the list, then League, Weekly processing; today's
// date and the next week offered.
inline const std::string loadAndStartTheNight = "F{Enter}{Enter}{Esc}L{Enter}{Enter}{Enter}";

// The night's end: the standings not looked at.
inline const std::string noView = "N{Enter}";

// The handicap night of the league night scenarios on last week's
// 04TUE01.TLX: the lanes (3-1 and 4-2), then each team's sheet in lane order
// (the Gutter Kings third), the night in two halves, and the standings not
// looked at.
inline const std::string handicapNightLanes = "{Enter}3{Enter}1{Enter}4{Enter}2{Enter}" + yes;
inline const std::string handicapNightTeams[] = {
    "1{Enter}{Right}{Enter}" + games(0, 0, 0) + games(170, 180, 160) + games(150, 140, 160) +
        games(150, 160, 140) + yes,
    noSubs + games(160, 150, 170) + games(180, 190, 170) + games(146, 160, 170) + yes,
    "1{Enter}{Enter}vic ames{Enter}{Enter}150{Enter}" + games(-145, -145, -145) +
        games(190, 200, 180) + games(120, 130, 110) + games(150, 150, 150) + yes,
    noSubs + games(140, 150, 130) + games(170, 160, 180) + games(180, 190, 170) + yes,
};
inline const std::string handicapNightFirstTwoTeams =
    handicapNightLanes + handicapNightTeams[0] + handicapNightTeams[1];
inline const std::string handicapNightLastTwoTeams =
    handicapNightTeams[2] + handicapNightTeams[3] + noView;

// From the League pull-down: save under the name, then end.
inline std::string saveAs(const std::string& name) {
  return "{Esc}F{Down}{Enter}" + name + "{Enter}{Esc}{Esc}y";
}

// The set-up form of a mixed handicap league of 2 teams of 2, week 5.
inline const std::string newLeagueSetUp =
    "LN{Enter}"
    "thursday trios{Enter}ann kovacs{Enter}bob lee{Enter}metro{Enter}"
    "y{Enter}n{Enter}80{Enter}200{Enter}2{Enter}1{Enter}{Enter}"
    "2{Enter}2{Enter}9{Enter}5{Enter}";
// Its new season's roster after the date and week: the team names, then
// after each bowler's name the mode (2 offered), average and sex (1 offered).
inline const std::string newSeasonRoster =
    "pin pals{Enter}gutter kings{Enter}"
    "smith, jr., bob{Enter}{Enter}150{Enter}{Enter}"
    "ann kovacs{Enter}1{Enter}2{Enter}"
    "carl mack{Enter}{Enter}180{Enter}{Enter}"
    "dora macdonald{Enter}{Enter}120{Enter}2{Enter}";
// Names typed in upper case from here, then the save as MAR02 and the end.
// (Each command ends with its pull-down open again: Esc goes back to the bar.)
inline const std::string saveAsMar02 = "{Esc}OU{Enter}{Esc}F{Down}{Enter}MAR02{Enter}{Esc}{Esc}y";

}  // namespace tallix::shell
