// The QZ4N three-element wire Yagi (menu 10) and the short Yagi built from it (menu 11).
#include <string>
#include <string_view>

#include "tavik/designs/designs.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Heads both the question page and the result page, so the two look like one screen being filled
// in.
constexpr std::string_view wireYagiTitle = " 3 Element QZ4N Wire Yagi Design";

// QZ4N: every length a fixed fraction of the wavelength in feet (984 / f).
constexpr double directorFraction = 0.469, drivenFraction = 0.4896, reflectorFraction = 0.498,
                 spacingFraction = 0.15;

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

// Heads the first short Yagi page; the second goes without a heading.
constexpr std::string_view shortYagiTitle = " 3 Element Short Yagi Design";

// Fixed text: the short Yagi is described as built, not calculated for a frequency.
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

// The empty last string leaves a blank row below the text, and PromptMainMenu writes another
// before its prompt.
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

// Runs menu 10 from question to notes: it asks for the frequency, works out the lengths, shows
// them under the drawing and, after <enter>, shows the design rules. Frequency and wavelength go
// through the shared state, while the lengths stay local.
void WireYagiScreen(WriteConsole& con, DesignState& state) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(wireYagiTitle);
  con.writeLine();
  EnterDesignFrequency(con, state);

  // The entry loop returns a frequency above 0, so neither division is by zero. The wavelength is
  // stored before the header is shown, because the header is handed the state and not the figures.
  state.wavelength = 300 / state.designFrequency;
  // The feet match the metres at 3.28 ft to the metre, since 300 * 3.28 = 984. At 14.2 MHz that is
  // 21.127 m and 69.30 ft.
  double wavelengthFeet = 984 / state.designFrequency;
  // Carried on for 14.2 MHz: reflector 34.51 ft, driven element 33.93 ft, director 32.50 ft and
  // spacing 10.39 ft.
  double reflector = reflectorFraction * wavelengthFeet;
  double driven = drivenFraction * wavelengthFeet;
  double director = directorFraction * wavelengthFeet;
  double spacing = spacingFraction * wavelengthFeet;

  // Clears away the question and its refused entries before the results are shown.
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(wireYagiTitle);
  ShowFrequencyHeader(con, state);
  for (std::string_view row : wireYagiDrawing) con.writeLine(row);
  con.writeLine();
  // The lengths are handed over in feet. The order follows the drawing from top to bottom, with
  // the spacing last.
  con.writeLine(" Dimensions: Director       = " + dimension(director));
  con.writeLine("             Driven Element = " + dimension(driven));
  con.writeLine("             Reflector      = " + dimension(reflector));
  con.writeLine("             Spacing        = " + dimension(spacing));
  PromptMoreData(con);

  // The prompt above has waited for <enter>, so the figures have been read by the time this page
  // replaces them.
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" 3 Element QZ4N Wire Yagi cont.");
  con.writeLine();
  for (std::string_view line : wireYagiNotes) con.writeLine(line);
  PromptMainMenu(con);
}

// Shows two fixed pages with a prompt after each. The state parameter has no name because nothing
// is asked or stored; the menu's function type requires it.
void ShortYagiScreen(WriteConsole& con, DesignState&) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(shortYagiTitle);
  con.writeLine();
  for (std::string_view line : shortYagiText) con.writeLine(line);
  con.writeLine();
  con.writeLine();
  for (std::string_view row : shortYagiDrawing) con.writeLine(row);
  PromptMoreData(con);

  // The second page starts with its text right under the program title.
  NewPage(con);
  ShowProgramTitle(con);
  for (std::string_view line : shortYagiNotes) con.writeLine(line);
  PromptMainMenu(con);
}

}  // namespace tavik
