/*
 * Lays out finished line designs as console text, each block opening with a blank line; the
 * questions before it and the closing choices after it belong to the callers.
 */
#include "tavik/calculators/transmission_lines_page.hpp"

#include <string>
#include <string_view>

#include "tavik/page_frame.hpp"

namespace tavik {

using console::WriteConsole;

void OpenWireLines(WriteConsole& con, const OpenWireDesign& design) {
  con.writeLine();
  con.writeLine(" Data for: " + real(design.impedance, 4, 2) + " Ω");
  con.writeLine();
  con.writeLine(" gauge         spacing");
  con.writeLine(" -----    ------------------");
  for (size_t i = 0; i < std::size(wireGauges); ++i) {
    // The same index reads the gauge's name and its spacing, so both arrays have to stay in one
    // order.
    const WireSpacing& spacing = design.spacings[i];
    con.writeLine("  " + std::string(wireGauges[i].name) + "  =  " + real(spacing.inches, 2, 2) +
                  " in  <" + real(spacing.cm, 2, 2) + " cm>");
  }
}

void ElectricalLengthLines(WriteConsole& con, const ElectricalLengthDesign& design) {
  const std::string_view label =
      design.fraction == WaveFraction::Quarter ? " 1/4 Wave   = " : " Half Wave  = ";
  con.writeLine();
  con.writeLine(" Frequency  = " + real(design.frequency, 3, 3) + " mhz");
  con.writeLine(" Lambda     = " + real(design.wavelength.metres, 3, 3) + " meters");
  con.writeLine(" Vel Factor = " + real(design.velocityFactor, 1, 2));
  // The label is a view, so a string is made of it before + can join it to the rest.
  con.writeLine(std::string(label) + real(design.length.feet, 3, 3) + " ft  <" +
                real(design.length.metres, 3, 3) + " m>");
}

}  // namespace tavik
