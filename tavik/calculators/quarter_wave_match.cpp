#include "tavik/calculators/calculators.hpp"

namespace tavik {

void QuarterWaveMatchScreen(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
