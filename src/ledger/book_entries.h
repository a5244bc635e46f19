#pragma once
// What the treasurer's book holds, as the program works with it: a season's
// fee settings and its entries (payments, payouts and expenses, and the
// reversals that put a mistake right). Texts are code page 437, as every
// text of the league; the book stores them as UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/money.h"

namespace tallix::ledger {

// One part of the weekly fee (the lanes, the prize fund, the league's own
// costs), a name and an amount.
struct FeePart {
  std::string name;
  Cents cents = 0;
  bool prizeFund = false;  // the part the prize-fund statement is about

  bool operator==(const FeePart&) const = default;
};

inline constexpr int maxFeeParts = 9;
inline constexpr std::size_t maxPartName = 20;

struct FeeSettings {
  std::vector<FeePart> parts;     // the fee is their sum
  int seasonWeeks = 0;            // the weeks of the season, for a prorated share
  bool absentRegularsPay = true;  // a regular pays for a week he missed

  Cents fee() const;
  // The prize fund's part, or null when no part is.
  const FeePart* prizeFundPart() const;
  bool operator==(const FeeSettings&) const = default;
};

// What is wrong with the settings for a league secretary to read, or "":
// one to nine parts, each named (names different, at most 20 characters)
// and at most a million, a fee above 0, at most one prize fund, a season of
// 1 to 99 weeks.
std::string feeSettingsProblem(const FeeSettings& settings);

// Who paid or was paid: a bowler (team and slot, with his name), a sub
// (roster number and name), a whole team, or (money going out) anyone by
// name alone.
struct Party {
  int team = 0;
  int slot = 0;
  int sub = 0;
  std::string name;

  static Party bowler(int team, int slot, std::string name) { return {team, slot, 0, name}; }
  static Party rosterSub(int sub, std::string name) { return {0, 0, sub, name}; }
  static Party wholeTeam(int team) { return {team, 0, 0, {}}; }
  static Party named(std::string name) { return {0, 0, 0, name}; }

  bool isBowler() const { return team != 0 && slot != 0; }
  bool isSub() const { return sub != 0; }
  bool isTeam() const { return team != 0 && slot == 0; }
  bool operator==(const Party&) const = default;
  auto operator<=>(const Party&) const = default;
};

enum class EntryKind { payment, payout, expense };

// A share of the prize fund prorated by the weeks paid.
struct ShareProrated {
  Cents share = 0;    // the whole share
  int weeksPaid = 0;  // of the season's weeks

  bool operator==(const ShareProrated&) const = default;
};

// An entry as it is posted.
struct NewEntry {
  EntryKind kind = EntryKind::payment;
  std::string date;    // the day of the money, YYYY-MM-DD
  int week = 0;        // the league week it is for, 1..99
  Party party;         // who paid (a payment) or was paid
  Cents cents = 0;     // above 0
  std::string method;  // a payment: how it was paid (cash, cheque, ...)
  std::string part;    // a payout or expense: the fee part it is paid from
  std::string note;
  std::optional<ShareProrated> prorated;  // a payout of a prorated share

  bool operator==(const NewEntry&) const = default;
};

inline constexpr std::size_t maxNameText = 60;
inline constexpr std::size_t maxMethodText = 20;
inline constexpr std::size_t maxNoteText = 60;

// An entry as the book holds it. A reversal repeats the entry it reverses
// with the opposite amount (so that sums over the book come out right as
// they stand), its own posting time and the reason as its note.
struct Entry : NewEntry {
  std::int64_t id = 0;                     // the entry's number, in posting order
  std::string posted;                      // when it was posted, "YYYY-MM-DD HH:MM"
  std::optional<std::int64_t> reverses;    // the entry this one reverses
  std::optional<std::int64_t> reversedBy;  // the entry that reverses this one

  bool operator==(const Entry&) const = default;
};

// What is wrong with the entry for a league secretary to read, or "" (the
// date a day of the calendar, a week 1..99, an amount 1 cent to a million,
// who it is for as its kind allows, a part the settings have for money
// going out, texts within their lengths).
std::string entryProblem(const NewEntry& entry, const FeeSettings& settings);

// "payment", "payout", "expense": the kind as the book writes it.
std::string kindName(EntryKind kind);
std::optional<EntryKind> kindNamed(std::string_view name);

}  // namespace tallix::ledger
