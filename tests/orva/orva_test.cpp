/*
 * Plays whole ORVA sessions from scripted answers against a simulated screen and printer, then
 * compares the pages, beeps and printed bytes with literal expectations. Building an OrvaRun runs
 * the session, which stops when the program returns or the answers run out. The screen at each
 * wait for input is kept as a page, and tests look a page up by its question and a zero-based
 * index. A session left waiting has one page more than it had answers; one that returns on its
 * last answer has as many pages as answers. Printing tests also pass a PrintSetup, which limits
 * the paper and can act before a key arrives.
 */
#include "orva/orva.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/session_run.hpp"

namespace orva {
namespace {

using console::Cell;

using suite_test::Answer;
using suite_test::key;
using suite_test::PrintSetup;

// Rows are compared whole, so the indent is part of each string. rowText() drops trailing blanks,
// which is why nothing follows the question mark although the cursor waits one blank further on.
const std::string frequencyRow = "        ANTENNA FREQUENCY (1.8 - 450 MHZ) ?";
const std::string heightRow = "        HEIGHT OF FEED POINT (FT) ?";
const std::string choiceRow = "       Please Enter Your Choice (1 - 4) ?";
// The same words as choiceRow, but starting at column 24 instead of column 8. The indent is all
// that tells the two menus' questions apart.
const std::string printMenuRow = std::string(23, ' ') + "Please Enter Your Choice (1 - 4) ?";

// ORVA on its 24 text rows; `run.ended` is false when the answers ran out first.
struct OrvaRun {
  // The lambda stores runOrva's result in `ending` while `run` is still being constructed, so the
  // session is already over when the constructor returns.
  explicit OrvaRun(const std::vector<Answer>& answers, PrintSetup setup = {})
      : run([this](console::PrintConsole& con) { ending = runOrva(con); }, answers,
            on24Rows(std::move(setup))) {}
  const console::Screen& asking(std::string_view question, size_t nth = 0) const {
    return run.asking(question, nth);
  }
  // The `nth` wait at the results menu (the print menu asks its choice further right).
  const console::Screen& atResults(size_t nth = 0) const {
    // The cursor's row must equal choiceRow exactly, because the print menu's row also contains
    // that text behind its wider indent. `nth` is counted down on matching pages alone, since &&
    // skips the decrement for the others.
    for (const console::Screen& page : run.pages())
      if (page.rowText(page.row()) == choiceRow && nth-- == 0) return page;
    // A missing page is recorded as a failure without stopping the test, and the final screen is
    // returned so that the caller still has a valid reference.
    ADD_FAILURE() << "no such wait at the results menu";
    return run.screen;
  }

  // Must stay declared before `run`: members are initialised in declaration order, so in the other
  // order this initialiser would overwrite the result that the session had just stored. It stays
  // Normal when the answers run out first.
  console::Ending ending = console::Ending::Normal;
  suite_test::SessionRun run;

 private:
  // Forces 24 text rows whatever the caller's setup says, and leaves its printer and key hook as
  // they were.
  static PrintSetup on24Rows(PrintSetup setup) {
    setup.textRows = 24;
    return setup;
  }
};
const std::string printerMessage =
    "          ** Please Check Printer.. Then Press Any Key To Continue **";

// The page for 7.2 MHz at 30 ft. The newline right after the opening parenthesis belongs to the
// literal, so the "FOR A FREQUENCY" line is row 2 of the screen.
const char* const resultsPage = R"(

        FOR A FREQUENCY OF  7.2  MHz:


        TOTAL LENGTH OF ANTENNA:  64.9 FT.  ( 778.8  INCHES )

        ANTENNA LENGTH PER LEG:  32.45 FT.  ( 389.4  INCHES )

        FEED POINT IMPEDANCE:   70 OHMS  ( VSWR = 1.4 TO 1 )


NOTE:  The apex angle at the feed point should be 90 to 120 degrees;
       110 degrees works well. The impedance at the feed point changes with
       the height above ground, the apex angle and nearby objects, so some
       adjustment will be needed to obtain a low VSWR.

