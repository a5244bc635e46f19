/*
 * Finds, reads and builds help topics. Reading goes from the path to the topic's offset, then to
 * the record, whose coded planes are expanded into the caller's buffers. Writing runs the other
 * way, and both sides must keep the same byte layout.
 */
#include "textwin/help_file.h"

#include "basics/plain_text.h"
#include "textwin/area_packing.h"

namespace tallix::textwin {

std::string helpFilePath(const HelpSettings& settings, int topic) {
  const std::string name =
      settings.perTopicFiles != 0
          ? std::to_string(topic) + basics::withoutTrailingBlanks(settings.topicExt)
          : basics::withoutTrailingBlanks(settings.helpFileName);
  // A name with a directory is used as it stands. Otherwise helpDir is joined without a separator,
  // so it has to end in one.
  if (name.find('/') != std::string::npos) return name;
  return basics::withoutTrailingBlanks(settings.helpDir) + name;
}

int packHelpWord(int border, int shadow, int opening, int mode, int keyLine) {
  return (border & 0xF) | ((shadow & 0x3) << 4) | ((opening & 0xF) << 6) | ((mode & 0x3) << 10) |
         ((keyLine & 0x3) << 12);
}

bool findTopic(ByteSource& file, int& topic, std::uint32_t& offset) {
  std::array<std::uint8_t, 4> bytes{};
  if (file.readAt(0, std::span(bytes).first(2)) != 2) return false;
  const int count = unsignedWordAt(bytes, 0);
  // A topic equal to count is valid, as the table also has an entry for topic 0. The caller sees
  // the change to 0.
  if (topic < 0 || topic > count) topic = 0;
  if (file.readAt(2 + 4 * static_cast<std::uint64_t>(topic), bytes) != 4) return false;
  offset = doubleWordAt(bytes, 0);
  return true;
}

bool readTopicRecord(ByteSource& file, std::uint64_t offset, HelpTopicHead& head,
                     HelpBuffers& buffers) {
  std::array<std::uint8_t, helpRecordHeadBytes> bytes{};
  if (file.readAt(offset, bytes) != bytes.size()) return false;
  unpackHelpWord(unsignedWordAt(bytes, 0), head.border, head.shadow, head.opening, head.displayMode,
                 head.keyLine);
  head.colour = bytes[2];
  head.row = bytes[5];
  head.col = bytes[6];
  head.shownLines = bytes[7];
  head.width = bytes[8];
  head.totalLines = bytes[9];
  PackedLengths lengths;
  lengths.attrBytes = unsignedWordAt(bytes, 10);
  lengths.charBytes = unsignedWordAt(bytes, 12);
  const int codedBytes = lengths.attrBytes + lengths.charBytes;
  const int cells = head.totalLines * head.width;
  // Both sizes come from the file, so they are checked before the buffers are cut to them; first()
  // must not be asked for more than a span holds. By now head is already filled, so it counts only
  // when the result is true.
  if (codedBytes > helpPackedBytes || cells > helpImageCells) return false;
  const auto coded = std::span(buffers.packed).first(static_cast<std::size_t>(codedBytes));
  if (file.readAt(offset + helpRecordHeadBytes, coded) != coded.size()) return false;
  return unpackScreen(coded, lengths,
                      std::span(buffers.image).first(static_cast<std::size_t>(cells)));
}

std::vector<std::uint8_t> helpRecordBytes(const HelpTopicHead& head,
                                          std::span<const platform::Cell> image) {
  // Packing comes first because the head stores the lengths of both planes.
  std::vector<std::uint8_t> coded;
  const PackedLengths lengths = packScreen(image, coded);
  std::vector<std::uint8_t> out;
  appendWord(out,
             packHelpWord(head.border, head.shadow, head.opening, head.displayMode, head.keyLine));
  for (const int value :
       {head.colour, 0, 0, head.row, head.col, head.shownLines, head.width, head.totalLines}) {
    out.push_back(static_cast<std::uint8_t>(value));
  }
  appendWord(out, lengths.attrBytes);
  appendWord(out, lengths.charBytes);
  out.insert(out.end(), coded.begin(), coded.end());
  return out;
}

// Needs at least the record of topic 0, since the stored count is one less than the number of
// records. Records of 20, 0 and 30 bytes give count 2 and offsets 14, 14 and 34: the empty one
// points at topic 0 and takes no space.
std::vector<std::uint8_t> helpFileBytes(std::span<const std::vector<std::uint8_t>> records) {
  std::vector<std::uint8_t> out;
  const int count = static_cast<int>(records.size()) - 1;
  appendWord(out, count);
  const std::uint32_t first = 2 + 4 * static_cast<std::uint32_t>(records.size());
  std::uint32_t offset = first;
  for (const auto& record : records) {
    appendDoubleWord(out, record.empty() ? first : offset);
    offset += static_cast<std::uint32_t>(record.size());
  }
  for (const auto& record : records) out.insert(out.end(), record.begin(), record.end());
  return out;
}

}  // namespace tallix::textwin
