#pragma once
// The help file. A single help file starts with the number of topics N (word)
// and the 32-bit offsets of topics 0..N at 2 + 4t; a per-topic file is one
// topic record at offset 0. A topic record (words little-endian):
//   0  packed word: bits 0-3 border style, 4-5 shadow type, 6-9 opening
//      style, 10-11 display mode (0 plain, 1 scrolling, 2 no frame),
//      12-13 key-line flag
//   2  window colour       3  two bytes, not read
//   5  top row, 6 left column, 7 lines shown, 8 width of the text area
//   9  total lines of text
//   10 attribute plane length, 12 character plane length
//   14 the image (total lines x width cells), coded like a saved window area
//
// A topic is only ever read into work buffers of 4,502 image cells and 9,004
// coded bytes; a record that would not fit them, that runs past the end of
// the file, or whose planes do not fill its image exactly is damaged and is
// not shown.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/cell_screen.h"
#include "textwin/byte_source.h"
#include "textwin/low_level_services.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

inline constexpr int helpImageCells = 4502;
inline constexpr int helpPackedBytes = 9004;
inline constexpr int helpRecordHeadBytes = 14;

namespace displayModes {
inline constexpr int plain = 0;
inline constexpr int scrolling = 1;
inline constexpr int noFrame = 2;
}  // namespace displayModes

// The packed word of a record (unpackHelpWord splits it).
int packHelpWord(int border, int shadow, int opening, int mode, int keyLine);

struct HelpTopicHead {
  int border = 0;
  int shadow = 0;
  int opening = 0;
  int displayMode = 0;
  int keyLine = 0;
  int colour = 0;
  int row = 0;
  int col = 0;
  int shownLines = 0;
  int width = 0;
  int totalLines = 0;
};

// The viewer's two work buffers.
struct HelpBuffers {
  std::array<std::uint8_t, helpPackedBytes> packed{};
  std::array<platform::Cell, helpImageCells> image{};
};

// The file that holds `topic`: the topic's digits and topicExt with
// perTopicFiles set, else helpFileName; trailing blanks dropped, and helpDir
// put in front of a name without a directory.
std::string helpFilePath(const HelpSettings& settings, int topic);

// The record offset of `topic` in a single help file; a topic above the
// file's count (or below 0) becomes topic 0. False when the file ends first.
bool findTopic(ByteSource& file, int& topic, std::uint32_t& offset);
// Reads the record at offset and expands its image into buffers.image.
// False for a damaged record (see above).
bool readTopicRecord(ByteSource& file, std::uint64_t offset, HelpTopicHead& head,
                     HelpBuffers& buffers);

// Writing, for the resource compiler: one record from its head and image
// (totalLines x width cells), and a single help file from the records of
// topics 0..N, where an empty record stands for topic 0's.
std::vector<std::uint8_t> helpRecordBytes(const HelpTopicHead& head,
                                          std::span<const platform::Cell> image);
std::vector<std::uint8_t> helpFileBytes(std::span<const std::vector<std::uint8_t>> records);

}  // namespace tallix::textwin
