#include "console/cli/options.hpp"
#include "console/dialects/write_console.hpp"
#include "console/host/program.hpp"
#include "tavik/shell.hpp"

namespace {

constexpr console::ProgramInfo info{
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

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = console::handleCommandLine(argc, argv, info)) return *status;
  // Tavik ends on its exit page and starts nothing after it.
  return console::runProgram("tavik", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::WriteConsole con(screen, host);
                               tavik::runTavik(con);
                               return console::Ending::Normal;
                             });
}
