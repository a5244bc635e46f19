#pragma once
// The fixture of the document tests: a document written into a scratch
// directory and read back by a real reader (poppler's pdftotext and
// pdfinfo, Python's html.parser and csv module in tests/reports/readers),
// the PDF's sheets compared with the printed page, and the tables the HTML
// reader gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/print_job.h"
#include "reports/pdf_document.h"
#include "reports/report_page.h"
#include "support/readers.h"
#include "support/scratch_directory.h"

namespace tallix::reports {

using testing::CommandOutput;
using testing::runCommand;

inline std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

inline std::string trimmedRight(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

class DocumentsTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  struct Sheet {
    std::string heading;
    std::vector<std::string> body;
  };

  // The PDF's sheets as pdftotext lays them out with the page's column
  // pitch: pdftotext's own layout of proportional text puts one blank
  // between words whatever the gap, so it is told that every character
  // takes one column. The margin is the heading's indentation.
  std::vector<Sheet> sheetsOfPdf(const std::string& pdf) {
    const CommandOutput text = runCommand("pdftotext -layout -fixed " +
                                          std::to_string(pdfColumnPitch) + " '" + pdf + "' -");
    EXPECT_EQ(text.status, 0) << "pdftotext missing? run scripts/ensure-deps";
    std::vector<Sheet> sheets;
    for (const std::string& page : split(text.text, '\f')) {
      std::vector<std::string> lines = split(page, '\n');
      while (!lines.empty() && trimmedRight(lines.back()).empty()) lines.pop_back();
      if (lines.empty()) continue;
      const std::size_t margin = lines[0].find_first_not_of(' ');
      Sheet sheet{lines[0].substr(margin), {}};
      EXPECT_TRUE(lines.size() < 2 || trimmedRight(lines[1]).empty()) << lines[1];
      for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string line = trimmedRight(lines[i]);
        EXPECT_TRUE(line.empty() || line.find_first_not_of(' ') >= margin) << line;
        sheet.body.push_back(line.size() > margin ? line.substr(margin) : "");
      }
      sheets.push_back(std::move(sheet));
    }
    return sheets;
  }

  // pdfinfo's value for a key ("Pages", "Page size").
  std::string pdfInfo(const std::string& pdf, const std::string& key) {
    const CommandOutput info = runCommand("pdfinfo '" + pdf + "'");
    EXPECT_EQ(info.status, 0);
    for (const std::string& line : split(info.text, '\n')) {
      if (line.rfind(key + ":", 0) == 0) {
        return line.substr(line.find_first_not_of(' ', key.size() + 1));
      }
    }
    return {};
  }

  // Reads the PDF back and expects the page's lines, sheet by sheet under
  // headings that number the sheets, each sheet after the first starting
  // with the column headings it repeats. An empty line at the foot of a
  // sheet leaves no trace in the PDF: the sheet's share of lines says it is
  // there. Returns the sheets as read.
  std::vector<Sheet> expectPdfOfPage(const std::string& pdf, const ReportPage& page, Paper paper,
                                     const std::string& left, const std::string& report) {
    const std::vector<Sheet> sheets = sheetsOfPdf(pdf);
    const std::vector<PrintedLine> lines = page.printedLines();
    const std::vector<SheetLines> shares = sheetsOf(lines, linesPerSheet(paper));
    EXPECT_EQ(sheets.size(), shares.size());
    for (std::size_t s = 0; s < std::min(sheets.size(), shares.size()); ++s) {
      EXPECT_EQ(sheets[s].heading.rfind(left, 0), 0u) << sheets[s].heading;
      const std::string number =
          report + "  Page " + std::to_string(s + 1) + " of " + std::to_string(sheets.size());
      EXPECT_TRUE(sheets[s].heading.ends_with(number)) << sheets[s].heading;
      std::vector<std::string> expected;
      const SheetLines& share = shares[s];
      for (std::size_t i = share.headingBegin; i < share.headingEnd; ++i) {
        expected.push_back(trimmedRight(platform::cp437ToUtf8(lines[i].text)));
      }
      for (std::size_t i = share.begin; i < share.end; ++i) {
        expected.push_back(trimmedRight(platform::cp437ToUtf8(lines[i].text)));
      }
      std::vector<std::string> body = sheets[s].body;
      EXPECT_LE(body.size(), expected.size());
      body.resize(expected.size());
      for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != expected[i]) {
          ADD_FAILURE() << "sheet " << s + 1 << " line " << i + 1 << "\n     PDF: [" << body[i]
                        << "]\nexpected: [" << expected[i] << "]";
          return sheets;
        }
      }
    }
    return sheets;
  }

  std::vector<std::string> readBack(const std::string& script, const std::string& file) {
    const CommandOutput output = runCommand(testing::readerCommand(script) + "'" + file + "'");
    EXPECT_EQ(output.status, 0) << script << " refused " << file;
    return split(output.text, '\n');
  }

  testing::ScratchDirectory dir_;
};

inline std::string cells(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) line += (&field == fields.begin() ? "" : "\t") + field;
  return line;
}

// The lines after the table's "TABLE<tab>caption" line, up to the next table.
inline std::vector<std::string> table(const std::vector<std::string>& lines, std::size_t index) {
  std::vector<std::string> rows;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("TABLE\t", 0) == 0) {
      if (seen++ == index + 1) break;
      continue;
    }
    if (seen == index + 1) rows.push_back(lines[i]);
  }
  return rows;
}

inline std::string tableCaption(const std::vector<std::string>& lines, std::size_t index) {
  std::size_t seen = 0;
  for (const std::string& line : lines) {
    if (line.rfind("TABLE\t", 0) == 0 && seen++ == index) return line.substr(6);
  }
  return "<none>";
}

}  // namespace tallix::reports
