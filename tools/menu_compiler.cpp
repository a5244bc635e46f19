// Compiles resources/menu.txt into the menu file with the program's own
// setMenuItem and saveMenuFile. Usage: menu_compiler SOURCE OUTPUT

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/headless_platform.h"
#include "source_text.h"
#include "textwin/menu.h"
#include "textwin/menu_file.h"
#include "textwin/toolkit.h"

namespace {

using tallix::tools::number;
using tallix::tools::SourceError;
using tallix::tools::tokens;

using tallix::textwin::MenuTables;

// Strips the quotes that tokens() keeps and converts the rest. Checking the opening quote is
// enough, because tokens() refuses a text that is not closed. A pair of quotes with nothing
// between gives an empty string.
std::string text(const std::string& word) {
  if (word.size() < 2 || word.front() != '"') throw SourceError("expected a quoted text: " + word);
  return tallix::platform::utf8ToCp437(word.substr(1, word.size() - 2));
}

// Reads "name value" pairs after the fixed words of a statement.
std::map<std::string, std::string> options(const std::vector<std::string>& words,
                                           std::size_t from) {
  // From word 4, "hot S topic 12" gives two entries. A name given twice keeps its last value.
  std::map<std::string, std::string> out;
  for (std::size_t k = from; k < words.size(); k += 2) {
    if (k + 1 >= words.size()) throw SourceError("no value for " + words[k]);
    out[words[k]] = words[k + 1];
  }
  return out;
}

// The sign matters to item(): negative codes are lines without text, while zero and above are
// items that need a label and a hot letter.
int codeOfKind(const std::string& kind) {
  const std::map<std::string, int> codes = {{"inactive", 0},   {"normal", 1},  {"marked", 2},
                                            {"separator", -3}, {"shaded", -2}, {"blank", -1}};
  const auto found = codes.find(kind);
  if (found == codes.end()) throw SourceError("unknown kind: " + kind);
  return found->second;
}

// Fills the menu tables one statement at a time. Items go to the menu named last, so the order of
// statements in the source counts. The tables and colours are held by reference and must outlive
// the reader.
class MenuSource {
 public:
  explicit MenuSource(MenuTables& menus, tallix::textwin::ListColours& listColours)
      : menus_(menus), listColours_(listColours) {}

  // Expects at least one word; main skips empty lines. Errors are thrown without a line number,
  // which main adds.
  void statement(const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "help-file" || verb == "topic-ext") {
      if (words.size() != 2) throw SourceError(verb + " takes one name");
      // These names are taken as written, not through text(), so any quotes would count towards
      // the length and be stored.
      const std::size_t limit = verb == "help-file" ? 12 : 4;
      if (words[1].size() > limit) throw SourceError(verb + " is too long");
      tallix::textwin::setMenuItem(menus_, 0, verb == "help-file" ? 2 : 3, 1, words[1]);
    } else if (verb == "bar-title") {
      if (words.size() != 2) throw SourceError("bar-title takes one text");
      // Kept whole: the blanks round it frame the title on the bar.
      tallix::textwin::setMenuItem(menus_, 0, 0, 1, text(words[1]));
      // Must come after setMenuItem, so that the full text is what remains in the table.
      menus_.menuText[0][0] = text(words[1]);
    } else if (verb == "menu-colours") {
      words_(words, menus_.menuColours);
    } else if (verb == "list-colours") {
      words_(words, listColours_);
    } else if (verb == "menu") {
      menu(words);
    } else if (verb == "item") {
      item(words);
    } else {
      throw SourceError("unknown statement: " + verb);
    }
  }

 private:
  // The size of the destination decides how many numbers are required, so one function serves both
  // colour tables. A bad number may leave the table partly filled, but main then stops without
  // saving.
  template <typename Words>
  void words_(const std::vector<std::string>& words, Words& into) {
    if (words.size() != into.size() + 1) {
      throw SourceError(words[0] + " takes " + std::to_string(into.size()) + " numbers");
    }
    for (std::size_t k = 0; k < into.size(); ++k) into[k] = number(words[k + 1]);
  }

