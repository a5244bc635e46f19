#include "league/side_file.h"

#include <set>
#include <string>

#include "basics/cp437.h"
#include "basics/plain_text.h"
#include "league/league_file.h"
#include "league/side_entries.h"
#include "league/side_sections.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"

namespace tallix::league {
namespace {

using platform::RunTimeError;
namespace error = platform::error;

constexpr std::string_view fileTitle = "TALLIX league side file";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void refuseLine(int line, const std::string& reason) {
  SideEntry{.line = line}.refuse(reason);
}

const SideSection* sectionNamed(std::string_view name) {
  for (const SideSection& section : sideSections()) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

bool isControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

// The first line: the file's title and a version this program reads.
void readTitle(std::string_view line) {
  const std::string plain = plainWords(line);
  const std::string title = plainWords(fileTitle);
  if (plain.substr(0, title.size()) != title ||
      (plain.size() > title.size() && plain[title.size()] != ' ')) {
    refuseLine(1, "not a TALLIX league side file: it begins " + basics::quotedForMessage(line));
  }
  const std::string version = plain.size() > title.size() ? plain.substr(title.size() + 1) : "";
  if (version != std::to_string(sideFileVersion)) {
    refuseLine(1, "version " + basics::quotedForMessage(version) +
                      " of the side file, which this program does not read (it reads version " +
                      std::to_string(sideFileVersion) + ")");
  }
}

// Walks the file line by line: the title, then sections of entries.
class SideReader {
 public:
  explicit SideReader(std::string_view bytes) : bytes_(bytes) {
    if (bytes_.substr(0, byteOrderMark.size()) == byteOrderMark) {
      bytes_.remove_prefix(byteOrderMark.size());
    }
  }

  LeagueSide read() {
    std::string_view line;
    if (!nextLine(line)) refuseLine(1, "the file is empty");
    readTitle(line);
    while (nextLine(line)) take(line);
    return std::move(side_);
  }

 private:
  // The next line without its line end; false at the end of the bytes.
  bool nextLine(std::string_view& line) {
    if (bytes_.empty()) return false;
    ++lineNumber_;
    const auto end = bytes_.find('\n');
    line = bytes_.substr(0, end);
    bytes_.remove_prefix(end == std::string_view::npos ? bytes_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    check(line);
    return true;
  }

  void check(std::string_view line) const {
    if (!basics::isUtf8(line)) refuseLine(lineNumber_, "the line is not UTF-8 text");
    for (char c : line) {
      if (isControl(static_cast<unsigned char>(c))) {
        refuseLine(lineNumber_, "a control character in the line");
      }
    }
  }

  void take(std::string_view line) {
    const std::string text = basics::withoutBlanksAround(tabsAsBlanks(line));
    if (text.empty()) return;
    if (text.front() == '[') {
      beginSection(text);
      return;
    }
    const auto equals = equalsOutsideQuotes(text);
    if (equals == std::string::npos) {
      refuseLine(lineNumber_, "a line out of place: neither [section] nor key = value");
    }
    if (section_ == nullptr) refuseLine(lineNumber_, "a line out of place: before any [section]");
    SideEntry entry{.line = lineNumber_,
                    .key = basics::withoutBlanksAround(text.substr(0, equals)),
                    .value = basics::withoutBlanksAround(text.substr(equals + 1))};
    if (entry.key.empty()) entry.refuse("a line with no key before its =");
    if (!keys_.insert(keyAsCompared(entry)).second) {
      entry.refuse("the key " + basics::quotedForMessage(entry.key) + " twice in [" +
                   std::string(section_->name) + "]");
    }
    section_->read(entry, side_);
  }

  void beginSection(const std::string& text) {
    if (text.back() != ']') refuseLine(lineNumber_, "a section's name not closed with ]");
    const std::string name = plainWords(text.substr(1, text.size() - 2));
    section_ = sectionNamed(name);
    if (section_ == nullptr) {
      refuseLine(lineNumber_, "an unknown section " + basics::quotedForMessage(text));
    }
    if (!sections_.insert(name).second) refuseLine(lineNumber_, "the section [" + name + "] twice");
    keys_.clear();
  }

  // The "=" that ends the key: a date in quotes may hold one. With a quote
  // left open, the first one, so that the key says what is wrong with it.
  static std::size_t equalsOutsideQuotes(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '"') quoted = !quoted;
      if (text[i] == '=' && !quoted) return i;
    }
    return text.find('=');
  }

  // Words in any case and spacing are the same key; quoted texts as they are.
  static std::string keyAsCompared(const SideEntry& entry) {
    std::string key;
    for (const KeyPart& part : keyParts(entry)) {
      if (!key.empty()) key += ' ';
      key += part.quoted ? quotedText(basics::utf8ToCp437(part.text)) : plainWords(part.text);
    }
    return key;
  }

  static std::string tabsAsBlanks(std::string_view line) {
    std::string out(line);
    for (char& c : out) {
      if (c == '\t') c = ' ';
    }
    return out;
  }

  std::string_view bytes_;
  int lineNumber_ = 0;
  LeagueSide side_;
  const SideSection* section_ = nullptr;
  std::set<std::string> sections_;
  std::set<std::string> keys_;
};

}  // namespace

bool isLeagueDataFile(std::string_view name) {
  return isLeagueFileName(name) || name == sideFileName;
}

std::string formatSideFile(const LeagueSide& side) {
  std::string out = std::string(fileTitle) + " " + std::to_string(sideFileVersion) + "\n";
  for (const SideSection& section : sideSections()) {
    const SideLines lines = section.write(side);
    if (lines.empty()) continue;
    out += "\n[" + std::string(section.name) + "]\n";
    for (const SideLine& line : lines) out += line.key + " = " + line.value + "\n";
  }
  return out;
}

LeagueSide parseSideFile(std::string_view bytes) {
  return SideReader(bytes).read();
}

LeagueSide loadSideFile(platform::FileSystem& files, const std::string& path) {
  std::string bytes;
  try {
    bytes = platform::readWholeFile(files, path, sideFileLimit);
  } catch (const RunTimeError& failure) {
    if (failure.number() == error::fileNotFound) return {};
    if (failure.number() == error::fileTooLarge) {
      throw RunTimeError(error::badLeagueFile, failure.what(), failure.file());
    }
    throw;
  }
  try {
    return parseSideFile(bytes);
  } catch (const RunTimeError& failure) {
    throw RunTimeError(failure.number(), path + ": " + failure.what(), path);
  }
}

void saveSideFile(platform::FileSystem& files, const std::string& path, const LeagueSide& side) {
  platform::writeFileAtomically(files, path, formatSideFile(side));
}

LeagueSide changeSideFile(platform::FileSystem& files, const std::string& path,
                          const std::function<void(LeagueSide&)>& change) {
  return changeSideFile(files, path, loadSideFile(files, path), change);
}

LeagueSide changeSideFile(platform::FileSystem& files, const std::string& path,
                          const LeagueSide& before,
                          const std::function<void(LeagueSide&)>& change) {
  LeagueSide after = before;
  change(after);
  if (formatSideFile(after) != formatSideFile(before)) saveSideFile(files, path, after);
  return after;
}

}  // namespace tallix::league
