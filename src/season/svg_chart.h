#pragma once
// A chart of figures by week as inline SVG, drawn by the program: one panel
// per series, stacked over a shared axis of weeks, each with its own scale.
// Every point is a circle at its week and value with a title that says
// both, joined to the next by a line; the scale's ticks carry their values
// (data-value) so that a reader can tell where a value stands.

#include <string>
#include <string_view>
#include <vector>

namespace tallix::season {

struct ChartPoint {
  int week = 0;
  float value = 0;
};

struct ChartSeries {
  std::string_view name;           // the panel's title: "Average"
  std::string_view cssClass;       // "average"
  std::vector<ChartPoint> points;  // by week
};

// The chart over the weeks first to last, or "" when no series has a
// point; the caption is code page 437 text, as the league's names are.
std::string svgChart(const std::vector<ChartSeries>& series, int firstWeek, int lastWeek,
                     std::string_view caption);

}  // namespace tallix::season
