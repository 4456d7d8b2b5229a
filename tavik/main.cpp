/*
 * Starts Tavik in one of two ways: the command line gets the first chance, and if it returns a
 * status the program ends with it. Otherwise the interactive program opens on a screen.
 */
#include "console/cli/command.hpp"
#include "console/dialects/write_console.hpp"
#include "console/host/program.hpp"
#include "tavik/commands/command_line.hpp"
#include "tavik/shell.hpp"

int main(int argc, char** argv) {
  // An empty optional means there was nothing to run here.
  if (std::optional<int> status = console::cli::runCommandLine(argc, argv, tavik::commandLine()))
    return *status;
  // Tavik ends on its exit page and starts nothing after it.
  return console::runProgram("tavik", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::WriteConsole con(screen, host);
                               tavik::runTavik(con);
                               return console::Ending::Normal;
                             });
}
