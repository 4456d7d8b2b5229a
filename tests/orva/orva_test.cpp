#include "orva/orva.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/session.hpp"

namespace orva {
namespace {

using console::Cell;

// A session with the page at every question; `ended` is false when the keys ran out first.
struct OrvaRun {
  explicit OrvaRun(std::string_view typed) : s(typed, 24) {
    try {
      ending = runOrva(s.con);
      ended = true;
    } catch (const console::SessionEnd&) {
    }
  }
  std::string row(size_t page, int row) const { return s.row(page, row); }
  const console::Screen& page(size_t i) const { return s.host.pages().at(i); }
  size_t pages() const { return s.host.pages().size(); }

  PrintSession s;
  console::Ending ending = console::Ending::Normal;
  bool ended = false;
};

const std::string frequencyRow = "        ANTENNA FREQUENCY (1.8 - 450 MHZ) ?";
const std::string heightRow = "        HEIGHT OF FEED POINT (FT) ?";
const std::string choiceRow = "       Please Enter Your Choice (1 - 4) ?";
const std::string printerMessage =
    "          ** Please Check Printer.. Then Press Any Key To Continue **";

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
  return "\n" + page.text();
}

TEST(OrvaSession, TitleAndQuestions) {
  OrvaRun r("7.2\n");
  ASSERT_EQ(r.pages(), 2u);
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
  EXPECT_EQ(text(r.page(0)), title);
  EXPECT_EQ(r.page(0).at(3, 28), (Cell{U'*', 11, 1, false}));
  EXPECT_EQ(r.page(0).at(24, 80), (Cell{U' ', 11, 1, false}));
  EXPECT_EQ(r.row(1, 16), frequencyRow + " 7.2");
  EXPECT_EQ(r.row(1, 18), heightRow);
  EXPECT_EQ(r.s.host.bells(), 0);
}

TEST(OrvaSession, ResultsOnTheScreen) {
  OrvaRun r("7.2\n30\n");
  ASSERT_EQ(r.pages(), 3u);
  EXPECT_EQ(text(r.page(2)), resultsPage);
  EXPECT_EQ(r.page(2).at(9, 9), (Cell{U'F', 11, 1, false}));
  // On the screen there is no drawing and no "Printout Complete...".
  EXPECT_EQ(r.page(2).text().find("FEED  POINT"), std::string::npos);
}

TEST(OrvaSession, SecondWorkedExample) {
  OrvaRun r("14.2\n35\n");
  ASSERT_EQ(r.pages(), 3u);
  EXPECT_EQ(r.row(2, 2), "        FOR A FREQUENCY OF  14.2  MHz:");
  EXPECT_EQ(r.row(2, 5), "        TOTAL LENGTH OF ANTENNA:  32.9 FT.  ( 394.8  INCHES )");
  EXPECT_EQ(r.row(2, 7), "        ANTENNA LENGTH PER LEG:  16.45 FT.  ( 197.4  INCHES )");
  EXPECT_EQ(r.row(2, 9), "        FEED POINT IMPEDANCE:   65 OHMS  ( VSWR = 1.3 TO 1 )");
  // A tie at the seventh digit rounds away from zero.
  EXPECT_EQ(OrvaRun("100.03125\n35\n").row(2, 2), "        FOR A FREQUENCY OF  100.0313  MHz:");
}

// An answer out of range beeps and the question comes back at its place, the old answer
// gone; the ends of each range are accepted.
TEST(OrvaSession, RangeChecks) {
  struct Case {
    const char* typed;  // the answers before the one under test
    const char* answer;
    int row;
    std::string question;
    bool accepted;
  };
  const Case cases[] = {
      {"", "1.8", 16, frequencyRow, true},    {"", "450", 16, frequencyRow, true},
      {"", "1.79", 16, frequencyRow, false},  {"", "450.1", 16, frequencyRow, false},
      {"", "0", 16, frequencyRow, false},     {"", "-7.2", 16, frequencyRow, false},
      {"7.2\n", "1", 18, heightRow, true},    {"7.2\n", "1000", 18, heightRow, true},
      {"7.2\n", "0.5", 18, heightRow, false}, {"7.2\n", "1001", 18, heightRow, false},
      {"7.2\n", "", 18, heightRow, false},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Far outside either range, whatever the float can hold.
  for (const char* farOut : {"1e38", "-1e38", "1e-38", "1e-30", "3e38"}) {
    all.push_back({"", farOut, 16, frequencyRow, false});
    all.push_back({"7.2\n", farOut, 18, heightRow, false});
  }
  for (const Case& c : all) {
    std::string typed = std::string(c.typed) + c.answer + "\n";
    OrvaRun r(typed);
    size_t asked = std::string(c.typed).empty() ? 0 : 1;
    SCOPED_TRACE(typed);
    ASSERT_EQ(r.pages(), asked + 2);
    const console::Screen& next = r.page(asked + 1);
    if (c.accepted) {
      EXPECT_EQ(r.s.host.bells(), 0);
      EXPECT_NE(next.rowText(c.row), c.question);
    } else {
      EXPECT_EQ(r.s.host.bells(), 1);
      EXPECT_EQ(next.rowText(c.row), c.question);
      EXPECT_EQ(next.row(), c.row);
      EXPECT_EQ(next.column(), static_cast<int>(c.question.size()) + 2);
    }
  }
}

TEST(OrvaSession, NotANumberThenOutOfRange) {
  OrvaRun r("abc\n1.79\n7.2\n");
  ASSERT_EQ(r.pages(), 4u);
  EXPECT_EQ(r.row(1, 17), "Redo from start");
  EXPECT_EQ(r.row(1, 18), "ANTENNA FREQUENCY (1.8 - 450 MHZ) ?");
  // The beep brings the question back to row 16, and what the first answers left is gone.
  EXPECT_EQ(r.row(2, 16), frequencyRow);
  EXPECT_EQ(r.row(2, 17), "");
  EXPECT_EQ(r.row(2, 18), "");
  EXPECT_EQ(r.row(3, 18), heightRow);
  EXPECT_EQ(r.s.host.bells(), 1);
}

TEST(OrvaSession, RecalculateKeepsTheFrequency) {
  OrvaRun r("7.2\n30\n2\n35\n");
  ASSERT_EQ(r.pages(), 5u);
  const console::Screen& again = r.page(3);
  EXPECT_EQ(again.rowText(4), "                           *      Inverted Vee      *");
  EXPECT_EQ(again.rowText(16), "        ANTENNA FREQUENCY (1.8 - 450 MHZ)  7.2");
  EXPECT_EQ(again.rowText(18), heightRow);
  EXPECT_EQ(r.row(4, 2), "        FOR A FREQUENCY OF  7.2  MHz:");
  EXPECT_EQ(r.row(4, 9), "        FEED POINT IMPEDANCE:   75 OHMS  ( VSWR = 1.5 TO 1 )");
  EXPECT_EQ(r.row(4, 22), choiceRow);
}

TEST(OrvaSession, RestartAsksBothQuestions) {
  OrvaRun r("7.2\n30\n1\n14.2\n35\n");
  ASSERT_EQ(r.pages(), 6u);
  EXPECT_EQ(text(r.page(3)), text(r.page(0)));
  EXPECT_EQ(r.row(5, 2), "        FOR A FREQUENCY OF  14.2  MHz:");
}

TEST(OrvaSession, ResultsMenuOtherAnswers) {
  const char* const shownAgain[] = {"7", "0", "", "-1", "5.5"};
  for (const char* answer : shownAgain) {
    OrvaRun r(std::string("7.2\n30\n") + answer + "\n");
    ASSERT_EQ(r.pages(), 4u) << answer;
    EXPECT_EQ(r.s.host.bells(), 1) << answer;
    EXPECT_EQ(text(r.page(3)), resultsPage) << answer;
  }
  const char* const askedAgain[] = {"5", "2.5", "1.5", "4.9"};
  for (const char* answer : askedAgain) {
    OrvaRun r(std::string("7.2\n30\n") + answer + "\n");
    ASSERT_EQ(r.pages(), 4u) << answer;
    EXPECT_EQ(r.s.host.bells(), 0) << answer;
    std::string expected(21, '\n');
    EXPECT_EQ(r.page(3).text(), expected + choiceRow + "\n\n\n\n") << answer;
  }
}

TEST(OrvaSession, ExitHandsOver) {
  OrvaRun r("7.2\n30\n5\n4\n");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.ending, console::Ending::HandOver);
  EXPECT_EQ(r.s.screen.rowText(6), std::string(35, ' ') + "YERNT!");
  EXPECT_EQ(r.s.screen.rowText(22), "");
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

std::vector<std::string> printerLines(const TestPrinter& printer) {
  const std::string& bytes = printer.paper;
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  lines.push_back(bytes.substr(from));
  return lines;
}

TEST(OrvaPrinting, PageOnEachDevice) {
  const char* const devices[] = {"LPT1:", "LPT2:", "COM1:", "COM2:"};
  for (int choice = 1; choice <= 4; ++choice) {
    SCOPED_TRACE(choice);
    OrvaRun r("7.2\n30\n3\n" + std::to_string(choice) + "\n4\n");
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(r.pages(), 5u);
    EXPECT_EQ(r.row(3, 6), std::string(34, ' ') + "PRINT MENU");
    EXPECT_EQ(r.row(3, 7), std::string(34, ' ') + "**********");
    EXPECT_EQ(r.row(3, 9 + choice - 1), std::string(27, ' ') + std::to_string(choice) +
                                            " - Send Output to " + (choice <= 2 ? "LPT:" : "COM:") +
                                            std::to_string(choice <= 2 ? choice : choice - 2));
    EXPECT_EQ(r.row(3, 15), std::string(23, ' ') + "Please Enter Your Choice (1 - 4) ?");
    // The screen after the printout: the notice, then the results menu.
    const char* const after = R"(



   Printout Complete...

       1 - Restart Program.
       2 - Recalculate with New Antenna Height.
       3 - Send Output to Printer.
       4 - Exit Program.












       Please Enter Your Choice (1 - 4) ?



)";
    EXPECT_EQ(text(r.page(4)), after);
    EXPECT_EQ(r.s.host.bells(), 0);
    EXPECT_EQ(r.s.printer.devices, std::vector<std::string>{devices[choice - 1]});
    EXPECT_EQ(printerLines(r.s.printer), printedPage());
  }
}

TEST(OrvaPrinting, PrintMenuRefusals) {
  for (const char* answer : {"0", "", "5", "-1", "2.5", "1.01"}) {
    OrvaRun r(std::string("7.2\n30\n3\n") + answer + "\n");
    ASSERT_EQ(r.pages(), 5u) << answer;
    EXPECT_EQ(r.s.host.bells(), 1) << answer;
    EXPECT_EQ(text(r.page(4)), resultsPage) << answer;
    EXPECT_TRUE(r.s.printer.devices.empty()) << answer;
  }
}

// The operator at the printer: puts it right (loads paper) when the printer message has
// asked `fixAt` times, then presses the key.
class PrinterRepairHost : public console::ScriptHost {
 public:
  PrinterRepairHost(const console::Screen& screen, std::string_view typed, TestPrinter& printer,
                    int fixAt)
      : ScriptHost(screen, typed), screen_(screen), printer_(printer), fixAt_(fixAt) {}
  console::Key readKey() override {
    if (screen_.rowText(12) == printerMessage && ++asked_ == fixAt_)
      printer_.room = TestPrinter::endless;
    return ScriptHost::readKey();
  }
  int asked() const { return asked_; }

