#include "tavik/calculators/solar_flux.hpp"

#include <cmath>
#include <string_view>

#include "tavik/calculators/calculators.hpp"

namespace tavik {

using console::WriteConsole;

double sunspotNumber(double solarFlux) {
  return (std::sqrt(85.12 + solarFlux) * 33.52) - 408.99;
}

double solarFlux(double sunspotNumber) {
  return ((0.728 * sunspotNumber) + 63.75) + ((0.00089 * sunspotNumber) * sunspotNumber);
}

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

void StartPage(WriteConsole& con, std::string_view title, std::string_view formula) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  con.writeLine(formula);
  con.writeLine();
}

void ShowPair(WriteConsole& con, std::string_view firstLabel, double first,
              std::string_view secondLabel, double second) {
  con.writeLine();
  con.write(firstLabel);
  con.writeReal(first, 3, 2);
  con.writeLine();
  con.write(secondLabel);
  con.writeReal(second, 3, 2);
  con.writeLine();
  con.writeLine();
  con.write(" <enter> ");
  con.waitEnter();
}

Next FluxToSunspotScreen(WriteConsole& con) {
  for (;;) {
    StartPage(con, " Solar Flux => Sunspot Number",
              " Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99");
    double flux;
    for (;;) {
      con.write(" Enter solar flux value [0 to quit]: ");
      flux = con.readReal();
      if (flux == 0) return Next::solarFluxMenu;
      if (flux >= 65) break;
      RefuseEntry(con, " Entry error!  Must be >= 65");
    }
    // Every flux a double holds gives a finite sunspot number: nothing to refuse above.
    ShowPair(con, " Solar Flux     = ", flux, " Sunspot Number = ", sunspotNumber(flux));
  }
}

Next SunspotToFluxScreen(WriteConsole& con) {
  for (;;) {
    StartPage(con, " Sunspot Number => Solar Flux",
              " Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)");
    double sunspots, flux;
    for (;;) {
      con.write(" Enter sunspot number [0 to quit]: ");
      sunspots = con.readReal();
      if (sunspots == 0) return Next::solarFluxMenu;
      if (sunspots < 0) {
        RefuseEntry(con, " Entry error!  Must be >= 1");
        continue;
      }
      if (sunspots < 1) return Next::mainMenu;
      flux = solarFlux(sunspots);
      if (std::isfinite(flux)) break;
      RefuseEntry(con, " Entry error!  Too large");
    }
    ShowPair(con, " Sunspot Number = ", sunspots, " Solar Flux     = ", flux);
  }
}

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
  constexpr Next (*screens[])(WriteConsole&) = {FluxToSunspotScreen, SunspotToFluxScreen,
                                                SolarFluxInfoScreen};
  for (;;) {
    NewPage(con);
    ShowProgramTitle(con);
    for (std::string_view line : menuLines) con.writeLine(line);
    con.write(" Selection: ");
    const long long selection = con.readWhole();
    if (selection < 1 || selection > 3) return;
    if (screens[selection - 1](con) == Next::mainMenu) return;
  }
}

}  // namespace tavik
