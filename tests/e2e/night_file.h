#pragma once
// The import tests' night as a lane system's file gives it: the handicap
// night of the league night tests (lanes 3-1 and 4-2) with "Ivy Coles" for
// Ivy Cole (a close match), Vic Ames a new sub with his handicap, Jo Park's
// absentee scores and a wrong game 2 of Ed Moss (106 for 160).

#include <string>

namespace tallix::shell {

inline const std::string nightFile =
    "Lane,Team,Bowler,Game 1,Game 2,Game 3,Absent,Handicap\r\n"
    "1,Strikers,Gus Hart,0,0,0,,\r\n"
    "1,Strikers,Hy Dean,170,180,160,,\r\n"
    "1,Strikers,Ivy Coles,150,140,160,,\r\n"
    "1,Strikers,Sue Kane,150,160,140,,\r\n"
    "2,Alley Cats,Ann Lee,160,150,170,,\r\n"
    "2,Alley Cats,Bob Ray,180,190,170,,\r\n"
    "2,Alley Cats,Cy Hart,146,160,170,,\r\n"
    "3,Gutter Kings,Jo Park,145,145,145,Y,\r\n"
    "3,Gutter Kings,Kit Bell,190,200,180,,\r\n"
    "3,Gutter Kings,Lu Moss,120,130,110,,\r\n"
    "3,Gutter Kings,VIC AMES,150,150,150,,40\r\n"
    "4,Pin Pals,Dot Fay,140,150,130,,\r\n"
    "4,Pin Pals,Ed Moss,170,106,180,,\r\n"
    "4,Pin Pals,Flo Gray,180,190,170,,\r\n";

// The same file with Ed Moss's game right: the Alley Cats and the Pin Pals
// then match exactly.
inline std::string nightFileRight() {
  std::string file = nightFile;
  const std::string wrong = "Ed Moss,170,106,180";
  file.replace(file.find(wrong), wrong.size(), "Ed Moss,170,160,180");
  return file;
}

}  // namespace tallix::shell