 private:
  const console::Screen& screen_;
  TestPrinter& printer_;
  int fixAt_;
  int asked_ = 0;
};

// A printer that runs out of paper in the middle of the page.
struct RepairSession {
  RepairSession(std::string_view typed, int fixAt)
      : screen(24), host(screen, typed, printer, fixAt), con(screen, host) {
    printer.room = 500;
    con.channel1().setPortFactory(printer.factory());
    try {
      ending = runOrva(con);
      ended = true;
    } catch (const console::SessionEnd&) {
    }
  }
  TestPrinter printer;
  console::Screen screen;
  PrinterRepairHost host;
  console::PrintConsole con;
  console::Ending ending = console::Ending::Normal;
  bool ended = false;
};

TEST(OrvaPrinting, FailingPrinterThenOneKeyResumes) {
  // The first key finds the printer still failing; the second comes once it is put right.
  RepairSession r("7.2\n30\n3\n1\n  4\n", 2);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.host.asked(), 2);
  const std::vector<console::Screen>& pages = r.host.pages();
  ASSERT_EQ(pages.size(), 7u);
  for (size_t i : {4u, 5u}) {
    EXPECT_EQ(pages[i].rowText(12), printerMessage);
    EXPECT_EQ(pages[i].at(12, 11), (Cell{U'*', 11, 1, false}));
  }
  EXPECT_EQ(pages[6].rowText(4), "   Printout Complete...");
  EXPECT_EQ(pages[6].rowText(12), "");
  EXPECT_EQ(pages[6].rowText(22), choiceRow);
  // Nothing lost or doubled by the retries.
  EXPECT_EQ(printerLines(r.printer), printedPage());
}

TEST(OrvaPrinting, EscapeAbandonsThePrintout) {
  RepairSession r(
      "7.2\n30\n3\n1\n\x1b"
      "7\n4\n",
      0);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.ending, console::Ending::HandOver);
  const std::vector<console::Screen>& pages = r.host.pages();
  ASSERT_EQ(pages.size(), 7u);
  EXPECT_EQ(pages[4].rowText(12), printerMessage);
  // Back at the results menu, without the printout notice; 7 then shows the results again.
  const console::Screen& menu = pages[5];
  EXPECT_EQ(menu.text().find("Printout Complete"), std::string::npos);
  EXPECT_EQ(menu.rowText(12), "");
  EXPECT_EQ(menu.rowText(3), "       1 - Restart Program.");
  EXPECT_EQ(menu.rowText(22), choiceRow);
  EXPECT_EQ(text(pages[6]), resultsPage);
  EXPECT_EQ(r.printer.paper.size(), 500u);  // nothing after the printout was given up
}

}  // namespace
}  // namespace orva
