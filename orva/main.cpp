#include "console/print_console.hpp"
#include "console/program.hpp"
#include "orva/orva.hpp"

int main() {
  // ORVA keeps its soft-key line on row 25; its text area is rows 1 to 24.
  return console::runProgram("orva", 24, [](console::Screen& screen, console::Host& host) {
    console::PrintConsole con(screen, host);
    return orva::runOrva(con);
  });
}
