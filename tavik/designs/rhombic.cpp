#include "tavik/designs/designs.hpp"

namespace tavik {

void RhombicScreen(console::WriteConsole& con, DesignState&) {
  ComingScreen(con);
}

}  // namespace tavik
