/*
 * Prints the rhombic's single result page: the title, frequency and wavelength, then a fixed
 * drawing and the dimensions under it. The drawing does not change with the angles, so only the
 * figures tell one design from another.
 */
#include "tavik/designs/rhombic_page.hpp"

#include <string>

#include "tavik/page_frame.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Fed at the left corner, terminated at the right one.
constexpr std::string_view drawing[] = {
    "                                    *                           ",
    "                                * \\   / *                       ",
    "                           *        a        *                  ",
    "                       *                         *              ",
    "                  *                                  /*         ",
    "           feed                                     b    <R>    ",
    "                  *                                  \\*         ",
    "                       *                         *              ",
    "                           *                 *                  ",
    "                                *       *                       ",
    "                                    *                           ",
};
// Checked at compile time, so a row that loses or gains a space stops the build. It counts bytes,
// which equal columns only while the drawing stays plain ASCII; a box-drawing character takes
// several bytes in UTF-8 and would fail here.
static_assert([] {
  for (std::string_view row : drawing)
    if (row.size() != 64) return false;
  return true;
}());

// "296.192 ft  <90.302 m>".
std::string length(double feet, double metres) {
  // Both figures come ready from the design, which gets feet as metres times 3.28; nothing is
  // converted here.
  return real(feet, 3, 3) + " ft  <" + real(metres, 3, 3) + " m>";
}

}  // namespace

void RhombicPage(WriteConsole& con, const RhombicDesign& d) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(rhombicTitle);
  con.writeLine();
  con.writeLine(" freq  : " + real(d.frequency, 3, 3) + " mhz");
  con.writeLine(" lambda: " + real(d.wavelength, 3, 3) + " meters");
  for (std::string_view row : drawing) con.writeLine(row);
  con.writeLine();
  con.writeLine(" Dimensions:  length per side   = " + length(d.legFeet, d.legMetres));
  con.writeLine("              angle a <degrees> = " + real(d.angleA, 3, 1) + " degrees");
  con.writeLine("              angle b <degrees> = " + real(d.angleB, 3, 1) + " degrees");
  // Written out as text; the NEC-2 model takes its resistor from rhombicTerminationOhms, so the
  // two have to be changed together.
  con.writeLine("              term resistor R   = 800 Ω");
  con.writeLine("              antenna height    = " + length(d.heightFeet, d.heightMetres));
}

}  // namespace tavik
