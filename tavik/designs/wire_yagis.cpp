#include "tavik/designs/designs.hpp"

namespace tavik {

void WireYagiScreen(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

void ShortYagiScreen(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
