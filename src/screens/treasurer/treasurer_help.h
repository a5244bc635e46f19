/*
 * Gives names to the help topic numbers 100 to 123, one constant to each number, for screens to
 * pass on as the help topic of a field or page.
 */
#pragma once
// The help topics of the Treasurer menu's commands and of their fields.

namespace tallix::screens::treasurerHelp {

inline constexpr int menu = 100;
inline constexpr int feeSettings = 101;
inline constexpr int seasonName = 102;
inline constexpr int seasonWeeks = 103;
inline constexpr int absentPays = 104;
inline constexpr int partName = 105;
inline constexpr int partAmount = 106;
inline constexpr int prizeFund = 107;
inline constexpr int tonightsPayments = 108;
inline constexpr int nightAmount = 109;
inline constexpr int payment = 110;
inline constexpr int whoPaid = 111;
inline constexpr int entryDate = 112;
inline constexpr int entryWeek = 113;
inline constexpr int entryAmount = 114;
inline constexpr int howPaid = 115;
inline constexpr int entryNote = 116;
inline constexpr int moneyOut = 117;
inline constexpr int paidFrom = 118;
inline constexpr int prizeShare = 119;
inline constexpr int reversal = 120;
inline constexpr int reversalReason = 121;
// Also the topic of the whole treasurer's report: viewTreasurersReport passes it to the text
// viewer.
inline constexpr int arrears = 122;
inline constexpr int prizeStatement = 123;

}  // namespace tallix::screens::treasurerHelp
