#include "tavik/calculators/calculators.hpp"

namespace tavik {

void LcfMenu(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