       1 - Restart Program.
       2 - Recalculate with New Antenna Height.
       3 - Send Output to Printer.
       4 - Exit Program.

       Please Enter Your Choice (1 - 4) ?



)";

std::string text(const console::Screen& page) {
  // Supplies the newline with which the raw string literals begin, so that both sides of a
  // comparison line up.
  return "\n" + page.text();
}

TEST(OrvaSession, TitleAndQuestions) {
  OrvaRun r({"7.2"});
  ASSERT_EQ(r.run.pages().size(), 2u);
  const char* const title = R"(


                           **************************
                           *      Inverted Vee      *
                           *     Antenna Design     *
                           *   Antenna Suite 2026   *
                           **************************


        This program computes the total length of an inverted vee
        (dipole) antenna and the approximate characteristic impedance
        at its feed point.



        ANTENNA FREQUENCY (1.8 - 450 MHZ) ?









)";
  const console::Screen& first = r.asking(frequencyRow);
  EXPECT_EQ(text(first), title);
  EXPECT_EQ(first.at(3, 28), (Cell{U'*', 11, 1, false}));
  // The last cell of the last text row, where no text stands, has the same attributes as the
  // title's asterisk: the colours must cover the page and not just its words.
  EXPECT_EQ(first.at(24, 80), (Cell{U' ', 11, 1, false}));
  const console::Screen& height = r.asking(heightRow);
  // The typed answer stays on its row, one blank after the question, while the next question is
  // asked two rows below.
  EXPECT_EQ(height.rowText(16), frequencyRow + " 7.2");
  EXPECT_EQ(height.rowText(18), heightRow);
  EXPECT_EQ(r.run.bells(), 0);
}

TEST(OrvaSession, ResultsOnTheScreen) {
  OrvaRun r({"7.2", "30"});
  ASSERT_EQ(r.run.pages().size(), 3u);
  const console::Screen& results = r.atResults();
  EXPECT_EQ(text(results), resultsPage);
  EXPECT_EQ(results.at(9, 9), (Cell{U'F', 11, 1, false}));
  // On the screen there is no drawing and no "Printout Complete...".
  EXPECT_EQ(results.text().find("FEED  POINT"), std::string::npos);
}

TEST(OrvaSession, SecondWorkedExample) {
  OrvaRun r({"14.2", "35"});
  const console::Screen& results = r.atResults();
  EXPECT_EQ(results.rowText(2), "        FOR A FREQUENCY OF  14.2  MHz:");
  EXPECT_EQ(results.rowText(5), "        TOTAL LENGTH OF ANTENNA:  32.9 FT.  ( 394.8  INCHES )");
  EXPECT_EQ(results.rowText(7), "        ANTENNA LENGTH PER LEG:  16.45 FT.  ( 197.4  INCHES )");
  EXPECT_EQ(results.rowText(9), "        FEED POINT IMPEDANCE:   65 OHMS  ( VSWR = 1.3 TO 1 )");
  // A tie at the seventh digit rounds away from zero.
  EXPECT_EQ(OrvaRun({"100.03125", "35"}).atResults().rowText(2),
            "        FOR A FREQUENCY OF  100.0313  MHz:");
}

