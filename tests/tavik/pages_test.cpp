// Each design page drawn from its design alone, with no question asked, is the page the
// screen shows above its prompt.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "console/dialects/write_console.hpp"
#include "tavik/designs/designs.hpp"
#include "tavik/designs/log_periodic_page.hpp"
#include "tavik/designs/vertical_page.hpp"
#include "tavik/designs/wire_array_page.hpp"
#include "tavik/designs/wire_yagi_page.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;

// The two prompts tell a screen's pages apart: this one waits under a page with another to follow,
// the next one under the last page.
constexpr std::string_view moreData = " <enter> for more data...";
constexpr std::string_view mainMenu = " <enter> for Main Menu...";

TEST(DesignPages, DrawnAloneAsTheScreenShowsThem) {
  // These designs use the same inputs as the typed answers in the cases below, so both sides of
  // the comparison start from equal figures.
  const auto zepp =
      std::get<WireArrayDesign>(designWireArray(WireArrayName::ExtendedDoubleZepp, 14.2));
  const auto halfWaves =
      std::get<WireArrayDesign>(designWireArray(WireArrayName::ThreeHalfWaves, 7.1));
  const auto logPeriodic = std::get<LogPeriodicDesign>(designLogPeriodic({14, 21.45}));
  const auto yagi = std::get<WireYagiDesign>(designWireYagi(14.2));
  const auto vertical = std::get<VerticalDesign>(designLinearLoadedVertical(14.2));
  using Draw = std::function<void(console::WriteConsole&)>;
  // Pairs a whole screen and its answers with the function that draws one of its pages; the prompt
  // says which page of the session to compare.
  struct Case {
    const char* what;
    ScreenProcedure screen;
    std::vector<suite_test::Answer> answers;
    std::string_view prompt;
    Draw draw;
  };
  // The lambdas hold the designs by reference, which is sound because the designs outlive this
  // table. The short yagi asks for no frequency, so its answers are just two Enters and its page
  // function is used directly.
  const Case cases[] = {
      {"zepp",
       ExtendedDoubleZeppScreen,
       {"14.2", ""},
       mainMenu,
       [&](console::WriteConsole& con) { WireArrayPage(con, zepp); }},
      {"three half waves",
       ThreeHalfWavesScreen,
       {"7.1", "", ""},
       moreData,
       [&](console::WriteConsole& con) { WireArrayPage(con, halfWaves); }},
      {"three half waves cont.",
       ThreeHalfWavesScreen,
       {"7.1", "", ""},
       mainMenu,
       [](console::WriteConsole& con) {
         // The continuation page needs the array's name alone, not a computed design.
         WireArrayContinuationPage(con, WireArrayName::ThreeHalfWaves);
       }},
      {"log periodic",
       LogPeriodicYagiScreen,
       {"14", "21.45", "", ""},
       moreData,
       [&](console::WriteConsole& con) { LogPeriodicPage(con, logPeriodic); }},
      {"log periodic cont.",
       LogPeriodicYagiScreen,
       {"14", "21.45", "", ""},
       mainMenu,
       [&](console::WriteConsole& con) { LogPeriodicDataPage(con, logPeriodic); }},
      {"wire yagi",
       WireYagiScreen,
       {"14.2", "", ""},
       moreData,
       [&](console::WriteConsole& con) { WireYagiPage(con, yagi); }},
      {"short yagi", ShortYagiScreen, {"", ""}, moreData, ShortYagiPage},
      {"vertical",
       LinearLoadedVerticalScreen,
       {"14.2", "", ""},
       moreData,
       [&](console::WriteConsole& con) { VerticalPage(con, vertical); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionRun screen(
        [&](console::Screen& page, console::Host& host) {
          console::WriteConsole con(page, host);
          DesignState state;
          c.screen(con, state);
        },
        c.answers);
    // Drawing gets an empty list of answers, so a page function that asked a question would be
    // caught by the two checks that follow.
    SessionRun drawn(
        [&](console::Screen& page, console::Host& host) {
          console::WriteConsole con(page, host);
          c.draw(con);
        },
        {});
    EXPECT_TRUE(drawn.ended);
    EXPECT_TRUE(drawn.pages().empty());
    const console::Screen& shown = screen.asking(c.prompt);
    // Rows above the prompt must agree exactly. From the prompt's row down, the drawn page must be
    // blank, since the prompt belongs to the screen and not to the page function.
    for (int row = 1; row <= console::Screen::height; ++row)
      EXPECT_EQ(drawn.screen.rowText(row), row < shown.row() ? shown.rowText(row) : "") << row;
  }
}

}  // namespace
}  // namespace tavik
