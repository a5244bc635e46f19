/*
 * Rounds by splitting the value into its floor and the fraction above it, which is never negative,
 * so negative values need no case of their own: -2.5 has floor -3 and fraction 0.5 and gives -2.
 */
#include "basics/rounding.h"

#include <cmath>

namespace tallix::basics {

int roundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return static_cast<int>(below);
  if (fraction > 0.5) return static_cast<int>(below) + 1;
  const int low = static_cast<int>(below);
  // An odd negative number leaves -1, not 1, so the test is against 0.
  return low % 2 == 0 ? low : low + 1;
}

}  // namespace tallix::basics
