#pragma once
// HTML built piece by piece for the report documents and the league site.
// Every text from the league goes in through htmlText (code page 437 to
// UTF-8, with &, <, >, " and ' escaped), so that no name can add markup;
// markup of the program's own goes in through raw.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tallix::reports {

// Code page 437 text as HTML text: UTF-8, with &, <, >, " and ' escaped.
std::string htmlText(std::string_view cp437);
// UTF-8 text (a title from the command line) as HTML text, escaped the same
// way; bytes that are not UTF-8 are left out.
std::string htmlUtf8Text(std::string_view utf8);

class Html {
 public:
  void raw(std::string_view markup) { out_ += markup; }
  void text(std::string_view cp437) { out_ += htmlText(cp437); }
  // <tag class="...">text</tag>
  void element(std::string_view tag, std::string_view cssClass, std::string_view cp437);
  void open(std::string_view tag, std::string_view cssClass = {});
  void close(std::string_view tag);
  // <a href="...">text</a>, or the text alone when there is no link. The
  // link is the program's own page name, never a league text.
  void link(std::string_view href, std::string_view cp437);
  // A figure's cell, right-aligned.
  void figure(double value, int decimals = 0);
  void cell(std::string_view cp437);
  void linkCell(std::string_view href, std::string_view cp437);
  void emptyCell() { raw("<td></td>"); }

  // A head row: each heading a <th>, those of figures right-aligned.
  struct Heading {
    std::string_view text;
    bool figure;
  };
  void headRow(std::initializer_list<Heading> headings);
  void headRow(std::span<const Heading> headings);

  // A report table in a box of its own that scrolls sideways where the
  // screen is narrower than the table.
  void tableStart(std::string_view cssClass);
  void tableEnd() { raw("</table>\n</div>\n"); }

  std::string take();

 private:
  std::string out_;
};

}  // namespace tallix::reports
