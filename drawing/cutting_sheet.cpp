/*
 * Lays out a one-page cutting sheet in millimetres: title, table of wires, antenna to scale, scale
 * bar and notes. cuttingSheet() has sheetFault() check the sheet, then returns a document whose
 * page callback runs sheetPage(). The drawing gets the height left between the table and the
 * notes, and both grow with their entries. That box and the extent of the drawing give the scale,
 * which sheetScale() reports without drawing.
 */
#include "drawing/cutting_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "drawing/pen.hpp"

namespace drawing {

namespace {

using pen::Align;
using pen::Font;

constexpr double margin = 15;
constexpr double titleBaseline = 22, subtitleBaseline = 30, tableTop = 40, rowHeight = 7;
constexpr double noteHeight = 5.5;
constexpr double drawingPad = 18;  // round the antenna, for the dimensions' text
constexpr Font titleFont{6, true}, subtitleFont{3.5, false}, tableFont{3.5, false},
    tableHeadFont{3.5, true}, dimensionFont{3, false}, noteFont{3.2, false};

std::string fixed(double value, int decimals = 2) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

struct Box {
  double left, top, width, height;
};

// A heading row, a row for each wire and 2 mm more: three wires give 40 + 7 * 4 + 2 = 70.
double tableBottom(const CuttingSheet& sheet) {
  return tableTop + rowHeight * static_cast<double>(sheet.wires.size() + 1) + 2;
}

// With three wires and two notes on A4, top is 78 and bottom 297 - 15 - 11 - 12 = 259, which
// leaves 181 mm.
Box drawingBox(const CuttingSheet& sheet, PageSize page) {
  double top = tableBottom(sheet) + 8;
  double bottom = page.heightMm - margin - noteHeight * static_cast<double>(sheet.notes.size()) -
                  12;  // the scale line
  return {margin, top, page.widthMm - 2 * margin, bottom - top};
}

struct Extent {
  double left, right, bottom, top;
};

// Text takes no part: a label counts by its anchor, a dimension by the points it measures and not
// by its offset line. drawingPad keeps room for those. Without a finite point the infinities would
// remain.
Extent extentOf(const WireDrawing& d) {
  Extent e{INFINITY, -INFINITY, INFINITY, -INFINITY};
  auto take = [&e](Point p) {
    e.left = std::min(e.left, p.x);
    e.right = std::max(e.right, p.x);
    e.bottom = std::min(e.bottom, p.y);
    e.top = std::max(e.top, p.y);
  };
  for (const auto* strokes : {&d.wires, &d.guides})
    for (const Stroke& s : *strokes) {
      take(s.from);
      take(s.to);
    }
  for (const Dimension& dim : d.dimensions) {
    take(dim.from);
    take(dim.to);
  }
  for (const Label& label : d.labels) take(label.at);
  return e;
}

// 1, 1.5, 2, 2.5, 3, 4, 5 or 7.5 times a power of ten: the smallest that fits.
double roundScale(double least) {
  // For 138.9 the power is 100; step 1 falls short and 1.5 gives 150. The tolerance keeps a value
  // that rounding left just over a step from going to the next.
  double power = std::pow(10, std::floor(std::log10(least)));
  for (double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.5, 10.0})
    if (step * power >= least * (1 - 1e-12)) return step * power;
  return 10 * power;
}

double scaleFor(const CuttingSheet& sheet, PageSize page) {
  Box box = drawingBox(sheet, page);
  Extent e = extentOf(sheet.drawing);
  // A single straight wire has no height, so each side counts as at least 1 mm.
  double width = std::max(e.right - e.left, 1e-3) * 1000;  // mm in the field
  double height = std::max(e.top - e.bottom, 1e-3) * 1000;
  // The pad comes off both sides: 20 m across a 180 mm box gives 20000 / 144 = 138.9. The floor
  // under the height leaves at least 18 mm, so the divisor stays positive when the table and notes
  // are long.
  double least = std::max(width / (box.width - 2 * drawingPad),
                          height / (std::max(box.height, 3 * drawingPad) - 2 * drawingPad));
  return roundScale(std::max(least, 1.0));
}

// From field metres, y up, to paper millimetres, y down. At 1:150 a point 3 m above the drawing's
// middle lands 20 mm above the box's centre.
struct Mapping {
  double scale;  // 1 : scale
  double centreX, centreY, midX, midY;
  std::pair<double, double> operator()(Point p) const {
    return {centreX + (p.x - midX) * 1000 / scale, centreY - (p.y - midY) * 1000 / scale};
  }
};

void arrowHead(cairo_t* cr, double x, double y, double ux, double uy) {
  // Pointing along (ux, uy), its tip at (x, y).
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - 2 * ux - 0.7 * uy, y - 2 * uy + 0.7 * ux);
  cairo_line_to(cr, x - 2 * ux + 0.7 * uy, y - 2 * uy - 0.7 * ux);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void dimension(cairo_t* cr, const Dimension& dim, const Mapping& map) {
  auto [x0, y0] = map(dim.from);
  auto [x1, y1] = map(dim.to);
  double length = std::hypot(x1 - x0, y1 - y0);
  // Points that coincide give no direction, and the division below needs a length.
  if (length < 1e-6) return;
  double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
  // The left of from -> to in the field, on the paper (whose y runs down).
  double nx = uy, ny = -ux;
  double ox = nx * dim.offsetMm, oy = ny * dim.offsetMm;
  // Carries the sign of the offset, so that the gaps lead outward on either side: for 8 or -8 the
  // extension lines run from 1 mm to 9.5 mm off the points.
  double side = dim.offsetMm >= 0 ? 1 : -1;
  pen::colour(cr, pen::ink);
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y1}})
    pen::line(cr, x + nx * side * 1, y + ny * side * 1, x + ox + nx * side * 1.5,
              y + oy + ny * side * 1.5, 0.15);
  pen::line(cr, x0 + ox, y0 + oy, x1 + ox, y1 + oy, 0.2);
  // The two heads take 2 mm each; a shorter line goes without.
  if (length > 5) {
    arrowHead(cr, x0 + ox, y0 + oy, -ux, -uy);
    arrowHead(cr, x1 + ox, y1 + oy, ux, uy);
  }
  double degrees = std::atan2(uy, ux) * 180 / std::numbers::pi;
  // Right to left, 180 becomes 0; straight down, 90 becomes -90, and straight up stays at -90.
  if (degrees > 89.999) degrees -= 180;  // upright, and up the page where it is vertical
  if (degrees < -90.001) degrees += 180;
  // The text stands off the line on the side away from the antenna.
  double t = degrees * std::numbers::pi / 180;
  double upX = std::sin(t), upY = -std::cos(t);
  bool outward = upX * nx * side + upY * ny * side > 0;
  // Where the top of the text faces the line, the baseline moves out by the text's height as well:
  // 0.9 + 3 * 0.75 = 3.15 mm.
  double gap = outward ? 0.9 : 0.9 + dimensionFont.size * 0.75;
  double mx = (x0 + x1) / 2 + ox + nx * side * gap, my = (y0 + y1) / 2 + oy + ny * side * gap;
  pen::text(cr, mx, my, dim.text, dimensionFont, Align::Centre, degrees);
}

