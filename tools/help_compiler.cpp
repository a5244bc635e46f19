// Compiles help topics written as text (resources/help/*.txt, format in
// resources/help/README.md) into the help file, coding each screen image
// with the program's own packScreen. Usage: help_compiler OUTPUT TOPIC.txt...

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "source_text.h"
#include "textwin/byte_source.h"
#include "textwin/help_file.h"

namespace {

using tallix::tools::number;
using tallix::tools::SourceError;

using tallix::platform::Cell;
using tallix::textwin::HelpTopicHead;

// Screen limits for a topic placed by default.
constexpr int maxShownLines = 15;
// Compared with the area width, which includes blank margin columns. With the default margins, a
// line can therefore show at most 72 characters.
constexpr int maxTextWidth = 74;

// A number of -1 means none was given, and readTopic refuses it. The highlight is kept outside the
// head because image() bakes it into the cells.
struct Topic {
  int number = -1;
  HelpTopicHead head;
  bool placed = false;  // an explicit area was given
  bool modeGiven = false;
  int highlight = 0x71;
  std::vector<std::string> lines;  // code page 437, with the ~ marks
};

// Counts screen cells: a line is already in code page 437, one byte per character, and the ~ marks
// take no cell. "~F1~ Help" has 9 bytes and gives 7.
int visibleLength(const std::string& line) {
  return static_cast<int>(line.size() - std::count(line.begin(), line.end(), '~'));
}

// Applies one setting line to the topic. The caller must pass at least one word, and a repeated
// setting replaces the earlier value.
void setting(Topic& topic, const std::vector<std::string>& words) {
  const std::string& key = words[0];
  // The count leaves out the key itself, so "area" needs five words in all.
  const auto args = [&](std::size_t count) {
    if (words.size() != count + 1) throw SourceError(key + " takes " + std::to_string(count));
  };
  HelpTopicHead& h = topic.head;
  if (key == "topic") {
    args(1);
    topic.number = number(words[1]);
  } else if (key == "mode") {
    args(1);
    const std::map<std::string, int> modes = {{"plain", 0}, {"scrolling", 1}, {"noframe", 2}};
    if (!modes.count(words[1])) throw SourceError("mode plain, scrolling or noframe");
    h.displayMode = modes.at(words[1]);
    // Without this flag place() chooses between plain and scrolling by comparing the line count
    // with the shown lines.
    topic.modeGiven = true;
  } else if (key == "area") {
    args(4);
    h.row = number(words[1]);
    h.col = number(words[2]);
    h.shownLines = number(words[3]);
    h.width = number(words[4]);
    // Makes place() keep these four numbers instead of working out a centred window.
    topic.placed = true;
  } else if (key == "colour") {
    args(1);
    h.colour = number(words[1]);
  } else if (key == "highlight") {
    args(1);
    topic.highlight = number(words[1]);
  } else if (key == "border") {
    args(1);
    h.border = number(words[1]);
  } else if (key == "shadow") {
    args(1);
    h.shadow = number(words[1]);
  } else if (key == "opening") {
    args(1);
    h.opening = number(words[1]);
  } else if (key == "keyline") {
    args(1);
    if (words[1] != "yes" && words[1] != "no") throw SourceError("keyline yes or no");
    h.keyLine = words[1] == "yes" ? 1 : 0;
  } else {
    throw SourceError("unknown setting: " + key);
  }
}

// Reads settings up to a line holding the single word "text", then takes all that follows as body.
// In the body, blank lines and lines starting with # are text too.
Topic readTopic(std::istream& in) {
  Topic topic;
  // Starting values go in by position, so they depend on the order of the head's members. Settings
  // read later overwrite them.
  topic.head = {2, 1, 1, 0, 1, 0x70, 0, 0, 0, 0, 0};
  std::string line;
  bool body = false;
  while (std::getline(in, line)) {
    // A carriage return left by a CRLF file would count as a visible character and widen the
    // topic.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (body) {
      topic.lines.push_back(tallix::platform::utf8ToCp437(line));
      continue;
    }
    std::istringstream words_in(line);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') continue;
    if (words[0] == "text" && words.size() == 1) {
      body = true;
      continue;
    }
    setting(topic, words);
  }
  if (topic.number < 0) throw SourceError("no topic number");
  // Trailing blank lines would enlarge the window or force scrolling. An empty line also gives
  // npos here, so it is dropped like one made of spaces; leading blank lines stay.
  while (!topic.lines.empty() && topic.lines.back().find_first_not_of(' ') == std::string::npos) {
    topic.lines.pop_back();
  }
  if (topic.lines.empty()) throw SourceError("no text");
  return topic;
}

