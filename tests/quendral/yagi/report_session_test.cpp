/*
 * Plays whole design sessions with scripted answers and checks the report pages cell by cell and
 * the hard copy line by line. Each test builds a `YagiRun` from a list of answers; once it is
 * constructed, the session is over and its pages, printer output and next program can be examined.
 * Pages are looked up by the question they end with, so an answer list has to reach that question
 * for the lookup to make sense. One set of expected report lines serves both outputs: trimmed for
 * the screen, joined up for the printer. Further tests cover extreme figures, unusable curve files
 * and a printer that runs out of paper.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "quendral/yagi/curve_file.hpp"
#include "tests/quendral/yagi/yagi_session.hpp"

namespace quendral {
namespace {

namespace fs = std::filesystem;

// The "3" chooses mounting 3, which has no protrusion question. Tests of that page start from
// `typicalInputs` instead and give "1".
const std::vector<Answer> typicalDesign = followedBy(typicalInputs, {"3", "Y"});
// Through the typical design's pages, with the hard copy key `hardCopy`: each page on, and
// back to the main menu.
std::vector<Answer> typicalReport(std::string_view hardCopy) {
  // After the hard copy key the answers go to the length, spacing, progressive and return
  // questions in turn. Enter counts as yes at the first two, but the last two need a real "y": at
  // the progressive question anything else leaves the screen uncleared, and at the return question
  // Enter ends in `Next::Termination`.
  return followedBy(typicalDesign, {key(hardCopy), "", "", "y", "y"});
}

// The report of the typical design, line by line, as the printer receives it (the screen
// shows the same lines, less trailing blanks, apart from its screen-only lines).
const std::vector<std::string> detailsLines = {
    "",
    "        Program - QUENDRAL      Date: 12-23-2026     Time: 14:05:09",
    "",
    "                  ***** YAGI ANTENNA DESIGN DETAILS *****",
    "",
    "      DESIGN FREQUENCY                 432.00   Mhz",
    "      BAND                              70 CM   Band",
    "      LAMBDA (Wavelength)              693.96   mm      =  27.321ins",
    "      GAIN (With -15 db side lobes)     11.77   DBD",
    "      NUMBER OF ELEMENTS                10 ",
    "      DIAMETER OF ELEMENTS               4.00   mm      =   0.157 ins",
    "      DIAMETER OF BOOM  (O.D.)          20.00   mm      =   0.787 ins",
    "      BOOM LENGTH                     1487.16   mm      =  58.549 ins",
    "      BOOM WAVELENGTHS                   2.14",
    "      BOOM CORRECTION FACTOR             9.72   mm      =   0.382 ins",
    "      TYPICAL BANDWIDTH                  6.05   Mhz",
    "      HORIZONTAL BEAM WIDTH             33      degrees",
    "      VERTICAL BEAM WIDTH               38      degrees",
    "      HORIZONTAL STACKING DISTANCE    1072.49   mm      =  42.224 ins",
    "      VERTICAL STACKING DISTANCE       931.37   mm      =  36.668 ins",
    "      DIMENSIONAL TOLERANCE (+/-)        2.08   mm      =   0.081 ins",
};
// Kept apart from `detailsLines` because the two outputs place it differently: the screen has a
// blank row 22 before it, while on paper it follows the tolerance line directly.
const std::string notInsulatedLine =
    "                *** Elements are NOT INSULATED from the boom ***";
const std::string dashes =
    "   ------------------------------------------------------------------------";
// Expected figures are stored as text, so a change in rounding or column position fails as surely
// as a wrong length. The inches are the millimetres over 25.4: 349.76 mm gives 13.770.
const std::vector<std::string> lengthLines = {
    "",
    "                       ***** ELEMENT LENGTH *****",
    "",
    "                                  mm                      ins",
    "",
    "   REFLECTOR                   349.76                   13.770",
    "   FOLDED DIPOLE               328.24                   12.923",
    "   DIRECTOR #  1               315.06                   12.404",
    "   DIRECTOR #  2               310.06                   12.207",
    "   DIRECTOR #  3               307.08                   12.090",
    "   DIRECTOR #  4               305.00                   12.008",
    "   DIRECTOR #  5               303.40                   11.945",
    "   DIRECTOR #  6               302.08                   11.893",
    "   DIRECTOR #  7               300.97                   11.849",
    "   DIRECTOR #  8               300.00                   11.811",
    dashes,
};
// These nine gaps add up to 1487.16 mm, the BOOM LENGTH of the details page. A change in the
// spacing calculation therefore has to be carried through to that page and to the progressive
// table as well.
const std::vector<std::string> spacingLines = {
    "",
    "               ***** ELEMENT SPACING  (center to center) *****",
    "",
    "                                              mm            ins",
    "",
    "   REFLECTOR      to    FOLDED DIPOLE      128.38          5.054",
    "   FOLDED DIPOLE  to    DIR 1               54.82          2.158",
    "   DIR 1          to    DIR 2              124.91          4.918",
    "   DIR 2          to    DIR 3              149.90          5.901",
    "   DIR 3          to    DIR 4              174.88          6.885",
    "   DIR 4          to    DIR 5              195.00          7.677",
    "   DIR 5          to    DIR 6              209.58          8.251",
    "   DIR 6          to    DIR 7              219.99          8.661",
    "   DIR 7          to    DIR 8              229.70          9.043",
    dashes,
};
// Each row adds the next spacing to the one above, starting from 13 mm of boom behind the
// reflector: 13.00 + 128.38 = 141.38. The sums run on unrounded values, so adding the printed
// figures can be off by 0.01: 196.20 + 124.91 is 321.11, but the table shows 321.12. The
// fabrication length adds another 13 mm at the far end: 1500.16 + 13 = 1513.16.
const std::vector<std::string> progressiveLines = {
    "",
    "      ***** PROGRESSIVE SPACING (from reflector end of the boom)*****",
    "",
    "                                             mm                ins",
    "",
    "   BOOM TO REFLECTOR                       13.00               0.512",
    "   TO FOLDED DIPOLE                       141.38               5.566",
    "   TO ELEMENT 3    (director 1 )          196.20               7.725",
    "   TO ELEMENT 4    (director 2 )          321.12              12.642",
    "   TO ELEMENT 5    (director 3 )          471.01              18.544",
    "   TO ELEMENT 6    (director 4 )          645.89              25.429",
    "   TO ELEMENT 7    (director 5 )          840.89              33.106",
    "   TO ELEMENT 8    (director 6 )         1050.47              41.357",
    "   TO ELEMENT 9    (director 7 )         1270.46              50.018",
    "   TO ELEMENT 10   (director 8 )         1500.16              59.061",
    dashes,
    "",
    "",
    "              ***** BOOM LENGTH REQUIRED FOR FABRICATION *****",
    "",
    "                       1513.16 mm   =     59.573 ins",
    "",
};

// Joins the parts in printing order. The blank line added here comes on top of the one that opens
// `lengthLines`, so the paper has two blank lines between the insulation notice and the length
// heading.
std::vector<std::string> printedReport() {
  std::vector<std::string> lines = detailsLines;
  lines.push_back(notInsulatedLine);
  lines.push_back("");
  // The loop goes over pointers, so the page vectors are not copied just to be read.
  for (const auto* page : {&lengthLines, &spacingLines, &progressiveLines})
    lines.insert(lines.end(), page->begin(), page->end());
  return lines;
}

std::string trimmed(std::string s) {
  // For an empty or all-blank line `find_last_not_of` returns `npos`, and `npos + 1` wraps to 0,
  // so the whole string is erased. That gives the empty text expected of a blank screen row.
  return s.erase(s.find_last_not_of(' ') + 1);
}

// Rows `from` on of a page against report lines.
void expectRows(const console::Screen& page, int from, const std::vector<std::string>& lines) {
  // Rows count from 1 and vector elements from 0, so with `from` 1 line `i` is looked for on row
  // `i + 1`. The expectation does not stop at a mismatch, so one run lists all the rows that
  // differ.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(page.rowText(from + static_cast<int>(i)), trimmed(lines[i])) << "row " << from + i;
}

TEST(YagiReport, TypicalDesignOnTheScreen) {
  YagiRun r(typicalReport("n"));
  ASSERT_EQ(r.run.pages().size(), 12u);
  EXPECT_EQ(r.next, Next::MainMenu);

  // This question is answered with a single key made by `key()`, not with a typed line, so its
  // page is fetched with `prompted`; the pages with typed answers are fetched with `asking`.
  const console::Screen& hardCopy = r.prompted(hardCopyQuestion);
  EXPECT_EQ(hardCopy.rowText(5), "                   ***** PLEASE WAIT FOR CALCULATIONS *****");
  EXPECT_EQ(hardCopy.rowText(12), "");  // the asterisks do not fit after column 5
  EXPECT_EQ(hardCopy.rowText(13), "   " + std::string(75, '*'));
  EXPECT_EQ(hardCopy.rowText(14),
            "          ***** IF YOU WANT A HARD COPY TURN ON YOUR PRINTER NOW *****");
  // Columns count from 1 too: ten blanks come first, so column 11 holds the first asterisk.
  // Foreground 15 sets this notice apart from the yellow 14 of ordinary page text.
  EXPECT_EQ(hardCopy.at(14, 11).fg, 15);
  EXPECT_EQ(hardCopy.rowText(15), "   " + std::string(75, '*'));
  EXPECT_EQ(hardCopy.rowText(24), "                   Do you want a hard copy ?    <Y/N/Q(quit)>");

  const console::Screen& details = r.asking(lengthQuestion);
  expectRows(details, 1, detailsLines);
  EXPECT_EQ(details.rowText(22), "");  // screen only
  EXPECT_EQ(details.rowText(23), notInsulatedLine);
  EXPECT_EQ(details.rowText(24), lengthQuestion);
  // The cell lists character, foreground, background and blinking. Row 6 is `detailsLines[5]`,
  // whose six leading blanks put the D of DESIGN in column 7.
  EXPECT_EQ(details.at(6, 7), (console::Cell{U'D', 14, 1, false}));

  // Mounting 3 has no protrusion question; the two blank rows before the spacing question
  // scroll the page by one.
  const console::Screen& lengths = r.asking(spacingQuestion);
  // The first, blank line of `lengthLines` is the row that scrolled away, so the comparison starts
  // at its second element and covers rows 1 to 15.
  expectRows(lengths, 1, std::vector<std::string>(lengthLines.begin() + 1, lengthLines.end()));
  EXPECT_EQ(lengths.rowText(24), spacingQuestion);

  const console::Screen& spacing = r.asking(progressiveQuestion);
  expectRows(spacing, 1, spacingLines);
  // The fifteen lines of the spacing table fill rows 1 to 15, and this advice follows directly
  // below. It is shown on the screen even when the table itself goes to the printer.
  EXPECT_EQ(spacing.rowText(16),
            "           PROGRESSIVE SPACING must be included in your calculations");
  EXPECT_EQ(spacing.rowText(17), "                    to get the correct boom length.");
  EXPECT_EQ(spacing.rowText(24), progressiveQuestion);

  const console::Screen& progressive = r.asking(returnQuestion);
  expectRows(progressive, 1, progressiveLines);
  EXPECT_EQ(progressive.rowText(24), returnQuestion);
}

TEST(YagiReport, PagesFollowTheElementCount) {
  // Two elements: the second spacing line shows 0.00 and no director is printed anywhere.
  YagiRun two({"432", "2", "M", "4", "20", "3", "Y", key("n"), "", "", "y"});
  // A question that is shown but left unanswered still counts as a page: the eleven answers above
  // lead to twelve pages, the last one asking the return question.
  ASSERT_EQ(two.run.pages().size(), 12u);
  const console::Screen& twoLengths = two.asking(spacingQuestion);
  EXPECT_EQ(twoLengths.rowText(6),
            "   FOLDED DIPOLE               328.24                   12.923");
  EXPECT_EQ(twoLengths.rowText(7), dashes);
  const console::Screen& twoSpacing = two.asking(progressiveQuestion);
  EXPECT_EQ(twoSpacing.rowText(7),
            "   FOLDED DIPOLE  to    DIR 1                0.00          0.000");
  EXPECT_EQ(twoSpacing.rowText(8), dashes);
  const console::Screen& twoProgressive = two.asking(returnQuestion);
  EXPECT_EQ(twoProgressive.rowText(7),
            "   TO FOLDED DIPOLE                       141.38               5.566");
  EXPECT_EQ(twoProgressive.rowText(8), dashes);
  // The single spacing of 128.38 mm with 13 mm of boom beyond each element: 128.38 + 26 = 154.38.
  EXPECT_EQ(twoProgressive.rowText(13),
            "                        154.38 mm   =      6.078 ins");  // + 26 mm

  // Five elements: all 46 directors are worked out, three are printed.
  YagiRun five({"432", "5", "M", "4", "20", "3", "Y", key("n"), "", ""});
  const console::Screen& fiveLengths = five.asking(spacingQuestion);
  EXPECT_EQ(fiveLengths.rowText(9),
            "   DIRECTOR #  3               307.08                   12.090");
  EXPECT_EQ(fiveLengths.rowText(10), dashes);
  // The report numbers director 1 as element 3, so director 46 is element 48. Its length has to be
  // worked out although this design prints nothing beyond director 3.
  EXPECT_GT(five.values.elements[48].lengthMm, 0);

  // Twenty elements do not fit the page: it scrolls, and the next question still goes on
  // row 24, over the dashed line.
  YagiRun twenty({"432", "20", "M", "4", "20", "1", "Y", key("n"), ""});
  ASSERT_EQ(twenty.run.pages().size(), 10u);
  const console::Screen& twentyLengths = twenty.asking(protrusionQuestion);
  // The column heading is the fourth line of the page but stands on row 2, so the page has
  // scrolled by two. Director 18, the 25th line, is on row 23 for the same reason, and the dashed
  // line has landed on row 24, where the question then overwrites its start.
  EXPECT_EQ(twentyLengths.rowText(2),
            "                                  mm                      ins");
  EXPECT_EQ(twentyLengths.rowText(23),
            "   DIRECTOR #  18              289.24                   11.388");
  EXPECT_EQ(twentyLengths.rowText(24), protrusionQuestion + " " + std::string(27, '-'));

  // No band holds 470 MHz: no band line, and the lines below it move up.
  YagiRun outOfBand({"470", "10", "M", "4", "20", "3", "Y", key("n")});
  const console::Screen& outOfBandDetails = outOfBand.asking(lengthQuestion);
  EXPECT_EQ(outOfBandDetails.rowText(6), "      DESIGN FREQUENCY                 470.00   Mhz");
  // Only the label is compared, since the point is which line follows the frequency; with a band
  // found, row 7 would hold the BAND line.
  EXPECT_EQ(outOfBandDetails.rowText(7).substr(0, 26), "      LAMBDA (Wavelength) ");
}

TEST(YagiReport, Colours) {
  // Yellow on blue for the pages, bright white on blue for the questions.
  const console::Cell yellow{U' ', 14, 1, false}, white{U' ', 15, 1, false};
  // `page` is a reference on purpose. The loop below recognises the hard copy question by
  // comparing addresses, and a copied string would never have the address of `hardCopyQuestion`,
  // so its page would be looked up with the wrong method.
  struct Case {
    const std::string& page;  // the question it asks
    int row, column;
    char32_t ch;
    console::Cell colours;
  } cases[] = {
      {criteriaQuestion, 6, 9, U'1', yellow},     {criteriaQuestion, 24, 22, U'I', white},
      {hardCopyQuestion, 13, 4, U'*', yellow},    {hardCopyQuestion, 24, 20, U'D', white},
      {lengthQuestion, 2, 9, U'P', yellow},       {lengthQuestion, 24, 18, U'C', white},
      {spacingQuestion, 5, 4, U'R', yellow},      {spacingQuestion, 24, 18, U'C', white},
      {progressiveQuestion, 6, 4, U'R', yellow},  {progressiveQuestion, 16, 12, U'P', yellow},
      {progressiveQuestion, 24, 18, U'C', white}, {returnQuestion, 6, 4, U'B', yellow},
      {returnQuestion, 24, 18, U'D', white},
  };
  YagiRun r(typicalReport("n"));
  for (const Case& c : cases) {
    console::Cell expected = c.colours;
    expected.ch = c.ch;
    const console::Screen& page =
        &c.page == &hardCopyQuestion ? r.prompted(c.page) : r.asking(c.page);
    EXPECT_EQ(page.at(c.row, c.column), expected) << "page asking " << c.page << ", row " << c.row;
  }
  // The answers stop at the measurement unit question, which makes the page with the explanation
  // the last one of the run. Mounting 1 is needed to get there.
  YagiRun protrusion(followedBy(typicalInputs, {"1", "Y", key("n"), "", ""}));
  const console::Screen& explained = protrusion.asking(measurementUnitQuestion);
  console::Cell expected = yellow;
  expected.ch = U'E';
  EXPECT_EQ(explained.at(18, 11), expected);  // the explanation
  expected = white;
  expected.ch = U'W';
  EXPECT_EQ(explained.at(25, 8), expected);  // the unit question
}

TEST(YagiReport, HardCopyKey) {
  YagiRun r(followedBy(typicalDesign, {key("x"), key("q")}));
  // "x" is not accepted and causes a second prompt, and that prompt has a page of its own, so the
  // two keys add two pages.
  ASSERT_EQ(r.run.pages().size(), 9u);
  EXPECT_EQ(r.next, Next::Termination);
  // The prompt printed again at the cursor scrolls the page by one.
  const console::Screen& again = r.prompted(hardCopyQuestion, 1);
  // This heading was on row 5 at the first prompt. The old prompt has likewise moved from row 24
  // to row 23, and the new one begins in column 1 because it is printed at the cursor without its
  // leading blanks.
  EXPECT_EQ(again.rowText(4), "                   ***** PLEASE WAIT FOR CALCULATIONS *****");
  EXPECT_EQ(again.rowText(23), "                   Do you want a hard copy ?    <Y/N/Q(quit)>");
  EXPECT_EQ(again.rowText(24), "Do you want a hard copy ?    <Y/N/Q(quit)>");
  EXPECT_EQ(YagiRun(followedBy(typicalDesign, {key("Q")})).next, Next::Termination);
}

TEST(YagiReport, AnswersBetweenThePages) {
  struct Case {
    std::vector<Answer> answers;  // after the hard-copy key "n"
    Next next;
    size_t pages;
  } cases[] = {
      {{"N"}, Next::MainMenu, 9},
      {{"n"}, Next::MainMenu, 9},
      {{"Q"}, Next::Termination, 9},
      {{"", "q"}, Next::Termination, 10},
      {{"y", "", "Q"}, Next::Termination, 11},
      {{"x", "N", "Q"}, Next::Termination, 11},
      {{"", "", "Y", "x"}, Next::Termination, 12},
      {{"", "", "Y", ""}, Next::Termination, 12},
      {{"", "", "Y", "Y"}, Next::MainMenu, 12},
      {{"", "", "y", "y"}, Next::MainMenu, 12},
  };
  // Eight pages lead up to and include the hard copy question, and each answer after it adds one:
  // {"", "q"} gives 10 and {"x", "N", "Q"} gives 11. In that last case "x" goes on like Enter, "N"
  // skips the spacing page and "Q" stops at the progressive question.
  for (const Case& c : cases) {
    YagiRun r(followedBy(followedBy(typicalDesign, {key("n")}), c.answers));
    SCOPED_TRACE(typed(c.answers));
    EXPECT_EQ(r.next, c.next);
    EXPECT_EQ(r.run.pages().size(), c.pages);
    // Together with the page count this shows that the session used every answer; a program that
    // stopped early would leave keys behind.
    EXPECT_EQ(r.run.keysLeft(), 0u);
  }
}

TEST(YagiReport, SkippedAndUnclearedPages) {
  // "N" at the spacing question goes straight on to the progressive question.
  YagiRun skipped(followedBy(typicalDesign, {key("n"), "", "N"}));
  // The skipped page neither clears nor prints anything, so the element lengths are still there
  // and the new question takes the place of the spacing question on row 24.
  const console::Screen& progressive = skipped.asking(progressiveQuestion);
  EXPECT_EQ(progressive.rowText(1), "                       ***** ELEMENT LENGTH *****");
  EXPECT_EQ(progressive.rowText(24), progressiveQuestion);

  // Any answer but "Y" at the progressive question prints below what is on the screen.
  YagiRun below(followedBy(typicalDesign, {key("n"), "", "", "N"}));
  const console::Screen& last = below.asking(returnQuestion);
  // Without clearing, the progressive table follows the spacing table and scrolls it upwards, so
  // the end of the report comes to rest just above the question. After a "Y" the same line would
  // be on row 21.
  EXPECT_EQ(last.rowText(23), "                       1513.16 mm   =     59.573 ins");
  EXPECT_EQ(last.rowText(21), "              ***** BOOM LENGTH REQUIRED FOR FABRICATION *****");
  EXPECT_EQ(last.rowText(24), returnQuestion);
}

TEST(YagiReport, ProtrusionForMountingOne) {
  YagiRun mm(followedBy(typicalInputs, {"1", "Y", key("n"), "", "", "M", "3", "", "y"}));
  ASSERT_EQ(mm.run.pages().size(), 15u);
  EXPECT_EQ(mm.asking(protrusionQuestion).rowText(24), protrusionQuestion);
  // The protrusion heading and the explanation go on below the element lengths.
  const console::Screen& explained = mm.asking(measurementUnitQuestion);
  // The protrusion question was asked on row 24 and is now on row 14: the heading and the
  // explanation scrolled the page up by ten rows.
  EXPECT_EQ(explained.rowText(14), protrusionQuestion);
  EXPECT_EQ(explained.rowText(16),
            "      ***** ELEMENT PROTRUSION FROM BUSHING TO END OF ELEMENT *****");
  EXPECT_EQ(explained.rowText(18),
            "          Each element has a shoulder bushing on each side of the boom to");
  EXPECT_EQ(explained.rowText(23), "            The program uses ENGLISH and METRIC units.");
  EXPECT_EQ(explained.rowText(25), measurementUnitQuestion);
  EXPECT_EQ(mm.asking(bushingQuestion).rowText(25),
            "         What is the thickness of the shoulder bushing <in mm>  ?");
  const console::Screen& table = mm.asking(spacingQuestion);
  EXPECT_EQ(table.rowText(3),
            "          ***** ELEMENT PROTUSION FROM BUSHING TO END OF ELEMENT*****");
  EXPECT_EQ(table.rowText(6), "              The thickness of the shoulder bushing is   3  mm");
  EXPECT_EQ(table.rowText(8), "                                     mm                     ins");
  // A protrusion is half of what remains of the element after the 20 mm boom and two bushings. For
  // the dipole, (328.24 - 20 - 2 * 3) / 2 = 151.12. The reflector's 159.45 corresponds to an
  // element of 344.90 mm, which is 4.86 mm shorter than with mounting 3, half of the 9.72 mm boom
  // correction. The directors are shorter by the same amount.
  EXPECT_EQ(table.rowText(10), "   REFLECTOR                      159.45                   6.278");
  EXPECT_EQ(table.rowText(11), "   FOLDED DIPOLE                  151.12                   5.950");
  EXPECT_EQ(table.rowText(12), "   DIRECTOR #  1                  142.10                   5.595");
  EXPECT_EQ(table.rowText(20), dashes);
  EXPECT_EQ(table.rowText(24), spacingQuestion);
  EXPECT_FLOAT_EQ(mm.values.design.bushingThicknessMm, 3);

  YagiRun inches(followedBy(typicalInputs, {"1", "Y", key("n"), "", "", "e", ".125"}));
  EXPECT_EQ(inches.asking(bushingQuestion).rowText(25),
            "         What is the thickness of the shoulder bushing <in ins>  ?");
  EXPECT_EQ(inches.asking(spacingQuestion).rowText(4),
            "              The thickness of the shoulder bushing is   .125 ins");
  // The design keeps the thickness in millimetres whatever unit was chosen: .125 * 25.4 = 3.175.
  // The screen still shows the inches.
  EXPECT_FLOAT_EQ(inches.values.design.bushingThicknessMm, 3.175f);

  YagiRun skipped(followedBy(typicalInputs, {"1", "Y", key("n"), "", "N"}));
  const console::Screen& cleared = skipped.asking(spacingQuestion);
  EXPECT_EQ(cleared.rowText(24), spacingQuestion);
  EXPECT_EQ(cleared.rowText(2), "");  // the screen was cleared
  EXPECT_EQ(YagiRun(followedBy(typicalInputs, {"1", "Y", key("n"), "", "q"})).next,
            Next::Termination);
}

bool showsOnlyNumbers(const YagiRun& r) {
  // Stops at the first bad page and prints all of it, which is enough to see the figure concerned.
  // `ADD_FAILURE` is used because `FAIL` returns without a value and would not compile in a
  // function returning `bool`. The search is case-sensitive.
  for (size_t i = 0; i < r.run.pages().size(); ++i) {
    std::string text = r.run.pages()[i].text();
    if (text.find("Inf") != std::string::npos || text.find("NaN") != std::string::npos) {
      ADD_FAILURE() << "page " << i << ":\n" << text;
      return false;
    }
  }
  return true;
}

// Designs far from any antenna, whose figures still fit a float, are designed to the end: a
// figure too wide for its mask shows whole after "%", and none is Inf or NaN.
TEST(YagiReport, FarOutDesignsShowOnlyNumbers) {
  // Each design gives the same five answers in order: frequency, element count, unit, element
  // diameter and boom diameter. The largest, 3e38, is just below the float limit of about 3.4e38,
  // so it can be read in but leaves hardly any room for multiplying.
  const std::vector<Answer> designs[] = {
      {"3e38", "10", "M", "4", "20"},      {"1e-30", "10", "M", "4", "20"},
      {"432", "10", "M", "3e38", "20"},    {"432", "10", "M", "4", "-1e38"},
      {"432", "10", "E", ".1875", "1e30"},
  };
  for (const std::vector<Answer>& design : designs) {
    SCOPED_TRACE(typed(design));
    // Mounting 2 goes from the element lengths straight to the spacing question, so the same four
    // answers as for mounting 3 complete the report.
    YagiRun r(followedBy(design, {"2", "Y", key("n"), "", "", "y", "y"}));
    EXPECT_EQ(r.next, Next::MainMenu);
    EXPECT_EQ(r.run.keysLeft(), 0u);
    EXPECT_TRUE(showsOnlyNumbers(r));
  }
  // The protrusions of a thick bushing too.
  YagiRun thick(followedBy(typicalInputs, {"1", "Y", key("n"), "", "", "M", "1e38", "", "y", "y"}));
  EXPECT_EQ(thick.next, Next::MainMenu);
  EXPECT_TRUE(showsOnlyNumbers(thick));
}

// A bushing that leaves a protrusion without a value is refused under the answer, and the
// question is asked again.
TEST(YagiReport, BushingWhoseProtrusionsAreNoNumbersIsAskedAgain) {
  const std::string refusal =
      "         The shoulder bushing thickness is out of range for the design";
  // Both values fit a float, so it is the protrusions worked out from them that cause the refusal,
  // for a negative thickness as well. The final 3 is accepted and shows that the refused values
  // leave nothing behind.
  YagiRun mm(followedBy(typicalInputs, {"1", "Y", key("n"), "", "", "M", "3e38", "-3e38", "3"}));
  // The second argument picks a later asking of the same question, counting from 0: 1 is the page
  // after the first refusal, 2 the page after the second.
  EXPECT_EQ(mm.asking(bushingQuestion, 1).rowText(24), refusal);
  EXPECT_EQ(mm.asking(bushingQuestion, 1).rowText(25),
            "         What is the thickness of the shoulder bushing <in mm>  ?");
  EXPECT_EQ(mm.asking(bushingQuestion, 2).rowText(24), refusal);
  EXPECT_FLOAT_EQ(mm.values.design.bushingThicknessMm, 3);
  EXPECT_EQ(mm.asking(spacingQuestion).rowText(6),
            "              The thickness of the shoulder bushing is   3  mm");

  // 1e38 is accepted as millimetres in the test above, but as inches it would be 2.54e39 mm,
  // beyond the range of a float.
  YagiRun inches(followedBy(typicalInputs, {"1", "Y", key("n"), "", "", "e", "1e38", ".125"}));
  EXPECT_EQ(inches.asking(bushingQuestion, 1).rowText(24), refusal);
  EXPECT_EQ(inches.asking(bushingQuestion, 1).rowText(25),
            "         What is the thickness of the shoulder bushing <in ins>  ?");
  EXPECT_FLOAT_EQ(inches.values.design.bushingThicknessMm, 3.175f);
}

// A curve item that gives a director no length (here one too large for the steps of the
// thickness correction) is the file's fault, reported on its screen.
TEST(YagiReport, CurveItemWithoutALength) {
  fs::path folder = fs::temp_directory_path() / "quendral-huge-curve";
  // The folder name is fixed, so files left by an interrupted run are removed before the test
  // writes its own.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Three items here and 43 from the loop make the full 46, so the file is not rejected for being
  // short. The oversized value is third, which is why the message names director 3.
  std::string curve = "0.44\n0.43\n3e38\n";
  for (int i = 4; i <= 46; ++i) curve += "0.42\n";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the session reads it.
  std::ofstream(folder / "CURVE-46.DAT") << curve;
  // The blank key answers the error screen, which comes where the hard copy question would
  // otherwise be. The braces give the list of folders searched for the curve file.
  YagiRun r(followedBy(typicalDesign, {key(" ")}), {folder});
  EXPECT_EQ(r.next, Next::MainMenu);
  EXPECT_EQ(r.asking(curveErrorQuestion).rowText(5),
            "                     ***** CURVE-46.DAT CANNOT BE USED *****");
  EXPECT_EQ(r.asking(curveErrorQuestion).rowText(12),
            "        gives director 3 no length that this design can show.");
  fs::remove_all(folder);
}

TEST(YagiReport, MissingOrBadCurveFile) {
  fs::path folder = fs::temp_directory_path() / "quendral-no-curve";
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The folder exists but is empty at this point. The parts below put one bad CURVE-46.DAT after
  // another into it, so their order matters.
  YagiRun missing(followedBy(typicalDesign, {key(" ")}), {folder});
  EXPECT_EQ(missing.next, Next::MainMenu);
  const console::Screen& notFound = missing.asking(curveErrorQuestion);
  EXPECT_EQ(notFound.rowText(5), "                     ***** CURVE-46.DAT CANNOT BE USED *****");
  EXPECT_EQ(notFound.rowText(11), "        It was not found in any of these folders:");
  EXPECT_EQ(notFound.rowText(12), "          " + folder.string());
  EXPECT_EQ(notFound.rowText(24), curveErrorQuestion);

  std::ofstream(folder / "CURVE-46.DAT") << "0.44\n0.43,x\n";
  YagiRun bad(followedBy(typicalDesign, {key(" ")}), {folder});
  EXPECT_EQ(bad.next, Next::MainMenu);
  EXPECT_EQ(bad.asking(curveErrorQuestion).rowText(11),
            "        The file " + (folder / "CURVE-46.DAT").string());
  // The x is item 3 although it is on the second line: items are counted through the whole file,
  // and a comma separates them just as a line end does.
  EXPECT_EQ(bad.asking(curveErrorQuestion).rowText(12),
            "        has item 3 \"x\" which is not a positive number.");

  // Opening the stream for output truncates the file, so nothing of the previous contents remains
  // to be read.
  std::ofstream(folder / "CURVE-46.DAT") << "0.44\n0.43\n";
  EXPECT_EQ(YagiRun(followedBy(typicalDesign, {key(" ")}), {folder})
                .asking(curveErrorQuestion)
                .rowText(12),
            "        holds only 2 of the 46 director lengths.");

  // A file that is not text: the message stays on its page and shows no control characters.
  std::ofstream(folder / "CURVE-46.DAT", std::ios::binary)
      << std::string("\x01\x1b[2J\xff") + std::string(300, 'z') + "\n";
  YagiRun binary(followedBy(typicalDesign, {key(" ")}), {folder});
  EXPECT_EQ(binary.asking(curveErrorQuestion).rowText(5),
            "                     ***** CURVE-46.DAT CANNOT BE USED *****");
  // The control bytes and the byte 0xff each appear as "?", while the printable "[2J" between them
  // is kept. The 300 letters are cut off with "...", which keeps the message on one row, as the
  // empty row 13 confirms.
  EXPECT_EQ(binary.asking(curveErrorQuestion).rowText(12),
            "        has item 1 \"??[2J?zzzzzzzzzzzzzz...\" which is not a positive number.");
  EXPECT_EQ(binary.asking(curveErrorQuestion).rowText(13), "");

  // A pipe of that name is reported at once, without waiting for a writer.
  fs::remove(folder / "CURVE-46.DAT");
  // `mkfifo` fails if the name is taken, hence the removal just before. This is an assertion
  // because without the pipe the next run would only repeat the missing file case.
  ASSERT_EQ(::mkfifo((folder / "CURVE-46.DAT").c_str(), 0600), 0);
  YagiRun pipe(followedBy(typicalDesign, {key(" ")}), {folder});
  EXPECT_EQ(pipe.next, Next::MainMenu);
  EXPECT_EQ(pipe.asking(curveErrorQuestion).rowText(5),
            "                     ***** CURVE-46.DAT CANNOT BE USED *****");
  EXPECT_EQ(pipe.asking(curveErrorQuestion).rowText(11),
            "        The file " + (folder / "CURVE-46.DAT").string());
  EXPECT_EQ(pipe.asking(curveErrorQuestion).rowText(12), "        is a pipe, not a regular file.");

  // The pipe has to go before the next stream is opened: opening a pipe for writing waits for a
  // reader, and the test would hang.
  fs::remove(folder / "CURVE-46.DAT");
  // One byte over the limit. The file holds nothing but line ends, so if the size were not checked
  // first, the message would be about missing director lengths instead.
  std::ofstream(folder / "CURVE-46.DAT") << std::string(maxCurveBytes + 1, '\n');
  EXPECT_EQ(YagiRun(followedBy(typicalDesign, {key(" ")}), {folder})
                .asking(curveErrorQuestion)
                .rowText(12),
            "        is larger than 64 KiB, far more than 46 director lengths take.");
  fs::remove_all(folder);
}

// What the printer received, line by line.
std::vector<std::string> printed(const TestPrinter& printer) {
  std::vector<std::string> lines;
  const std::string& all = printer.paper;
  // Splits at each CR LF and steps over both characters, so two in a row give an empty line. Text
  // after the last CR LF is not returned, and empty paper gives no lines.
  for (size_t at = 0, end; (end = all.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(all.substr(at, end - at));
  return lines;
}

TEST(YagiHardCopy, GoesToThePrinterLineByLine) {
  YagiRun r(typicalReport("y"));
  EXPECT_EQ(r.next, Next::MainMenu);
  // The list must hold exactly one entry, so a second device name recorded between two pages would
  // fail here.
  EXPECT_EQ(r.run.printer.devices, std::vector<std::string>{"LPT1:"});
  EXPECT_EQ(printed(r.run.printer), printedReport());
  // The screen keeps only the questions and the screen-only lines.
  EXPECT_EQ(r.asking(lengthQuestion).text(), std::string(23, '\n') + lengthQuestion + "\n\n");
  // The spacing table went to the printer, so this advice moves up from row 16 to the top of the
  // cleared screen.
  EXPECT_EQ(r.asking(progressiveQuestion).rowText(1),
            "           PROGRESSIVE SPACING must be included in your calculations");
}

TEST(YagiHardCopy, ProtrusionPageGoesToThePrinterWithoutItsExplanation) {
  YagiRun r(followedBy(typicalInputs, {"1", "Y", key("y"), "", "", "M", "3", "", "y", "y"}));
  EXPECT_EQ(r.next, Next::MainMenu);
  std::vector<std::string> lines = printed(r.run.printer);
  auto heading = std::find(lines.begin(), lines.end(),
                           "      ***** ELEMENT PROTRUSION FROM BUSHING TO END OF ELEMENT *****");
  // The heading must have been found before the lines below read through the iterator. They also
  // step back two places, which relies on the details and element lengths having been printed
  // first.
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(*(heading - 1), "");
  EXPECT_EQ(*(heading - 2), dashes);  // the end of the element lengths
  // The list goes on to the spacing heading to show that nothing, such as the explanation or a
  // question, comes between the two tables on paper.
  const std::vector<std::string> protrusionLines = {
      "      ***** ELEMENT PROTRUSION FROM BUSHING TO END OF ELEMENT *****",
      "",
      "",
      "          ***** ELEMENT PROTUSION FROM BUSHING TO END OF ELEMENT*****",
      "",
      "",
      "              The thickness of the shoulder bushing is   3  mm",
      "",
      "                                     mm                     ins",
      "",
      "   REFLECTOR                      159.45                   6.278",
      "   FOLDED DIPOLE                  151.12                   5.950",
      "   DIRECTOR #  1                  142.10                   5.595",
      "   DIRECTOR #  2                  139.60                   5.496",
      "   DIRECTOR #  3                  138.11                   5.437",
      "   DIRECTOR #  4                  137.07                   5.396",
      "   DIRECTOR #  5                  136.27                   5.365",
      "   DIRECTOR #  6                  135.61                   5.339",
      "   DIRECTOR #  7                  135.06                   5.317",
      "   DIRECTOR #  8                  134.57                   5.298",
      dashes,
      "",
      "               ***** ELEMENT SPACING  (center to center) *****",
  };
  // Checked before the range is copied, because a range reaching past the end of `lines` would be
  // undefined behaviour.
  ASSERT_GE(static_cast<size_t>(lines.end() - heading), protrusionLines.size());
  EXPECT_EQ(std::vector<std::string>(heading, heading + static_cast<long>(protrusionLines.size())),
            protrusionLines);
  // The explanation and the questions stay on the screen.
  for (const std::string& line : lines)
    EXPECT_EQ(line.find("shoulder bushing on each"), std::string::npos);
  EXPECT_EQ(r.asking(measurementUnitQuestion).rowText(18),
            "          Each element has a shoulder bushing on each side of the boom to");

  // In inches the two blank lines before the question go to the printer, one more after it.
  YagiRun inches(
      followedBy(typicalInputs, {"1", "Y", key("y"), "", "", "e", ".125", "", "y", "y"}));
  lines = printed(inches.run.printer);
  // Assigning to `lines` invalidated the old iterator, so the heading has to be searched for again
  // in the new report.
  heading = std::find(lines.begin(), lines.end(), protrusionLines[0]);
  ASSERT_GE(lines.end() - heading, 9);
  EXPECT_EQ(
      std::vector<std::string>(heading, heading + 9),
      (std::vector<std::string>{protrusionLines[0], "", "", "", protrusionLines[3], "",
                                "              The thickness of the shoulder bushing is   .125 ins",
                                "", protrusionLines[8]}));
}

// The printer runs out of paper in the middle of a line of the first page; the operator
// loads paper while the printer-error screen is shown.
PrintSetup outOfPaperAfter300(std::string fault, int& errorScreens) {
  PrintSetup setup;
  // The limit counts characters including each CR LF, so the paper ends inside the LAMBDA line.
  // Stopping within a line is what shows whether a retry repeats or drops part of it.
  setup.printer.room = 300;
  setup.printer.fault = std::move(fault);
  // The callback keeps a reference to the caller's counter, so that variable has to outlive the
  // run. It counts keys awaited on the error screen, not separate printer faults.
  setup.beforeEachKey = [&errorScreens](const console::Screen& page, TestPrinter& printer) {
    if (page.rowText(5).find("***** PRINTER ERROR *****") != std::string::npos) {
      ++errorScreens;
      // Paper is loaded as soon as the error screen first waits for a key, yet printing resumes
      // only after "R".
      printer.room = TestPrinter::endless;
    }
  };
  return setup;
}

const std::string retryQuestion = "                   Retry or Abandon the printout ?    <R/A>";

TEST(YagiHardCopy, FailingPrinterIsRetriedWithoutLosingTheDesign) {
  const std::string fault =
      "/var/spool/printers/the-printer-in-the-shack-of-the-club-station/queue/lp0: out of paper";
  int errorScreens = 0;
  YagiRun r(followedBy(typicalDesign, {key("y"), key("x"), key("r"), "", "", "y", "y"}),
            {SUITE_DATA_DIR}, outOfPaperAfter300(fault, errorScreens));
  EXPECT_EQ(r.next, Next::MainMenu);
  EXPECT_EQ(errorScreens, 2);  // "x" is no answer: the screen waits for R or A
  const console::Screen& error = r.prompted(retryQuestion);
  EXPECT_EQ(error.rowText(5), "                          ***** PRINTER ERROR *****");
  // Column 27 is the first asterisk of the heading, after 26 blanks.
  EXPECT_EQ(error.at(5, 27).blink, true);
  // The device's message, broken after a "/" or a blank to stay within the page.
  EXPECT_EQ(error.rowText(11).substr(8) + error.rowText(12).substr(8), fault);
  // `rfind` with position 0 can match only at the start, so this tests that the continuation row
  // has the same eight-blank indent that was cut off above.
  EXPECT_EQ(error.rowText(12).rfind("        ", 0), 0u);
  EXPECT_EQ(error.rowText(24), retryQuestion);
  // The page comes back as it was, and the report is whole: nothing lost or printed twice.
  const console::Screen& details = r.asking(lengthQuestion);
  // The error heading stood on row 5, so an empty row there shows that the error screen has been
  // replaced by the earlier page.
  EXPECT_EQ(details.rowText(5), "");
  EXPECT_EQ(details.rowText(24), lengthQuestion);
  EXPECT_EQ(printed(r.run.printer), printedReport());
}

TEST(YagiHardCopy, AbandonedPrintoutReturnsToTheMainMenu) {
  PrintSetup outOfPaper;
  outOfPaper.printer.room = 300;
  // There is no `beforeEachKey` here, so the printer stays out of paper when "a" is pressed.
  YagiRun r(followedBy(typicalDesign, {key("y"), key("a")}), {SUITE_DATA_DIR}, outOfPaper);
  EXPECT_EQ(r.next, Next::MainMenu);
  EXPECT_EQ(r.run.pages().size(), 9u);  // no question after the printer error
  // Exactly the 300 characters that fitted: abandoning sends nothing more to the printer.
  EXPECT_EQ(r.run.printer.paper.size(), 300u);
  // Giving up must also close the print channel, so that it is not left open on return to the main
  // menu.
  EXPECT_FALSE(r.run.printConsole->channel1().isOpen());
}

}  // namespace
}  // namespace quendral
