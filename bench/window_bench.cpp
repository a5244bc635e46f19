// Window stack speed: opening and closing a full-screen shadowed window over
// a busy screen, and the cost of packing an area against a plain copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/headless_platform.h"
#include "ratio_reporter.h"
#include "textwin/area_packing.h"
#include "textwin/screen_primitives.h"
#include "textwin/window_stack.h"

namespace {

using tallix::platform::Cell;
using tallix::platform::makeCell;

// Text-like content: words in a few colours, blank stretches between them.
void paintBusyScreen(tallix::platform::CellScreen& screen) {
  for (int r = 1; r <= tallix::platform::screenRows; ++r) {
    for (int c = 1; c <= tallix::platform::screenCols; ++c) {
      // Three columns in nine are blank, shifted by one on each row: row 1 is blank at column 1,
      // has J at column 2 and is blank again at 8 to 10.
      const bool blank = (c + r) % 9 < 3;
      const auto character = static_cast<std::uint8_t>(blank ? ' ' : 'A' + (r * 7 + c) % 26);
      // The colour changes at columns 20, 40, 60 and 80, from 0x17 up to 0x57, so a row has runs
      // of equal attributes but is not one single run.
      const auto attribute = static_cast<std::uint8_t>(0x17 + (c / 20) * 0x10);
      screen.put(r, c, makeCell(character, attribute));
    }
  }
}

void openAndCloseFullScreen(benchmark::State& state) {
  tallix::platform::HeadlessPlatform hp;
  int snowCheck = 1;  // no animation pauses: measure the drawing itself
  int soundMode = 0;
  tallix::textwin::WindowStack windows(hp.pc, snowCheck, soundMode);
  paintBusyScreen(hp.pc.screen);
  const auto style = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // 24 rows by 78 columns leave one row and two columns of the screen for the shadow. Closing in
    // the same pass keeps the stack from growing.
    windows.openWindow(1, 1, 24, 78, 0x1F, 2, 1, style);
    windows.closeWindow();
    benchmark::DoNotOptimize(hp.pc.screen.cells().data());
  }
}
// Style 0 draws the window at once, 1 goes through the opening animation.
BENCHMARK(openAndCloseFullScreen)->Arg(0)->Arg(1);

std::vector<Cell> busyArea() {
  tallix::platform::HeadlessPlatform hp;
  paintBusyScreen(hp.pc.screen);
  // The whole screen, 2000 cells, sized beforehand as the place saveRect fills.
  std::vector<Cell> area(25 * 80);
  tallix::textwin::saveRect(hp.pc.screen, 1, 1, 25, 80, area);
  return area;
}

void packAndUnpack(benchmark::State& state) {
  const std::vector<Cell> area = busyArea();
  std::vector<std::uint8_t> packed;
  // Room for 16000 bytes is taken before the timing starts, so that packing up to that size does
  // not time the allocator.
  packed.reserve(area.size() * 8);
  std::vector<Cell> back(area.size());
  // Declared outside the loop because unpackScreen needs both lengths and the counters read them
  // afterwards; the area never changes, so the last pass speaks for all.
  tallix::textwin::PackedLengths lengths;
  for (auto _ : state) {
    lengths = tallix::textwin::packScreen(area, packed);
    tallix::textwin::unpackScreen(packed, lengths, back);
    benchmark::DoNotOptimize(back.data());
  }
  const double plainBytes = static_cast<double>(area.size() * sizeof(Cell));
  state.counters["packedBytes"] = lengths.attrBytes + lengths.charBytes;
  // Below 1 the packed form is smaller than the plain cells.
  state.counters["sizeRatio"] = (lengths.attrBytes + lengths.charBytes) / plainBytes;
}
BENCHMARK(packAndUnpack);

void plainCopy(benchmark::State& state) {
  const std::vector<Cell> area = busyArea();
  std::vector<Cell> saved(area.size());
  std::vector<Cell> back(area.size());
  for (auto _ : state) {
    // Two copies, out and back, to match one pack and one unpack.
    std::copy(area.begin(), area.end(), saved.begin());
    std::copy(saved.begin(), saved.end(), back.begin());
    benchmark::DoNotOptimize(back.data());
  }
}
BENCHMARK(plainCopy);

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(argc, argv, [](const tallix::bench::RatioReporter& reporter) {
    // Time of packing against copying, printed after the table.
    reporter.printRatio("pack+unpack / plain copy", "packAndUnpack", "plainCopy");
  });
}
