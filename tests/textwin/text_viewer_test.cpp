#include "textwin/text_viewer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/screen_diff.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using testing::ToolkitMachine;

constexpr int colour = 0x30;

// "Line 1", "Line 2", ...
std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back("Line " + std::to_string(n));
  return lines;
}

std::string padded(std::string text, std::size_t width = viewerCols) {
  text.resize(width, ' ');
  return text;
}

struct ViewerMachine : ToolkitMachine {
  TextView view;
  explicit ViewerMachine(std::vector<std::string> lines) {
    view.title = "Standings";
    view.lines = std::move(lines);
    view.colour = colour;
  }
  // Views on the script; false when the script ran out with the viewer open.
  bool show(std::string_view script, const ViewerKeyAction& onKey = {}) {
    type(script);
    return testing::finishesOnTheScript([&] { viewText(tk, view, onKey); });
  }
  // The text area's row k (1..23).
  std::string textRow(int k) const { return row(k + 1, 2, 79); }
};

TEST(TextViewer, FramedPageWithTitleKeysAndPosition) {
  ViewerMachine m(numberedLines(40));
  m.view.keys = {{'P', "Print"}};
  EXPECT_FALSE(m.show(""));
  EXPECT_EQ(m.tk.windows.windowCount(), 1);
  EXPECT_EQ(m.row(1, 1, 3), "╔══");
  EXPECT_EQ(m.row(1, 34, 46), "[ Standings ]");  // centred on the top frame
  EXPECT_EQ(m.textRow(1), padded("Line 1"));
  EXPECT_EQ(m.textRow(23), padded("Line 23"));
  EXPECT_EQ(m.row(2, 1, 1), "║");
  EXPECT_EQ(m.row(2, 80, 80), "║");
  EXPECT_EQ(m.row(25),
            "╚═[ ↑↓ PgUp PgDn Home End  P Print  Esc Close ]════════════════"
            "[  1-23 of 40 ]═╝");
  EXPECT_EQ(m.attr(10, 40), colour);
  EXPECT_EQ(m.attr(25, 5), colour);
}

TEST(TextViewer, ScrollingKeysShowTheLinesAskedFor) {
  struct Case {
    const char* keys;
    int first;  // the line on the first text row
  };
  const Case cases[] = {
      {"", 1},
      {"{Down}{Down}", 3},
      {"{End}", 38},  // lines 38..60 fill the window
      {"{End}{Down}{PgDn}", 38},
      {"{End}{Up}", 37},
      {"{PgDn}", 24},
      {"{PgDn}{PgDn}", 38},
      {"{PgDn}{Up}{PgUp}", 1},
      {"{End}{Home}", 1},
      {"{Up}{PgUp}", 1},
      {"x{Enter}{F9}{Left}{Right}", 1},  // neither moves nor closes
  };
  for (const Case& c : cases) {
    ViewerMachine m(numberedLines(60));
    EXPECT_FALSE(m.show(c.keys)) << c.keys;
    for (int k = 1; k <= viewerRows; ++k) {
      EXPECT_EQ(m.textRow(k), padded("Line " + std::to_string(c.first + k - 1)))
          << c.keys << " row " << k;
    }
  }

  // A text shorter than the window does not move; the rows under it are blank.
  ViewerMachine shortText(numberedLines(5));
  EXPECT_FALSE(shortText.show("{End}{PgDn}{Down}"));
  EXPECT_EQ(shortText.textRow(1), padded("Line 1"));
  EXPECT_EQ(shortText.textRow(6), padded(""));
  EXPECT_NE(shortText.row(25).find("[ 1-5 of 5 ]"), std::string::npos);

  ViewerMachine empty({});
  EXPECT_TRUE(empty.show("{End}{Down}{Right}{Esc}"));
  EXPECT_EQ(empty.tk.lastKey, 27);
}

TEST(TextViewer, WideLinesMoveSidewaysWithinTheirWidth) {
  // 100 columns: "0123456789" ten times; only the second line is that wide.
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += static_cast<char>('0' + i % 10);
  const std::vector<std::string> lines = {"short", wide};
  struct Case {
    const char* keys;
    int left;  // the first column shown, from 0
  };
  const Case cases[] = {
      {"", 0},
      {"{Right}", 8},
      {"{Right}{Right}{Right}{Right}", 22},  // the last 78 columns, no further
      {"{Right}{Right}{Right}{Right}{Left}", 14},
      {"{Right}{Left}{Left}", 0},
  };
  for (const Case& c : cases) {
    ViewerMachine m(lines);
    EXPECT_FALSE(m.show(c.keys)) << c.keys;
    EXPECT_EQ(m.textRow(2), wide.substr(c.left, viewerCols)) << c.keys;
    EXPECT_EQ(m.textRow(1), padded(c.left < 5 ? std::string("short").substr(c.left) : ""))
        << c.keys;
    EXPECT_NE(m.row(25).find("End ←→  Esc"), std::string::npos) << m.row(25);
  }
  // The widest line of a printed page is one column over the window.
  ViewerMachine page({std::string(79, '=') + "|"});
  EXPECT_FALSE(page.show("{Right}"));
  EXPECT_EQ(page.textRow(1), std::string(76, '=') + "=|");
  ViewerMachine narrow(numberedLines(3));
  EXPECT_FALSE(narrow.show("{Right}"));
  EXPECT_EQ(narrow.textRow(1), padded("Line 1"));
  EXPECT_EQ(narrow.row(25).find("←→"), std::string::npos);
}