// An answer out of range beeps and the question comes back at its place, the old answer
// gone; the ends of each range are accepted.
TEST(OrvaSession, RangeChecks) {
  struct Case {
    std::vector<Answer> before;  // the answers before the one under test
    const char* answer;
    int row;
    std::string question;
    bool accepted;
  };
  const Case cases[] = {
      {{}, "1.8", 16, frequencyRow, true},    {{}, "450", 16, frequencyRow, true},
      {{}, "1.79", 16, frequencyRow, false},  {{}, "450.1", 16, frequencyRow, false},
      {{}, "0", 16, frequencyRow, false},     {{}, "-7.2", 16, frequencyRow, false},
      {{"7.2"}, "1", 18, heightRow, true},    {{"7.2"}, "1000", 18, heightRow, true},
      {{"7.2"}, "0.5", 18, heightRow, false}, {{"7.2"}, "1001", 18, heightRow, false},
      {{"7.2"}, "", 18, heightRow, false},
  };
  // The far-out values are tried on both questions. 3e38 is close to the largest float and 1e-38
  // lies below the smallest normal one, yet each must be refused with one beep like any other
  // number out of range.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Far outside either range, whatever the float can hold.
  for (const char* farOut : {"1e38", "-1e38", "1e-38", "1e-30", "3e38"}) {
    all.push_back({{}, farOut, 16, frequencyRow, false});
    all.push_back({{"7.2"}, farOut, 18, heightRow, false});
  }
  for (const Case& c : all) {
    std::vector<Answer> answers = c.before;
    answers.push_back(c.answer);
    OrvaRun r(answers);
    SCOPED_TRACE(c.question + " " + c.answer);
    // One wait for each earlier answer, one for the answer under test and one after it. The count
    // is the same whether that answer is accepted or refused, so the beeps and the repeated
    // question make the distinction.
    ASSERT_EQ(r.run.pages().size(), c.before.size() + 2);
    if (c.accepted) {
      EXPECT_EQ(r.run.bells(), 0);
      EXPECT_EQ(r.run.timesAsked(c.question), 1u);
    } else {
      EXPECT_EQ(r.run.bells(), 1);
      const console::Screen& again = r.asking(c.question, 1);
      EXPECT_EQ(again.rowText(c.row), c.question);
      EXPECT_EQ(again.row(), c.row);
      // One column for the blank after the question and one because columns count from 1: the
      // frequency row is 43 characters long, so the cursor waits in column 45.
      EXPECT_EQ(again.column(), static_cast<int>(c.question.size()) + 2);
    }
  }
}

TEST(OrvaSession, NotANumberThenOutOfRange) {
  OrvaRun r({"abc", "1.79", "7.2"});
  ASSERT_EQ(r.run.pages().size(), 4u);
  // The repeated question has lost its indent. The unindented text also matches the first page,
  // which is index 0, so the redo is index 1. Searching for frequencyRow passes over the redo, and
  // its index 1 is the question after the beep.
  const console::Screen& redo = r.asking("ANTENNA FREQUENCY (1.8 - 450 MHZ) ?", 1);
  EXPECT_EQ(redo.rowText(17), "Redo from start");
  EXPECT_EQ(redo.rowText(18), "ANTENNA FREQUENCY (1.8 - 450 MHZ) ?");
  // The beep brings the question back to row 16, and what the first answers left is gone.
  const console::Screen& again = r.asking(frequencyRow, 1);
  EXPECT_EQ(again.rowText(16), frequencyRow);
  EXPECT_EQ(again.rowText(17), "");
  EXPECT_EQ(again.rowText(18), "");
  EXPECT_EQ(r.asking(heightRow).rowText(18), heightRow);
  // Of the two rejected answers only "1.79" beeps; "abc" gets the redo message silently.
  EXPECT_EQ(r.run.bells(), 1);
}

TEST(OrvaSession, RecalculateKeepsTheFrequency) {
  OrvaRun r({"7.2", "30", "2", "35"});
  ASSERT_EQ(r.run.pages().size(), 5u);
  const console::Screen& again = r.asking(heightRow, 1);
  EXPECT_EQ(again.rowText(4), "                           *      Inverted Vee      *");
  // The kept frequency is shown as a statement: the question mark is gone and the value follows
  // after two blanks. At 35 ft the ratio is 35 / 136.7 = 0.256, one table row above the 0.2195 of
  // 30 ft, hence 75 ohms.
  EXPECT_EQ(again.rowText(16), "        ANTENNA FREQUENCY (1.8 - 450 MHZ)  7.2");
  EXPECT_EQ(again.rowText(18), heightRow);
  const console::Screen& results = r.atResults(1);
  EXPECT_EQ(results.rowText(2), "        FOR A FREQUENCY OF  7.2  MHz:");
  EXPECT_EQ(results.rowText(9), "        FEED POINT IMPEDANCE:   75 OHMS  ( VSWR = 1.5 TO 1 )");
  EXPECT_EQ(results.rowText(22), choiceRow);
}

