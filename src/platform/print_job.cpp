/*
 * Builds a print job by appending report text and lines of the user's file to one byte string,
 * converting each byte as the job's encoding requires.
 */
#include "platform/print_job.h"

#include <cstdint>

#include "platform/cp437.h"

namespace tallix::platform {
namespace {

bool isControl(std::uint8_t code) {
  return code < 0x20 || code == 0x7F;
}

}  // namespace

void PrintJob::text(std::string_view cp437) {
  for (const char byte : cp437) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (encoding_ == PrinterEncoding::utf8) {
      appendUtf8(bytes_, cp437ToUnicode(code));
    } else {
      bytes_ += isControl(code) ? '?' : byte;
    }
  }
}

void PrintJob::userText(std::string_view line, TextForm form) {
  if (encoding_ == PrinterEncoding::cp437) {
    bytes_ += form == TextForm::utf8 ? utf8ToCp437(line) : std::string(line);
    return;
  }
  for (const char byte : line) {
    const auto code = static_cast<std::uint8_t>(byte);
    // Bytes from 0x80 up are whole characters in a cp437 file, so 0x82 is converted to é, but
    // parts of longer sequences in a UTF-8 file, so they pass unchanged.
    if (code == '\t' || code == '\f' || (form == TextForm::utf8 && !isControl(code))) {
      bytes_ += byte;
    } else {
      appendUtf8(bytes_, cp437ToUnicode(code));
    }
  }
}

}  // namespace tallix::platform