TEST(TextViewer, EscGivesBackTheScreenAndTheCursor) {
  ViewerMachine m(numberedLines(60));
  m.view.keys = {{'P', "Print"}};
  m.paintBackground();
  m.screen().setCursor(5, 7);
  m.screen().setCursorShape(platform::CursorShape::thin);
  const auto before = m.cells();
  bool drawnOver = false;
  EXPECT_TRUE(m.show("{PgDn}{Right}p{End}{Esc}", [&](char) {
    drawnOver = m.screen().cursorShape() == platform::CursorShape::hidden;
  }));
  EXPECT_TRUE(drawnOver);  // hidden while the viewer is up
  EXPECT_EQ(m.cells(), before);
  EXPECT_EQ(m.tk.windows.windowCount(), 0);
  EXPECT_EQ(m.screen().cursorRow(), 5);
  EXPECT_EQ(m.screen().cursorCol(), 7);
  EXPECT_EQ(m.screen().cursorShape(), platform::CursorShape::thin);
  EXPECT_EQ(m.tk.lastKey, 27);
}

TEST(TextViewer, CallersKeyRunsOverTheOpenViewerAndComesBack) {
  ViewerMachine m(numberedLines(60));
  m.view.keys = {{'P', "Print"}};
  std::vector<char> letters;
  std::string rowSeen;
  const auto print = [&](char letter) {
    letters.push_back(letter);
    rowSeen = m.textRow(1);
    EXPECT_EQ(m.tk.windows.windowCount(), 1);
    m.tk.windows.openWindow(10, 20, 3, 30, 0x70, 2, 1, 1);
    m.tk.windows.printCentred(1, "Printing");
    m.tk.windows.closeWindow();
  };
  EXPECT_FALSE(m.show("{PgDn}pP{Down}x", print));
  EXPECT_EQ(letters, (std::vector<char>{'P', 'P'}));  // either case, as the caller named it
  EXPECT_EQ(rowSeen, padded("Line 24"));
  EXPECT_EQ(m.textRow(1), padded("Line 25"));  // the place is kept
  EXPECT_EQ(m.tk.windows.windowCount(), 1);

  // Without an action the key does nothing.
  ViewerMachine plain(numberedLines(3));
  plain.view.keys = {{'P', "Print"}};
  EXPECT_TRUE(plain.show("p{Esc}"));
}

// On a terminal of 24 rows the viewer is shown from its top with its key
// line; at the end of a long text its title row gives way to the last line.
TEST(TextViewer, KeepsTheLastLineInSightAtTheEndOfTheText) {
  const struct {
    int lines;
    const char* keys;
    int firstInSight;
  } cases[] = {{40, "", 1}, {40, "{End}", 2}, {40, "{End}{Up}", 1}, {23, "", 2}, {10, "{End}", 1}};
  for (const auto& c : cases) {
    ViewerMachine m(numberedLines(c.lines));
    EXPECT_FALSE(m.show(c.keys));
    EXPECT_EQ(m.hp.console.sight().rows, (platform::RowSpan{c.firstInSight, 25}))
        << c.lines << " lines, " << c.keys;
  }
}

// Keeps the rows a display was sent, with their columns.
class RecordingDisplay : public platform::CellDisplay {
 public:
  void paint(int row, int first, std::span<const platform::Cell> cells) override {
    rows.insert(row);
    firstCol = std::min(firstCol, first);
    lastCol = std::max(lastCol, first + static_cast<int>(cells.size()) - 1);
  }
  std::set<int> rows;
  int firstCol = platform::screenCols;
  int lastCol = 1;
};

TEST(TextViewer, PgDnSendsOnlyTheRowsThatChanged) {
  // Row 12 of both pages holds the same rule line.
  std::vector<std::string> lines = numberedLines(46);
  lines[11] = lines[34] = std::string(40, '=');
  ViewerMachine first(lines);
  EXPECT_FALSE(first.show(""));
  ViewerMachine second(lines);
  EXPECT_FALSE(second.show("{PgDn}"));
  const auto& before = first.hp.console.lastPresented();
  const auto& after = second.hp.console.lastPresented();
  ASSERT_EQ(platform::rowText(after, 2, 2, 8), "Line 24");

  RecordingDisplay display;
  platform::paintRuns(platform::changedRuns(before.cells(), after.cells()), after.cells(), display);
  std::set<int> expected;
  for (int row = 2; row <= 24; ++row) expected.insert(row);
  expected.erase(13);   // the rule line
  expected.insert(25);  // the position on the bottom frame
  EXPECT_EQ(display.rows, expected);
  EXPECT_GE(display.firstCol, 2);  // never the frame's sides
  EXPECT_LE(display.lastCol, 79);
}

}  // namespace
}  // namespace tallix::textwin
