#include "tavik/calculators/calculators.hpp"

namespace tavik {

void TransmissionLineMenu(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
