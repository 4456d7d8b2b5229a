// The solar flux menu (menu 17): either conversion as often as the user likes, and where
// the flux comes from.
#include <optional>
#include <string_view>
#include <variant>

#include "tavik/calculators/calculators.hpp"
#include "tavik/calculators/solar_flux.hpp"
#include "tavik/calculators/solar_flux_page.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Where a screen of the solar flux menu goes on to.
enum class Next { solarFluxMenu, mainMenu };

constexpr std::string_view menuLines[] = {
    " Solar Flux  <=>  Sunspot Number Calculations",
    "",
    " <1> Solar Flux => Sunspot Number",
    " <2> Sunspot Number => Solar Flux",
    " <3> General Information",
    " <9> Return to Main Menu",
    "",
};

constexpr std::string_view information[] = {
    " Solar Flux Information",
    "",
    " The current solar flux value is broadcast by radio station WWV at 18",
    " minutes past each hour, on 2.5, 5, 10, 15 and 20 MHz, from Fort Collins,",
    " Colorado.",
    "",
    " The solar flux is measured at 2800 MHz, a wavelength of 10.7 cm, at the",
    " Algonquin Radio Observatory near Ottawa, Canada.  The value is read daily",
    " at 1700 UTC.",
    "",
    " One solar flux unit is equal to:",
    "",
    "         10E-22   Joules/second/square meter/hertz",
    "",
    "",
};

// Heads both conversion screens. The formula is plain text, so a change to a constant in the
// calculation has to be made in the caller's string too.
void StartPage(WriteConsole& con, std::string_view title, std::string_view formula) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  con.writeLine(formula);
  con.writeLine();
}

// Holds the figures on the screen until Enter, as the next round of the loop starts a new page.
void WaitForNext(WriteConsole& con) {
  con.writeLine();
  con.write(" <enter> ");
  con.waitEnter();
}

// Converts one entry after another until 0 is entered, which is the one way out, so this screen
// never leads straight to the main menu.
Next FluxToSunspotScreen(WriteConsole& con) {
  for (;;) {
    StartPage(con, " Solar Flux => Sunspot Number",
              " Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99");
    // 0 goes back to the solar flux menu.
    const double flux = EnterNumber(con, " Enter solar flux value [0 to quit]: ", [](double sf) {
      // 0 has to be let through here, since designSunspotNumber refuses whatever is below 65.
      return sf == 0 ? std::nullopt : refusalIn(designSunspotNumber(sf));
    });
    if (flux == 0) return Next::solarFluxMenu;
    // std::get relies on the check at the prompt: an entry that passed it gives a design, not a
    // Refusal.
    FluxToSunspotLines(con, std::get<SolarFluxDesign>(designSunspotNumber(flux)));
    WaitForNext(con);
  }
}

// 0 goes back to the solar flux menu, a number between 0 and 1 to the main menu.
bool leavesConversion(double sunspots) {
  // An entry of 0.5 leaves, while a negative one or NaN does not count as leaving and goes on to
  // designSolarFlux, which refuses it.
  return sunspots == 0 || (sunspots > 0 && sunspots < 1);
}

Next SunspotToFluxScreen(WriteConsole& con) {
  for (;;) {
    StartPage(con, " Sunspot Number => Solar Flux",
              " Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)");
    const double sunspots = EnterNumber(con, " Enter sunspot number [0 to quit]: ", [](double ssn) {
      // The leaving values are accepted without a refusal so that the lines after the prompt can
      // act on them.
      return leavesConversion(ssn) ? std::nullopt : refusalIn(designSolarFlux(ssn));
    });
    if (sunspots == 0) return Next::solarFluxMenu;
    // Negative entries were refused at the prompt and 0 was handled above, so what is left below 1
    // lies between 0 and 1.
    if (sunspots < 1) return Next::mainMenu;
    SunspotToFluxLines(con, std::get<SolarFluxDesign>(designSolarFlux(sunspots)));
    WaitForNext(con);
  }
}

// Returns a Next like the conversions, so that it fits the same table of screens.
Next SolarFluxInfoScreen(WriteConsole& con) {
  NewPage(con);
  ShowProgramTitle(con);
  for (std::string_view line : information) con.writeLine(line);
  con.write(" <enter> for Solar Flux Menu...");
  con.waitEnter();
  return Next::solarFluxMenu;
}

}  // namespace

void SolarFluxMenu(WriteConsole& con, DesignState&) {
  // In the order of the menu's choices 1 to 3, so that selection - 1 is the index.
  constexpr Next (*screens[])(WriteConsole&) = {FluxToSunspotScreen, SunspotToFluxScreen,
                                                SolarFluxInfoScreen};
  for (;;) {
    NewPage(con);
    ShowProgramTitle(con);
    for (std::string_view line : menuLines) con.writeLine(line);
    con.write(" Selection: ");
    const long long selection = con.readWhole();
    // Keeps the index within the table; 9 and any other number outside 1 to 3 go back to the main
    // menu.
    if (selection < 1 || selection > 3) return;
    // On Next::solarFluxMenu the loop goes round and shows the menu again.
    if (screens[selection - 1](con) == Next::mainMenu) return;
  }
}

}  // namespace tavik
