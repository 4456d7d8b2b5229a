// Sunrise and sunset (menu 15): three entries, the times, and another calculation or the
// main menu.
#include <string_view>
#include <variant>

#include "tavik/calculators/calculators.hpp"
#include "tavik/calculators/sunrise_sunset.hpp"
#include "tavik/calculators/sunrise_sunset_page.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Binds one answer's limits into the check that EnterNumber is given, so the three questions share
// sunriseEntryRefusal and differ only in prompt and Answer.
double Enter(WriteConsole& con, std::string_view prompt, Answer answer) {
  return EnterNumber(con, prompt,
                     [answer](double value) { return sunriseEntryRefusal(answer, value); });
}

}  // namespace

// Zero alone repeats the loop; 9 and each other number leave it. The design state is not used, so
// no answer is carried into the next round.
void SunriseSunsetScreen(WriteConsole& con, DesignState&) {
  do {
    NewPage(con);
    ShowProgramTitle(con);
    con.writeLine(" QF8LS Sunrise / Sunset Calculations");
    con.writeLine();
    const double latitude =
        Enter(con, " Enter north latitude in decimal degrees: ", Answer::Latitude);
    const double longitude =
        Enter(con, " Enter west longitude in decimal degrees: ", Answer::Longitude);
    const double day = Enter(con, " Enter day number <1 to 365>            : ", Answer::DayNumber);
    // std::get throws if the design is a refusal, so this relies on Enter handing back only
    // numbers that sunriseEntryRefusal accepts.
    const auto design =
        std::get<SunriseSunsetDesign>(designSunriseSunset({latitude, longitude, day}));

    if (!design.times) Beep(con);
    SunTimesLines(con, design);
    con.writeLine();
    con.writeLine(" <0> another calculation");
    con.writeLine(" <9> return to Main Menu");
    con.writeLine();
    con.write(" Selection: ");
  } while (con.readWhole() == 0);
}

}  // namespace tavik
