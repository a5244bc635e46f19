#pragma once
// The order of the standings: teams by points won, then by total pins. Every
// list of teams in standings order (the printed standings, a position round's
// pairs, a half's winner) is sorted by the one sort below, so that teams level
// on points and pins come out in the same order everywhere.

#include <cstddef>
#include <utility>
#include <vector>

namespace tallix::weekly {

// Points won outweigh any realistic pin count: half a point is worth 50000
// pins. Kept in double so that large point totals do not lose the pins.
inline double standingsKey(double won, double pins) {
  return won * 100000.0 + pins;
}

// Sorts the rows into standings order by keyOf(row): each row is swapped with
// any later one whose key is higher, so rows with equal keys are never
// swapped with each other (though others may pass between them).
template <typename Row, typename KeyOf>
void sortInStandingsOrder(std::vector<Row>& rows, KeyOf keyOf) {
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (keyOf(rows[j]) > keyOf(rows[i])) std::swap(rows[i], rows[j]);
    }
  }
}

}  // namespace tallix::weekly
