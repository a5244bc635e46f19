#pragma once
// Money as whole cents, never as a floating-point number: every amount the
// book keeps or works out is an integer count of cents, and every division
// says where its odd cents go.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::ledger {

using Cents = std::int64_t;

// The largest amount one entry or one fee part may hold: a million. Sums of
// any number of entries the book can hold stay far inside 64 bits.
inline constexpr Cents maxEntryCents = 100'000'000;

// "15.00", "-0.50", "1234.56": the amount with two decimals, no separators.
std::string centsText(Cents cents);

// An amount typed or read: digits with at most two decimals after a point
// ("15", "15.5", "15.50", ".50"), no sign, nothing else, up to maxEntryCents.
std::optional<Cents> parseCents(std::string_view text);

// The amount split in proportion to the weights, every cent placed: each
// share is rounded down and the cents left go one each to the shares with
// the largest remainders (the first of equal ones first), so the shares add
// up to the amount exactly. Weights are 0 or more and not all 0.
std::vector<Cents> splitByWeights(Cents amount, const std::vector<Cents>& weights);

// The share of a bowler who paid only some of the season's weeks: the share
// times the weeks paid over the season's weeks, rounded down to the cent
// (the cent left stays in the fund). Weeks paid above the season's count as
// the season's.
Cents proratedShare(Cents share, int weeksPaid, int seasonWeeks);

}  // namespace tallix::ledger
