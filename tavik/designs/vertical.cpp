#include "tavik/designs/designs.hpp"

namespace tavik {

void LinearLoadedVerticalScreen(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