void table(cairo_t* cr, const CuttingSheet& sheet, PageSize page) {
  const double right = page.widthMm - margin;
  const double columns[] = {right - 75, right - 37, right};  // right edges: pieces, m, ft
  double y = tableTop + rowHeight - 2;
  pen::colour(cr, pen::ink);
  pen::text(cr, margin, y, "Wire", tableHeadFont);
  pen::text(cr, columns[0], y, "Pieces", tableHeadFont, Align::Right);
  pen::text(cr, columns[1], y, "Each (m)", tableHeadFont, Align::Right);
  pen::text(cr, columns[2], y, "Each (ft)", tableHeadFont, Align::Right);
  pen::line(cr, margin, tableTop + rowHeight, right, tableTop + rowHeight, 0.3);
  for (const Wire& wire : sheet.wires) {
    y += rowHeight;
    pen::text(cr, margin, y, wire.name, tableFont);
    pen::text(cr, columns[0], y, std::to_string(wire.pieces), tableFont, Align::Right);
    pen::text(cr, columns[1], y, fixed(wire.metres), tableFont, Align::Right);
    pen::text(cr, columns[2], y, fixed(wire.feet), tableFont, Align::Right);
  }
  double bottom = tableBottom(sheet) - 2;
  pen::line(cr, margin, bottom, right, bottom, 0.3);
}

