/*
 * Draws weekly figures as one inline SVG inside a figure element. svgChart counts the series that
 * have points, since they set the height, then has a Chart draw a panel for each and the week
 * numbers beneath the last. Within a panel, x comes from the week range that the panels share and
 * y from a Scale worked out from that series alone. The pieces go in order into a single Html
 * writer, markup by raw() and names and caption by text().
 */
#include "season/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "reports/html_writer.h"
#include "reports/report_data.h"

namespace tallix::season {

using reports::figureText;
using reports::Html;

namespace {

constexpr double kWidth = 340;  // drawn no narrower on a phone, so its text stays 12 px or more
constexpr double kLeft = 44;    // room for the scale's values
constexpr double kRight = 16;
constexpr double kTitle = 22;  // a panel's title above its plot
constexpr double kPlot = 120;  // a panel's plot
constexpr double kGap = 12;
constexpr double kWeeks = 30;  // the week numbers under the last panel

// Coordinates with two decimals at most, so that the file stays small.
std::string coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  // The format always leaves a decimal point, so stripping zeros stops there and "340.00" becomes
  // "340", not "34"; "12.50" becomes "12.5".
  std::string out(text);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

// A step of 1, 2 or 5 times a power of ten that divides the range into at
// most five parts.
double stepFor(double range) {
  // The factors 2, 2.5 and 2 lead from 1 to 2, 5 and 10, and then round again. A range of 37 gives
  // 18.5, 7.4 and then 3.7 parts, so its step is 10.
  double step = 1;
  while (range / step > 5) {
    for (const double factor : {2.0, 2.5, 2.0}) {
      step *= factor;
      if (range / step <= 5) break;
    }
  }
  return step;
}

struct Scale {
  double low = 0;
  double high = 1;
  double step = 1;
};

// The points must not be empty, which svgChart sees to. Both ends are rounded outwards to
// multiples of the step: values from 143 to 180 get step 10 and a scale from 140 to 180.
Scale scaleOf(const std::vector<ChartPoint>& points) {
  double low = points.front().value;
  double high = low;
  for (const ChartPoint& point : points) {
    low = std::min<double>(low, point.value);
    high = std::max<double>(high, point.value);
  }
  Scale scale;
  scale.step = stepFor(std::max(high - low, 4.0));
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::ceil(high / scale.step) * scale.step;
  // A flat series stands in the middle of its panel.
  if (scale.high == scale.low) {
    // Without this a flat 150 would give a scale of no height, and panel() would divide by zero;
    // it becomes 149 to 151.
    scale.low -= scale.step;
    scale.high += scale.step;
  }
  return scale;
}

class Chart {
 public:
  Chart(int firstWeek, int lastWeek) : first_(firstWeek), last_(lastWeek) {}

  double x(int week) const {
    const double width = kWidth - kLeft - kRight;
    // A single week has no span to divide by, so it stands in the middle of the plot, at 184.
    if (last_ == first_) return kLeft + width / 2;
    return kLeft + width * (week - first_) / (last_ - first_);
  }

  void panel(Html& svg, const ChartSeries& series, double top) const {
    const Scale scale = scaleOf(series.points);
    // SVG's y grows downwards, so the high end lies at the plot's top and the low end kPlot below
    // it.
    const auto y = [&](double value) {
      return top + kTitle + kPlot * (scale.high - value) / (scale.high - scale.low);
    };
    svg.raw("<g class=\"panel ");
    svg.raw(series.cssClass);
    svg.raw("\">\n<text class=\"panel-title\" x=\"" + coordinate(kLeft) + "\" y=\"" +
            coordinate(top + kTitle - 8) + "\">");
    svg.text(series.name);
    svg.raw("</text>\n");
    // The extra half step keeps the top tick even if the sum comes out slightly above high.
    for (double value = scale.low; value <= scale.high + scale.step / 2; value += scale.step) {
      const std::string at = coordinate(y(value));
      svg.raw("<g class=\"tick\" data-value=\"" + figureText(value) + "\"><line x1=\"" +
              coordinate(kLeft) + "\" x2=\"" + coordinate(kWidth - kRight) + "\" y1=\"" + at +
              "\" y2=\"" + at + "\"></line><text x=\"" + coordinate(kLeft - 6) + "\" y=\"" +
              coordinate(y(value) + 4) + "\">" + figureText(value) + "</text></g>\n");
    }
    std::string line;
    for (const ChartPoint& point : series.points) {
      if (!line.empty()) line += ' ';
      line += coordinate(x(point.week)) + "," + coordinate(y(point.value));
    }
    svg.raw("<polyline class=\"line\" points=\"" + line + "\"></polyline>\n");
    // Drawn after the line so that the circles lie on top of it.
    for (const ChartPoint& point : series.points) {
      const std::string value = figureText(point.value);
      svg.raw("<circle class=\"point\" cx=\"" + coordinate(x(point.week)) + "\" cy=\"" +
              coordinate(y(point.value)) + "\" r=\"4\" data-week=\"" + std::to_string(point.week) +
              "\" data-value=\"" + value + "\"><title>Week " + std::to_string(point.week) + ": ");
      svg.text(series.name);
      svg.raw(" " + value + "</title></circle>\n");
    }
    svg.raw("</g>\n");
  }

  // The week numbers, no closer than about 28 units apart.
  void weeks(Html& svg, double top) const {
    const int count = last_ - first_ + 1;
    // Thirty weeks would want 840 units of the 296 there are, so every third is labelled: 1, 4 and
    // so on to 28.
    const int every = std::max(1, static_cast<int>(std::ceil(count * 28.0 / (kWidth - kLeft))));
    svg.raw("<g class=\"weeks\">\n");
    for (int week = first_; week <= last_; week += every) {
      svg.raw("<text x=\"" + coordinate(x(week)) + "\" y=\"" + coordinate(top + 18) + "\">" +
              std::to_string(week) + "</text>\n");
    }
    svg.raw("</g>\n");
  }

 private:
  int first_;
  int last_;
};

}  // namespace

std::string svgChart(const std::vector<ChartSeries>& series, int firstWeek, int lastWeek,
                     std::string_view caption) {
  Html svg;
  std::size_t panels = 0;
  for (const ChartSeries& s : series) panels += s.points.empty() ? 0 : 1;
  if (panels == 0) return {};
  const double height = panels * (kTitle + kPlot + kGap) + kWeeks;
  const Chart chart(firstWeek, lastWeek);
  svg.raw("<figure class=\"chart\">\n<svg class=\"chart\" viewBox=\"0 0 " + coordinate(kWidth) +
          " " + coordinate(height) + "\" role=\"img\" aria-label=\"");
  svg.text(caption);
  svg.raw("\">\n");
  double top = 0;
  for (const ChartSeries& s : series) {
    if (s.points.empty()) continue;
    chart.panel(svg, s, top);
    top += kTitle + kPlot + kGap;
  }
  // The gap added after the last panel is taken back, so the numbers stand right under its plot.
  chart.weeks(svg, top - kGap);
  svg.raw("</svg>\n<figcaption>");
  svg.text(caption);
  svg.raw("</figcaption>\n</figure>\n");
  return svg.take();
}

}  // namespace tallix::season
