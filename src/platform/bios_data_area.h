#pragma once
// A small emulation of the PC's BIOS data area, kept in step by the platform,
// so that reads of the addresses the program uses give their defined results:
// keyboard flags at 0000:0417, equipment word at 0040:0010, screen columns at
// 0040:004A and the video mode at 0000:0449. Other addresses read as 0 and
// ignore writes.

#include <array>
#include <cstdint>

namespace tallix::platform {

class BiosDataArea {
 public:
  static constexpr int keyboardFlagsAddress = 0x417;
  static constexpr int videoModeAddress = 0x449;
  static constexpr int equipmentAddress = 0x410;
  static constexpr int screenColumnsAddress = 0x44A;
  static constexpr std::uint8_t insertBit = 0x80;

  BiosDataArea();

  std::uint8_t peek(int segment, int offset) const;
  void poke(int segment, int offset, int value);

  bool insertOn() const { return (byteAt(keyboardFlagsAddress) & insertBit) != 0; }
  void toggleInsert() { bytes_[keyboardFlagsAddress] ^= insertBit; }
  std::uint8_t videoMode() const { return byteAt(videoModeAddress); }
  void setVideoMode(std::uint8_t mode) { bytes_[videoModeAddress] = mode; }

 private:
  static constexpr int size = 0x500;
  std::uint8_t byteAt(int address) const { return bytes_[address]; }
  std::array<std::uint8_t, size> bytes_{};
};

}  // namespace tallix::platform
