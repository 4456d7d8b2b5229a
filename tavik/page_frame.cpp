/*
 * Draws the parts common to Tavik's pages; a page calls NewPage first, then the title, then its
 * own lines.
 */
#include "tavik/page_frame.hpp"

#include "console/format/format.hpp"
#include "console/screen/colours.hpp"

namespace tavik {

using console::WriteConsole;

// The colour is set before the clear, so that the empty page takes it.
void NewPage(WriteConsole& con) {
  con.setBackground(console::colour::blue);
  con.clear();
}

void ShowProgramTitle(WriteConsole& con) {
  con.writeLine();
  con.writeLine(" Tavik v1.7");
  con.writeLine();
}

void ShowFrequencyHeader(WriteConsole& con, double frequency, double wavelength) {
  con.writeLine();
  con.write(" freq  : ");
  con.writeReal(frequency, 3, 3);
  con.writeLine(" mhz");
  con.write(" lambda: ");
  con.writeReal(wavelength, 3, 3);
  con.writeLine(" meters");
  con.writeLine();
}

std::string real(double value, int width, int decimals) {
  return console::fixedReal(value, width, decimals);
}

// The default feetText opens the "<" that " m>" closes, so a replacement must bring its own.
std::string dimension(const Dimension& length, std::string_view feetText) {
  return real(length.feet, 3, 2) + std::string(feetText) + real(length.metres, 3, 2) + " m>";
}

}  // namespace tavik
