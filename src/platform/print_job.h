#pragma once
// One print job as its destination gets it, in the destination's encoding.
//
// What a report puts on the page is text: every byte is a character of code
// page 437, a control code included, so that nothing typed into a league can
// act on the printer. In UTF-8 a control code shows as the code page's glyph,
// as it does on the screen (12 is "♀", 27 "←"); to a raw printer it goes as
// "?". The job's own line ends and form feeds are its only controls.
//
// The invoice is the user's own text file, and its control codes are the
// user's choice: they reach a raw printer as they are. In UTF-8 a tab and a
// form feed keep their meaning as layout and every other control code shows
// as its glyph.

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace tallix::platform {

// How a text file the user keeps is stored.
enum class TextForm { cp437, utf8 };

class PrintJob {
 public:
  explicit PrintJob(PrinterEncoding encoding) : encoding_(encoding) {}

  // Characters of code page 437.
  void text(std::string_view cp437);
  void lineEnd() { bytes_ += "\r\n"; }
  void formFeed() { bytes_ += '\f'; }
  // One line of the user's own text file, without its line end.
  void userText(std::string_view line, TextForm form);

  PrinterEncoding encoding() const { return encoding_; }
  const std::string& bytes() const { return bytes_; }

 private:
  PrinterEncoding encoding_;
  std::string bytes_;
};

}  // namespace tallix::platform