TEST(OrvaSession, RestartAsksBothQuestions) {
  OrvaRun r({"7.2", "30", "1", "14.2", "35"});
  ASSERT_EQ(r.run.pages().size(), 6u);
  // The whole page is compared, so nothing from the previous calculation may remain on the screen
  // after a restart.
  EXPECT_EQ(text(r.asking(frequencyRow, 1)), text(r.asking(frequencyRow)));
  EXPECT_EQ(r.atResults(1).rowText(2), "        FOR A FREQUENCY OF  14.2  MHz:");
}

TEST(OrvaSession, ResultsMenuOtherAnswers) {
  // These answers beep and bring the full results page back. An empty answer behaves like 0.
  const char* const shownAgain[] = {"7", "0", "", "-1", "5.5"};
  for (const char* answer : shownAgain) {
    OrvaRun r({"7.2", "30", answer});
    ASSERT_EQ(r.run.pages().size(), 4u) << answer;
    EXPECT_EQ(r.run.bells(), 1) << answer;
    EXPECT_EQ(text(r.atResults(1)), resultsPage) << answer;
  }
  // These answers match no menu entry either, but get no beep: the screen is cleared and just the
  // question returns. The group reaches up to and includes 5, while 5.5 belongs to the one above.
  const char* const askedAgain[] = {"5", "2.5", "1.5", "4.9"};
  for (const char* answer : askedAgain) {
    OrvaRun r({"7.2", "30", answer});
    ASSERT_EQ(r.run.pages().size(), 4u) << answer;
    EXPECT_EQ(r.run.bells(), 0) << answer;
    // 21 newlines for the empty rows 1 to 21 put the question on row 22; the four after it end
    // rows 22 to 25.
    std::string expected(21, '\n');
    EXPECT_EQ(r.atResults(1).text(), expected + choiceRow + "\n\n\n\n") << answer;
  }
}

TEST(OrvaSession, ExitHandsOver) {
  // The 5 leaves the bare question on the screen first, so this also shows that 4 still works from
  // there. `ended` is asserted before `ending` is read, because an unfinished session would leave
  // `ending` at its initial value.
  OrvaRun r({"7.2", "30", "5", "4"});
  ASSERT_TRUE(r.run.ended);
  EXPECT_EQ(r.ending, console::Ending::HandOver);
  EXPECT_EQ(r.run.screen.rowText(6), std::string(35, ' ') + "YERNT!");
  EXPECT_EQ(r.run.screen.rowText(22), "");
}

