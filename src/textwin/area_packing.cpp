/*
 * Packs screen cells into run-length coded bytes and expands them again, one plane at a time.
 * Packing and measuring go through the same coder and differ only in what happens to each byte.
 * The stream has no mark between the planes, so the two lengths have to be kept with it for
 * unpacking. Expanding writes into the caller's cells as it goes, so after a false result they may
 * be partly changed.
 */
#include "textwin/area_packing.h"

#include <algorithm>

namespace tallix::textwin {
namespace {

// The largest length the two length bytes of a record can hold. A longer run is split: 65540 equal
// bytes give one record of 65535 and one of 5.
constexpr int maxRecordRun = 0xFFFF;

enum class Plane { attribute, character };

std::uint8_t planeByte(platform::Cell cell, Plane plane) {
  return plane == Plane::attribute ? platform::cellAttr(cell) : platform::cellChar(cell);
}

// Codes one plane; `emit` receives each coded byte. Returns the coded length.
template <typename Emit>
int codePlane(std::span<const platform::Cell> cells, Plane plane, std::uint8_t marker, Emit emit) {
  int length = 0;
  std::size_t i = 0;
  while (i < cells.size()) {
    const std::uint8_t value = planeByte(cells[i], plane);
    std::size_t run = 1;
    while (i + run < cells.size() && run < maxRecordRun &&
           planeByte(cells[i + run], plane) == value) {
      ++run;
    }
    // From 4 bytes on, a record is no longer than the run itself. A marker byte is coded even when
    // it stands alone, or the expander would take it for the start of a record. 300 attributes of
    // 7 become 8, 7, 44, 1, since 300 is 256 + 44; a single 8 becomes 8, 8, 1, 0.
    if (run >= 4 || value == marker) {
      emit(marker);
      emit(value);
      emit(static_cast<std::uint8_t>(run & 0xFF));
      emit(static_cast<std::uint8_t>(run >> 8));
      length += 4;
    } else {
      for (std::size_t k = 0; k < run; ++k) emit(value);
      length += static_cast<int>(run);
    }
    i += run;
  }
  return length;
}

// Expands one plane into cells; returns false unless the coded bytes fill the
// cells exactly.
bool expandPlane(std::span<const std::uint8_t> coded, Plane plane, std::uint8_t marker,
                 std::span<platform::Cell> cells) {
  std::size_t cell = 0;
  std::size_t i = 0;
  bool exact = true;
  // Replaces only this plane's half of the cell and keeps the other, so the two passes together
  // build whole cells. A byte beyond the last cell is dropped and noted.
  auto store = [&](std::uint8_t value) {
    if (cell == cells.size()) {
      exact = false;
      return;
    }
    platform::Cell& target = cells[cell++];
    target = plane == Plane::attribute ? platform::makeCell(platform::cellChar(target), value)
                                       : platform::makeCell(value, platform::cellAttr(target));
  };
  while (i < coded.size()) {
    const std::uint8_t byte = coded[i];
    if (byte != marker) {
      store(byte);
      ++i;
      continue;
    }
    if (coded.size() - i < 4) return false;  // ends inside a run record
    const std::uint8_t value = coded[i + 1];
    const std::size_t run = coded[i + 2] | (static_cast<std::size_t>(coded[i + 3]) << 8);
    const std::size_t room = cells.size() - cell;
    // The loop below stops at the last cell, so an overlong run has to be noted here.
    if (run > room) exact = false;
    for (std::size_t k = 0; k < std::min(run, room); ++k) store(value);
    i += 4;
  }
  // Too few bytes fail as well as too many.
  return exact && cell == cells.size();
}

}  // namespace

PackedLengths packScreen(std::span<const platform::Cell> cells, std::vector<std::uint8_t>& out) {
  out.clear();
  auto emit = [&out](std::uint8_t byte) { out.push_back(byte); };
  PackedLengths lengths;
  lengths.attrBytes = codePlane(cells, Plane::attribute, attrMarker, emit);
  lengths.charBytes = codePlane(cells, Plane::character, charMarker, emit);
  return lengths;
}

PackedLengths packedSize(std::span<const platform::Cell> cells) {
  // Running the same coder with the bytes thrown away keeps this size equal to what packScreen
  // writes.
  auto ignore = [](std::uint8_t) {};
  PackedLengths lengths;
  lengths.attrBytes = codePlane(cells, Plane::attribute, attrMarker, ignore);
  lengths.charBytes = codePlane(cells, Plane::character, charMarker, ignore);
  return lengths;
}

bool unpackScreen(std::span<const std::uint8_t> packed, PackedLengths lengths,
                  std::span<platform::Cell> cells) {
  // Negative lengths count as 0, and both are limited to the bytes there are: with 100 bytes and
  // lengths 80 and 30, the planes get 80 and 20, and whole is false.
  const std::size_t attrBytes =
      std::min(packed.size(), static_cast<std::size_t>(std::max(lengths.attrBytes, 0)));
  const std::size_t charBytes =
      std::min(packed.size() - attrBytes, static_cast<std::size_t>(std::max(lengths.charBytes, 0)));
  const bool whole = attrBytes == static_cast<std::size_t>(std::max(lengths.attrBytes, 0)) &&
                     charBytes == static_cast<std::size_t>(std::max(lengths.charBytes, 0));
  // Each result is stored before they are combined, so the characters are expanded even when the
  // attributes were faulty.
  const bool attrs = expandPlane(packed.subspan(0, attrBytes), Plane::attribute, attrMarker, cells);
  const bool chars =
      expandPlane(packed.subspan(attrBytes, charBytes), Plane::character, charMarker, cells);
  return whole && attrs && chars;
}

}  // namespace tallix::textwin
