#include <gtest/gtest.h>

#include "quendral/shell.hpp"
#include "quendral/yagi/figures.hpp"
#include "tests/quendral/yagi/yagi_session.hpp"

namespace quendral {
namespace {

const char* const criteriaQuestion = "                     Is this criteria correct   <Y/N> ?";

TEST(YagiDesignScreen, QuestionsFallOnTheirRows) {
  YagiRun r(typicalInputs + "3\n");
  ASSERT_GE(r.pages(), 6u);
  EXPECT_EQ(r.page(5).text(),
            "\n"
            "                       ***** ANTENNA DESIGN *****\n"
            "\n"
            "            What is the CENTER FREQUENCY of the ANTENNA in MHz ? 432\n"
            "\n"
            "            How many ELEMENTS                                  ? 10\n"
            "\n"
            "            The program uses ENGLISH and METRIC units.\n"
            "\n"
            "            Which unit would you like to use - <E/M>           ? M\n"
            "\n"
            "            What is the ELEMENT DIAMETER (in mm)               ? 4\n"
            "\n"
            "            What is the BOOM DIAMETER (in mm)                  ? 20\n"
            "\n"
            "            ELEMENTS can be:\n"
            "\n"
            "                      1.  INSULATED THRU the boom\n"
            "\n"
            "                      2.  INSULATED FROM the Boom\n"
            "\n"
            "                      3.  NOT INSULATED from the boom\n"
            "\n"
            "            Select ELEMENT mounting         <1, 2, or 3>   ?\n"
            "\n");
  EXPECT_EQ(r.page(5).at(4, 13), (console::Cell{U'W', 14, 1, false}));
  EXPECT_EQ(r.page(5).at(24, 13), (console::Cell{U'S', 15, 1, false}));
}

TEST(YagiDesignScreen, CriteriaOfTheTypicalDesign) {
  YagiRun r(typicalInputs + "3\nN\n");
  ASSERT_EQ(r.pages(), 7u);
  EXPECT_EQ(r.page(6).text(),
            "\n"
            "\n"
            "            ***** GENERAL CRITERIA FOR THE DESIRED ANTENNA *****\n"
            "   ------------------------------------------------------------------------\n"
            "\n"
            "        1.  DESIGN FREQUENCY   :    432.00  Mhz\n"
            "        2.  NUMBER OF ELEMENTS :     10\n"
            "        3.  ELEMENT DIAMETER   :      4.00  mm    =   0.157  ins\n"
            "        4.  BOOM DIAMETER      :     20.00  mm    =   0.787  ins\n"
            "        5.  BOOM CORRECTION FACTOR    9.72  mm    =   0.382  ins\n"
            "        6.  QR5TK design with tapered spacing  to optimise gain\n"
            "\n\n\n\n\n"
            "            ***  Elements are NOT INSULATED from the Boom ***\n"
            "\n\n\n\n\n\n" +
                std::string(criteriaQuestion) + "\n\n");
  EXPECT_EQ(r.next, Next::MainMenu);  // "N"
}

TEST(YagiDesignScreen, MountingAnswers) {
  struct Case {
    const char* answer;
    const char* correction;
    int noteRow;
    const char* note;
  } cases[] = {
      {"1", "        5.  BOOM CORRECTION FACTOR    4.86  mm    =   0.191  ins", 17,
       "           ***  Elements are to be INSULATED THRU the Boom ***"},
      {"2", "        5.  BOOM CORRECTION FACTOR    0.00  mm    =   0.000  ins", 15,
       "      *** Elements to be INSULATED FROM the boom by a boom diameter ***"},
      {"3", "        5.  BOOM CORRECTION FACTOR    9.72  mm    =   0.382  ins", 17,
       "            ***  Elements are NOT INSULATED from the Boom ***"},
      {"4", "        5.  BOOM CORRECTION FACTOR    0.00  mm    =   0.000  ins", 15,
       "      *** Elements to be INSULATED FROM the boom by a boom diameter ***"},
      {"", "        5.  BOOM CORRECTION FACTOR    0.00  mm    =   0.000  ins", 15,
       "      *** Elements to be INSULATED FROM the boom by a boom diameter ***"},
  };
  for (const Case& c : cases) {
    YagiRun r(typicalInputs + c.answer + "\n");
    ASSERT_EQ(r.pages(), 7u) << c.answer;
    EXPECT_EQ(r.row(6, 10), c.correction) << c.answer;
    EXPECT_EQ(r.row(6, c.noteRow), c.note) << c.answer;
    EXPECT_EQ(r.row(6, 24), criteriaQuestion) << c.answer;
    if (c.noteRow == 15) {
      EXPECT_EQ(r.row(6, 19), "     NOTE: When an element is spaced at least one boom diameter");
      EXPECT_EQ(r.row(6, 20), "           away from the boom there will be little effect on its");
      EXPECT_EQ(r.row(6, 21), "           electrical length - no boom correction necessary.");
    }
  }
}

TEST(YagiDesignScreen, UnitAnswers) {
  YagiRun english("432\n10\ne\n0.1875\n1\n2\n");
  EXPECT_EQ(english.row(4, 12),
            "            What is the ELEMENT DIAMETER (in inches)           ? 0.1875");
  EXPECT_EQ(english.row(5, 14),
            "            What is the BOOM DIAMETER (in inches)              ? 1");
  EXPECT_EQ(english.row(6, 8), "        3.  ELEMENT DIAMETER   :      4.76  mm    =   0.187  ins");
  EXPECT_EQ(english.row(6, 9), "        4.  BOOM DIAMETER      :     25.40  mm    =   1.000  ins");
  for (const char* metric : {"m", "M", "x", ""}) {
    YagiRun r(std::string("432\n10\n") + metric + "\n");
    EXPECT_EQ(r.row(3, 12), "            What is the ELEMENT DIAMETER (in mm)               ?")
        << metric;
  }
}

TEST(YagiDesignScreen, OtherCriteriaAnswersRedrawTheScreen) {
  YagiRun r(typicalInputs + "3\nx\n\ny\n");
  ASSERT_GE(r.pages(), 9u);
  EXPECT_EQ(r.page(7), r.page(6));
  EXPECT_EQ(r.page(8), r.page(6));
  EXPECT_EQ(r.row(9, 5), "                   ***** PLEASE WAIT FOR CALCULATIONS *****");
}

TEST(YagiDesignScreen, RefusedNumbersAreAskedAgain) {
  YagiRun r("0\n-5\n432\n1\n0\n2\nM\n0\n4\n");
  EXPECT_EQ(r.row(1, 5), "            The CENTER FREQUENCY must be more than 0 MHz");
  EXPECT_EQ(r.row(1, 6), "            What is the CENTER FREQUENCY of the ANTENNA in MHz ?");
  EXPECT_EQ(r.row(2, 7), "            The CENTER FREQUENCY must be more than 0 MHz");
  EXPECT_EQ(r.row(4, 11),
            "            At least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)");
  EXPECT_EQ(r.row(5, 13),
            "            At least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)");
  EXPECT_EQ(r.row(5, 14), "            How many ELEMENTS                                  ?");
  EXPECT_EQ(r.row(8, 21), "            The ELEMENT DIAMETER must be more than 0");
  EXPECT_EQ(r.row(9, 24), "            What is the BOOM DIAMETER (in mm)                  ?");
  EXPECT_EQ(r.run.design.elementCount, 2);
  EXPECT_EQ(r.run.design.elementDiameterMm, 4);

  YagiRun inches("432\n10\nE\n0\n.125\n");
  EXPECT_EQ(inches.row(4, 13), "            The ELEMENT DIAMETER must be more than 0");
  EXPECT_EQ(inches.row(4, 14), "            What is the ELEMENT DIAMETER (in inches)           ?");
}

// An answer that leaves a figure of the design without a value (too large for a float, or
// NaN) is refused under it, with what is wrong, and the question is asked again.
TEST(YagiDesignScreen, AnswersWhoseFiguresAreNoNumbersAreAskedAgain) {
  const std::string frequency = "            What is the CENTER FREQUENCY of the ANTENNA in MHz ?";
  const std::string elementMm = "            What is the ELEMENT DIAMETER (in mm)               ?";
  const std::string elementIn = "            What is the ELEMENT DIAMETER (in inches)           ?";
  const std::string boomIn = "            What is the BOOM DIAMETER (in inches)              ?";
  const std::string frequencyTooSmall =
      "            The CENTER FREQUENCY is too small to design for";
  const std::string boomOut = "            The BOOM DIAMETER is out of range for the design";
  struct Case {
    std::string typed;
    int row;  // of the message; the question follows on the next row
    std::string message;
    std::string question;
  } cases[] = {
      {"1e-38", 5, frequencyTooSmall, frequency},
      {"1e-34", 5, frequencyTooSmall, frequency},
      {"-1e38", 5, "            The CENTER FREQUENCY must be more than 0 MHz", frequency},
      {"432\n10\nM\n1e-38", 13, "            The ELEMENT DIAMETER is too small to design for",
       elementMm},
      // Near 0.36 wavelength the thickness terms reach 0.
      {"432\n10\nM\n250.43", 13, "            The ELEMENT DIAMETER is too large to design for",
       elementMm},
      {"432\n10\nE\n1e38", 13, "            The ELEMENT DIAMETER is too large to design for",
       elementIn},
      {"432\n10\nE\n.1875\n1e38", 15, boomOut, boomIn},
      {"432\n10\nE\n.1875\n-1e38", 15, boomOut, boomIn},
  };
  for (const Case& c : cases) {
    YagiRun r(c.typed + "\n");
    SCOPED_TRACE(c.typed);
    const console::Screen& again = r.page(r.pages() - 1);
    EXPECT_EQ(again.rowText(c.row), c.message);
    EXPECT_EQ(again.rowText(c.row + 1), c.question);
    EXPECT_TRUE(r.inputEnded);
  }
}

TEST(YagiDesignScreen, TooManyElements) {
  for (const char* count : {"49", "48.5"}) {
    YagiRun r(std::string("432\n") + count + "\n");
    ASSERT_EQ(r.pages(), 3u) << count;
    const console::Screen& p = r.page(2);
    EXPECT_EQ(p.rowText(5), "                        ***** TO MANY ELEMENTS *****");
    EXPECT_EQ(p.at(5, 25), (console::Cell{U'*', 15, 1, true}));
    EXPECT_EQ(p.rowText(10), "");
    EXPECT_EQ(p.rowText(11),
              "          THE TOTAL NUMBER OF ELEMENTS THIS PROGRAM CAN HANDLE IS 48");
    EXPECT_EQ(p.rowText(14),
              "    TOTAL NUMBER OF ELEMENTS =  REFLECTOR, DRIVEN ELEMENT AND ALL DIRECTORS");
    EXPECT_EQ(p.rowText(24), "              Do you wish to reduce the number of elements <Y/Q>  ?");
  }
  struct Case {
    const char* answer;
    Next next;
  } answers[] = {{"Y", Next::MainMenu}, {"y", Next::MainMenu},    {"x", Next::MainMenu},
                 {"", Next::MainMenu},  {"Q", Next::Termination}, {"q", Next::Termination}};
  for (const Case& c : answers) {
    YagiRun r(std::string("432\n49\n") + c.answer + "\n");
    EXPECT_EQ(r.next, c.next) << c.answer;
  }
  YagiRun fortyEight("432\n48\n");
  EXPECT_EQ(fortyEight.row(2, 10),
            "            Which unit would you like to use - <E/M>           ?");
}

TEST(YagiDesignScreen, BoomTooLarge) {
  YagiRun r("144\n10\nM\n4\n150\n3\nx\nY\n");
  ASSERT_EQ(r.pages(), 8u);
  EXPECT_EQ(r.page(6).text(),
            "\n"
            "           ***** BOOM TOO LARGE FOR CORRECTION CALCULATION *****\n"
            "\n\n"
            "        The frequency you have selected is:        144.00  Mhz\n"
            "\n"
            "        The boom diameter you have selected is:    150.00 mm =  5.905 ins\n"
            "\n"
            "        The MAXIMUM boom diameters for each band are:\n"
            "\n"
            "        FREQ            BAND              MM             INCHES\n"
            " ------------------------------------------------------------------\n"
            "\n"
            "       50 Mhz           6 Meters        419.71           16.524\n"
            "      144 Mhz           2 Meters        145.73            5.737\n"
            "      222 Mhz           1.25 Meters      94.53            3.722\n"
            "      432 Mhz          70 cm             48.58            1.912\n"
            "      903 Mhz          33 cm             23.24            0.915\n"
            "     1296 Mhz          23 cm             16.19            0.637\n"
            "     2304 MHZ          13 CM              9.11            0.359\n"
            "\n\n\n"
            "              Do you want to change the boom diameter <Y/Q> ?\n"
            "\n");
  EXPECT_EQ(r.page(6).at(2, 12), (console::Cell{U'*', 15, 1, true}));
  EXPECT_EQ(r.page(7), r.page(6));  // "x" asks again
  EXPECT_EQ(r.next, Next::MainMenu);
  EXPECT_EQ(YagiRun("144\n10\nM\n4\n150\n3\nq\n").next, Next::Termination);
  EXPECT_EQ(YagiRun("144\n10\nM\n4\n150\n1\nQ\n").next, Next::Termination);
  // A ratio of exactly 0.07 (a wavelength of 1 m, a 70 mm boom) is refused without the title.
  YagiRun edge("299.792458\n10\nM\n4\n70\n3\n");
  ASSERT_EQ(edge.pages(), 7u);
  EXPECT_FLOAT_EQ(edge.run.design.boomRatio, boomRatioLimit);
  EXPECT_EQ(edge.row(6, 2), "");
  EXPECT_EQ(edge.row(6, 4), "        The frequency you have selected is:        299.79  Mhz");
  EXPECT_EQ(edge.row(6, 13), "       50 Mhz           6 Meters        419.71           16.524");
  EXPECT_EQ(edge.row(6, 24), "              Do you want to change the boom diameter <Y/Q> ?");
  for (int row = 1; row <= console::Screen::height; ++row)
    for (int column = 1; column <= console::Screen::width; ++column)
      EXPECT_FALSE(edge.page(6).at(row, column).blink) << row << "," << column;
  // A 400 mm boom at 50 MHz is still on the table; mounting 2 has no boom check at all.
  EXPECT_EQ(YagiRun("50\n10\nM\n4\n400\n3\n").row(6, 24), criteriaQuestion);
  EXPECT_EQ(YagiRun("144\n10\nM\n4\n150\n2\n").row(6, 24), criteriaQuestion);
}

TEST(YagiDesignScreen, NothingIsRememberedAfterTheMainMenuReturn) {
  // The first design ends at the boom-too-large screen; the second, with the same boom but
  // mounting 2, must not find the first one's boom ratio or correction.
  PrintSession s("y\n1\n144\n10\nM\n4\n150\n3\nY\n1\n144\n10\nM\n4\n150\n2\n");
  EXPECT_THROW(runQuendral(s.con), console::SessionEnd);
  const console::Screen& last = s.host.pages().back();
  EXPECT_EQ(last.rowText(10), "        5.  BOOM CORRECTION FACTOR    0.00  mm    =   0.000  ins");
  EXPECT_EQ(last.rowText(24), criteriaQuestion);
  const console::Screen& second = s.host.pages().at(s.host.pages().size() - 7);
  EXPECT_EQ(second.rowText(4), "            What is the CENTER FREQUENCY of the ANTENNA in MHz ?");
}

}  // namespace
}  // namespace quendral
