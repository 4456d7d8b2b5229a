#include "tavik/designs/log_periodic.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "console/format.hpp"
#include "tavik/designs/designs.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

constexpr double feedImpedance = 208;          // ohms, a 4:1 balun from 52-ohm coax
constexpr double wireDiameterInches = 0.0808;  // #12
constexpr double wireRadiusInches = 0.0404;
constexpr std::string_view title = " Five Element Log Periodic Yagi Design";

// The drawing, and at the right of a row the value it shows: element halves (A / 2 to E / 2)
// and spacings, in the order of the rows.
struct DrawingRow {
  std::string_view text;
  bool valued;
};
constexpr DrawingRow drawing[] = {
    {"                            feed", false},
    {"                 ────<A>─────┤├─────<A>────             A = ", true},
    {"              /              ││", false},
    {"            S1               └┐                        S1 = ", true},
    {"              \\              ││", false},
    {"                ─────<B>─────┤├─────<B>─────            B = ", true},
    {"             /               ││", false},
    {"           S2                └┐                        S2 = ", true},
    {"             \\               ││", false},
    {"               ─────<C>──────┤├──────<C>─────           C = ", true},
    {"            /                ││", false},
    {"          S3                 └┐                        S3 = ", true},
    {"            \\                ││", false},
    {"              ──────<D>──────┤├──────<D>──────          D = ", true},
    {"           /                 ││", false},
    {"         S4                  └┐                        S4 = ", true},
    {"           \\                 ││", false},
    {"             ──────<E>───────┤├───────<E>──────         E = ", true},
};

constexpr std::string_view notes[] = {
    " This design assumes #12 copper-weld wire throughout, and a design",
    " feed-point impedance of 208 ohms, which with a 4:1 balun gives a",
    " near-perfect match to 52-ohm coax.",
    "",
    " Mounted at least 1/2 wavelength above ground at the lowest design",
    " frequency, the array should give a gain of 6 to 8 dBi.",
    " A computer analysis of various 3- and 4-band arrays of this design",
    " gave an average gain of 7.1 dBi.",
};

std::string real(double value, int width, int decimals) {
  return console::fixedReal(value, width, decimals);
}

// The highest frequency must lie strictly between the lowest and 30, so a lowest with no
// double between it and 30 is, to this screen, 30 itself; the check is on the exact value,
// whatever its message shows rounded.
double EnterLowestFrequency(WriteConsole& con) {
  for (;;) {
    double lowest = EnterFrequency(con, " Enter lowest design frequency <mhz>: ");
    if (std::nextafter(lowest, 30.0) < 30) return lowest;
    RefuseEntry(con, " Entry error!  Must be < 30");
  }
}

double EnterHighestFrequency(WriteConsole& con, double lowest) {
  for (;;) {
    con.write(" Enter highest design frequency <mhz>: ");
    double highest = con.readReal();
    if (highest >= 30) {
      RefuseEntry(con, " Entry error!  Must be < 30");
    } else if (highest <= lowest) {
      con.writeLine();  // this one message has a blank line above it too
      RefuseEntry(con, " Entry error!  Must be > " + real(lowest, 3, 2));
    } else {
      return highest;
    }
  }
}

}  // namespace

LogPeriodicDesign designLogPeriodic(double lowestMhz, double highestMhz) {
  LogPeriodicDesign d{};
  d.designFrequency = lowestMhz - lowestMhz * 0.05;
  d.operatingBandwidth = highestMhz / d.designFrequency;
  d.structureBandwidth = d.operatingBandwidth * arrayBandwidth;
  double* element = d.elementFeet;  // A to E
  element[4] = 492 / d.designFrequency;
  for (int i = 3; i >= 0; --i) element[i] = tau * element[i + 1];
  double* spacing = d.spacingFeet;  // S1 to S4
  spacing[3] = (((element[4] - element[3]) * 0.5) * 0.2) / 0.1;
  for (int i = 2; i >= 0; --i) spacing[i] = tau * spacing[i + 1];
  d.arrayLengthFeet = ((spacing[3] + spacing[2]) + spacing[1]) + spacing[0];
  d.elementImpedance = (std::log(element[0] / wireDiameterInches) - 2.25) * 120;
  double meanSpacingFactor = sigma / std::sqrt(tau);
  double k = (8 * meanSpacingFactor) * d.elementImpedance;
  d.lineImpedance = std::sqrt((feedImpedance / k) * (feedImpedance / k) + 1) * feedImpedance +
                    feedImpedance * feedImpedance / k;
  d.lineSpacingInches = std::exp(d.lineImpedance / 118.68) * wireRadiusInches;
  d.lineSpacingCm = d.lineSpacingInches * 2.54;
  return d;
}

void LogPeriodicYagiScreen(WriteConsole& con, DesignState&) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  double lowest = EnterLowestFrequency(con);
  double highest = EnterHighestFrequency(con, lowest);
  LogPeriodicDesign d = designLogPeriodic(lowest, highest);

  // Elements show one side (half the full length); spacings as they are.
  const double values[] = {d.elementFeet[0] / 2, d.spacingFeet[0],     d.elementFeet[1] / 2,
                           d.spacingFeet[1],     d.elementFeet[2] / 2, d.spacingFeet[2],
                           d.elementFeet[3] / 2, d.spacingFeet[3],     d.elementFeet[4] / 2};
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  const double* value = values;
  for (const DrawingRow& row : drawing)
    con.writeLine(std::string(row.text) + (row.valued ? dimension(*value++) : ""));
  PromptMoreData(con);

  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" 5-Element Log Periodic Yagi cont.");
  con.writeLine();
  con.writeLine(" Additional data: tau            " + real(tau, 3, 2));
  con.writeLine("                  sigma          " + real(sigma, 3, 2));
  con.writeLine("                  operating BW   " + real(d.operatingBandwidth, 3, 2));
  con.writeLine("                  structure BW   " + real(d.structureBandwidth, 3, 2));
  con.writeLine("                  array BW       " + real(arrayBandwidth, 3, 2));
  con.writeLine("                  array length   " + dimension(d.arrayLengthFeet));
  con.writeLine("                  array ZO       " + real(d.lineImpedance, 3, 2) +
                " Ohms   <phasing line>");
  con.writeLine("                  spacing        " + real(d.lineSpacingInches, 1, 2) + " in  <" +
                real(d.lineSpacingCm, 3, 2) + " cm>   <phasing line>");
  con.writeLine();
  for (std::string_view line : notes) con.writeLine(line);
  PromptMainMenu(con);
}

}  // namespace tavik