// The printed page for 7.2 MHz at 30 ft, line by line.
std::vector<std::string> printedPage() {
  std::vector<std::string> lines = {
      "",
      "                          INVERTED VEE DESIGN PROGRAM",
      "                          ***************************",
      "",
      "",
      "",
      "",
      "        FOR A FREQUENCY OF  7.2  MHz:",
      "",
      "",
      "        TOTAL LENGTH OF ANTENNA:  64.9 FT.  ( 778.8  INCHES )",
      "",
      "        ANTENNA LENGTH PER LEG:  32.45 FT.  ( 389.4  INCHES )",
      "",
      "        FEED POINT IMPEDANCE:   70 OHMS  ( VSWR = 1.4 TO 1 )",
      "",
      "",
      "NOTE:  The apex angle at the feed point should be 90 to 120 degrees;",
      "       110 degrees works well. The impedance at the feed point changes with",
      "       the height above ground, the apex angle and nearby objects, so some",
      "       adjustment will be needed to obtain a low VSWR.",
      "",
      "",
      "",
      std::string(34, ' ') + "FEED  POINT",
      "",
      std::string(38, ' ') + "| |",
      std::string(38, ' ') + "| |",
  };
  // The vee: line k starts at column 41 - 2k, and its "x" stands in column 40.
  for (int k = 1; k <= 10; ++k) {
    // For k = 1 the gap is empty and the line is "#x#" in columns 39 to 41, right below the feed
    // line. For k = 10 the gaps are 18 wide and the "#" signs stand in columns 21 and 59.
    std::string gap(static_cast<size_t>(2 * k - 2), ' ');
    lines.push_back(std::string(static_cast<size_t>(40 - 2 * k), ' ') + "#" + gap + "x" + gap +
                    "#");
  }
  for (const char* line : {"", ""}) lines.push_back(line);
  lines.push_back(std::string(30, ' ') + "TYPICAL INVERTED VEE");
  lines.push_back(std::string(22, ' ') + "APEX ANGLE SHOULD BE 90-120 DEGREES");
  for (const char* line : {"", "", ""}) lines.push_back(line);
  lines.push_back(std::string(21, ' ') + "** PLEASE READ THE USERS MANUAL FOR **");
  lines.push_back(std::string(18, ' ') + "** DETAILS ON CONSTRUCTION AND ADJUSTMENT **");
  lines.push_back("\f");  // the page end, after the last line's CR LF
  return lines;
}

// Splits the paper at CR LF pairs. A lone CR or LF stays inside its line and so makes the
// comparison fail.
std::vector<std::string> printerLines(const TestPrinter& printer) {
  const std::string& bytes = printer.paper;
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  // The rest after the last CR LF is added even when empty. On a complete page it is the form
  // feed, which is why printedPage() ends with an entry of its own for it.
  lines.push_back(bytes.substr(from));
  return lines;
}

TEST(OrvaPrinting, PageOnEachDevice) {
  const char* const devices[] = {"LPT1:", "LPT2:", "COM1:", "COM2:"};
  for (int choice = 1; choice <= 4; ++choice) {
    SCOPED_TRACE(choice);
    OrvaRun r({"7.2", "30", "3", std::to_string(choice), "4"});
    ASSERT_TRUE(r.run.ended);
    ASSERT_EQ(r.run.pages().size(), 5u);
    const console::Screen& menu = r.asking(printMenuRow);
    EXPECT_EQ(menu.rowText(6), std::string(34, ' ') + "PRINT MENU");
    EXPECT_EQ(menu.rowText(7), std::string(34, ' ') + "**********");
    // Choices 1 to 4 stand on rows 9 to 12. The menu writes the number after the colon, as in
    // "COM:1" for choice 3, while the device opened is named "COM1:".
    EXPECT_EQ(menu.rowText(9 + choice - 1), std::string(27, ' ') + std::to_string(choice) +
                                                " - Send Output to " +
                                                (choice <= 2 ? "LPT:" : "COM:") +
                                                std::to_string(choice <= 2 ? choice : choice - 2));
    EXPECT_EQ(menu.rowText(15), printMenuRow);
    // The screen after the printout: the notice, then the results menu.
    const char* const after = R"(



   Printout Complete...

       1 - Restart Program.
       2 - Recalculate with New Antenna Height.
       3 - Send Output to Printer.
       4 - Exit Program.












       Please Enter Your Choice (1 - 4) ?



)";
    EXPECT_EQ(text(r.atResults(1)), after);
    EXPECT_EQ(r.run.bells(), 0);
    // Comparing the whole list also proves that the device was opened exactly once and no other
    // was tried.
    EXPECT_EQ(r.run.printer.devices, std::vector<std::string>{devices[choice - 1]});
    EXPECT_EQ(printerLines(r.run.printer), printedPage());
  }
}

