// A wire array as data, and the one routine that shows any of them on the design-screen
// page pattern: input page, result page with the drawing and the dimension lines, and the
// continuation page of notes where there is one.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/write_console.hpp"
#include "tavik/page.hpp"

namespace tavik {

// A length of the design, (numerator / f) x factor feet, on its dimension line: label, the
// length, `feetText`, the length in metres, " m>", then `after`.
struct Length {
  std::string_view label;
  double numerator;
  double factor = 1;
  std::string_view feetText = " ft  <";
  std::string_view after = {};
};

struct WireArray {
  std::string_view title;
  int extraBlankLines;  // between the header and the drawing
  std::span<const std::string_view> drawing;
  std::span<const Length> lengths;
  std::span<const std::string_view> notes;  // after the dimension lines; "" is a blank line
  std::string_view continuationTitle;       // none when empty
  std::span<const std::string_view> continuation;
};

// The lengths of a design at `frequency` MHz, in the order of its dimension lines.
std::vector<double> lengthsFeet(const WireArray& design, double frequency);

void WireArrayScreen(console::WriteConsole& con, DesignState& state, const WireArray& design);

}  // namespace tavik
