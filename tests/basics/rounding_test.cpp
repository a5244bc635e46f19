/*
 * Checks that roundHalfEven takes halves to the even neighbour, below zero too, and other values
 * to the nearest whole number.
 */
#include "basics/rounding.h"

#include <gtest/gtest.h>

namespace tallix::basics {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(22.5), 22);
  EXPECT_EQ(roundHalfEven(23.5), 24);
  EXPECT_EQ(roundHalfEven(-0.5), 0);
  EXPECT_EQ(roundHalfEven(-1.5), -2);
  EXPECT_EQ(roundHalfEven(7.49), 7);
  EXPECT_EQ(roundHalfEven(7.51), 8);
}

}  // namespace
}  // namespace tallix::basics