// Places a topic without an area in the middle of the screen.
void place(Topic& topic) {
  HelpTopicHead& h = topic.head;
  const int total = static_cast<int>(topic.lines.size());
  if (!topic.placed) {
    int longest = 0;
    for (const auto& line : topic.lines) longest = std::max(longest, visibleLength(line));
    // One blank column on both sides of the longest line; image() starts the text at column 1 to
    // match.
    h.width = longest + 2;
    h.shownLines = std::min(total, maxShownLines);
    const int frame = h.displayMode == 2 ? 0 : 2;
    const int windowWidth = h.width + frame;
    const int windowHeight = h.shownLines + frame + (h.keyLine != 0 ? 2 : 0);
    // Row and column are those of the text, one cell inside the frame if there is one. Framed,
    // with 20 lines, the longest 40, and no key line: width 42, 15 shown, window 44 by 17, so
    // column 18+1+1 = 20 and row 3+1+1 = 5.
    h.col = (80 - windowWidth) / 2 + 1 + frame / 2;
    h.row = (24 - windowHeight) / 2 + 1 + frame / 2;
  }
  // Plain and scrolling windows both have a frame, so choosing between them after the placement
  // does not upset it.
  if (!topic.modeGiven) h.displayMode = total > h.shownLines ? 1 : 0;
  if (h.width > maxTextWidth) throw SourceError("text wider than the screen allows");
  if (h.displayMode != 1 && total > h.shownLines) {
    throw SourceError("more lines than are shown: make it scrolling");
  }
  h.totalLines = total;
}

// Builds the topic as rows of h.width cells, one after another, padded with blanks in the topic
// colour. place() must have run first, since it may set the width.
std::vector<Cell> image(const Topic& topic) {
  const HelpTopicHead& h = topic.head;
  std::vector<Cell> cells;
  for (const auto& line : topic.lines) {
    // The extra 1 is the left margin: width 10 takes 9 characters. This keeps the writes below
    // inside the row and also refuses a zero or negative width before it is converted to a size.
    if (visibleLength(line) + 1 > h.width) throw SourceError("a line is wider than the area");
    std::vector<Cell> row(static_cast<std::size_t>(h.width),
                          tallix::platform::makeCell(' ', static_cast<std::uint8_t>(h.colour)));
    // Starts afresh on each line, so an unclosed ~ does not carry its highlight into the next one.
    int attribute = h.colour;
    std::size_t at = 1;
    for (const char c : line) {
      if (c == '~') {
        attribute = attribute == h.colour ? topic.highlight : h.colour;
        continue;
      }
      // The column advances for visible characters but not for marks, so text after a ~ stays
      // aligned.
      row[at++] = tallix::platform::makeCell(static_cast<std::uint8_t>(c),
                                             static_cast<std::uint8_t>(attribute));
    }
    cells.insert(cells.end(), row.begin(), row.end());
  }
  return cells;
}

// The record read back as the viewer reads it must give the same image.
void check(const std::vector<std::uint8_t>& record, const std::vector<Cell>& cells) {
  tallix::textwin::MemorySource source(record);
  HelpTopicHead head;
  auto buffers = std::make_unique<tallix::textwin::HelpBuffers>();
  // A failed read and a differing image end in the same error. As many cells are compared as the
  // topic has.
  if (!tallix::textwin::readTopicRecord(source, 0, head, *buffers) ||
      !std::equal(cells.begin(), cells.end(), buffers->image.begin())) {
    throw SourceError("the topic does not fit the viewer's buffers");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: help_compiler OUTPUT TOPIC.txt...\n";
    return 2;
  }
  // Records are held until all topics have compiled, so an error in one leaves the output
  // unwritten. The map's order also puts the highest topic number last.
  std::map<int, std::vector<std::uint8_t>> records;
  for (int k = 2; k < argc; ++k) {
    std::ifstream in(argv[k]);
    if (!in) {
      std::cerr << argv[k] << ": cannot be read\n";
      return 1;
    }
    try {
      Topic topic = readTopic(in);
      // The order matters: place() completes the head that both image() and the record are made
      // from.
      place(topic);
      const auto cells = image(topic);
      auto record = tallix::textwin::helpRecordBytes(topic.head, cells);
      check(record, cells);
      if (records.count(topic.number)) throw SourceError("topic number used twice");
      records[topic.number] = std::move(record);
    } catch (const SourceError& e) {
      std::cerr << argv[k] << ": " << e.what() << "\n";
      return 1;
    }
  }
  // Besides requiring the fallback topic, this ensures the map is not empty when its last entry is
  // read below.
  if (!records.count(0)) {
    std::cerr << "help_compiler: topic 0 (no help for this item) is missing\n";
    return 1;
  }
  // The table is indexed by topic number, and unused numbers stay as empty records. Topics 0 and 3
  // give four entries, with 1 and 2 empty.
  std::vector<std::vector<std::uint8_t>> table(static_cast<std::size_t>(records.rbegin()->first) +
                                               1);
  for (auto& [number, record] : records) table[static_cast<std::size_t>(number)] = record;
  const std::vector<std::uint8_t> bytes = tallix::textwin::helpFileBytes(table);
  try {
    tallix::platform::SystemFileSystem files;
    tallix::platform::writeFileAtomically(
        files, argv[1],
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const tallix::platform::RunTimeError& e) {
    std::cerr << argv[1] << ": cannot be written (error " << e.number() << ")\n";
    return 1;
  }
  return 0;
}
