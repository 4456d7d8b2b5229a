/*
 * Describes the program to the command-line runner: its name, its help text and its one design
 * command.
 */
#include "orva/command_line.hpp"

#include "orva/vee_command.hpp"

namespace orva {

// The description is built anew on each call, so veeCommand runs when the caller asks for it and
// not during the set-up of globals.
console::cli::Program commandLine() {
  return {
      .name = "orva",
      .about = R"(Designs the inverted-vee dipole: from the frequency (1.8 to 450 MHz) and the
height of the feed point (1 to 1000 ft) it gives the total wire length and the
length of each leg in feet and inches, and the approximate feed-point impedance
and VSWR. The results can be printed, with a drawing, on LPT1:, LPT2:, COM1:
or COM2:.

Each question on the page takes a typed number ended by Enter; one out of range
sounds the bell and is asked again. While a printer fails,
"Please Check Printer" waits for a single key without Enter: any key retries,
Esc gives up the printout.
)",
      .prints = true,
      .commands = {veeCommand()},
  };
}

}  // namespace orva
