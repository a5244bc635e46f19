#pragma once
// Reading the resource sources: statements of words and quoted texts, and
// numbers in decimal or 0x hex. Errors carry their message to the line.

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallix::tools {

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits a statement into words and double-quoted texts (quotes kept).
inline std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
    } else if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) throw SourceError("unclosed text");
      out.push_back(line.substr(i, close - i + 1));
      i = close + 1;
    } else {
      std::size_t end = i;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
      out.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return out;
}

inline int number(const std::string& word) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used, 0);
  } catch (const std::exception&) {
    throw SourceError("not a number: " + word);
  }
  if (used != word.size()) throw SourceError("not a number: " + word);
  return value;
}

}  // namespace tallix::tools
