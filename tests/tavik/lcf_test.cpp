#include "tavik/calculators/lcf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tavik/calculators/calculators.hpp"
#include "tests/tavik/screen_path.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;
using Path = std::vector<std::string>;

TEST(Lcf, Figures) {
  struct Case {
    const char* what;
    LcfFigures figures;
    const char *inductance, *capacitance, *frequency;
  };
  const Case cases[] = {
      {"F from L 10, C 100", findF(10, 100), "10.000000", "100.000000", "5032.921"},
      {"C from L 10, F 7000", findC(10, 7000), "10.000000", "51.694481", "7000.000"},
      {"L from C 100, F 7000", findL(100, 7000), "5.169448", "100.000000", "7000.000"},
      // L shown back with a tie at its 12th digit, which goes up.
      {"C from L 12345.0078125, F 7000", findC(12345.0078125, 7000), "12345.007813", "0.041875",
       "7000.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(console::fixedReal(c.figures.inductance, 6, 6), c.inductance);
    EXPECT_EQ(console::fixedReal(c.figures.capacitance, 6, 6), c.capacitance);
    EXPECT_EQ(console::fixedReal(c.figures.frequency, 6, 3), c.frequency);
  }
}

TEST(Lcf, MenuPage) {
  SessionRun r = ScreenRun(LcfMenu, {"9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.asking(" Selection:").text(), suite_test::page(R"(
 Tavik v1.7

 L C F Calculations

 <1>  Find L from C and F
 <2>  Find C from L and F
 <3>  Find F from L and C
 <9>  Return to Main Menu

 Selection:
)"));
}

// Each screen shows its three figures in its own order.
TEST(Lcf, ResultPages) {
  struct Case {
    const char *choice, *first, *second, *page;
  };
  const Case cases[] = {
      {"1", "100", "7000", R"(
 Tavik v1.7

 Find L from C and F

 Enter C <pF>: 100
 Enter F <kHz>: 7000

 Frequency   <F> = 7000.000 kHz
 Capacitance <C> = 100.000000 pF
 Inductance  <L> = 5.169448 µH

 <0> Another calculation
 <1> Return to LCF Menu
 <9> Return to Main Menu

 Selection:
)"},
      {"2", "10", "7000", R"(
 Tavik v1.7

 Find C from L and F

 Enter L <µH>: 10
 Enter F <kHz>: 7000

 Inductance  <L> = 10.000000 µH
 Frequency   <F> = 7000.000 kHz
 Capacitance <C> = 51.694481 pF

 <0> Another calculation
 <1> Return to LCF Menu
 <9> Return to Main Menu

 Selection:
)"},
      {"3", "10", "100", R"(
 Tavik v1.7

 Find F from L and C

 Enter L <µH>: 10
 Enter C <pF>: 100

 Inductance  <L> = 10.000000 µH
 Capacitance <C> = 100.000000 pF
 Frequency   <F> = 5032.921 kHz

 <0> Another calculation
 <1> Return to LCF Menu
 <9> Return to Main Menu

 Selection:
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    SessionRun r = ScreenRun(LcfMenu, {c.choice, c.first, c.second, "9"});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.tones(), 0);
    EXPECT_EQ(r.asking(" Selection:", 1).text(), suite_test::page(c.page));
  }
}

// 0 or less is refused with the tone and asked again on the very next row; the first entry
// stays while the second is asked again.
TEST(Lcf, EntriesOfZeroOrLess) {
  SessionRun r = ScreenRun(LcfMenu, {"3", "0", "-1", "0.000001", "-5", "0", "100", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 4);
  EXPECT_EQ(r.asking(" Selection:", 1).text(), suite_test::page(R"(
 Tavik v1.7

 Find F from L and C

 Enter L <µH>: 0
 Entry error!  Must be > 0
 Enter L <µH>: -1
 Entry error!  Must be > 0
 Enter L <µH>: 0.000001
 Enter C <pF>: -5
 Entry error!  Must be > 0
 Enter C <pF>: 0
 Entry error!  Must be > 0
 Enter C <pF>: 100

 Inductance  <L> = 0.000001 µH
 Capacitance <C> = 100.000000 pF
 Frequency   <F> = 15915494.310 kHz

 <0> Another calculation
 <1> Return to LCF Menu
 <9> Return to Main Menu

 Selection:
)"));
}

// Entries whose figures would leave the range of a double are refused as entries of 0 are,
// with what is wrong with them; a first entry too small to be divided by is refused at once.
TEST(Lcf, EntriesBeyondTheRangeOfTheFigures) {
  struct Case {
    const char *choice, *first, *second, *refused, *message;
  };
  const Case cases[] = {
      {"1", "1e-300", "7000", " Enter C <pF>: 1e-300", " Entry error!  Too small"},
      {"1", "100", "1e306", " Enter F <kHz>: 1e306", " Entry error!  Too large"},
      {"1", "100", "1e-200", " Enter F <kHz>: 1e-200", " Entry error!  Too small"},
      {"1", "1e-290", "1e-5", " Enter F <kHz>: 1e-5", " Entry error!  Too small"},
      {"2", "1e-303", "7000", " Enter L <µH>: 1e-303", " Entry error!  Too small"},
      {"2", "10", "1e-300", " Enter F <kHz>: 1e-300", " Entry error!  Too small"},
      {"3", "1e-305", "100", " Enter L <µH>: 1e-305", " Entry error!  Too small"},
      {"3", "1e-290", "1e-200", " Enter C <pF>: 1e-200", " Entry error!  Too small"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    const bool firstRefused = std::string(c.refused).find(c.first) != std::string::npos;
    SessionRun r = firstRefused ? ScreenRun(LcfMenu, {c.choice, c.first, "10", c.second, "9"})
                                : ScreenRun(LcfMenu, {c.choice, c.first, c.second, "7000", "9"});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.tones(), 1);
    const console::Screen& page = r.asking(" Selection:", 1);
    const int row = firstRefused ? 6 : 7;
    EXPECT_EQ(page.rowText(row), c.refused);
    EXPECT_EQ(page.rowText(row + 1), c.message);
    EXPECT_EQ(page.rowText(row + 2).substr(0, 9), std::string(c.refused).substr(0, 9));
    for (int shown = 11; shown <= 13; ++shown) {
      EXPECT_EQ(page.rowText(shown).find("inf"), std::string::npos) << page.text();
      EXPECT_EQ(page.rowText(shown).find("nan"), std::string::npos) << page.text();
    }
  }
}

// L x C = 1e-306 H x 1e-12 F underflows into the subnormal numbers, where the frequency
// through it would be wrong from its sixth digit: refused as too small. A larger C takes.
TEST(Lcf, AFigureThroughAnUnderflowIsRefused) {
  SessionRun r = ScreenRun(LcfMenu, {"3", "1e-300", "1", "1e12", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 1);
  const console::Screen& page = r.asking(" Selection:", 1);
  EXPECT_EQ(page.rowText(7), " Enter C <pF>: 1");
  EXPECT_EQ(page.rowText(8), " Entry error!  Too small");
  EXPECT_EQ(page.rowText(9), " Enter C <pF>: 1e12");
  // 1 / (2 pi sqrt(1e-306)) Hz = 1.5915494310e149 kHz, to the 11 digits shown.
  EXPECT_TRUE(page.rowText(13).starts_with(" Frequency   <F> = 15915494310000000")) << page.text();
}

// A first entry is refused when no second entry could complete it, so that the second
// prompt can always be left: the largest double cannot be shown back from working units, and
// one too small cannot be divided by. The entries next to them are taken and complete.
TEST(Lcf, FirstEntriesAtTheEdgesOfTheRange) {
  struct Case {
    const char *choice, *refused, *message, *taken, *second;
  };
  const char* largest = "1.7976931348623157e308";
  const char* nextBelow = "1.7976931348623155e308";
  const Case cases[] = {
      {"1", largest, " Entry error!  Too large", nextBelow, "7000"},
      {"2", largest, " Entry error!  Too large", nextBelow, "7000"},
      {"3", largest, " Entry error!  Too large", nextBelow, "100"},
      {"1", "2.2e-296", " Entry error!  Too small", "2.3e-296", "7000"},
      {"2", "2.2e-302", " Entry error!  Too small", "2.3e-302", "7000"},
      {"3", "2.2e-302", " Entry error!  Too small", "2.3e-302", "1e12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " " + c.refused);
    SessionRun r = ScreenRun(LcfMenu, {c.choice, c.refused, c.taken, c.second, "9"});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.tones(), 1);
    const console::Screen& page = r.asking(" Selection:", 1);
    const std::string row = page.rowText(6), prompt = row.substr(0, row.find(": ") + 2);
    EXPECT_EQ(page.rowText(6), prompt + c.refused);
    EXPECT_EQ(page.rowText(7), c.message);
    EXPECT_EQ(page.rowText(8), prompt + c.taken);
    EXPECT_EQ(page.rowText(9).find(" Enter "), 0u) << page.text();
    EXPECT_EQ(page.rowText(9).find("error"), std::string::npos) << page.text();
    EXPECT_EQ(page.rowText(10), "");
    EXPECT_EQ(page.text().find("inf"), std::string::npos) << page.text();
    EXPECT_EQ(page.text().find("nan"), std::string::npos) << page.text();
  }
}

// 0 asks both entries anew on a fresh page, 1 goes back to the L C F menu, 9 and any other
// number to the main menu; so does any number the L C F menu does not list.
TEST(Lcf, SessionsThroughTheMenus) {
  SessionRun r =
      TavikRun({"18", "3",   "10",   "100", "0",  "10", "7000", "1", "2",   "10",   "7000", "1",
                "1",  "100", "7000", "9",   "18", "4",  "18",   "1", "100", "7000", "7",    "99"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(screenPath(r), (Path{
                               "<enter> to continue...",
                               "Selection:",
                               "L C F Calculations | Selection:",
                               "Find F from L and C | Enter L <µH>:",
                               "Find F from L and C | Enter C <pF>:",
                               "Find F from L and C | Selection:",
                               "Find F from L and C | Enter L <µH>:",
                               "Find F from L and C | Enter C <pF>:",
                               "Find F from L and C | Selection:",
                               "L C F Calculations | Selection:",
                               "Find C from L and F | Enter L <µH>:",
                               "Find C from L and F | Enter F <kHz>:",
                               "Find C from L and F | Selection:",
                               "L C F Calculations | Selection:",
                               "Find L from C and F | Enter C <pF>:",
                               "Find L from C and F | Enter F <kHz>:",
                               "Find L from C and F | Selection:",
                               "Selection:",
                               "L C F Calculations | Selection:",
                               "Selection:",
                               "L C F Calculations | Selection:",
                               "Find L from C and F | Enter C <pF>:",
                               "Find L from C and F | Enter F <kHz>:",
                               "Find L from C and F | Selection:",
                               "Selection:",
                           }));
  // Another calculation starts on a new page with nothing of the last one on it.
  const console::Screen& again = r.asking(" Enter L <µH>:", 1);
  EXPECT_EQ(again.rowText(6), " Enter L <µH>:");
  EXPECT_EQ(again.rowText(7), "");
  EXPECT_EQ(r.pages().at(8).rowText(11), " Frequency   <F> = 601.549 kHz");
}

}  // namespace
}  // namespace tavik
