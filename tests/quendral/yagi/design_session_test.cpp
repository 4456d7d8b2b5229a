/*
 * Plays scripted answers through the antenna design questions and checks the screens they produce.
 * A YagiRun takes its answers in order, and a test then picks the page that was showing when a
 * question was put, the optional number choosing a repeat: 0 is the first asking, 1 the second.
 * Since the page is taken at the question, the answer to it is not there yet. A script that runs
 * out leaves the run waiting at the open question, while one that reaches an exit sets next. Rows
 * and columns count from 1, so blank lines in the expected text matter.
 */
#include <gtest/gtest.h>

#include "quendral/shell.hpp"
#include "quendral/yagi/figures.hpp"
#include "tests/quendral/yagi/yagi_session.hpp"

namespace quendral {
namespace {

TEST(YagiDesignScreen, QuestionsFallOnTheirRows) {
  // The five typical answers are the ones echoed on the page: 432, 10, M, 4 and 20. The "3"
  // appended here answers the mounting question itself, so nothing stands after the last question
  // mark.
  YagiRun r(followedBy(typicalInputs, {"3"}));
  const console::Screen& page = r.asking(mountingQuestion);
  EXPECT_EQ(page.text(),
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
  // The text comparison covers characters alone, so two cells check the attributes too. The first
  // letter of the frequency question on row 4 and that of the mounting question on row 24 differ
  // in their first attribute number.
  EXPECT_EQ(page.at(4, 13), (console::Cell{U'W', 14, 1, false}));
  EXPECT_EQ(page.at(24, 13), (console::Cell{U'S', 15, 1, false}));
}

TEST(YagiDesignScreen, CriteriaOfTheTypicalDesign) {
  YagiRun r(followedBy(typicalInputs, {"3", "N"}));
  // There is one page for each question put. Five typical answers, the mounting and the criteria
  // answer make seven, and "N" leaves the design without putting an eighth.
  ASSERT_EQ(r.run.pages().size(), 7u);
  // The correction follows from the wavelength: 299792.458 / 432 is 693.96 mm, the 20 mm boom is
  // 0.0288 of that, and the factor for this ratio is 0.014, which gives 9.72 mm. The runs of line
  // breaks keep the mounting note on row 17 and the question on row 24.
  EXPECT_EQ(r.asking(criteriaQuestion).text(),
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
                criteriaQuestion + "\n\n");
  EXPECT_EQ(r.next, Next::MainMenu);  // "N"
}

// Only "1" and "3" get a boom correction, and mounting 1 gets half that of mounting 3: 4.86 mm
// against 9.72 mm. Any other answer tried here, including an empty one, is taken as mounting 2
// rather than asked again.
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
    YagiRun r(followedBy(typicalInputs, {c.answer}));
    // Six answers give seven pages because the criteria question is still waiting for its answer.
    // The ASSERT ends the test before a page that was never drawn is looked up.
    ASSERT_EQ(r.run.pages().size(), 7u) << c.answer;
    const console::Screen& criteria = r.asking(criteriaQuestion);
    EXPECT_EQ(criteria.rowText(10), c.correction) << c.answer;
    EXPECT_EQ(criteria.rowText(c.noteRow), c.note) << c.answer;
    EXPECT_EQ(criteria.rowText(24), criteriaQuestion) << c.answer;
    // Row 15 marks the mounting 2 layout. Its note starts two rows higher than the others to leave
    // room for the explanation on rows 19 to 21.
    if (c.noteRow == 15) {
      EXPECT_EQ(criteria.rowText(19),
                "     NOTE: When an element is spaced at least one boom diameter");
      EXPECT_EQ(criteria.rowText(20),
                "           away from the boom there will be little effect on its");
      EXPECT_EQ(criteria.rowText(21),
                "           electrical length - no boom correction necessary.");
    }
  }
}

TEST(YagiDesignScreen, UnitAnswers) {
  // A lower case "e" selects inches as well. The answers are converted at once and the criteria
  // show both units: 0.1875 in is 4.7625 mm, printed as 4.76, and a 1 in boom is 25.40 mm.
  YagiRun english({"432", "10", "e", "0.1875", "1", "2"});
  EXPECT_EQ(english.asking(boomQuestion).rowText(12), elementInQuestion + " 0.1875");
  EXPECT_EQ(english.asking(mountingQuestion).rowText(14),
            "            What is the BOOM DIAMETER (in inches)              ? 1");
  const console::Screen& criteria = english.asking(criteriaQuestion);
  EXPECT_EQ(criteria.rowText(8),
            "        3.  ELEMENT DIAMETER   :      4.76  mm    =   0.187  ins");
  EXPECT_EQ(criteria.rowText(9),
            "        4.  BOOM DIAMETER      :     25.40  mm    =   1.000  ins");
  // Metric is the fallback, not a checked answer: "x" and an empty line lead to the millimetre
  // question just as "m" does.
  for (const char* metric : {"m", "M", "x", ""}) {
    YagiRun r({"432", "10", metric});
    EXPECT_EQ(r.asking(elementMmQuestion).rowText(12), elementMmQuestion) << metric;
  }
}

TEST(YagiDesignScreen, OtherCriteriaAnswersRedrawTheScreen) {
  // "x" and the empty answer each bring the criteria page back, and the third answer, "y", moves
  // on. That makes three askings, with the repeats at index 1 and 2.
  YagiRun r(followedBy(typicalInputs, {"3", "x", "", "y"}));
  EXPECT_EQ(r.run.timesAsked(criteriaQuestion), 3u);
  // The repeats must equal the first page as a whole, so a redraw may not scroll or leave the
  // earlier answer behind.
  EXPECT_EQ(r.asking(criteriaQuestion, 1), r.asking(criteriaQuestion));
  EXPECT_EQ(r.asking(criteriaQuestion, 2), r.asking(criteriaQuestion));
  EXPECT_EQ(r.prompted(hardCopyQuestion).rowText(5),
            "                   ***** PLEASE WAIT FOR CALCULATIONS *****");
}

TEST(YagiDesignScreen, RefusedNumbersAreAskedAgain) {
  // Read in groups, the script is 0, -5, 432 for the frequency, 1, 0, 2 for the elements, M for
  // the unit, and 0, 4 for the diameter. It ends with the boom question open.
  YagiRun r({"0", "-5", "432", "1", "0", "2", "M", "0", "4"});
  const std::string tooFew =
      "            At least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)";
  EXPECT_EQ(r.asking(frequencyQuestion, 1).rowText(5),
            "            The CENTER FREQUENCY must be more than 0 MHz");
  EXPECT_EQ(r.asking(frequencyQuestion, 1).rowText(6), frequencyQuestion);
  // A refusal adds two rows, the message and the repeated question. The frequency is first asked
  // on row 4, so its messages fall on rows 5 and 7 and its repeats on rows 6 and 8.
  EXPECT_EQ(r.asking(frequencyQuestion, 2).rowText(7),
            "            The CENTER FREQUENCY must be more than 0 MHz");
  EXPECT_EQ(r.asking(elementsQuestion, 1).rowText(11), tooFew);
  EXPECT_EQ(r.asking(elementsQuestion, 2).rowText(13), tooFew);
  EXPECT_EQ(r.asking(elementsQuestion, 2).rowText(14), elementsQuestion);
  EXPECT_EQ(r.asking(elementMmQuestion, 1).rowText(21),
            "            The ELEMENT DIAMETER must be more than 0");
  // The boom question is normally on row 14. Five refusals at two rows apiece push it down to row
  // 24.
  EXPECT_EQ(r.asking(boomQuestion).rowText(24),
            "            What is the BOOM DIAMETER (in mm)                  ?");
  // The refused entries leave no trace in the design, which holds the last answer given to each of
  // these questions.
  EXPECT_EQ(r.values.design.elementCount, 2);
  EXPECT_EQ(r.values.design.elementDiameterMm, 4);

  YagiRun inches({"432", "10", "E", "0", ".125"});
  EXPECT_EQ(inches.asking(elementInQuestion, 1).rowText(13),
            "            The ELEMENT DIAMETER must be more than 0");
  EXPECT_EQ(inches.asking(elementInQuestion, 1).rowText(14), elementInQuestion);
}

// An answer that leaves a figure of the design without a value (too large for a float, or
// NaN) is refused under it, with what is wrong, and the question is asked again.
TEST(YagiDesignScreen, AnswersWhoseFiguresAreNoNumbersAreAskedAgain) {
  const std::string boomIn = "            What is the BOOM DIAMETER (in inches)              ?";
  const std::string frequencyTooSmall =
      "            The CENTER FREQUENCY is too small to design for";
  const std::string boomOut = "            The BOOM DIAMETER is out of range for the design";
  // The extreme values are finite floats whose derived figures are not. At 1e-34 MHz the
  // wavelength is about 3e39 mm, beyond the float limit of about 3.4e38, and 1e38 in becomes
  // 2.54e39 mm. The sign is judged before the size, so -1e38 MHz is reported as not more than 0.
  struct Case {
    std::vector<Answer> answers;
    int row;  // of the message; the question follows on the next row
    std::string message;
    std::string question;
  } cases[] = {
      {{"1e-38"}, 5, frequencyTooSmall, frequencyQuestion},
      {{"1e-34"}, 5, frequencyTooSmall, frequencyQuestion},
      {{"-1e38"}, 5, "            The CENTER FREQUENCY must be more than 0 MHz", frequencyQuestion},
      {{"432", "10", "M", "1e-38"},
       13,
       "            The ELEMENT DIAMETER is too small to design for",
       elementMmQuestion},
      // Near 0.36 wavelength the thickness terms reach 0.
      {{"432", "10", "M", "250.43"},
       13,
       "            The ELEMENT DIAMETER is too large to design for",
       elementMmQuestion},
      {{"432", "10", "E", "1e38"},
       13,
       "            The ELEMENT DIAMETER is too large to design for",
       elementInQuestion},
      {{"432", "10", "E", ".1875", "1e38"}, 15, boomOut, boomIn},
      {{"432", "10", "E", ".1875", "-1e38"}, 15, boomOut, boomIn},
  };
  for (const Case& c : cases) {
    YagiRun r(c.answers);
    SCOPED_TRACE(typed(c.answers));
    // Index 1 exists only if the question was put a second time, so this lookup also checks that
    // the answer was refused.
    const console::Screen& again = r.asking(c.question, 1);
    EXPECT_EQ(again.rowText(c.row), c.message);
    EXPECT_EQ(again.rowText(c.row + 1), c.question);
    EXPECT_FALSE(r.run.ended);
  }
}

TEST(YagiDesignScreen, TooManyElements) {
  const std::string reduceQuestion =
      "              Do you wish to reduce the number of elements <Y/Q>  ?";
  // The limit is applied to the number as typed. 48.5 is refused although its whole part, 48,
  // would fit.
  for (const char* count : {"49", "48.5"}) {
    YagiRun r({"432", count});
    ASSERT_EQ(r.run.pages().size(), 3u) << count;
    const console::Screen& p = r.asking(reduceQuestion);
    EXPECT_EQ(p.rowText(5), "                        ***** TO MANY ELEMENTS *****");
    // The last member is the blink flag, which the row text cannot show.
    EXPECT_EQ(p.at(5, 25), (console::Cell{U'*', 15, 1, true}));
    EXPECT_EQ(p.rowText(10), "");
    EXPECT_EQ(p.rowText(11),
              "          THE TOTAL NUMBER OF ELEMENTS THIS PROGRAM CAN HANDLE IS 48");
    EXPECT_EQ(p.rowText(14),
              "    TOTAL NUMBER OF ELEMENTS =  REFLECTOR, DRIVEN ELEMENT AND ALL DIRECTORS");
    EXPECT_EQ(p.rowText(24), reduceQuestion);
  }
  // Only Q, in either case, ends the program here. Other answers, even "x" and an empty one,
  // return to the main menu without a repeat, unlike the boom screen below.
  struct Case {
    const char* answer;
    Next next;
  } answers[] = {{"Y", Next::MainMenu}, {"y", Next::MainMenu},    {"x", Next::MainMenu},
                 {"", Next::MainMenu},  {"Q", Next::Termination}, {"q", Next::Termination}};
  for (const Case& c : answers) {
    YagiRun r({"432", "49", c.answer});
    EXPECT_EQ(r.next, c.next) << c.answer;
  }
  // 48 is the largest count accepted. The run goes straight on to the unit question, on its usual
  // row 10.
  YagiRun fortyEight({"432", "48"});
  EXPECT_EQ(fortyEight.asking(unitQuestion).rowText(10), unitQuestion);
}

TEST(YagiDesignScreen, BoomTooLarge) {
  const std::string changeQuestion =
      "              Do you want to change the boom diameter <Y/Q> ?";
  // At 144 MHz the wavelength is 2081.89 mm, so a 150 mm boom has a ratio of 0.07205, over the
  // limit of 0.07. The check comes after the mounting answer because mounting 2 does not need it.
  YagiRun r({"144", "10", "M", "4", "150", "3", "x", "Y"});
  ASSERT_EQ(r.run.pages().size(), 8u);
  const console::Screen& tooLarge = r.asking(changeQuestion);
  EXPECT_EQ(tooLarge.text(),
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
            "\n\n\n" +
                changeQuestion +
                "\n"
                "\n");
  EXPECT_EQ(tooLarge.at(2, 12), (console::Cell{U'*', 15, 1, true}));
  EXPECT_EQ(r.asking(changeQuestion, 1), tooLarge);  // "x" asks again
  EXPECT_EQ(r.next, Next::MainMenu);
  // Q leaves from this screen in either case, and the screen appears for mounting 1 as well as
  // mounting 3.
  EXPECT_EQ(YagiRun({"144", "10", "M", "4", "150", "3", "q"}).next, Next::Termination);
  EXPECT_EQ(YagiRun({"144", "10", "M", "4", "150", "1", "Q"}).next, Next::Termination);
  // A ratio of exactly 0.07 (a wavelength of 1 m, a 70 mm boom) is refused without the title.
  YagiRun edge({"299.792458", "10", "M", "4", "70", "3"});
  ASSERT_EQ(edge.run.pages().size(), 7u);
  EXPECT_FLOAT_EQ(edge.values.design.boomRatio, boomRatioLimit);
  // The title is left out but its row stays blank, so the rest of the page keeps its rows and the
  // question is still on row 24.
  const console::Screen& untitled = edge.asking(changeQuestion);
  EXPECT_EQ(untitled.rowText(2), "");
  EXPECT_EQ(untitled.rowText(4), "        The frequency you have selected is:        299.79  Mhz");
  EXPECT_EQ(untitled.rowText(13),
            "       50 Mhz           6 Meters        419.71           16.524");
  EXPECT_EQ(untitled.rowText(24), changeQuestion);
  // Searching the whole screen shows that no blinking cell is left anywhere, not just on the title
  // row.
  for (int row = 1; row <= console::Screen::height; ++row)
    for (int column = 1; column <= console::Screen::width; ++column)
      EXPECT_FALSE(untitled.at(row, column).blink) << row << "," << column;
  // A 400 mm boom at 50 MHz is still on the table; mounting 2 has no boom check at all.
  EXPECT_TRUE(YagiRun({"50", "10", "M", "4", "400", "3"}).run.asked(criteriaQuestion));
  // These are the frequency and boom refused above. Only the mounting differs, and that alone lets
  // the design reach its criteria.
  EXPECT_TRUE(YagiRun({"144", "10", "M", "4", "150", "2"}).run.asked(criteriaQuestion));
}

// This goes through the whole shell, since the state to check lives across two visits to the main
// menu. "y" and "1" lead into the first design, and after the "Y" that leaves it a single "1"
// starts the second.
TEST(YagiDesignScreen, NothingIsRememberedAfterTheMainMenuReturn) {
  // The first design ends at the boom-too-large screen; the second, with the same boom but
  // mounting 2, must not find the first one's boom ratio or correction.
  QuendralRun r(
      {"y", "1", "144", "10", "M", "4", "150", "3", "Y", "1", "144", "10", "M", "4", "150", "2"});
  EXPECT_FALSE(r.run.ended);
  // The first design never gets as far as its criteria, so the first asking of this question
  // already belongs to the second design.
  const console::Screen& criteria = r.asking(criteriaQuestion);
  EXPECT_EQ(criteria.rowText(10),
            "        5.  BOOM CORRECTION FACTOR    0.00  mm    =   0.000  ins");
  EXPECT_EQ(criteria.rowText(24), criteriaQuestion);
  // The second asking is the second design's. Finding it on row 4 shows that the page was started
  // afresh.
  EXPECT_EQ(r.asking(frequencyQuestion, 1).rowText(4), frequencyQuestion);
}

}  // namespace
}  // namespace quendral
