/*
 * Writes the times as the plain numbers SunTimes holds, so 00:32 is handed over as 32, or one
 * message line when there are none.
 */
#include "tavik/calculators/sunrise_sunset_page.hpp"

namespace tavik {

void SunTimesLines(console::WriteConsole& con, const SunriseSunsetDesign& design) {
  con.writeLine();
  if (!design.times) {
    con.writeLine(" No sunrise/sunset exist for data entered!");
    return;
  }
  con.write(" SunRise = ");
  con.writeWhole(design.times->sunrise);
  con.writeLine(" UTC");
  con.write(" SunSet  = ");
  con.writeWhole(design.times->sunset);
  con.writeLine(" UTC");
}

}  // namespace tavik
