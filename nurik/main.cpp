#include "console/print_console.hpp"
#include "console/program.hpp"
#include "nurik/nurik.hpp"

int main() {
  // NURIK keeps its soft-key line on row 25; its text area is rows 1 to 24.
  return console::runProgram("nurik", 24, [](console::Screen& screen, console::Host& host) {
    console::PrintConsole con(screen, host);
    return nurik::runNurik(con);
  });
}
