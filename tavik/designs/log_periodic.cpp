#include "tavik/designs/designs.hpp"

namespace tavik {

void LogPeriodicYagiScreen(console::WriteConsole& con, DesignState&) {
  NewPage(con);
  ShowProgramTitle(con);
  PromptMainMenu(con);
}

}  // namespace tavik
