/*
 * Writes the two result pages of the log-periodic design to the console; it formats figures
 * already worked out and computes none. The first page walks the drawing's rows and an array of
 * lengths side by side, so the two must stay in the same order. The second lists the remaining
 * figures, some from the design and some from the constants shared by every such array, and ends
 * with fixed notes. Each page clears its own start with a new page and the program title, so the
 * caller only has to pause between them.
 */
#include "tavik/designs/log_periodic_page.hpp"

#include <string>
#include <string_view>

#include "tavik/page_frame.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// The drawing, and at the right of a row the length it shows: element sides (A / 2 to E / 2)
// and spacings, in the order of the rows.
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

// Fixed text, whatever the design: the 208 ohms is four times 52, and it is also held in
// logPeriodicFeedOhms for the NEC-2 side, so a change to one belongs in both.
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

}  // namespace

void LogPeriodicPage(WriteConsole& con, const LogPeriodicDesign& d) {
  // Elements and spacings alternate as they do down the drawing: A, S1, B, S2, C, S3, D, S4, E.
  // The elements are given by one side, half the full length.
  const Dimension lengths[] = {d.elementSides[0], d.spacings[0],     d.elementSides[1],
                               d.spacings[1],     d.elementSides[2], d.spacings[2],
                               d.elementSides[3], d.spacings[3],     d.elementSides[4]};
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(logPeriodicTitle);
  con.writeLine();
  const Dimension* length = lengths;
  // The pointer moves on only at a valued row. There are nine such rows and nine lengths; one more
  // valued row without a length to match would read past the end of the array.
  for (const DrawingRow& row : drawing)
    con.writeLine(std::string(row.text) + (row.valued ? dimension(*length++) : ""));
}

void LogPeriodicDataPage(WriteConsole& con, const LogPeriodicDesign& d) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" 5-Element Log Periodic Yagi cont.");
  con.writeLine();
  // Tau, sigma and the array bandwidth are constants, not members of the design, so these lines
  // read the same for any band; 1.254 shows as 1.25.
  con.writeLine(" Additional data: tau            " + real(tau, 3, 2));
  con.writeLine("                  sigma          " + real(sigma, 3, 2));
  con.writeLine("                  operating BW   " + real(d.operatingBandwidth, 3, 2));
  con.writeLine("                  structure BW   " + real(d.structureBandwidth, 3, 2));
  con.writeLine("                  array BW       " + real(arrayBandwidth, 3, 2));
  con.writeLine("                  array length   " + dimension(d.arrayLength));
  con.writeLine("                  array ZO       " + real(d.lineImpedance, 3, 2) +
                " Ohms   <phasing line>");
  con.writeLine("                  spacing        " + real(d.lineSpacingInches, 1, 2) + " in  <" +
                real(d.lineSpacingCm, 3, 2) + " cm>   <phasing line>");
  con.writeLine();
  for (std::string_view line : notes) con.writeLine(line);
}

}  // namespace tavik
