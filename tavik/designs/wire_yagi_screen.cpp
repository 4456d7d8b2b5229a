// The QZ4N wire Yagi (menu 10) and the short Yagi built from it (menu 11).
#include <variant>

#include "tavik/designs/designs.hpp"
#include "tavik/designs/wire_yagi.hpp"
#include "tavik/designs/wire_yagi_page.hpp"

namespace tavik {

using console::WriteConsole;

// Asks on one page, then shows the result on a fresh one.
void WireYagiScreen(WriteConsole& con, DesignState& state) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(wireYagiTitle);
  con.writeLine();
  EnterDesignFrequency(con, state);
  // std::get would throw on a refusal, but the entry loop has already put this frequency through
  // the same frequencyRefusal check.
  const auto design = std::get<WireYagiDesign>(designWireYagi(state.designFrequency));
  state.wavelength = design.wavelength;

  WireYagiPage(con, design);
  PromptMoreData(con);
  WireYagiNotesPage(con);
  PromptMainMenu(con);
}

// The state is unnamed because nothing is asked; it is there to match ScreenProcedure.
void ShortYagiScreen(WriteConsole& con, DesignState&) {
  ShortYagiPage(con);
  PromptMoreData(con);
  ShortYagiNotesPage(con);
  PromptMainMenu(con);
}

}  // namespace tavik
