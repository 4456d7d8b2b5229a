#include "tavik/calculators/calculators.hpp"

namespace tavik {

void SunriseSunsetScreen(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
