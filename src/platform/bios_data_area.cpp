/*
 * Holds the low memory as one flat byte array, indexed by the linear address that a segment and
 * offset add up to.
 */
#include "platform/bios_data_area.h"

namespace tallix::platform {

BiosDataArea::BiosDataArea() {
  bytes_[videoModeAddress] = 3;     // 80x25 colour text
  bytes_[equipmentAddress] = 0x20;  // colour adapter, 80 columns
  bytes_[screenColumnsAddress] = 80;
}

std::uint8_t BiosDataArea::peek(int segment, int offset) const {
  // Different pairs can name one byte: 0040:0010 gives 64 * 16 + 16 = 1040, the same as 0000:0410.
  const long address = segment * 16L + offset;
  if (address < 0 || address >= size) return 0;
  return bytes_[address];
}

void BiosDataArea::poke(int segment, int offset, int value) {
  const long address = segment * 16L + offset;
  if (address < 0 || address >= size) return;
  bytes_[address] = static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace tallix::platform
