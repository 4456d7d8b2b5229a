// What the drawings share: colours, lines and text in millimetres on a cairo context.
#pragma once

#include <cairo.h>

#include <string_view>

namespace drawing::pen {

struct Colour {
  double red, green, blue;
};
inline constexpr Colour ink{0, 0, 0};
inline constexpr Colour grey{0.55, 0.55, 0.55};
inline constexpr Colour shade{0.9, 0.9, 0.9};
// The marks a builder drills or cuts at are pure red, the scale bar pure blue: nothing else on
// a template has either colour, so a reader of the pixels finds each without doubt.
inline constexpr Colour markRed{1, 0, 0};
inline constexpr Colour scaleBlue{0, 0, 1};

void colour(cairo_t* cr, Colour c);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void dashedLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double dash);
void box(cairo_t* cr, double x, double y, double width, double height, double lineWidth);
void filledBox(cairo_t* cr, double x, double y, double width, double height);

enum class Align { Left, Centre, Right };
struct Font {
  double size = 3.5;  // mm, the height of an em
  bool bold = false;
};
// The width the text takes.
double textWidth(cairo_t* cr, std::string_view text, Font font);
// Text whose baseline starts, centres or ends at (x, y); turned by `degrees` clockwise about
// that point (-90 reads upwards).
void text(cairo_t* cr, double x, double y, std::string_view text, Font font,
          Align align = Align::Left, double degrees = 0);

}  // namespace drawing::pen
