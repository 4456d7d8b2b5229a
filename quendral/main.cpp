#include "console/cli/options.hpp"
#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"
#include "quendral/calculators/calculator_commands.hpp"
#include "quendral/shell.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/yagi_command.hpp"

namespace {

constexpr console::CommandRule commands[] = {{"yagi", quendral::yagiOptions},
                                             {"folded-dipole", quendral::frequencyOptions},
                                             {"t-match", quendral::frequencyOptions},
                                             {"balun", quendral::balunOptions},
                                             {"wavelengths", quendral::formatOption}};

constexpr console::ProgramInfo info{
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
    .commands = commands,
    .usage = R"(       quendral yagi --frequency MHZ --elements N --element-diameter D
                     --boom-diameter D --mounting 1|2|3
                     [--units metric|english] [--bushing T]
                     [--format report|csv|json]
       quendral folded-dipole --frequency MHZ [--format ...]
       quendral t-match --frequency MHZ [--format ...]
       quendral balun --frequency MHZ --coax NAME --velocity-factor VF
                      [--format ...]
       quendral wavelengths [--format ...]
)",
    .designHelp = R"(
Designs from the command line (no page is shown; the result goes to
standard output):
  yagi   the Yagi design: the printed report with every page (report, the
         default), a cutting list with one row per element (csv) or every
         figure (json). Diameters and the bushing are in the units chosen
         (metric: mm, the default; english: inches); --bushing, the shoulder
         bushing's thickness, goes with mounting 1 only. --frequency and
         --elements also take first:last[:step], one design for each value
         (for each pair when both are ranges, at most 10000), and csv and json
         then give one row or object of summary figures per design.
  folded-dipole, t-match, balun, wavelengths
         the companion calculators, one option per question of their screens:
         the page of results as plain mode shows it (report), or a header and
         one row (csv; one row per band for wavelengths) or an object (json)
         of their figures.
  A value that the design's questions would refuse is refused with one line on
  standard error and status 2; a missing or damaged CURVE-46.DAT gives
  status 1.
)",
};

int runCommand(const console::Arguments& args) {
  if (args.command == "yagi")
    return console::finishCommand(
        quendral::yagiCommand(args, quendral::curveFolders(), console::toStandardOutput));
  return console::finishCommand(quendral::calculatorCommand(args));
}

}  // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = console::handleCommandLine(argc, argv, info, runCommand))
    return *status;
  // QUENDRAL hides the soft-key line, so all 25 rows are its own.
  return console::runProgram("quendral", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::PrintConsole con(screen, host);
                               return quendral::runQuendral(con);
                             });
}
