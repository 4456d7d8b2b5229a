/*
 * Builds the description that main hands to the command-line runner before any screen is opened.
 * The name and help texts are set first, then the commands are appended, the Yagi ahead of the
 * calculators. The function keeps no state, so a call builds the whole description afresh.
 */
#include "quendral/command_line.hpp"

#include "quendral/calculators/calculator_commands.hpp"
#include "quendral/yagi/yagi_command.hpp"

namespace quendral {

console::cli::Program commandLine() {
  // Designated initialisers must follow the order in which Program declares its fields. The
  // command list is not named here and is filled below.
  console::cli::Program program{
      .name = "quendral",
      .about = R"(Designs long Yagi antennas for the amateur bands from 50 to 2304 MHz: up to 48
elements with tapered spacing, element lengths corrected for element thickness
and boom mounting, boom length, gain, beam widths, stacking distances and a
report that can be printed on LPT1:. Its main menu also offers a folded-dipole,
a T-match and a 4:1 coax-balun calculator, a wavelength table, an antenna
check-out procedure and sources of materials.

Each question on the 80 x 25 page takes a typed answer ended by Enter; a letter
answer may be given in either case, and an answer that is none of those offered
takes the question's default. Three questions take a single key without Enter:
the hard copy question <Y/N/Q(quit)>, the printer error's Retry or Abandon
<R/A>, and "Press any key" after a data-file fault. The Yagi design reads its
director lengths from CURVE-46.DAT, in the current folder first, then beside
the program, then in ../share/antenna-suite/ next to it.
)",
      .prints = true,
      .designHelp = R"(
  A value that the design's questions would refuse is refused with one line on
  standard error and status 2; a missing or damaged CURVE-46.DAT gives
  status 1. --frequency (and the Yagi's --elements) also take
  first:last[:step], one design for each value.
)",
  };
  program.commands.push_back(yagiCommand());
  // The loop variable is a non-const reference so that std::move can move an entry out; a const
  // one would quietly copy it.
  for (console::cli::CommandEntry& c : calculatorCommands())
    program.commands.push_back(std::move(c));
  return program;
}

}  // namespace quendral
