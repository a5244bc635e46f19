#pragma once
// A small season with its treasurer's book, worked out by hand: two teams
// of two and a sub over three weeks, $15 a week (lanes $11, prize fund $3,
// league $1).
//   week 1: everyone bowls; week 2: Dan is absent, Sue subs;
//   week 3: Ann has withdrawn and Cy bowls in her place.
// Payments: Ann weeks 1 and 2, Bob week 1, the Gutter Kings $30 in weeks 1
// and 2, Sue week 2, Cy week 3 (first posted for Bob, reversed, posted
// again). Paid out: the lanes $99, Ann's prize share of $25 prorated to the
// 2 of 25 weeks she paid, $2.
// To week 3, owed $195, paid $135: Bob owes $30, Cal and Dan $15 each.

#include <string>

#include "league/league.h"
#include "league/league_file.h"
#include "ledger/book.h"
#include "platform/file_system.h"
#include "support/sample_leagues.h"

namespace tallix::ledger::testing {

// The season's people as the book names them.
namespace cash {
inline const Party ann = Party::bowler(1, 1, "Ann");
inline const Party bob = Party::bowler(1, 2, "Bob");
inline const Party cy = Party::bowler(1, 1, "Cy");
inline const Party cal = Party::bowler(2, 1, "Cal");
inline const Party dan = Party::bowler(2, 2, "Dan");
inline const Party sue = Party::rosterSub(1, "Sue");
}  // namespace cash

// The season's fee of $15 over 25 weeks (an absent regular pays, unless
// the test says otherwise).
inline FeeSettings cashFees(bool absentRegularsPay = true) {
  return {{{"Lanes", 1100, false}, {"Prize fund", 300, true}, {"League", 100, false}},
          25,
          absentRegularsPay};
}

inline league::League cashLeagueWeek(int week) {
  league::League l = ::tallix::testing::handicapLeague(2, 2);
  l.leagueName = "Tuesday Cash League";
  l.weekNumber = week;
  l.weekDate = "January " + std::to_string(7 * week) + " 2027";
  l.teamNames[1] = "Pin Pals";
  l.teamNames[2] = "Gutter Kings";
  l.bowlerNames[1][1] = week < 3 ? "Ann" : "Cy";
  l.bowlerNames[1][2] = "Bob";
  l.bowlerNames[2][1] = "Cal";
  l.bowlerNames[2][2] = "Dan";
  l.subCount = 1;
  l.subNames[1] = "Sue";
  for (int team = 1; team <= 2; ++team) {
    for (int slot = 1; slot <= 2; ++slot) {
      const bool absent = week == 2 && team == 2 && slot == 2;
      ::tallix::testing::enterGames(l, team, slot, absent ? 0 : 150, absent ? 0 : 150,
                                    absent ? 0 : 150);
    }
  }
  if (week == 2) {
    auto& sub = l.subFigures[1];
    sub[league::item::game1] = sub[league::item::game2] = sub[league::item::game3] = 130;
    sub[league::item::series] = 390;
  }
  return l;
}

// The week files 01CASH0.TLX to 03CASH0.TLX in dataDir.
inline void writeCashSeason(const std::string& dataDir) {
  platform::SystemFileSystem files;
  for (int week = 1; week <= 3; ++week) {
    league::League l = cashLeagueWeek(week);
    league::saveLeagueFile(l, dataDir + "/0" + std::to_string(week) + "CASH0.TLX", files);
  }
}

inline NewEntry cashEntry(EntryKind kind, const Party& who, int week, Cents cents,
                          const std::string& part = "") {
  NewEntry entry;
  entry.kind = kind;
  entry.date = "2027-01-" + std::to_string(10 + 7 * week).substr(0, 2);
  entry.week = week;
  entry.party = who;
  entry.cents = cents;
  entry.method = kind == EntryKind::payment ? "cash" : "";
  entry.part = part;
  return entry;
}

inline void postCashBook(Book& book) {
  using namespace cash;
  book.startSeason("2027", cashFees());
  const EntryKind pay = EntryKind::payment;
  book.post(cashEntry(pay, ann, 1, 1500));
  book.post(cashEntry(pay, ann, 2, 1500));
  book.post(cashEntry(pay, bob, 1, 1500));
  book.post(cashEntry(pay, Party::wholeTeam(2), 1, 3000));
  book.post(cashEntry(pay, Party::wholeTeam(2), 2, 3000));
  book.post(cashEntry(pay, sue, 2, 1500));
  const std::int64_t wrong = book.post(cashEntry(pay, bob, 3, 1500));
  book.reverse(wrong, "it was Cy's");
  book.post(cashEntry(pay, cy, 3, 1500));
  book.post(cashEntry(EntryKind::expense, Party::named("Sunset Lanes"), 3, 9900, "Lanes"));
  NewEntry share = cashEntry(EntryKind::payout, ann, 3, 200, "Prize fund");
  share.prorated = ShareProrated{2500, 2};
  share.note = "withdrew after week 2";
  book.post(share);
}

}  // namespace tallix::ledger::testing
