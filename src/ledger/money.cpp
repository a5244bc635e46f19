/*
 * Prints cents, reads them back from typed text and divides them, all in integer arithmetic. The
 * printer can write a minus sign that the parser refuses, so only amounts from zero to the entry
 * limit make the round trip. The two divisions treat odd cents differently: the split by weights
 * hands them out, the prorated share drops them.
 */
#include "ledger/money.h"

#include <algorithm>
#include <numeric>

#include "basics/plain_text.h"

namespace tallix::ledger {

std::string centsText(Cents cents) {
  const bool negative = cents < 0;
  // Kept unsigned so that the smallest int64 has a magnitude too.
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                           : static_cast<std::uint64_t>(cents);
  std::string fraction = std::to_string(magnitude % 100);
  // 1205 leaves a remainder of 5, padded to "05", so that it prints as 12.05 and not 12.5.
  if (fraction.size() < 2) fraction.insert(0, "0");
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

std::optional<Cents> parseCents(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digitsOnly = [](std::string_view part) {
    return std::ranges::all_of(part, basics::isDigit);
  };
  if (!digitsOnly(whole) || !digitsOnly(fraction) || fraction.size() > 2) return std::nullopt;
  if (whole.empty() && fraction.empty()) return std::nullopt;
  Cents cents = 0;
  for (const char digit : whole) {
    cents = cents * 10 + (digit - '0');
    // Checked at each digit so that a long row of digits stops before it can overflow. The bound
    // is still on whole units here: "1000001" passes and is refused after the multiplication by
    // 100.
    if (cents > maxEntryCents) return std::nullopt;
  }
  cents *= 100;
  if (!fraction.empty()) cents += (fraction[0] - '0') * 10;
  if (fraction.size() == 2) cents += fraction[1] - '0';
  if (cents > maxEntryCents) return std::nullopt;
  return cents;
}

std::vector<Cents> splitByWeights(Cents amount, const std::vector<Cents>& weights) {
  const Cents total = std::accumulate(weights.begin(), weights.end(), Cents{0});
  std::vector<Cents> shares(weights.size(), 0);
  if (total <= 0) return shares;
  // Whole multiples of the total first, so that the products below stay
  // small whatever the amount.
  const Cents rounds = amount / total;
  const Cents rest = amount % total;
  std::vector<Cents> remainders(weights.size(), 0);
  Cents placed = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // 1000 over weights 1100, 300 and 100 gives 733, 200 and 66 with remainders 500, 0 and 1000;
    // the one cent left makes the third share 67.
    shares[i] = rounds * weights[i] + rest * weights[i] / total;
    remainders[i] = rest * weights[i] % total;
    placed += shares[i];
  }
  std::vector<std::size_t> order(weights.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t k = 0; placed < amount && k < order.size(); ++k, ++placed) ++shares[order[k]];
  return shares;
}

Cents proratedShare(Cents share, int weeksPaid, int seasonWeeks) {
  if (seasonWeeks <= 0 || weeksPaid <= 0) return 0;
  // Multiplied before dividing: 5000 for 20 of 30 weeks gives 3333, where dividing first would
  // give 3320.
  return share * std::min(weeksPaid, seasonWeeks) / seasonWeeks;
}

}  // namespace tallix::ledger
