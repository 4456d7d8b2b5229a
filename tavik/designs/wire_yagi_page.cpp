/*
 * Writes two pages for the wire Yagi and two for the short Yagi, as fixed text and drawings; the
 * first page alone has figures filled in, and they come ready from the design. Each page clears
 * the screen and starts from the top, and none waits for a key. The caller therefore has to prompt
 * between two pages, or the second would wipe out the first before it is read.
 */
#include "tavik/designs/wire_yagi_page.hpp"

#include <string>
#include <string_view>

#include "tavik/page_frame.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Director on top, the driven element split by its feed gap, the reflector below.
constexpr std::string_view wireYagiDrawing[] = {
    "         ────────────────────────────────       Director",
    "",
    "",
    "",
    "       ────────────────o  o────────────────     Driven Element",
    "                       feed",
    "",
    "",
    "     ────────────────────────────────────────   Reflector",
};

// The factors are typed text, so a change to the constants in wire_yagi.hpp has to be repeated
// here. The percentages compare with the driven element: 0.498 / 0.4896 = 1.017, hence +1.7%, and
// 0.469 / 0.4896 = 0.958, hence -4.2%.
constexpr std::string_view wireYagiNotes[] = {
    " QZ4N design parameters:",
    "",
    " Driven Element = 0.4896 * lambda",
    " Reflector      = 0.4980 * lambda  <DE + 1.7%>",
    " Director       = 0.4690 * lambda  <DE - 4.2%>",
    " Spacing        = 0.15   * lambda",
    "",
    " Wire Yagis are hard to build where supports are missing, or where they",
    " do not stand in the direction the beam should point.  Several three",
    " element Yagis were built from the equations above, and from them short",
    " Yagis for 10 and 15 meters were developed by linear and inductive",
    " loading.  Their design parameters are given under the menu selection",
    " 3 Element Short Yagi.",
};

// Nothing here depends on a frequency, which is why the short Yagi's pages take no design.
constexpr std::string_view shortYagiText[] = {
    " The elements are cut from #14 copper-weld wire by the QZ4N equations,",
    " then loaded linearly and inductively so that the Yagi fits on a boom",
    " of 3/4 inch EMT 10 to 15 ft long, with 10 ft sections of 3/4 inch PVC",
    " as element supports.",
    " The design parameters were developed by computer analysis, and by",
    " building and testing the antenna.",
};

// Coils near the ends of director and reflector; the driven element's halves folded back
// near the centre.
constexpr std::string_view shortYagiDrawing[] = {
    "         ──ooo──────────────────────ooo──       Director",
    "",
    "",
    "                ┌──────┐  ┌──────┐",
    "                │      │  │      │              Driven Element",
    "        ────────┘      o  o      └────────",
    "                       feed",
    "",
    "       ──oooo────────────────────────oooo──     Reflector",
};

// Stands directly under the program title, without a heading. The empty last string leaves a blank
// row, and PromptMainMenu adds one more before its prompt.
constexpr std::string_view shortYagiNotes[] = {
    " The director and reflector are loaded by winding the surplus wire into",
    " a close-spaced coil near each end of a 10 ft length of 3/4 inch PVC.",
    " The #14 copper-weld runs through the center of the PVC and comes out",
    " about 2.5 ft from the end to wind the coil, leaving enough wire to go",
    " back into the PVC and fasten to the end cap.  The driven element is a",
    " dipole with a portion folded back on itself, making a shortened dipole",
    " 10 feet long.  Element spacing was varied from 0.12 to 0.20 wavelength,",
    " 0.17 wavelength giving the best results.  An NEC program is a valuable",
    " tool for the design of such antennas.",
    "",
    " The driven element is not matched for direct coax feed.  Versions were",
    " built for 21 and 28 MHz and fed with 300 or 450 ohm ladder line through",
    " a tuner.  The results did not rival full-size monoband Yagis, but the",
    " antenna is very light, turns with any TV rotator and occupies little",
    " more than 100 square feet.",
    "",
};

}  // namespace

// Shows the results under the drawing. The header writes its own blank lines, so none is added
// around it, and the continuation lines are indented to keep the equals signs in one column. For
// 14.2 MHz the driven element reads 33.93 ft.
void WireYagiPage(WriteConsole& con, const WireYagiDesign& d) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(wireYagiTitle);
  ShowFrequencyHeader(con, d.frequency, d.wavelength);
  for (std::string_view row : wireYagiDrawing) con.writeLine(row);
  con.writeLine();
  con.writeLine(" Dimensions: Director       = " + dimension(d.director));
  con.writeLine("             Driven Element = " + dimension(d.driven));
  con.writeLine("             Reflector      = " + dimension(d.reflector));
  con.writeLine("             Spacing        = " + dimension(d.spacing));
}

// Continues the wire Yagi with its design rules; the heading differs from wireYagiTitle to mark
// the second page.
void WireYagiNotesPage(WriteConsole& con) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" 3 Element QZ4N Wire Yagi cont.");
  con.writeLine();
  for (std::string_view line : wireYagiNotes) con.writeLine(line);
}

// First page of the short Yagi: text above, drawing below, set apart by two blank rows.
void ShortYagiPage(WriteConsole& con) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" 3 Element Short Yagi Design");
  con.writeLine();
  for (std::string_view line : shortYagiText) con.writeLine(line);
  con.writeLine();
  con.writeLine();
  for (std::string_view row : shortYagiDrawing) con.writeLine(row);
}

// Second page of the short Yagi.
void ShortYagiNotesPage(WriteConsole& con) {
  NewPage(con);
  ShowProgramTitle(con);
  for (std::string_view line : shortYagiNotes) con.writeLine(line);
}

}  // namespace tavik
