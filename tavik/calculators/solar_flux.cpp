#include "tavik/calculators/calculators.hpp"

namespace tavik {

void SolarFluxMenu(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