TEST(OrvaPrinting, PrintMenuRefusals) {
  // Fractions are refused rather than cut to a whole number: 1.01 must not print on the first
  // device. Unlike at the results menu, 2.5 beeps here. No device may have been opened.
  for (const char* answer : {"0", "", "5", "-1", "2.5", "1.01"}) {
    OrvaRun r({"7.2", "30", "3", answer});
    ASSERT_EQ(r.run.pages().size(), 5u) << answer;
    EXPECT_EQ(r.run.bells(), 1) << answer;
    EXPECT_EQ(text(r.atResults(1)), resultsPage) << answer;
    EXPECT_TRUE(r.run.printer.devices.empty()) << answer;
  }
}

// A printer that runs out of paper in the middle of the page; the operator puts it right
// (loads paper) when the printer message has asked `fixAt` times, then presses the key.
PrintSetup outOfPaper(int fixAt, int& asked) {
  // `asked` is captured by reference and must outlive the session. It counts printer messages
  // alone, since && skips the increment on other pages. With `fixAt` 0 the paper is never loaded,
  // because the count is at least 1 when compared.
  PrintSetup setup;
  setup.printer.room = 500;
  setup.beforeEachKey = [fixAt, &asked](const console::Screen& page, TestPrinter& printer) {
    if (page.rowText(12) == printerMessage && ++asked == fixAt) printer.room = TestPrinter::endless;
  };
  return setup;
}

TEST(OrvaPrinting, FailingPrinterThenOneKeyResumes) {
  // The first key finds the printer still failing; the second comes once it is put right.
  int asked = 0;
  // At the first message `asked` becomes 1, so the key meets a printer that is still full and the
  // message returns. At the second it becomes 2 and paper is loaded before the key arrives, so
  // that retry gets through.
  OrvaRun r({"7.2", "30", "3", "1", key(" "), key(" "), "4"}, outOfPaper(2, asked));
  ASSERT_TRUE(r.run.ended);
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(r.run.pages().size(), 7u);
  for (size_t nth : {0u, 1u}) {
    const console::Screen& message = r.asking(printerMessage, nth);
    EXPECT_EQ(message.at(12, 11), (Cell{U'*', 11, 1, false})) << nth;
  }
  const console::Screen& complete = r.atResults(1);
  EXPECT_EQ(complete.rowText(4), "   Printout Complete...");
  EXPECT_EQ(complete.rowText(12), "");
  EXPECT_EQ(complete.rowText(22), choiceRow);
  // Nothing lost or doubled by the retries.
  EXPECT_EQ(printerLines(r.run.printer), printedPage());
}

TEST(OrvaPrinting, EscapeAbandonsThePrintout) {
  int asked = 0;
  OrvaRun r({"7.2", "30", "3", "1", key("\x1b"), "7", "4"}, outOfPaper(0, asked));
  ASSERT_TRUE(r.run.ended);
  EXPECT_EQ(r.ending, console::Ending::HandOver);
  ASSERT_EQ(r.run.pages().size(), 7u);
  // Esc ends the printout at once, without another try that would bring the message back.
  EXPECT_EQ(r.run.timesAsked(printerMessage), 1u);
  // Back at the results menu, without the printout notice; 7 then shows the results again.
  const console::Screen& menu = r.atResults(1);
  EXPECT_EQ(menu.text().find("Printout Complete"), std::string::npos);
  EXPECT_EQ(menu.rowText(12), "");
  // Without the notice the menu begins on row 3; after a finished printout it begins on row 6.
  EXPECT_EQ(menu.rowText(3), "       1 - Restart Program.");
  EXPECT_EQ(menu.rowText(22), choiceRow);
  EXPECT_EQ(text(r.atResults(2)), resultsPage);
  EXPECT_EQ(r.run.printer.paper.size(), 500u);  // nothing after the printout was given up
}

}  // namespace
}  // namespace orva