  // Opens a menu and makes it current for the items that follow. For menu 1 "File" topic 10, item
  // 0 of menu 1 gets the title, the hot letter F and help topic 10.
  void menu(const std::vector<std::string>& words) {
    if (words.size() < 3) throw SourceError("menu N \"Title\" topic T");
    menu_ = number(words[1]);
    if (menu_ < 1 || menu_ > tallix::textwin::maxBarMenus) throw SourceError("menu number 1..10");
    const std::string title = text(words[2]);
    // The cast is needed because code page 437 letters above 127 may be negative as plain char,
    // which isupper does not accept.
    if (title.empty() || !std::isupper(static_cast<unsigned char>(title[0]))) {
      throw SourceError("a bar title starts with its capital hot letter");
    }
    // The insertion fails when the letter is already there. No case folding is needed, as titles
    // must begin with a capital.
    if (!barLetters_.insert(title[0]).second) throw SourceError("hot letter used twice on the bar");
    auto opts = options(words, 3);
    tallix::textwin::setMenuItem(menus_, menu_, 0, 1, title);
    tallix::textwin::setMenuItem(menus_, menu_, 0, 5, title.substr(0, 1));
    // The topic is optional for a menu; without one it gets 0, the number the help compiler
    // requires for items that have no help.
    menus_.menuItemInfo[menu_][0].itemHelpTopic = opts.count("topic") ? number(opts["topic"]) : 0;
    // Item letters need to be unique within one menu, so a new menu starts with none taken.
    itemLetters_.clear();
  }

  void item(const std::vector<std::string>& words) {
    // Zero can stand for "no menu yet" because menu() refuses it as a number.
    if (menu_ == 0) throw SourceError("item before any menu");
    if (words.size() < 3) throw SourceError("item K KIND ...");
    const int item = number(words[1]);
    if (item < 1 || item > tallix::textwin::maxItemNumber) throw SourceError("item number 1..30");
    const int code = codeOfKind(words[2]);
    // Separators, shaded lines and blank lines end here and take no part in the hot letter checks.
    if (code < 0) {
      if (words.size() != 3) throw SourceError("a line takes no text, hot letter or topic");
      tallix::textwin::setMenuItem(menus_, menu_, item, code, "");
      return;
    }
    if (words.size() < 4) throw SourceError("an item needs its text");
    const std::string label = text(words[3]);
    auto opts = options(words, 4);
    // A missing "hot" yields an empty string, which the size test below refuses, so a hot letter
    // is required.
    const std::string hot = opts["hot"];
    // The match is case-sensitive: for "Save", S or a will do but s will not. An empty label fails
    // here too, which makes the later label.back() valid. The letter is not converted from UTF-8,
    // so an accented one is longer than one byte and is refused.
    if (hot.size() != 1 || label.find(hot[0]) == std::string::npos) {
      throw SourceError("the hot letter must be one character of the text");
    }
    // Upper case is used for the comparison alone, so S in "Save" and s in "Close" clash; the
    // letter is stored as written.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(hot[0])));
    if (!itemLetters_.insert(upper).second) throw SourceError("hot letter used twice in a menu");
    if (label.back() == ' ') throw SourceError("trailing blanks in an item text");
    tallix::textwin::setMenuItem(menus_, menu_, item, code, label);
    tallix::textwin::setMenuItem(menus_, menu_, item, 5, hot);
    // Unlike a menu, an item must name its topic: a missing one is an empty word, which number()
    // refuses.
    menus_.menuItemInfo[menu_][item].itemHelpTopic = number(opts["topic"]);
  }

  MenuTables& menus_;
  tallix::textwin::ListColours& listColours_;
  int menu_ = 0;
  std::set<char> barLetters_;
  std::set<char> itemLetters_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: menu_compiler SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream source(argv[1]);
  if (!source) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  // The toolkit is built on the machine and the variables, so both are declared before it and
  // outlive it.
  tallix::platform::HeadlessPlatform machine;
  tallix::textwin::ToolkitVariables variables;
  tallix::textwin::Toolkit tk(machine.pc, variables.refs());
  MenuTables menus;
  // The list colours are written straight into the toolkit, which goes to saveMenuFile along with
  // the menus.
  MenuSource reader(menus, tk.listColours);
  std::string line;
  int lineNumber = 0;
  try {
    while (std::getline(source, line)) {
      // Counted before blank and comment lines are skipped, so the number in an error matches the
      // source file.
      ++lineNumber;
      // Splitting is inside the try block, so an unclosed text is also reported with its line.
      const auto words = tokens(line);
      if (words.empty() || words[0][0] == '#') continue;
      reader.statement(words);
    }
  } catch (const SourceError& e) {
    std::cerr << argv[1] << ":" << lineNumber << ": " << e.what() << "\n";
    return 1;
  }
  // Reached after the whole source has been accepted, so a source error never gets as far as
  // writing the output.
  try {
    tallix::textwin::saveMenuFile(tk, menus, argv[2]);
  } catch (const tallix::platform::RunTimeError& e) {
    std::cerr << argv[2] << ": cannot be written (error " << e.number() << ")\n";
    return 1;
  }
  return 0;
}
