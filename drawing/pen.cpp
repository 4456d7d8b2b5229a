/*
 * Draws lines, boxes and text in the context's own units, setting the width or font each call
 * needs just before using it. Colour is the exception: what colour() sets stays the source for
 * later strokes, fills and text until it is set again.
 */
#include "drawing/pen.hpp"

#include <numbers>
#include <string>

namespace drawing::pen {

namespace {

void select(cairo_t* cr, Font font) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font.size);
}

}  // namespace

void colour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.red, c.green, c.blue);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void dashedLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                double dash) {
  // One length means gaps as long as the dashes. The pattern stays on the context, so it is
  // cleared after the line, or later strokes would be dashed too.
  cairo_set_dash(cr, &dash, 1, 0);
  line(cr, x0, y0, x1, y1, width);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void box(cairo_t* cr, double x, double y, double width, double height, double lineWidth) {
  cairo_set_line_width(cr, lineWidth);
  cairo_rectangle(cr, x, y, width, height);
  cairo_stroke(cr);
}

void filledBox(cairo_t* cr, double x, double y, double width, double height) {
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

double textWidth(cairo_t* cr, std::string_view text, Font font) {
  select(cr, font);
  // cairo wants a terminated string, which a string_view does not promise.
  std::string copy(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, copy.c_str(), &extents);
  return extents.x_advance;
}

void text(cairo_t* cr, double x, double y, std::string_view text, Font font, Align align,
          double degrees) {
  // Measuring also selects the font that cairo_show_text draws with below.
  double width = textWidth(cr, text, font);
  double shift = align == Align::Left ? 0 : align == Align::Centre ? width / 2 : width;
  std::string copy(text);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  // The shift comes after the turn, so it runs along the baseline: right-aligned text 20 mm wide
  // starts at -20 and ends at the anchor.
  cairo_move_to(cr, -shift, 0);
  cairo_show_text(cr, copy.c_str());
  cairo_restore(cr);
}

}  // namespace drawing::pen
