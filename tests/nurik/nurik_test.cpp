#include "nurik/nurik.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/process.hpp"
#include "tests/support/session.hpp"

namespace nurik {
namespace {

// A session with the page at every question; `ended` is false when the keys ran out first.
struct NurikRun {
  explicit NurikRun(std::string_view typed) : s(typed, 24) {
    try {
      ending = runNurik(s.con);
      ended = true;
    } catch (const console::SessionEnd&) {
    }
  }
  const console::Screen& page(size_t i) const { return s.host.pages().at(i); }
  size_t pages() const { return s.host.pages().size(); }

  PrintSession s;
  console::Ending ending = console::Ending::Normal;
  bool ended = false;
};

const std::string frequencyRow = "Please enter the design frequency in mHz?";
const std::string lastQuestionRow =
    "         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU?";

TEST(NurikSession, TableFor146MHz) {
  NurikRun r("146\n");
  ASSERT_EQ(r.pages(), 2u);
  EXPECT_EQ(r.page(0).rowText(8), frequencyRow);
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
  EXPECT_EQ("\n" + r.page(1).text(), table);
  EXPECT_EQ(r.page(1).at(14, 58), (console::Cell{U'.', 11, 1, false}));
  EXPECT_EQ(r.page(1).at(24, 1), (console::Cell{U' ', 11, 1, false}));
}

TEST(NurikSession, NegativeFrequencyAccepted) {
  NurikRun r("-146\n");
  ASSERT_EQ(r.pages(), 2u);
  EXPECT_EQ(r.s.host.bells(), 0);
  EXPECT_EQ(r.page(1).rowText(14), "-146          -16.78618     -39.03293     -1.100203      .25");
}

// 0 has no wavelength: a beep, and the question again at its place with the old answer and
// any "Redo from start" gone.
TEST(NurikSession, ZeroFrequencyAskedAgain) {
  NurikRun r("abc\n0\n146\n");
  ASSERT_EQ(r.pages(), 4u);
  EXPECT_EQ(r.page(1).rowText(9), "Redo from start");
  EXPECT_EQ(r.page(2).rowText(8), frequencyRow);
  EXPECT_EQ(r.page(2).rowText(9), "");
  EXPECT_EQ(r.page(2).rowText(10), "");
  EXPECT_EQ(r.s.host.bells(), 1);
  EXPECT_EQ(r.page(3).rowText(14), " 146           16.78618      39.03293      1.100203      .25");
}

// A frequency so near 0 that the wavelength is too long for a float beeps and is asked again
// in its place; far-out frequencies whose figures fit are shown, each a number.
TEST(NurikSession, FrequenciesWithoutDimensionsAskedAgain) {
  for (const char* refused : {"1e-38", "1e-35", "1e-40"}) {
    NurikRun r(std::string(refused) + "\n146\n");
    SCOPED_TRACE(refused);
    ASSERT_EQ(r.pages(), 3u);
    EXPECT_EQ(r.s.host.bells(), 1);
    EXPECT_EQ(r.page(1).rowText(8), frequencyRow);
    EXPECT_EQ(r.page(1).rowText(9), "");
    EXPECT_EQ(r.page(2).rowText(14),
              " 146           16.78618      39.03293      1.100203      .25");
  }
  for (const char* accepted : {"1e38", "-1e38", "1e-30", "3e38"}) {
    NurikRun r(std::string(accepted) + "\n");
    SCOPED_TRACE(accepted);
    ASSERT_EQ(r.pages(), 2u);
    EXPECT_EQ(r.s.host.bells(), 0);
    std::string table = r.page(1).text();
    EXPECT_EQ(table.find("Inf"), std::string::npos) << table;
    EXPECT_EQ(table.find("NaN"), std::string::npos) << table;
  }
}

TEST(NurikSession, LastQuestionAnswers) {
  for (const char* restart : {"r", "R"}) {
    NurikRun r(std::string("146\n") + restart + "\n");
    ASSERT_EQ(r.pages(), 3u) << restart;
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.page(2).rowText(8), frequencyRow) << restart;
    EXPECT_EQ(r.page(2).rowText(14), "") << restart;
  }
  for (const char* menu : {"m", "M"}) {
    NurikRun r(std::string("146\n") + menu + "\n");
    ASSERT_TRUE(r.ended) << menu;
    EXPECT_EQ(r.ending, console::Ending::HandOver);
    EXPECT_EQ(r.s.host.bells(), 0);
  }
  for (const char* other : {"RM", "x", ""}) {
    NurikRun r(std::string("146\n") + other + "\n");
    ASSERT_EQ(r.pages(), 3u) << other;
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.s.host.bells(), 1) << other;
    EXPECT_EQ(r.page(2).rowText(23), lastQuestionRow) << other;
    EXPECT_EQ(r.page(2).rowText(19), r.page(1).rowText(19));
  }
}

// The built program through a pipe, with no MENU on its PATH.
suite_test::Finished runNurikPiped(std::string_view input) {
  return suite_test::runPiped({suite_test::builtProgram("nurik").string()}, input,
                              {{"PATH", "/nonexistent"}});
}

TEST(NurikPipe, SessionToTheHandOver) {
  suite_test::Finished run = runNurikPiped("146\nx\nm\n");
  EXPECT_EQ(run.exitStatus, 0);
  auto pages = suite_test::plainPages(run.out);
  ASSERT_EQ(pages.size(), 4u);
  for (const auto& page : pages) EXPECT_EQ(page.size(), 25u);
  EXPECT_EQ(pages[0][7], frequencyRow);
  EXPECT_EQ(pages[1][13], " 146           16.78618      39.03293      1.100203      .25");
  EXPECT_EQ(pages[1][18], " 146           15.94687      37.08128      1.045193      .25");
  EXPECT_EQ(pages[2][22], lastQuestionRow);
  EXPECT_EQ(pages[3][22], lastQuestionRow + " m");
  EXPECT_EQ(run.err, "nurik: cannot start MENU: No such file or directory\n");
}

TEST(NurikPipe, InputEndingEarly) {
  suite_test::Finished run = runNurikPiped("146\n");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(suite_test::plainPages(run.out).size(), 3u);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
}  // namespace nurik
