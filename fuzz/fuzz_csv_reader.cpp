// Feeds arbitrary bytes to the CSV reader: it must end on every input, give
// records on lines that only grow, name a line of the file for a problem,
// and never make a control character the file did not hold.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "basics/csv_reader.h"
#include "text_lines.h"

namespace {

bool isControl(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7F;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tallix::basics::CsvTable table = tallix::basics::readCsv(bytes);
  const int lines = tallix::fuzz::mostLines(bytes);
  int previous = 0;
  for (const auto& record : table.records) {
    if (record.line <= previous || record.line > lines || record.cells.empty()) __builtin_trap();
    previous = record.line;
    for (const auto& cell : record.cells) {
      for (const char c : cell) {
        if (isControl(c) && bytes.find(c) == std::string_view::npos) __builtin_trap();
        if (c == table.separator && bytes.find('"') == std::string_view::npos) __builtin_trap();
      }
    }
  }
  if (!table.problem.empty() && (table.problemLine < 1 || table.problemLine > lines)) {
    __builtin_trap();
  }
  return 0;
}
