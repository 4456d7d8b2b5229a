// The linear-loaded vertical (menu 13): the design frequency, then two pages.
#include <variant>

#include "tavik/designs/designs.hpp"
#include "tavik/designs/vertical.hpp"
#include "tavik/designs/vertical_page.hpp"

namespace tavik {

using console::WriteConsole;

void LinearLoadedVerticalScreen(WriteConsole& con, DesignState& state) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(verticalTitle);
  con.writeLine();
  EnterDesignFrequency(con, state);
  // std::get throws std::bad_variant_access if the design is a refusal, so this relies on the
  // entered frequency being one the design accepts.
  const auto design = std::get<VerticalDesign>(designLinearLoadedVertical(state.designFrequency));
  // Kept in the state so that it matches the frequency just used.
  state.wavelength = design.wavelength;

  VerticalPage(con, design);
  PromptMoreData(con);
  VerticalNotesPage(con);
  PromptMainMenu(con);
}

}  // namespace tavik
