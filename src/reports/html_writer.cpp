/*
 * Turns league text into escaped HTML and gathers it, with its tags, in one growing string, out_.
 * Both text functions pass their input character by character through appendEscaped; element,
 * cell, figure, link and headRow reach it through text(). Tags, class names and hrefs go in as
 * they stand, and callers keep open and close paired until take() hands the string over.
 */
#include "reports/html_writer.h"

#include <utility>

#include "platform/cp437.h"
#include "reports/report_data.h"

namespace tallix::reports {
namespace {

void appendEscaped(std::string& out, char32_t character) {
  switch (character) {
    case U'&':
      out += "&amp;";
      break;
    case U'<':
      out += "&lt;";
      break;
    case U'>':
      out += "&gt;";
      break;
    case U'"':
      out += "&quot;";
      break;
    case U'\'':
      out += "&#39;";
      break;
    default:
      platform::appendUtf8(out, character);
  }
}

}  // namespace

std::string htmlText(std::string_view cp437) {
  std::string out;
  for (const char byte : cp437) {
    // Where char is signed, a byte above 127 is negative: 0x82 would arrive as -126 without the
    // cast.
    appendEscaped(out, platform::cp437ToUnicode(static_cast<unsigned char>(byte)));
  }
  return out;
}

std::string htmlUtf8Text(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const platform::Utf8Char next = platform::firstUtf8Char(utf8);
    // A length of 0 would keep the loop on the same spot for ever, so the whole rest is consumed
    // instead.
    const std::size_t length = next.length == 0 ? utf8.size() : next.length;
    // Control characters have no place in a page's text either.
    if (next.character && (*next.character >= 0x20 || *next.character == U'\t')) {
      appendEscaped(out, *next.character);
    }
    utf8.remove_prefix(length);
  }
  return out;
}

void Html::element(std::string_view tag, std::string_view cssClass, std::string_view cp437) {
  open(tag, cssClass);
  text(cp437);
  close(tag);
}

void Html::open(std::string_view tag, std::string_view cssClass) {
  out_ += '<';
  out_ += tag;
  if (!cssClass.empty()) {
    out_ += " class=\"";
    out_ += cssClass;
    out_ += '"';
  }
  out_ += '>';
}

void Html::close(std::string_view tag) {
  out_ += "</";
  out_ += tag;
  out_ += ">";
}

void Html::link(std::string_view href, std::string_view cp437) {
  if (href.empty()) {
    text(cp437);
    return;
  }
  out_ += "<a href=\"";
  out_ += href;
  out_ += "\">";
  text(cp437);
  out_ += "</a>";
}

void Html::figure(double value, int decimals) {
  // Class "n" is also what headRow gives a figure's heading, so both take the same style.
  element("td", "n", figureText(value, decimals));
}

void Html::cell(std::string_view cp437) {
  element("td", {}, cp437);
}

void Html::linkCell(std::string_view href, std::string_view cp437) {
  raw("<td>");
  link(href, cp437);
  raw("</td>");
}

void Html::headRow(std::initializer_list<Heading> headings) {
  // The span only borrows the list's array, which lives until the caller's full expression ends.
  headRow(std::span(headings.begin(), headings.size()));
}

void Html::headRow(std::span<const Heading> headings) {
  raw("<thead><tr>");
  for (const Heading& heading : headings) {
    raw(heading.figure ? "<th scope=\"col\" class=\"n\">" : "<th scope=\"col\">");
    text(heading.text);
    raw("</th>");
  }
  raw("</tr></thead>\n");
}

void Html::tableStart(std::string_view cssClass) {
  // The class attribute stays open for cssClass; tableEnd closes both the table and the box.
  raw("<div class=\"scroll\">\n<table class=\"report ");
  raw(cssClass);
  raw("\">\n");
}

std::string Html::take() {
  // The move leaves out_ unspecified, so this call comes last.
  return std::move(out_);
}

}  // namespace tallix::reports
