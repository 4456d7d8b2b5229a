// The horizontal rhombic (menu 12): design frequency and wave angle, then one result page.
#include <variant>

#include "tavik/designs/designs.hpp"
#include "tavik/designs/rhombic.hpp"
#include "tavik/designs/rhombic_page.hpp"

namespace tavik {

using console::WriteConsole;

void RhombicScreen(WriteConsole& con, DesignState& state) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(rhombicTitle);
  con.writeLine();
  EnterDesignFrequency(con, state);
  const double frequency = state.designFrequency;
  // No blank line follows the wave angle's messages.
  const double angle = EnterNumber(
      con, " Enter desired wave angle <0 to 90>: ",
      [&](double degrees) {
        return refusalIn(designRhombic({frequency, degrees}));
      },
      RefuseEntryNoGap);
  const auto design = std::get<RhombicDesign>(designRhombic({frequency, angle}));
  state.wavelength = design.wavelength;

  RhombicPage(con, design);
  PromptMainMenu(con);
}

}  // namespace tavik
