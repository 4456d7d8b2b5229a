#include "console/program.hpp"
#include "console/write_console.hpp"
#include "tavik/shell.hpp"

int main() {
  // Tavik ends on its exit page and starts nothing after it.
  return console::runProgram("tavik", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::WriteConsole con(screen, host);
                               tavik::runTavik(con);
                               return console::Ending::Normal;
                             });
}
