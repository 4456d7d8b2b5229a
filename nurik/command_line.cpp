/*
 * Describes the program to the console library: its name, its help text and a single command,
 * whose option, design step and output all come from jPoleCommand.
 */
#include "nurik/command_line.hpp"

#include "nurik/j_pole_command.hpp"

namespace nurik {

console::cli::Program commandLine() {
  return {
      .name = "nurik",
      .about = R"(Designs the J-pole made of 300-ohm twin-lead: from the design frequency in MHz
it gives the quarter-wave section, the radiator, the tap distance and the gap
in inches, as computed and reduced for an antenna inside a PVC tube.

Both questions take a typed answer ended by Enter: the frequency, then R to
restart or M to end (in either case).
)",
      .commands = {jPoleCommand()},
  };
}

}  // namespace nurik
