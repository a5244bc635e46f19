/*
 * Checks the run-length coding of screen areas in both directions. packScreen splits the cells
 * into an attribute plane followed by a character plane, and unpackScreen needs the two lengths it
 * returns to find where one ends and the other starts. Damaged input must be refused without a
 * write outside the cells given.
 */
#include "textwin/area_packing.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallix::textwin {
namespace {

using platform::Cell;
using platform::makeCell;

std::vector<Cell> cellsOf(const std::vector<std::uint8_t>& chars,
                          const std::vector<std::uint8_t>& attrs) {
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < chars.size(); ++i) cells.push_back(makeCell(chars[i], attrs[i]));
  return cells;
}

// A coded run is marker, value, low length byte, high length byte, with marker 8 for attributes
// and 26 for characters. Three equal values stay literal, as 'b' would need four bytes coded. A
// value equal to the marker is coded even when it stands alone, or it would read as the start of a
// run.
TEST(AreaPacking, CodesRunsAndMarkersInBothPlanes) {
  const auto cells =
      cellsOf({26, 'a', 'b', 'b', 'c', 'c', 'c', 'c', 'd'}, {8, 7, 7, 7, 1, 1, 1, 1, 1});
  std::vector<std::uint8_t> out;
  const PackedLengths lengths = packScreen(cells, out);
  const std::vector<std::uint8_t> expected = {
      8,  8,  1, 0, 7,   7,   7,   8,  1,   5, 0,       // attribute plane
      26, 26, 1, 0, 'a', 'b', 'b', 26, 'c', 4, 0, 'd',  // character plane
  };
  EXPECT_EQ(out, expected);
  EXPECT_EQ(lengths.attrBytes, 11);
  EXPECT_EQ(lengths.charBytes, 12);
  const PackedLengths sized = packedSize(cells);
  EXPECT_EQ(sized.attrBytes, 11);
  EXPECT_EQ(sized.charBytes, 12);

  std::vector<Cell> back(cells.size());
  EXPECT_TRUE(unpackScreen(out, lengths, back));
  EXPECT_EQ(back, cells);
}

// 2049 is 0x0801, so the length bytes are 0x01, then 0x08.
TEST(AreaPacking, LongRunUsesTheHighLengthByte) {
  const std::vector<Cell> cells(2049, makeCell(' ', 0x1F));
  std::vector<std::uint8_t> out;
  const PackedLengths lengths = packScreen(cells, out);
  const std::vector<std::uint8_t> expected = {8, 0x1F, 0x01, 0x08, 26, ' ', 0x01, 0x08};
  EXPECT_EQ(out, expected);
  std::vector<Cell> back(cells.size());
  EXPECT_TRUE(unpackScreen(out, lengths, back));
  EXPECT_EQ(back, cells);
}

TEST(AreaPacking, EmptyAreaCodesToNothing) {
  // The old bytes must go: packing replaces the contents of out.
  std::vector<std::uint8_t> out{1, 2, 3};
  const PackedLengths lengths = packScreen({}, out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(lengths.attrBytes + lengths.charBytes, 0);
}

TEST(AreaPacking, DamagedDataNeverWritesPastTheCells) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> packed;
    PackedLengths lengths;
  };
  const Case cases[] = {
      {"run longer than the area", {8, 7, 0xFF, 0xFF, 26, 'x', 0xFF, 0xFF}, {4, 4}},
      {"record cut short", {8, 7, 4}, {0, 3}},
      {"lengths past the data", {7, 7}, {50, 50}},
      {"too few cells", {7, 'x'}, {1, 1}},
  };
  for (const Case& c : cases) {
    // The area is the first four of six cells; the last two are guards that show a write past its
    // end.
    std::vector<Cell> storage(6, makeCell('#', 0x44));
    const std::span<Cell> area(storage.data(), 4);
    EXPECT_FALSE(unpackScreen(c.packed, c.lengths, area)) << c.what;
    EXPECT_EQ(storage[4], makeCell('#', 0x44)) << c.what;
    EXPECT_EQ(storage[5], makeCell('#', 0x44)) << c.what;
  }
}

}  // namespace
}  // namespace tallix::textwin
