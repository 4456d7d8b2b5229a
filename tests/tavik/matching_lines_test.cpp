/*
 * Checks the quarter-wave matching section and the transmission line calculators, first as plain
 * functions and then through their screens. A scripted session feeds answers to the questions in
 * order and keeps a page for each question, which the tests find by prompt and zero-based repeat,
 * or by position. Screens are run alone, from the T-line menu, or from the main menu, to show
 * where each closing selection leads. Refused entries are checked by their tones, their messages
 * and the question that follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/format/format.hpp"
#include "tavik/calculators/calculators.hpp"
#include "tavik/calculators/quarter_wave_match.hpp"
#include "tavik/calculators/transmission_lines.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using console::fixedReal;
using suite_test::SessionRun;

// The wide indent tells the main menu's prompt from the one-space prompt of the other screens.
constexpr std::string_view mainMenu = "          Selection:";

// Looks a gauge up by name, so the test cases needn't know its place in the table or its radius.
const WireGauge& gauge(std::string_view name) {
  for (const WireGauge& g : wireGauges)
    if (g.name == name) return g;
  // ADD_FAILURE records the failure without leaving the function, so a valid reference still has
  // to be returned afterwards.
  ADD_FAILURE() << "no gauge " << name;
  return wireGauges[0];
}

TEST(MatchingSection, Figures) {
  // The square root of 50 * 75 = 3750 is 61.237, shown as 61.24. The next check swaps load and
  // source, which must not change the result at all.
  EXPECT_EQ(fixedReal(matchingImpedance(50, 75), 4, 2), "61.24");
  EXPECT_EQ(matchingImpedance(50, 75), matchingImpedance(75, 50));
  // A tie at the 12th digit goes up, not to the even 1234567890.20.
  EXPECT_EQ(fixedReal(matchingImpedance(1234567890.25, 1234567890.25), 4, 2), "1234567890.30");
}

// At one impedance the thinner #20 wire needs a closer spacing than #10, and on one gauge a higher
// impedance needs a wider one. Centimetres are 2.54 times the inches: 8.00 gives 20.32.
TEST(OpenWireLine, SpacingsByGauge) {
  struct Case {
    double impedance;
    const char* gauge;
    const char* inches;
    const char* cm;
  } cases[] = {
      {450, "#10", "2.26", "5.74"},
      {450, "#20", "0.71", "1.80"},
      {600, "#10", "8.00", "20.32"},
  };
  for (const Case& c : cases) {
    // The checks below print numbers alone, so the trace adds the impedance and gauge that a
    // failure belongs to.
    SCOPED_TRACE(std::to_string(c.impedance) + " " + c.gauge);
    WireSpacing spacing = openWireSpacing(c.impedance, gauge(c.gauge).radiusInches);
    EXPECT_EQ(fixedReal(spacing.inches, 2, 2), c.inches);
    EXPECT_EQ(fixedReal(spacing.cm, 2, 2), c.cm);
  }
}

TEST(ElectricalLength, QuarterAndHalfWaveAt14_2MHz) {
  // The wavelength comes in feet, about 69.296 at 14.2 MHz; dividing by 3.28 gives the metres.
  double lambda = wavelengthFeet(14.2);
  EXPECT_EQ(fixedReal(lambda / 3.28, 3, 3), "21.127");
  struct Case {
    double fraction;
    const char* feet;
    const char* metres;
  } cases[] = {{0.25, "11.434", "3.486"}, {0.5, "22.868", "6.972"}};
  for (const Case& c : cases) {
    // Length is wavelength times fraction times velocity factor: 69.296 * 0.25 * 0.66 = 11.434
    // feet.
    double length = electricalLengthFeet(lambda, c.fraction, 0.66);
    EXPECT_EQ(fixedReal(length, 3, 3), c.feet) << c.fraction;
    EXPECT_EQ(fixedReal(length / 3.28, 3, 3), c.metres) << c.fraction;
  }
}

TEST(MatchingSection, ResultPage) {
  // The load is asked first, yet the result lists the source first. Unequal values reveal a mix-up
  // of the two, which the impedance alone could not, being the same either way round.
  SessionRun r = ScreenRun(QuarterWaveMatchScreen, {"50", "75", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.asking(" Selection:").text(), suite_test::page(R"(
 Tavik v1.7

 Quarter Wave Matching Section

 Formula used: Zt = sqrt(Zo * Zl)

 Enter load impedance <Ω> [0 to quit]: 50
 Enter source impedance <Ω>: 75

 Source <Zo> = 75.00 Ω
 Load   <Zl> = 50.00 Ω
 Xfmr   <Zt> = 61.24 Ω


 <0> Another calculation
 <9> Return to Main Menu

 Selection:
)"));
}

// A refused value: the tone, its message, a blank line and the same question again; the load
// already taken stays. A section whose impedance would not be a number is refused too.
TEST(MatchingSection, RefusedEntries) {
  // With a load of 1e300, a source of 1e300 makes a product of 1e600, beyond the largest double of
  // about 1.8e308, so it is refused. A source of 2 keeps the product in range and reaches the
  // closing selection.
  SessionRun r = ScreenRun(QuarterWaveMatchScreen, {"-50", "1e300", "0", "1e300", "2"});
  EXPECT_EQ(r.tones(), 3);
  EXPECT_EQ(r.asking(" Enter source impedance", 2).text(), suite_test::page(R"(
 Tavik v1.7

 Quarter Wave Matching Section

 Formula used: Zt = sqrt(Zo * Zl)

 Enter load impedance <Ω> [0 to quit]: -50
 Entry error!  Must be > 0

 Enter load impedance <Ω> [0 to quit]: 1e300
 Enter source impedance <Ω>: 0
 Entry error!  Must be > 0

 Enter source impedance <Ω>: 1e300
 Entry error!  Too large

 Enter source impedance <Ω>:
)"));
  // The answers run out here, so the test asks whether the selection was reached, not whether the
  // screen ended.
  EXPECT_TRUE(r.asked(" Selection:"));
}

// Zero is the way out at the load question and so sounds no tone, although a negative load or a
// zero source is refused.
TEST(MatchingSection, LoadZeroLeavesAtOnce) {
  SessionRun r = ScreenRun(QuarterWaveMatchScreen, {"0"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.pages().size(), 1u);
  EXPECT_EQ(r.tones(), 0);
  // From the main menu, 16 opens this screen, 0 leaves it and 99 ends the program. The menu shown
  // on return must match the first one.
  SessionRun shell = TavikRun({"16", "0", "99"});
  EXPECT_TRUE(shell.ended);
  EXPECT_EQ(shell.asking(mainMenu, 1).text(), shell.asking(mainMenu, 0).text());
}

// 0 asks for a new load on a fresh page; 9 and every other number leave.
TEST(MatchingSection, ClosingSelection) {
  // The two zeros mean different things: the first, at the closing selection, asks for another
  // calculation, and the second, at the load question, quits.
  SessionRun again = ScreenRun(QuarterWaveMatchScreen, {"50", "75", "0", "0"});
  EXPECT_TRUE(again.ended);
  const console::Screen& fresh = again.asking(" Enter load impedance", 1);
  // Row 9 held the source question on the earlier page; finding it empty shows that the page was
  // cleared.
  EXPECT_EQ(fresh.row(), 8);
  EXPECT_EQ(fresh.rowText(9), "");
  for (const char* leave : {"9", "7", "-1"}) {
    SessionRun r = ScreenRun(QuarterWaveMatchScreen, {"50", "75", leave});
    EXPECT_TRUE(r.ended) << leave;
  }
}

TEST(TransmissionLines, MenuPage) {
  SessionRun r = ScreenRun(TransmissionLineMenu, {"9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.pages().front().text(), suite_test::page(R"(
 Tavik v1.7

 Transmission Line Design

 <1> Open-wire Dimensions
 <2> Electrical quarter-wave
 <3> Electrical half-wave
 <9> Return to Main Menu

 Selection:
)"));
  // Numbers that are not on the menu leave it without a refusal or a second question, hence the
  // single page. Even 19, which opens this menu from the main menu, has no special meaning here.
  for (const char* leave : {"0", "4", "-1", "19"}) {
    SessionRun other = ScreenRun(TransmissionLineMenu, {leave});
    EXPECT_TRUE(other.ended) << leave;
    EXPECT_EQ(other.pages().size(), 1u) << leave;
  }
}

TEST(TransmissionLines, OpenWirePage) {
  SessionRun r = ScreenRun(TransmissionLineMenu, {"1", "450", "9"});
  EXPECT_TRUE(r.ended);
  // Index 0 is the T-line menu's own selection, so the closing selection of the result page is
  // index 1.
  EXPECT_EQ(r.asking(" Selection:", 1).text(), suite_test::page(R"(
 Tavik v1.7

 Open-Wire Transmission Line Design

 Enter desired impedance <Ω>: 450

 Data for: 450.00 Ω

 gauge         spacing
 -----    ------------------
  #10  =  2.26 in  <5.74 cm>
  #12  =  1.79 in  <4.55 cm>
  #14  =  1.42 in  <3.61 cm>
  #16  =  1.13 in  <2.86 cm>
  #18  =  0.89 in  <2.27 cm>
  #20  =  0.71 in  <1.80 cm>


 <0> Another calculation
 <1> Return to T-line Menu
 <9> Return to Main Menu

 Selection:
)"));
}

// Beyond some 84240 ohms the spacing leaves the range of a double: refused, never shown.
TEST(TransmissionLines, OpenWireRefusals) {
  // Three entries are refused, then 84000 is taken, just under the limit, to show that very wide
  // spacings still print as numbers.
  SessionRun r = ScreenRun(TransmissionLineMenu, {"1", "0", "-300", "84300", "84000", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 3);
  EXPECT_EQ(r.asking(" Enter desired impedance", 3).text(), suite_test::page(R"(
 Tavik v1.7

 Open-Wire Transmission Line Design

 Enter desired impedance <Ω>: 0
 Entry error!  Must be > 0

 Enter desired impedance <Ω>: -300
 Entry error!  Must be > 0

 Enter desired impedance <Ω>: 84300
 Entry error!  Too large

 Enter desired impedance <Ω>:
)"));
  // The whole page is searched, so each gauge's inches and centimetres are covered. Finding the
  // last row, #20, first proves that the table was drawn to its end.
  const std::string result = r.asking(" Selection:", 1).text();
  EXPECT_NE(result.find("  #20  =  "), std::string::npos);
  for (const char* notANumber : {"inf", "Inf", "nan", "NaN"})
    EXPECT_EQ(result.find(notANumber), std::string::npos) << notANumber;
}

TEST(TransmissionLines, QuarterAndHalfWavePages) {
  SessionRun quarter = ScreenRun(TransmissionLineMenu, {"2", "14.2", "0.66", "9"});
  EXPECT_TRUE(quarter.ended);
  EXPECT_EQ(quarter.asking(" Selection:", 1).text(), suite_test::page(R"(
 Tavik v1.7

 Electrical Quarter-Wave Calculation

 Enter design frequency <mhz>: 14.2
 Enter velocity factor <0.1 to 1.0>: 0.66

 Frequency  = 14.200 mhz
 Lambda     = 21.127 meters
 Vel Factor = 0.66
 1/4 Wave   = 11.434 ft  <3.486 m>

 <0> Another calculation
 <1> Return to T-line Menu
 <9> Return to Main Menu

 Selection:
)"));
  // The half wave is twice the quarter wave above: 22.868 feet against 11.434.
  SessionRun half = ScreenRun(TransmissionLineMenu, {"3", "14.2", "0.66", "9"});
  EXPECT_TRUE(half.ended);
  EXPECT_EQ(half.asking(" Selection:", 1).text(), suite_test::page(R"(
 Tavik v1.7

 Electrical Half-Wave Calculation

 Enter design frequency <mhz>: 14.2
 Enter velocity factor <0.1 to 1.0>: 0.66

 Frequency  = 14.200 mhz
 Lambda     = 21.127 meters
 Vel Factor = 0.66
 Half Wave  = 22.868 ft  <6.972 m>

 <0> Another calculation
 <1> Return to T-line Menu
 <9> Return to Main Menu

 Selection:
)"));
}

// Both limits are themselves accepted, and the values just outside them are refused, each with its
// own message.
TEST(TransmissionLines, VelocityFactorLimits) {
  struct Case {
    const char* entry;
    const char* line;  // the result's velocity factor, or the refusal
    bool accepted;
  } cases[] = {
      {"0.1", " Vel Factor = 0.10", true},
      {"1.0", " Vel Factor = 1.00", true},
      {"0.09", " Entry error!  Must be >= 0.1", false},
      {"1.01", " Entry error!  Must be <= 1.0", false},
      {"-1", " Entry error!  Must be >= 0.1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // One list of five answers serves both outcomes. After an accepted factor the first 9 leaves
    // and the last goes unused; after a refused one, 0.5 answers the repeated question and the 9
    // leaves.
    SessionRun r =
        ScreenRun(TransmissionLineMenu, {"2", "14.2", c.entry, c.accepted ? "9" : "0.5", "9"});
    EXPECT_TRUE(r.ended);
    // Pages 0 to 2 wait at the menu, the frequency and the factor. Page 3 is therefore the closing
    // selection if the factor was accepted, or the factor asked again if not.
    const console::Screen& next = r.pages().at(3);
    if (c.accepted) {
      EXPECT_EQ(r.tones(), 0);
      EXPECT_EQ(next.rowText(next.row()), " Selection:");
      EXPECT_EQ(next.rowText(11), c.line);
    } else {
      EXPECT_EQ(r.tones(), 1);
      // The refused factor stands on row 7, so its message is on row 8, a blank on row 9 and the
      // new question on row 10.
      EXPECT_EQ(next.rowText(8), c.line);
      EXPECT_EQ(next.rowText(9), "");
      EXPECT_EQ(next.rowText(10), " Enter velocity factor <0.1 to 1.0>:");
      EXPECT_EQ(next.row(), 10);
    }
  }
}

// The frequency is taken as every design frequency is, and refused besides when it is so
// small that its wavelength leaves the range of a double; the frequency is asked again.
TEST(TransmissionLines, FrequencyRefusals) {
  // The wavelength in feet is about 984 divided by the megahertz, so 1e-307 would give nearly
  // 1e310, past the largest double.
  SessionRun r = ScreenRun(TransmissionLineMenu, {"3", "30", "1e-307", "7", "1", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 2);
  EXPECT_EQ(r.asking(" Enter velocity factor").text(), suite_test::page(R"(
 Tavik v1.7

 Electrical Half-Wave Calculation

 Enter design frequency <mhz>: 30
 Entry error!  Must be < 30

 Enter design frequency <mhz>: 1e-307
 Entry error!  Too small

 Enter design frequency <mhz>: 7
 Enter velocity factor <0.1 to 1.0>:
)"));
}

// The closing selection of each line screen: 0 the same screen again on a fresh page, 1 the
// T-line menu, 9 and every other number the main menu.
TEST(TransmissionLines, ClosingSelections) {
  struct LineScreenCase {
    const char* choice;
    std::vector<suite_test::Answer> entries;
    const char* title;
  } screens[] = {
      {"1", {"450"}, " Open-Wire Transmission Line Design"},
      {"2", {"14.2", "0.66"}, " Electrical Quarter-Wave Calculation"},
      {"3", {"14.2", "0.66"}, " Electrical Half-Wave Calculation"},
  };
  for (const LineScreenCase& s : screens) {
    SCOPED_TRACE(s.title);
    // Plays one line screen up to its closing selection and gives that one answer. The menu is run
    // with nothing left to answer afterwards, so the run has ended only if the selection left the
    // menu altogether.
    auto run = [&](const char* closing) {
      std::vector<suite_test::Answer> answers{s.choice};
      answers.insert(answers.end(), s.entries.begin(), s.entries.end());
      answers.push_back(closing);
      return SessionRun(
          [](console::Screen& page, console::Host& host) {
            console::WriteConsole con(page, host);
            DesignState state;
            TransmissionLineMenu(con, state);
          },
          answers);
    };
    // The session stops at the first question of the new page, on row 6, and the empty row 7 shows
    // that nothing remains of the earlier entries.
    SessionRun again = run("0");
    EXPECT_FALSE(again.ended);
    EXPECT_EQ(again.screen.rowText(4), s.title);
    EXPECT_EQ(again.screen.row(), 6);
    EXPECT_EQ(again.screen.rowText(7), "");

    SessionRun back = run("1");
    EXPECT_FALSE(back.ended);
    EXPECT_EQ(back.screen.rowText(4), " Transmission Line Design");
    EXPECT_EQ(back.screen.rowText(back.screen.row()), " Selection:");

    // A 2 here leaves for the main menu; it is not taken as the T-line menu's choice 2.
    for (const char* leave : {"9", "2", "-5"}) EXPECT_TRUE(run(leave).ended) << leave;
  }
}

// One session through the program: every way round the T-line menu and back to the main menu.
TEST(TransmissionLines, SessionFromTheMainMenu) {
  // The answers visit open wire twice, at 450 and 600, then the quarter wave twice, then the half
  // wave once. The 9 returns to the main menu, and 99 ends the program.
  SessionRun r = TavikRun({"19", "1", "450", "0", "600", "1", "2", "14.2", "0.66", "0", "7", "0.5",
                           "1", "3", "14.2", "1.0", "9", "99"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 0);
  // The pages that wait at a selection, in order, and a row that tells each apart.
  struct Stop {
    int row;
    const char* text;
  } stops[] = {
      {5, "          ╔═══════════════════════════════════════════════════════════╗"},
      {4, " Transmission Line Design"},
      {12, "  #10  =  2.26 in  <5.74 cm>"},
      {12, "  #10  =  8.00 in  <20.32 cm>"},
      {4, " Transmission Line Design"},
      {12, " 1/4 Wave   = 11.434 ft  <3.486 m>"},
      {9, " Frequency  = 7.000 mhz"},
      {4, " Transmission Line Design"},
      {12, " Half Wave  = 34.648 ft  <10.563 m>"},
      {5, "          ╔═══════════════════════════════════════════════════════════╗"},
  };
  // The index is raised inside the check, before the message is written, so a failure names the
  // stop counting from one.
  size_t nth = 0;
  for (const Stop& stop : stops)
    EXPECT_EQ(r.asking("Selection:", nth++).rowText(stop.row), stop.text) << nth;
  // The loop above would miss a selection page beyond the listed ones, so the pages whose cursor
  // row holds a selection prompt are counted too.
  size_t selections = 0;
  for (const console::Screen& page : r.pages())
    selections += page.rowText(page.row()).find("Selection:") != std::string::npos;
  EXPECT_EQ(selections, std::size(stops));
}

}  // namespace
}  // namespace tavik
