/*
 * Runs each wire design screen at a given frequency and checks the figures, the drawing and the
 * layout of its pages. A design has either one result page or a result page followed by a
 * continuation page, and the question at the bottom tells which. One test looks for whole
 * dimension lines, one compares both pages of a single design in full, and the last holds nine
 * designs to a common row pattern described by a table. A page that gains or loses a line
 * therefore needs its row counts in that table changed too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/dialects/write_console.hpp"
#include "console/format/utf8.hpp"
#include "tavik/designs/designs.hpp"
#include "tests/support/session_run.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;

const std::string_view moreData = " <enter> for more data...";
const std::string_view mainMenu = " <enter> for Main Menu...";

// A design screen answered with `frequency` and Enter at every page after it.
SessionRun runScreen(ScreenProcedure screen, std::string_view frequency) {
  // Two Enters cover the longer designs, which wait on a result page and a continuation page. A
  // design with one page ends after the first, and the second stays unused.
  return SessionRun(
      [screen](console::Screen& s, console::Host& h) {
        console::WriteConsole con(s, h);
        // Made inside the run, so no frequency or other state passes from one design to the next.
        DesignState state;
        screen(con, state);
      },
      {frequency, "", ""});
}

// The page that shows the dimensions: the one that asks for more data, else the last.
const console::Screen& resultPage(const SessionRun& r) {
  // The order matters: a design with a continuation page asks the main menu question too, but on
  // its second page, where there are no dimensions.
  return r.asked(moreData) ? r.asking(moreData) : r.asking(mainMenu);
}

// Columns on the screen, not bytes: the frame characters of the drawings take three bytes each.
size_t width(std::string_view utf8) {
  return console::decodeUtf8(utf8).size();
}

// The search goes on one byte after each hit, so overlapping hits count too. For valid UTF-8 text
// this is harmless, since a part cannot match from the middle of a character.
size_t count(std::string_view text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct Figures {
  ScreenProcedure screen;
  std::string_view frequency;
  std::vector<std::string_view> rows;  // dimension lines, whole
};

TEST(WireArrayFigures, DimensionLines) {
  // The figures follow from the frequency: at 14.2 MHz the 16.48 ft is 234 / 14.2, the 32.96 ft is
  // 468 / 14.2, and 16.48 * 0.3048 gives the 5.02 m. Metres are worked out from the length, so a
  // changed constant shows in both units.
  const Figures cases[] = {
      {ExtendedDoubleZeppScreen, "14.2", {" Dimensions: A = 44.35 ft  <13.52 m>"}},
      {ExtendedDoubleZeppScreen, "1.8", {" Dimensions: A = 349.87 ft  <106.67 m>"}},
      {ThreeHalfWavesScreen,
       "7.1",
       {" Dimensions:  A = 65.92 ft  <20.10 m>", "              B = 32.96 ft  <10.05 m>",
        "              C = 32.96 ft  <10.05 m> <see below>"}},
      {TwoElementQuadScreen,
       "21.2",
       {" Dimensions : A = 11.79 ft per side  <3.60 m>",
        "              B = 12.36 ft per side  <3.77 m>", "    Spacing : 9.28 ft  <2.83 m>"}},
      {BruceArrayScreen,
       "14.2",
       {" Dimensions: A = 16.48 ft  <5.02 m>", "             B = 16.48 ft  <5.02 m>"}},
      {SterbaCurtainScreen,
       "14.2",
       {" Dimensions: A = 16.48 ft  <5.02 m>", "             B = 32.96 ft  <10.05 m>",
        "             C = 32.96 ft  <10.05 m>"}},
      {DipoleCurtainScreen,
       "14.2",
       {" Dimensions: A = 16.48 ft  <5.02 m>",
        "             Vertical spacing is 1/2 wavelength = 32.96 ft  <10.05 m>"}},
      {LazyHScreen,
       "1.8",
       {" Dimensions: A = 229.44 ft  <69.95 m>",
        "             B = 66.11 ft  <20.16 m> <see below>"}},
  };
  for (const Figures& c : cases) {
    SCOPED_TRACE(std::string(c.rows.front()) + " at " + std::string(c.frequency));
    SessionRun r = runScreen(c.screen, c.frequency);
    const console::Screen& page = resultPage(r);
    std::string text = page.text();
    // The line break added to each row ties it to the end of its line, so extra text after the
    // metres fails the test, and so does a missing "<see below>".
    for (std::string_view row : c.rows)
      EXPECT_NE(text.find(std::string(row) + "\n"), std::string::npos) << row << "\n" << text;
  }
}

TEST(WireArrayPages, ThreeHalfWavesAt7Point1) {
  SessionRun r = runScreen(ThreeHalfWavesScreen, "7.1");
  EXPECT_TRUE(r.ended);
  // The line break put in front matches the one that opens the raw string; the next, empty line is
  // row 1. All 25 rows are compared, which is why the blank ones below the question are written
  // out.
  EXPECT_EQ("\n" + r.asking(moreData).text(), R"(

 Tavik v1.7

 Three Half Waves in Phase Design

 freq  : 7.100 mhz
 lambda: 42.254 meters


  o──────<A>──────┐ ┌──<B>──┐ ┌──<B>──┐ ┌──────<A>──────o
                  │ │       │ │       │ │
                  │ │      feed       │ │
             C => │ │            C => │ │
                  │ │                 │ │
                  └─┘                 └─┘

 Dimensions:  A = 65.92 ft  <20.10 m>
              B = 32.96 ft  <10.05 m>
              C = 32.96 ft  <10.05 m> <see below>

 Phasing lines: Lines are electrical 1/4 wavelength of twinlead shorted
                at the bottom end for a total length of 1/2 wavelength.

 <enter> for more data...

)");
  EXPECT_EQ("\n" + r.asking(mainMenu).text(), R"(

 Tavik v1.7

 Three Half Waves cont.

 For the two outer elements, cut a dipole resonant at one half the design
 frequency and use each of its halves as one element. For the middle
 element, cut a dipole resonant at the design frequency.
 Resonate each phasing line at the design frequency with a grid dip meter.
 If the lines are to be rolled up for mechanical stability, roll them up
 before they are resonated. They may be anything from twisted #12 wire to
 ladder line.
 All three elements and both phasing lines must be resonant for the array
 to work as intended.

 Feed the center of the middle element with open-wire line and a tuner,
 or with a balun and coax.

 <enter> for Main Menu...






)");
}

// A label of a drawing, how often it is there and, where it has one, its row (from 1).
struct Label {
  std::string_view text;
  int times = 1;
  // Counted from the first row of the drawing, not of the screen; 0 leaves the row untested.
  int row = 0;
};

// Describes the page from row 9 down: extra blank lines, the drawing, one blank row, the dimension
// lines, the notes, one blank row and the question. For Three Half Waves the drawing takes rows 10
// to 15, the dimensions 17 to 19 and the notes 20 to 22, so the question is on row 24.
struct Shape {
  ScreenProcedure screen;
  std::string_view title;
  int extraBlankLines;
  int rows;
  // Column of the right edge of the widest row, with the blanks on its left included.
  size_t width;
  std::vector<Label> labels;
  std::vector<std::string_view> dimensionLabels;
  // Blank lines among the notes count, including one that parts them from the dimensions.
  int noteLines;
  std::string_view continuationTitle;  // none when empty
  // Lines of text from row 6 on, with the blank ones between paragraphs.
  int continuationLines;
};

// Code page 437 has these frames and dots; a drawing uses nothing else besides ASCII.
bool drawable(char32_t c) {
  // Held as 32-bit characters so that find compares whole characters and not single bytes of them.
  static const std::u32string frames = U"─│┌┐└┘├┤┬┴┼═║╔╗╚╝╠╣╦╩╬∙·";
  return (c >= U' ' && c <= U'~') || frames.find(c) != std::u32string::npos;
}

TEST(WireArrayPages, EveryDesignFollowsThePagePattern) {
  // A label is counted wherever it occurs in the drawing, even inside a word: "o" stands for the
  // wire ends, so a new caption containing that letter would change its count.
  const Shape shapes[] = {
      {ExtendedDoubleZeppScreen,
       " Extended Double Zepp Design",
       2,
       2,
       46,
       {{"<A>", 2, 1}, {"feed", 1, 2}},
       {" Dimensions: A = "},
       1,
       {},
       0},
      {ThreeHalfWavesScreen,
       " Three Half Waves in Phase Design",
       1,
       6,
       57,
       {{"<A>", 2, 1}, {"<B>", 2, 1}, {"C => ", 2, 4}, {"feed"}},
       {" Dimensions:  A = ", "              B = ", "              C = "},
       3,
       " Three Half Waves cont.",
       12},
      {LazyHScreen,
       " W8JK or Lazy H Design",
       0,
       9,
       43,
       {{"<A>", 4}, {"o", 4}, {"B => ", 1, 5}, {"feed", 1, 5}},
       {" Dimensions: A = ", "             B = "},
       3,
       " W8JK array cont.",
       10},
      {ZlSpecialScreen,
       " ZL-Special <HB9CV> Design",
       0,
       11,
       55,
       {{"<A>"}, {"<B>"}, {"<C>"}, {"feed"}, {"/\\"}, {"main lobe"}},
       {" Dimensions : A = ", "              B = ", "              C = "},
       0,
       " ZL-Special <HB9CV> cont.",
       7},
      {BobtailCurtainScreen,
       " Bobtail Curtain Design",
       0,
       10,
       48,
       {{"<A>", 2}, {"<= B"}, {"<1>", 1, 10}, {"<feed>", 1, 10}, {"<2>", 1, 10}},
       {" Dimensions: A = ", "             B = "},
       2,
       " Bobtail Curtain Design cont.",
       16},
      {BruceArrayScreen,
       " Bruce Array Design",
       0,
       10,
       71,
       {{"<A>", 2}, {"<= B"}, {"feed", 1, 10}, {"<∙∙∙", 1, 5}, {"∙∙∙>", 1, 5}},
       {" Dimensions: A = ", "             B = "},
       1,
       " Bruce Array cont.",
       5},
      {SterbaCurtainScreen,
       " Sterba Curtain Design",
       0,
       11,
       78,
       {{"<A>", 2, 1}, {"<B>", 2, 1}, {"<= C"}, {"feed", 1, 11}},
       {" Dimensions: A = ", "             B = ", "             C = "},
       0,
       " Sterba Curtain cont.",
       10},
      {DipoleCurtainScreen,
       " 2 x 2 Dipole Curtain Design",
       0,
       11,
       79,
       {{"<A>", 8}, {"o", 8}, {"feed"}},
       {" Dimensions: A = ", "             Vertical spacing is 1/2 wavelength = "},
       1,
       " Curtain array cont.",
       11},
      {TwoElementQuadScreen,
       " Two Element Quad Design",
       0,
       11,
       50,
       {{"<A>"}, {"<B>"}, {"feed", 1, 11}},
       {" Dimensions : A = ", "              B = ", "    Spacing : "},
       0,
       {},
       0},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.title);
    // One frequency for all the designs, so the two lines with frequency and wavelength are the
    // same on every result page.
    SessionRun r = runScreen(s.screen, "14.2");
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.tones(), 0);

    const console::Screen& input = r.asking("Enter design frequency");
    EXPECT_EQ(input.rowText(2), " Tavik v1.7");
    EXPECT_EQ(input.rowText(4), s.title);
    EXPECT_EQ(input.row(), 6);

    const console::Screen& page = resultPage(r);
    for (int row : {1, 3, 5, 8}) EXPECT_EQ(page.rowText(row), "") << row;
    EXPECT_EQ(page.rowText(2), " Tavik v1.7");
    EXPECT_EQ(page.rowText(4), s.title);
    EXPECT_EQ(page.rowText(6), " freq  : 14.200 mhz");
    EXPECT_EQ(page.rowText(7), " lambda: 21.127 meters");
    for (int i = 0; i < s.extraBlankLines; ++i) EXPECT_EQ(page.rowText(9 + i), "");

    // First row of the drawing: the heading takes rows 1 to 8, so 2 extra blank lines put it on
    // row 11.
    const int first = 9 + s.extraBlankLines;
    std::string drawing;
    size_t widest = 0;
    for (int row = first; row < first + s.rows; ++row) {
      std::string text = page.rowText(row);
      widest = std::max(widest, width(text));
      for (char32_t c : console::decodeUtf8(text))
        EXPECT_TRUE(drawable(c)) << "row " << row - first + 1 << ": " << text;
      drawing += text + "\n";
    }
    // With text on the first and last rows, and a blank row tested below, the row count in the
    // table cannot be too large or too small.
    EXPECT_NE(page.rowText(first), "");
    EXPECT_NE(page.rowText(first + s.rows - 1), "");
    EXPECT_EQ(widest, s.width) << drawing;
    for (const Label& label : s.labels) {
      EXPECT_EQ(count(drawing, label.text), static_cast<size_t>(label.times)) << label.text << "\n"
                                                                              << drawing;
      if (label.row) {
        // The label's row is relative and starts at 1, so row 4 of a drawing that begins on row 10
        // is screen row 13.
        EXPECT_NE(page.rowText(first + label.row - 1).find(label.text), std::string::npos)
            << label.text << " on row " << label.row << "\n"
            << drawing;
      }
    }

    const int dimensions = first + s.rows + 1;
    EXPECT_EQ(page.rowText(dimensions - 1), "");
    for (size_t i = 0; i < s.dimensionLabels.size(); ++i) {
      std::string line = page.rowText(dimensions + static_cast<int>(i));
      // rfind from position 0 can match only at the start of the line, so this tests the beginning
      // without searching the rest.
      EXPECT_EQ(line.rfind(s.dimensionLabels[i], 0), 0u) << line;
      EXPECT_NE(line.find(" m>"), std::string::npos) << line;
    }
    // The last 1 is the blank row above the question. With dimensions from row 17, three of them
    // and 3 note lines, the question is on row 17 + 3 + 3 + 1 = 24.
    const int prompt = dimensions + static_cast<int>(s.dimensionLabels.size()) + s.noteLines + 1;
    EXPECT_EQ(page.rowText(prompt - 1), "");
    EXPECT_EQ(page.row(), prompt);
    EXPECT_EQ(page.rowText(prompt), s.continuationTitle.empty() ? mainMenu : moreData);

    if (s.continuationTitle.empty()) {
      // Two waits, the frequency and the result: a design without a continuation must go back
      // after one Enter.
      EXPECT_EQ(r.pages().size(), 2u);
      continue;
    }
    const console::Screen& more = r.asking(mainMenu);
    EXPECT_EQ(more.rowText(2), " Tavik v1.7");
    EXPECT_EQ(more.rowText(4), s.continuationTitle);
    EXPECT_EQ(more.rowText(5), "");
    // The text starts on row 6 and one blank row follows it: 12 lines end on row 17 and the
    // question is on row 19.
    EXPECT_EQ(more.row(), 5 + s.continuationLines + 2);
    EXPECT_EQ(more.rowText(more.row() - 1), "");
    for (int row = 6; row < 6 + s.continuationLines; ++row) {
      std::string line = more.rowText(row);
      if (line.empty()) continue;
      // Exactly one blank as the left margin. Blank lines were passed over above, so the first
      // character exists.
      EXPECT_TRUE(line[0] == ' ' && line[1] != ' ') << line;
      // Leaves the last of the 80 columns free.
      EXPECT_LE(width(line), 79u) << line;
    }
  }
}

}  // namespace
}  // namespace tavik
