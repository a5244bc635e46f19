#pragma once
// The one rounding the program uses to place texts and to round sums of
// figures: to the nearest whole number, halves to the even neighbour.

namespace tallix::basics {

int roundHalfEven(double value);

}  // namespace tallix::basics
