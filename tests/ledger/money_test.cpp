/*
 * Checks the ledger's arithmetic in whole cents: text from amounts and back, splitting by weights,
 * and prorating. Each test walks a table of inputs and exact results and prints the input of a row
 * that fails.
 */
#include "ledger/money.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tallix::ledger {
namespace {

// -50 must keep its sign though its whole part is 0, and INT64_MIN has no positive counterpart, so
// simply negating it would overflow.
TEST(Money, CentsAsText) {
  const struct {
    Cents cents;
    const char* text;
  } cases[] = {
      {0, "0.00"},    {5, "0.05"},       {150, "1.50"},       {1500, "15.00"},
      {-50, "-0.50"}, {-6000, "-60.00"}, {123456, "1234.56"}, {INT64_MIN, "-92233720368547758.08"}};
  for (const auto& c : cases) EXPECT_EQ(centsText(c.cents), c.text) << c.cents;
}

// Digits may be missing on one side of the point, not on both. 1000000 is the most accepted, and a
// third decimal is refused, not rounded.
TEST(Money, AmountsTyped) {
  const struct {
    const char* text;
    std::optional<Cents> cents;
  } cases[] = {
      {"15", 1500},
      {"15.5", 1550},
      {"15.50", 1550},
      {".50", 50},
      {"0.01", 1},
      {"15.", 1500},
      {"1000000", 100'000'000},
      {"1000000.01", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"15.505", std::nullopt},
      {"-15", std::nullopt},
      {"+15", std::nullopt},
      {"1,5", std::nullopt},
      {" 15", std::nullopt},
      {"$15", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCents(c.text), c.cents) << c.text;
}

TEST(Money, SharesAddUpToTheWholeAmount) {
  const struct {
    Cents amount;
    std::vector<Cents> weights;
    std::vector<Cents> shares;
  } cases[] = {
      // Whole fees split exactly by the fee's parts.
      {6000, {1100, 300, 100}, {4400, 1200, 400}},
      {1500, {1100, 300, 100}, {1100, 300, 100}},
      // A part payment: the odd cents go to the largest remainders.
      {1000, {1100, 300, 100}, {733, 200, 67}},
      {100000, {1, 1, 1}, {33334, 33333, 33333}},
      {2, {1, 1, 1}, {1, 1, 0}},
      {0, {1100, 300, 100}, {0, 0, 0}},
      {500, {0, 1, 0}, {0, 500, 0}},
      {500, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    // 1000 by 1100, 300 and 100 is 733.33, 200 and 66.67; rounded down that makes 999, and the odd
    // cent goes to the last, giving 67. Equal remainders are served from the front.
    const std::vector<Cents> shares = splitByWeights(c.amount, c.weights);
    EXPECT_EQ(shares, c.shares) << c.amount;
    // Weights that add up to 0 give shares of 0, so there the sum cannot match the amount.
    if (std::accumulate(c.weights.begin(), c.weights.end(), Cents{0}) > 0) {
      EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), Cents{0}), c.amount) << c.amount;
    }
  }
  // A prize fund shared in any proportions is shared out to the cent.
  for (Cents fund = 0; fund < 2000; fund += 7) {
    const std::vector<Cents> shares = splitByWeights(fund, {50, 30, 20, 7, 3});
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), Cents{0}), fund) << fund;
  }
}

TEST(Money, ShareOfTheWeeksPaid) {
  const struct {
    Cents share;
    int weeksPaid;
    int seasonWeeks;
    Cents cents;
  } cases[] = {
      {10000, 1, 25, 400},  // $100 over 25 weeks is $4 a week paid
      {10000, 5, 25, 2000}, {10000, 25, 25, 10000}, {10000, 30, 25, 10000},
      {10000, 0, 25, 0},    {10000, 1, 3, 3333},  // the odd cent stays in the fund
      {10000, 2, 0, 0},
  };
  // Weeks beyond the season count as the full season, so 30 of 25 gives 10000, and a season of 0
  // weeks gives 0 instead of dividing by it.
  for (const auto& c : cases) {
    EXPECT_EQ(proratedShare(c.share, c.weeksPaid, c.seasonWeeks), c.cents)
        << c.share << " " << c.weeksPaid << "/" << c.seasonWeeks;
  }
}

}  // namespace
}  // namespace tallix::ledger
