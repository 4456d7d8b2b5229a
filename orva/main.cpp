#include "console/cli/command.hpp"
#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"
#include "orva/command_line.hpp"
#include "orva/orva.hpp"

int main(int argc, char** argv) {
  if (std::optional<int> status = console::cli::runCommandLine(argc, argv, orva::commandLine()))
    return *status;
  // ORVA keeps its soft-key line on row 25; its text area is rows 1 to 24.
  return console::runProgram("orva", 24, [](console::Screen& screen, console::Host& host) {
    console::PrintConsole con(screen, host);
    return orva::runOrva(con);
  });
}
