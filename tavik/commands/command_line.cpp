/*
 * Puts together the one Program that describes tavik: its name, its help text and its commands.
 * The designs and the calculators come from a function each, and their lists are joined here.
 */
#include "tavik/commands/command_line.hpp"

#include "tavik/commands/calculator_commands.hpp"
#include "tavik/commands/design_commands.hpp"

namespace tavik {

console::cli::Program commandLine() {
  console::cli::Program program{
      .name = "tavik",
      .about = R"(Designs HF wire antennas below 30 MHz: wire arrays and curtains, a five-element
log-periodic Yagi, wire Yagis, a rhombic and a linear-loaded vertical, drawn
with their lengths in feet and metres; and five station calculators: sunrise
and sunset, L-C-F, solar flux and sunspot number, a quarter-wave matching
section, transmission lines.

Every answer is a typed line ended by Enter. A number prompt takes the first
number on the line and drops the rest ("14.2 MHz" is 14.2); an empty line waits
on the next row, and a word that is not a number sounds the refusal tone and
waits again. Menu selections are whole numbers; 99 ends the program on its
exit page.
)",
      .handsOver = false,
  };
  // The designs go in before the calculators, each list in its own order. Each call returns a
  // fresh vector that lives until its inner loop ends, so its entries can be moved out.
  for (auto* commands : {designCommands, calculatorCommands})
    for (console::cli::CommandEntry& c : commands()) program.commands.push_back(std::move(c));
  return program;
}

}  // namespace tavik
