/*
 * Text helpers that work on single bytes: trimming, case, fitting to a width, wrapping, and
 * escaping for display. A blank is the space character alone, so tabs and line ends are neither
 * trimmed nor broken at. Case and letter tests cover ASCII only, whatever the locale, and widths
 * count bytes.
 */
#include "basics/plain_text.h"

namespace tallix::basics {
namespace {

void appendHex(std::string& out, unsigned char byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 15];
}

}  // namespace

std::string withoutTrailingBlanks(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string(text.substr(0, end + 1));
}

std::string withoutBlanksAround(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string{}
                                         : withoutTrailingBlanks(text.substr(start));
}

char upperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  // The sizes are unsigned, so the comparison must come before the subtraction; a text already
  // wide enough is returned whole, not cut.
  std::string out(text.size() < width ? width - text.size() : 0, ' ');
  out.append(text);
  return out;
}

std::string fittedLeft(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string fittedRight(std::string_view text, std::size_t width) {
  // Too long a text loses its front: "12345" in width 3 gives "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return rightAligned(text, width);
}

std::string shortenedAtFront(std::string_view text, std::size_t width) {
  constexpr std::string_view cutMark = "...";
  if (text.size() <= width) return std::string(text);
  // Too narrow for the mark: the end alone.
  if (width <= cutMark.size()) return std::string(text.substr(text.size() - width));
  // "abcdefghij" in width 7 gives "...ghij".
  return std::string(cutMark) + std::string(text.substr(text.size() - (width - cutMark.size())));
}

std::vector<std::string> wrapped(const std::string& line, std::size_t width, std::size_t indent) {
  std::vector<std::string> pieces;
  std::string rest = line;
  // At a width of indent or less, each round would cut off only the indent and put it back without
  // end. Such widths, and indent + 1, leave the remaining text in one piece.
  while (rest.size() > width && width > indent + 1) {
    // Broken at the last blank that leaves the piece within width (past the
    // indent, so that each piece carries some text); where there is none, cut.
    std::size_t cut = rest.find_last_of(' ', width);
    // The search includes position width itself, since a blank there leaves a piece of exactly
    // width: "aaa bbb ccc" with width 7 and indent 2 gives "aaa bbb" and "  ccc".
    if (cut == std::string::npos || cut <= indent) cut = width;
    pieces.push_back(rest.substr(0, cut));
    const std::size_t next = rest.find_first_not_of(' ', cut);
    // Nothing but blanks is left, so no empty last piece is added.
    if (next == std::string::npos) return pieces;
    rest = std::string(indent, ' ') + rest.substr(next);
  }
  pieces.push_back(rest);
  return pieces;
}

std::string quotedForMessage(std::string_view text, std::size_t longest) {
  std::string out = "\"";
  // longest counts bytes of the text before escaping, so the quoted result can be longer.
  for (const char c : text.substr(0, longest)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      appendHex(out, byte);
    }
  }
  if (text.size() > longest) return out + "...\" (" + std::to_string(text.size()) + " bytes)";
  return out + "\"";
}

std::string controlsEscaped(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    // U+0080 to U+009F are control characters too, written in UTF-8 as 0xC2 and a second byte from
    // 0x80 to 0x9F. Other bytes above 0x7F pass unchanged, which keeps accented UTF-8 letters
    // readable.
    const bool c1 = byte == 0xC2 && i + 1 < line.size() &&
                    static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(line[i + 1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F) {
      appendHex(out, byte);
    } else if (c1) {
      appendHex(out, byte);
      // Stepping i here keeps the pair's second byte from being copied raw in the next round.
      appendHex(out, static_cast<unsigned char>(line[++i]));
    } else {
      out += line[i];
    }
  }
  return out;
}

}  // namespace tallix::basics
