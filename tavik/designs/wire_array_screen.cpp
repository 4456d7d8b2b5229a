// The nine wire arrays of the main menu: the frequency, the page of the design and, where
// the notes go on, their page.
#include <variant>

#include "tavik/designs/designs.hpp"
#include "tavik/designs/wire_array.hpp"
#include "tavik/designs/wire_array_page.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Runs one array from the frequency prompt to the menu prompt. The frequency travels through
// state: EnterDesignFrequency is given state and the design is then worked out from
// state.designFrequency, so the prompt has to come first.
void WireArrayScreen(WriteConsole& con, DesignState& state, WireArrayName array) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(wireArrayTitle(array));
  con.writeLine();
  EnterDesignFrequency(con, state);
  // std::get throws std::bad_variant_access if designWireArray returned another alternative.
  // Nothing here catches that, and state.wavelength would keep its earlier value.
  const auto design = std::get<WireArrayDesign>(designWireArray(array, state.designFrequency));
  // Stored in the shared state because the design itself is local and ends with this screen.
  state.wavelength = design.wavelength;

  WireArrayPage(con, design);
  // Either way the screen ends with one PromptMainMenu. PromptMoreData comes between the two
  // pages, and only when a second one follows.
  if (!hasContinuationPage(array)) {
    PromptMainMenu(con);
    return;
  }
  PromptMoreData(con);
  WireArrayContinuationPage(con, array);
  PromptMainMenu(con);
}

}  // namespace

void ExtendedDoubleZeppScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::ExtendedDoubleZepp);
}
void ThreeHalfWavesScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::ThreeHalfWaves);
}
void LazyHScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::LazyH);
}
void ZlSpecialScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::ZlSpecial);
}
void BobtailCurtainScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::BobtailCurtain);
}
void BruceArrayScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::BruceArray);
}
void SterbaCurtainScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::SterbaCurtain);
}
void DipoleCurtainScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::DipoleCurtain);
}
void TwoElementQuadScreen(WriteConsole& con, DesignState& state) {
  WireArrayScreen(con, state, WireArrayName::TwoElementQuad);
}

}  // namespace tavik
