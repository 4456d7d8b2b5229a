// A cutting sheet for a wire antenna: a table of the wires to cut, each in metres and feet,
// and a drawing of the antenna to a stated scale with its dimensions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/page.hpp"

namespace drawing {

struct Wire {
  std::string name;
  int pieces = 1;  // of this length
  double metres, feet;
};

// In metres, y upwards: the antenna as it hangs or stands.
struct Point {
  double x, y;
};
struct Stroke {
  Point from, to;
};
// A dimension line beside from -> to, offsetMm on the paper to its left (looking from `from`
// to `to`), with the text along it.
struct Dimension {
  Point from, to;
  std::string text;
  double offsetMm = 6;
};
struct Label {
  Point at;
  std::string text;
};

struct WireDrawing {
  std::vector<Stroke> wires;   // the antenna
  std::vector<Stroke> guides;  // dashed: masts, the ground, spacings
  std::vector<Dimension> dimensions;
  std::vector<Label> labels;
};

struct CuttingSheet {
  std::string title;     // "Inverted vee for 7.200 MHz"
  std::string subtitle;  // the design's answers in a line
  std::vector<Wire> wires;
  WireDrawing drawing;
  std::vector<std::string> notes;  // under the drawing, a line each
};

// What makes a sheet unfit to draw (a length or a point that is not a number, no drawing),
// or nothing.
std::optional<std::string> sheetFault(const CuttingSheet& sheet);

// The drawing's scale (1 : scale), a round one (1, 1.5, 2, 2.5, 3, 4, 5 or 7.5 times a power
// of ten) at which the whole antenna fits the paper; the page is portrait.
double sheetScale(const CuttingSheet& sheet, Paper paper);

// For a sheet without a fault; std::invalid_argument with the fault for any other.
Document cuttingSheet(const CuttingSheet& sheet, Paper paper);

}  // namespace drawing
