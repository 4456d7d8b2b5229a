/*
 * Runs whole NURIK sessions from scripted answers and checks the pages, beeps and ending they
 * produce. Most tests call runNurik in-process through NurikRun, which keeps the screen as it
 * stood at each question, so a test looks up a page by the question's text and its occurrence. The
 * pipe tests start the built program instead and check its plain pages, exit status and error
 * output. A script that stops short of M is normal in-process, but through the pipe it ends the
 * program with status 1.
 */
#include "nurik/nurik.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/dialects/print_console.hpp"
#include "tests/support/process.hpp"
#include "tests/support/session_run.hpp"

namespace nurik {
namespace {

using suite_test::Answer;

// NURIK on its 24 text rows; `run.ended` is false when the answers ran out first.
struct NurikRun {
  explicit NurikRun(std::initializer_list<Answer> answers)
      : run(
            [this](console::Screen& screen, console::Host& host) {
              console::PrintConsole con(screen, host);
              ending = runNurik(con);
            },
            answers, 24) {}
  // `nth` counts from 0, so 1 is the page where the same question was put a second time.
  const console::Screen& asking(std::string_view question, size_t nth = 0) const {
    return run.asking(question, nth);
  }

  // Must stay declared before `run`: the session lambda assigns it while `run` is being
  // constructed, and a later initializer would overwrite that result. It stays Normal when the
  // answers run out.
  console::Ending ending = console::Ending::Normal;
  suite_test::SessionRun run;
};

// No space at the end, although the program leaves one before the answer: row texts come without
// trailing blanks.
const std::string frequencyRow = "Please enter the design frequency in mHz?";
const std::string lastQuestionRow =
    "         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU?";

TEST(NurikSession, TableFor146MHz) {
  NurikRun r({"146"});
  ASSERT_EQ(r.run.pages().size(), 2u);
  EXPECT_EQ(r.asking(frequencyRow).rowText(8), frequencyRow);
  const char* const table = R"(




These calculations are for a 'J' antenna made from 300 ohm
twin-lead such as Belden 8230 with a velocity factor of .8

Please enter the design frequency in mHz? 146

DESIGN         LENGTH OF    LENGTH OF        TAP          GAP
 FREQ          1/4 WAVE     RADIATOR       DISTANCE     DISTANCE
(mHz)          (inches)     (inches)       (inches)     (inches)

 146           16.78618      39.03293      1.100203      .25

If this antenna will be inclosed inside a PVC plastic tube,
the dimensions should be reduced (multiply by 0.95).

 146           15.94687      37.08128      1.045193      .25



         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU?


)";
  const console::Screen& page = r.asking(lastQuestionRow);
  // The raw string opens with a line break, hence the "\n" put before the page. The text spans 25
  // rows, one more than the session uses.
  EXPECT_EQ("\n" + page.text(), table);
  // Column 58 is the point of ".25". The second cell was never written to, so it shows that the
  // colours fill the blank rows too.
  EXPECT_EQ(page.at(14, 58), (console::Cell{U'.', 11, 1, false}));
  EXPECT_EQ(page.at(24, 1), (console::Cell{U' ', 11, 1, false}));
}

TEST(NurikSession, NegativeFrequencyAccepted) {
  NurikRun r({"-146"});
  // The minus takes the blank kept for a sign, so the columns stay aligned; the gap is fixed and
  // keeps its sign.
  EXPECT_EQ(r.run.bells(), 0);
  EXPECT_EQ(r.asking(lastQuestionRow).rowText(14),
            "-146          -16.78618     -39.03293     -1.100203      .25");
}

// 0 has no wavelength: a beep, and the question again at its place with the old answer and
// any "Redo from start" gone.
TEST(NurikSession, ZeroFrequencyAskedAgain) {
  // The two bad answers are handled differently: "abc" brings the "Redo from start" text without a
  // beep, while 0 is a number and gives the single beep counted below.
  NurikRun r({"abc", "0", "146"});
  EXPECT_EQ(r.asking(frequencyRow, 1).rowText(9), "Redo from start");
  const console::Screen& again = r.asking(frequencyRow, 2);
  EXPECT_EQ(again.rowText(8), frequencyRow);
  EXPECT_EQ(again.rowText(9), "");
  EXPECT_EQ(again.rowText(10), "");
  EXPECT_EQ(r.run.bells(), 1);
  EXPECT_EQ(r.asking(lastQuestionRow).rowText(14),
            " 146           16.78618      39.03293      1.100203      .25");
}

// A frequency so near 0 that the wavelength is too long for a float beeps and is asked again
// in its place; far-out frequencies whose figures fit are shown, each a number.
TEST(NurikSession, FrequenciesWithoutDimensionsAskedAgain) {
  // The wavelength is about 11811 / frequency inches: 1e-35 gives 1.2e39, above the float limit of
  // 3.4e38, while 1e-30 gives 1.2e34 and fits.
  for (const char* refused : {"1e-38", "1e-35", "1e-40"}) {
    NurikRun r({refused, "146"});
    SCOPED_TRACE(refused);
    EXPECT_EQ(r.run.bells(), 1);
    const console::Screen& again = r.asking(frequencyRow, 1);
    EXPECT_EQ(again.rowText(8), frequencyRow);
    EXPECT_EQ(again.rowText(9), "");
    EXPECT_EQ(r.asking(lastQuestionRow).rowText(14),
              " 146           16.78618      39.03293      1.100203      .25");
  }
  for (const char* accepted : {"1e38", "-1e38", "1e-30", "3e38"}) {
    NurikRun r({accepted});
    SCOPED_TRACE(accepted);
    EXPECT_EQ(r.run.bells(), 0);
    std::string table = r.asking(lastQuestionRow).text();
    EXPECT_EQ(table.find("Inf"), std::string::npos) << table;
    EXPECT_EQ(table.find("NaN"), std::string::npos) << table;
  }
}

TEST(NurikSession, LastQuestionAnswers) {
  for (const char* restart : {"r", "R"}) {
    NurikRun r({"146", restart});
    // The answers run out at the new frequency question, so the session has not ended; the empty
    // row 14 shows that the old table was cleared.
    EXPECT_FALSE(r.run.ended);
    const console::Screen& again = r.asking(frequencyRow, 1);
    EXPECT_EQ(again.rowText(14), "") << restart;
  }
  for (const char* menu : {"m", "M"}) {
    NurikRun r({"146", menu});
    ASSERT_TRUE(r.run.ended) << menu;
    EXPECT_EQ(r.ending, console::Ending::HandOver);
    EXPECT_EQ(r.run.bells(), 0);
  }
  // Only a single letter counts, so "RM" is refused despite starting with R, and so is a bare
  // Enter. The table stays in place while the question is repeated.
  for (const char* other : {"RM", "x", ""}) {
    NurikRun r({"146", other});
    EXPECT_FALSE(r.run.ended);
    EXPECT_EQ(r.run.bells(), 1) << other;
    const console::Screen& again = r.asking(lastQuestionRow, 1);
    EXPECT_EQ(again.rowText(23), lastQuestionRow) << other;
    EXPECT_EQ(again.rowText(19), r.asking(lastQuestionRow).rowText(19));
  }
}

// The built program through a pipe, with no MENU on its PATH.
suite_test::Finished runNurikPiped(std::string_view input) {
  return suite_test::runPiped({suite_test::builtProgram("nurik").string()}, input,
                              {{"PATH", "/nonexistent"}});
}

TEST(NurikPipe, SessionToTheHandOver) {
  // Four pages: the frequency question, the last question, the same again after "x" is refused,
  // and the page at the end. The status is 0 even though no MENU can be found.
  suite_test::Finished run = runNurikPiped("146\nx\nm\n");
  EXPECT_EQ(run.exitStatus, 0);
  auto pages = suite_test::plainPages(run.out);
  ASSERT_EQ(pages.size(), 4u);
  for (const auto& page : pages) EXPECT_EQ(page.size(), 25u);
  // Pages are indexed from 0 here, so [7] is screen row 8.
  EXPECT_EQ(pages[0][7], frequencyRow);
  EXPECT_EQ(pages[1][13], " 146           16.78618      39.03293      1.100203      .25");
  EXPECT_EQ(pages[1][18], " 146           15.94687      37.08128      1.045193      .25");
  EXPECT_EQ(pages[2][22], lastQuestionRow);
  EXPECT_EQ(pages[3][22], lastQuestionRow + " m");
  EXPECT_EQ(run.err, "");
}

TEST(NurikPipe, InputEndingEarly) {
  suite_test::Finished run = runNurikPiped("146\n");
  EXPECT_EQ(run.exitStatus, 1);
  // One page for each of the two questions and one as the program stops.
  EXPECT_EQ(suite_test::plainPages(run.out).size(), 3u);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace nurik