// A bar of a round number of metres, near a quarter of the drawing's width.
void scaleLine(cairo_t* cr, const Box& box, double scale) {
  // For a 180 mm box at 1:150 a quarter is 6.75 m, so power is 1. Both 2 m and 5 m stay within a
  // third of the width, and the last that fits wins: 5 m, a bar of 33.3 mm.
  const double power = std::pow(10, std::floor(std::log10(box.width / 4 * scale / 1000)));
  double metres = power;
  for (double times : {2.0, 5.0})
    if (power * times * 1000 / scale <= box.width / 3) metres = power * times;
  double length = metres * 1000 / scale;
  double y = box.top + box.height + 7;
  pen::colour(cr, pen::ink);
  pen::line(cr, box.left, y, box.left + length, y, 0.6);
  for (double x : {box.left, box.left + length}) pen::line(cr, x, y - 1.5, x, y + 1.5, 0.2);
  char number[32];
  std::snprintf(number, sizeof number, "%g m", metres);
  pen::text(cr, box.left + length + 3, y + 1.2,
            std::string(number) + "      drawing to scale 1:" + fixed(scale, 0) +
                "; cut the wires to the figures, not to the drawing",
            noteFont);
}

void sheetPage(cairo_t* cr, const CuttingSheet& sheet, PageSize page) {
  pen::colour(cr, pen::ink);
  pen::text(cr, margin, titleBaseline, sheet.title, titleFont);
  pen::text(cr, margin, subtitleBaseline, sheet.subtitle, subtitleFont);
  table(cr, sheet, page);

  const Box box = drawingBox(sheet, page);
  const Extent e = extentOf(sheet.drawing);
  const Mapping map{scaleFor(sheet, page), box.left + box.width / 2, box.top + box.height / 2,
                    (e.left + e.right) / 2, (e.bottom + e.top) / 2};
  // Guides go first, so that the wires are drawn over them.
  pen::colour(cr, pen::grey);
  for (const Stroke& s : sheet.drawing.guides) {
    auto [x0, y0] = map(s.from);
    auto [x1, y1] = map(s.to);
    pen::dashedLine(cr, x0, y0, x1, y1, 0.25, 1.5);
  }
  pen::colour(cr, pen::ink);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Stroke& s : sheet.drawing.wires) {
    auto [x0, y0] = map(s.from);
    auto [x1, y1] = map(s.to);
    pen::line(cr, x0, y0, x1, y1, 0.6);
  }
  for (const Dimension& dim : sheet.drawing.dimensions) dimension(cr, dim, map);
  for (const Label& label : sheet.drawing.labels) {
    auto [x, y] = map(label.at);
    pen::text(cr, x, y - 1.5, label.text, dimensionFont, Align::Centre);
  }
  scaleLine(cr, box, map.scale);
  // Starts 3 mm below the 12 mm that drawingBox() keeps for the scale line. It takes off the
  // notes' height too, so the last baseline is 2.5 mm above the bottom margin, however many there
  // are.
  double y = box.top + box.height + 15;
  for (const std::string& note : sheet.notes) {
    pen::text(cr, margin, y, note, noteFont);
    y += noteHeight;
  }
}

bool finitePoint(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

// Gives the first fault found, as words for a message, or none. isfinite() is needed beside the
// comparison because NaN <= 0 is false. Requiring a wire stroke gives extentOf() its finite
// points.
std::optional<std::string> sheetFault(const CuttingSheet& sheet) {
  for (const Wire& wire : sheet.wires)
    if (!std::isfinite(wire.metres) || !std::isfinite(wire.feet) || wire.metres <= 0 ||
        wire.pieces < 1)
      return "the " + wire.name + " has no length to cut";
  const WireDrawing& d = sheet.drawing;
  if (d.wires.empty()) return std::string("the sheet has no drawing");
  for (const auto* strokes : {&d.wires, &d.guides})
    for (const Stroke& s : *strokes)
      if (!finitePoint(s.from) || !finitePoint(s.to))
        return std::string("the drawing has a point that is not a number");
  for (const Dimension& dim : d.dimensions)
    if (!finitePoint(dim.from) || !finitePoint(dim.to) || !std::isfinite(dim.offsetMm))
      return std::string("the drawing has a point that is not a number");
  for (const Label& label : d.labels)
    if (!finitePoint(label.at)) return std::string("the drawing has a point that is not a number");
  return std::nullopt;
}

// Makes no check of its own: the sheet must be one that sheetFault() accepts.
double sheetScale(const CuttingSheet& sheet, Paper paper) {
  return scaleFor(sheet, portrait(paper));
}

Document cuttingSheet(const CuttingSheet& sheet, Paper paper) {
  if (std::optional<std::string> fault = sheetFault(sheet)) throw std::invalid_argument(*fault);
  const PageSize page = portrait(paper);
  // The callback holds its own copy of the sheet, so it can run after the caller's is gone.
  return {sheet.title + " - cutting sheet",
          {{page, [sheet, page](cairo_t* cr) { sheetPage(cr, sheet, page); }}}};
}

}  // namespace drawing
