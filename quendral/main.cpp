#include "console/print_console.hpp"
#include "console/program.hpp"
#include "quendral/shell.hpp"

int main() {
  // QUENDRAL hides the soft-key line, so all 25 rows are its own.
  return console::runProgram("quendral", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::PrintConsole con(screen, host);
                               return quendral::runQuendral(con);
                             });
}
