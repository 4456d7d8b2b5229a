/*
 * Gives the command line the first chance to do the work, and starts the interactive program when
 * it declines. The callback wraps the screen and host in one PrintConsole, which lasts for the
 * whole run.
 */
#include "console/cli/command.hpp"
#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"
#include "quendral/command_line.hpp"
#include "quendral/shell.hpp"

int main(int argc, char** argv) {
  // The optional is tested, not the number in it, so a status of 0 also ends here.
  if (std::optional<int> status = console::cli::runCommandLine(argc, argv, quendral::commandLine()))
    return *status;
  // QUENDRAL hides the soft-key line, so all 25 rows are its own.
  return console::runProgram("quendral", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::PrintConsole con(screen, host);
                               return quendral::runQuendral(con);
                             });
}
