// What every Tavik page is drawn with: the blue page and its title line, the frequency
// header of the design pages, and the dimension lines' lengths.
#pragma once

#include <string>
#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/design_values.hpp"

namespace tavik {

void NewPage(console::WriteConsole& con);
void ShowProgramTitle(console::WriteConsole& con);
// " freq  : 14.200 mhz", " lambda: 21.127 meters", between blank lines.
void ShowFrequencyHeader(console::WriteConsole& con, double frequency, double wavelength);

// A real as Tavik writes it, width:decimals.
std::string real(double value, int width, int decimals);
// "44.35 ft  <13.52 m>": feet as 3:2, `feetText`, metres as 3:2, " m>".
std::string dimension(const Dimension& length, std::string_view feetText = " ft  <");

// A row of a drawing, and whether a length is written at its right.
struct DrawingRow {
  std::string_view text;
  bool valued;
};

}  // namespace tavik
