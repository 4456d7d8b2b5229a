/*
 * Gives the command line the first chance to run and opens the interactive screen only when no
 * status comes back. The calculator then runs on a console made for that session, and its ending
 * goes back to runProgram.
 */
#include "console/cli/command.hpp"
#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"
#include "nurik/j_pole_command.hpp"
#include "nurik/nurik.hpp"

namespace {

// Built before main starts, so jPoleCommand must not rely on another file's globals that are set
// up at run time.
const console::cli::Program program{
    .name = "nurik",
    .about = R"(Designs the J-pole made of 300-ohm twin-lead: from the design frequency in MHz
it gives the quarter-wave section, the radiator, the tap distance and the gap
in inches, as computed and reduced for an antenna inside a PVC tube.

Both questions take a typed answer ended by Enter: the frequency, then R to
restart or M to end (in either case).
)",
    .commands = {nurik::jPoleCommand()},
};

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = console::cli::runCommandLine(argc, argv, program)) return *status;
  // NURIK keeps its soft-key line on row 25; its text area is rows 1 to 24.
  return console::runProgram("nurik", 24, [](console::Screen& screen, console::Host& host) {
    console::PrintConsole con(screen, host);
    return nurik::runNurik(con);
  });
}
