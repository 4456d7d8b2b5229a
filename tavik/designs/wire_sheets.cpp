/*
 * Turns finished designs into cutting sheets: a title, a list of wires to cut, a drawing with
 * dimensions, and notes. Each public function fills a local Sheet through its append helpers and
 * returns the result; the wire arrays go through a table that picks the drawing function. Drawing
 * coordinates are in metres, x to the right and y upward. The cut list and the drawing are filled
 * separately, so a changed length or piece count has to be changed in both.
 */
#include "tavik/designs/wire_sheets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace tavik {

namespace {

using drawing::Point;

// Rounds to the given decimals, so 14.2 with 3 gives "14.200". snprintf stops at the end of the
// buffer, so a text of more than 63 characters is cut short.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string named(const std::string& name, const Dimension& d) {
  return name + " = " + fixed(d.metres, 2) + " m (" + fixed(d.feet, 2) + " ft)";
}

// Both units take the same factor, so they still describe one length. Dimension is filled by
// position, feet first; swapping the two would compile and mix up the units.
Dimension scaled(const Dimension& d, double factor) {
  return {d.feet * factor, d.metres * factor};
}

// A sheet made up piece by piece, in the design's metres.
struct Sheet {
  drawing::CuttingSheet sheet;

  // Adds to the cut list and draws nothing. The length is that of one piece, not of all the pieces
  // together. Metres come before feet here, the reverse of Dimension.
  void wire(const std::string& name, int pieces, const Dimension& d) {
    sheet.wires.push_back({name, pieces, d.metres, d.feet});
  }
  void line(Point a, Point b) { sheet.drawing.wires.push_back({a, b}); }
  // Joins each point to the one before it, so five points give four wires, and one or none gives
  // nothing. It does not close the figure: a loop has to repeat its first point at the end.
  void path(std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
      if (previous) line(*previous, p);
      previous = &p;
    }
  }
  void guide(Point a, Point b) { sheet.drawing.guides.push_back({a, b}); }
  // The offset is in millimetres while the points are in metres, so it does not grow with the
  // antenna. Its sign goes with the order of a and b: the calls below use plus for a run up the
  // left side and minus for one up the right side.
  void dimension(Point a, Point b, const std::string& text, double offsetMm = 6) {
    sheet.drawing.dimensions.push_back({a, b, text, offsetMm});
  }
  void label(Point at, const std::string& text) { sheet.drawing.labels.push_back({at, text}); }
  void note(const std::string& text) { sheet.notes.push_back(text); }
};

// A twin line from top to bottom, `gap` wide, with a half twist between `twistFrom` and
// `twistTo` (fractions of the way down), or none when they are equal.
void twinLine(Sheet& s, double x, double top, double bottom, double gap, double twistFrom,
              double twistTo) {
  double length = top - bottom;
  // With top 0, bottom -10 and a twist from 0.65 to 0.85, the wires run straight to -6.5, have
  // changed sides by -8.5 and run straight on to -10.
  double y0 = top - length * twistFrom, y1 = top - length * twistTo;
  for (double side : {-1.0, 1.0}) {
    // Each wire ends on the other's side, so the two cross midway between y0 and y1. Without a
    // twist `to` equals `from` and both stay vertical.
    double from = x + side * gap / 2, to = twistTo > twistFrom ? x - side * gap / 2 : from;
    s.path({{from, top}, {from, y0}, {to, y1}, {to, bottom}});
  }
}

// The feed gap, 4 % of A, is laid between the halves and not taken out of them: with A = 10 m each
// wire runs from 0.2 to 10.2 m off the centre and still measures 10 m.
void extendedDoubleZepp(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, gap = a * 0.04;
  s.wire("A, half of the antenna", 2, d.lengths[0]);
  s.line({-gap / 2 - a, 0}, {-gap / 2, 0});
  s.line({gap / 2, 0}, {gap / 2 + a, 0});
  s.dimension({-gap / 2 - a, 0}, {-gap / 2, 0}, named("A", d.lengths[0]));
  s.dimension({gap / 2, 0}, {gap / 2 + a, 0}, named("A", d.lengths[0]));
  s.label({0, -a * 0.12}, "feed");
}

void threeHalfWaves(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres, c = d.lengths[2].metres;
  const double gap = (a + b) * 0.03;
  s.wire("A, outer element", 2, d.lengths[0]);
  s.wire("B, half of the middle element", 2, d.lengths[1]);
  s.wire("C, phasing line (twinlead, shorted at the bottom)", 2, d.lengths[2]);
  for (double side : {-1.0, 1.0}) {
    double junction = side * b;
    s.line({junction + side * gap / 2, 0}, {junction + side * (gap / 2 + a), 0});
    // B is drawn one gap short, giving up half a gap at the feed and half at the junction: 5 m
    // with a gap of 0.45 m is drawn 4.55 m long. The true length stands in the note.
    s.line({side * gap / 2, 0}, {junction - side * gap / 2, 0});
    twinLine(s, junction, 0, -c, gap, 0, 0);
    s.line({junction - gap / 2, -c}, {junction + gap / 2, -c});
  }
  s.dimension({-b - gap / 2 - a, 0}, {-b - gap / 2, 0}, named("A", d.lengths[0]));
  s.dimension({b + gap / 2, 0}, {b + gap / 2 + a, 0}, named("A", d.lengths[0]));
  s.dimension({-b + gap / 2, 0}, {-gap / 2, 0}, "B", 6);
  s.dimension({gap / 2, 0}, {b - gap / 2, 0}, "B", 6);
  s.dimension({-b - gap / 2, -c}, {-b - gap / 2, 0}, named("C", d.lengths[2]), 4);
  s.label({0, -a * 0.1}, "feed");
  s.note(named("B", d.lengths[1]) + "; the phasing lines are 1/4 wave of twinlead, shorted.");
}

void lazyH(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres, gap = a * 0.06;
  s.wire("A, half of a dipole", 4, d.lengths[0]);
  s.wire("B, phasing line (twinlead, a half twist)", 1, d.lengths[1]);
  // The upper dipole is at 0 and the lower at -b, so the phasing line between them is drawn at its
  // full length B.
  for (double y : {0.0, -b}) {
    s.line({-gap / 2 - a, y}, {-gap / 2, y});
    s.line({gap / 2, y}, {gap / 2 + a, y});
  }
  // The twist lies in the lower half, which leaves the feed point, at half height, on the straight
  // part.
  twinLine(s, 0, 0, -b, gap, 0.65, 0.85);
  s.dimension({-gap / 2 - a, 0}, {-gap / 2, 0}, named("A", d.lengths[0]));
  s.dimension({gap / 2, 0}, {gap / 2 + a, 0}, named("A", d.lengths[0]));
  s.dimension({-gap / 2 - a, -b}, {-gap / 2 - a, 0}, named("B", d.lengths[1]), 4);
  s.label({gap * 3, -b / 2}, "feed, halfway");
}

void zlSpecial(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres, c = d.lengths[2].metres;
  const double flat = std::max(a, b) * 0.03, gap = flat;
  s.wire("A, folded dipole (300-ohm twin lead)", 1, d.lengths[0]);
  s.wire("B, fed folded dipole (300-ohm twin lead)", 1, d.lengths[1]);
  s.wire("C, phasing line (open wire, a half twist)", 1, d.lengths[2]);
  // Each folded dipole is a closed loop that opens away from the other, A upward and B downward,
  // so the facing wires are exactly C apart and the phasing line keeps its length.
  s.path({{-a / 2, 0}, {a / 2, 0}, {a / 2, flat}, {-a / 2, flat}, {-a / 2, 0}});
  s.path({{-b / 2, -c}, {b / 2, -c}, {b / 2, -c - flat}, {-b / 2, -c - flat}, {-b / 2, -c}});
  twinLine(s, 0, 0, -c, gap, 0.35, 0.55);
  s.dimension({-a / 2, flat}, {a / 2, flat}, named("A", d.lengths[0]));
  s.dimension({-b / 2, -c - flat}, {b / 2, -c - flat}, named("B", d.lengths[1]), -6);
  s.dimension({-std::max(a, b) / 2, -c}, {-std::max(a, b) / 2, 0}, named("C", d.lengths[2]), 4);
  s.label({gap * 4, -c + flat}, "feed");
  s.label({a / 2 * 0.7, c * 0.3}, "main lobe: towards A");
}

void bobtailCurtain(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres;
  s.wire("A, top section", 2, d.lengths[0]);
  s.wire("B, vertical", 3, d.lengths[1]);
  s.line({-a, b}, {a, b});
  for (double x : {-a, 0.0, a}) s.line({x, b}, {x, 0});
  // The ground line, drawn below the feet of the verticals because the ends do not touch ground;
  // the labels at -0.1 b fit between.
  s.guide({-a * 1.1, -b * 0.15}, {a * 1.1, -b * 0.15});
  s.dimension({-a, b}, {0, b}, named("A", d.lengths[0]));
  s.dimension({0, b}, {a, b}, named("A", d.lengths[0]));
  s.dimension({-a, 0}, {-a, b}, named("B", d.lengths[1]), 4);
  s.label({-a, -b * 0.1}, "end 1");
  s.label({0, -b * 0.1}, "feed");
  s.label({a, -b * 0.1}, "end 2");
  s.note("Ends 1 and 2 are insulated from ground, and at a VERY high voltage: keep clear.");
}

void bruceArray(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres, gap = a * 0.04;
  s.wire("A, upper horizontal section", 2, d.lengths[0]);
  // The lower middle section is one A cut at the feed, so it is listed as two halves. With the two
  // upper sections the array is 3A wide.
  s.wire("A/2, half of the lower section (fed between)", 2, scaled(d.lengths[0], 0.5));
  s.wire("B, vertical section", 4, d.lengths[1]);
  s.path({{0, -b}, {0, 0}, {a, 0}, {a, -b}, {1.5 * a - gap / 2, -b}});
  s.path({{1.5 * a + gap / 2, -b}, {2 * a, -b}, {2 * a, 0}, {3 * a, 0}, {3 * a, -b}});
  s.dimension({0, 0}, {a, 0}, named("A", d.lengths[0]));
  s.dimension({2 * a, 0}, {3 * a, 0}, named("A", d.lengths[0]));
  s.dimension({0, -b}, {0, 0}, named("B", d.lengths[1]), 4);
  s.label({1.5 * a, -b * 1.1}, "feed");
  s.note("The array may be extended on both ends.");
}

void sterbaCurtain(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres, c = d.lengths[2].metres;
  const double gap = b * 0.04;
  // The counts follow the drawing: two rows, each with an A at both ends and two Bs between, give
  // four of each, and three phasing sections of two wires give six Cs.
  s.wire("A, end section", 4, d.lengths[0]);
  s.wire("B, section", 4, d.lengths[1]);
  s.wire("C, wire of a phasing section (half twist)", 6, d.lengths[2]);
  s.wire("C, end wire", 2, d.lengths[2]);
  // Top and bottom rows: A, B, B, A, with a phasing section at each of the three joints.
  const double joints[] = {-b, 0, b};
  for (double y : {0.0, -c}) {
    s.line({-b - gap / 2 - a, y}, {-b - gap / 2, y});
    s.line({-b + gap / 2, y}, {-gap / 2, y});
    s.line({gap / 2, y}, {b - gap / 2, y});
    s.line({b + gap / 2, y}, {b + gap / 2 + a, y});
  }
  for (double x : joints) twinLine(s, x, 0, -c, gap, 0.4, 0.6);
  s.line({-b - gap / 2 - a, 0}, {-b - gap / 2 - a, -c});
  s.line({b + gap / 2 + a, 0}, {b + gap / 2 + a, -c});
  s.dimension({-b - gap / 2 - a, 0}, {-b - gap / 2, 0}, named("A", d.lengths[0]));
  s.dimension({-b + gap / 2, 0}, {-gap / 2, 0}, named("B", d.lengths[1]));
  s.dimension({-b - gap / 2 - a, -c}, {-b - gap / 2 - a, 0}, named("C", d.lengths[2]), 4);
  s.label({0, -c * 1.12}, "feed");
}

void dipoleCurtain(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, v = d.lengths[1].metres;
  const double ends = 2.5 * 0.0254;  // 2 to 3 inches between the dipoles' ends
  // A dipole's inner end lies A in from its centre, so moving the centre out by half the spacing
  // leaves 2.5 inches, 0.0635 m, between the ends: with A = 10 m the centres are at 10.03175 m and
  // the inner ends at 0.03175 m.
  const double centre = a + ends / 2, gap = a * 0.04;
  s.wire("A, half of a dipole", 8, d.lengths[0]);
  for (double y : {0.0, -v})
    for (double x : {-centre, centre}) {
      s.line({x - a, y}, {x - gap / 2, y});
      s.line({x + gap / 2, y}, {x + a, y});
      s.guide({x, y}, {0, -v / 2});
    }
  s.dimension({-centre - a, 0}, {-centre - gap / 2, 0}, named("A", d.lengths[0]));
  s.dimension({-centre - a, -v}, {-centre - a, 0},
              "vertical spacing " + fixed(d.lengths[1].metres, 2) + " m (" +
                  fixed(d.lengths[1].feet, 2) + " ft)",
              4);
  s.label({0, -v / 2 - v * 0.08}, "feed");
  s.note(
      "Horizontal spacing, end to end: 2 to 3 inches. The dashed lines are the phasing "
      "lines, open wire or twin lead.");
}

void twoElementQuad(Sheet& s, const WireArrayDesign& d) {
  const double a = d.lengths[0].metres, b = d.lengths[1].metres, sp = d.lengths[2].metres;
  s.wire("Driven loop, four sides of A (fed at the bottom centre)", 1, scaled(d.lengths[0], 4));
  s.wire("Reflector loop, four sides of B", 1, scaled(d.lengths[1], 4));
  // The driven loop from the front; then both loops from the side, the spacing apart.
  const double front = -a * 1.6;
  // The front view spans -1.6 A to -0.6 A, which leaves 0.6 A clear before the side view at x = 0.
  // There each loop is seen edge on, as one vertical line.
  s.path({{front, 0}, {front + a, 0}, {front + a, a}, {front, a}, {front, 0}});
  s.line({0, 0}, {0, a});
  s.line({sp, (a - b) / 2}, {sp, (a + b) / 2});
  s.guide({0, a / 2}, {sp, a / 2});
  s.dimension({front, a}, {front + a, a}, named("A per side", d.lengths[0]));
  s.dimension({sp, (a + b) / 2}, {sp, (a - b) / 2}, named("B per side", d.lengths[1]), 4);
  s.dimension({0, (a - b) / 2 - a * 0.1}, {sp, (a - b) / 2 - a * 0.1},
              named("spacing", d.lengths[2]), -4);
  s.label({front + a / 2, -a * 0.1}, "feed");
  s.label({front + a / 2, a * 1.18}, "driven loop, from the front");
  s.label({sp / 2, a * 1.18}, "both loops from the side");
}

struct ArraySheet {
  const char* name;
  void (*draw)(Sheet&, const WireArrayDesign&);
};
// In the order of WireArrayName.
constexpr ArraySheet arraySheets[wireArrayCount] = {
    {"Extended double zepp", extendedDoubleZepp},
    {"Three half waves in phase", threeHalfWaves},
    {"W8JK or Lazy H", lazyH},
    {"ZL-Special", zlSpecial},
    {"Bobtail curtain", bobtailCurtain},
    {"Bruce array", bruceArray},
    {"Sterba curtain", sterbaCurtain},
    {"2 x 2 dipole curtain", dipoleCurtain},
    {"Two-element quad", twoElementQuad},
};

std::string header(double frequency, double wavelength) {
  return "design frequency " + fixed(frequency, 3) + " MHz, wavelength " + fixed(wavelength, 3) +
         " m";
}

}  // namespace

drawing::CuttingSheet wireArraySheet(const WireArrayDesign& d) {
  // The enumerator's value is the row number, so the enumerators have to count up from 0 in the
  // table's order. A table with fewer rows than wireArrayCount would still compile and leave a
  // null name and function at its end.
  const ArraySheet& kind = arraySheets[static_cast<int>(d.array)];
  Sheet s;
  s.sheet.title = std::string(kind.name) + " for " + fixed(d.frequency, 3) + " MHz";
  s.sheet.subtitle = header(d.frequency, d.wavelength);
  // The drawing functions take lengths by position and do not ask how many there are, so d must
  // hold as many as its array reads, from one for the double zepp to three for the quad.
  kind.draw(s, d);
  return s.sheet;
}

drawing::CuttingSheet wireYagiSheet(const WireYagiDesign& d) {
  Sheet s;
  s.sheet.title = "3 element wire Yagi for " + fixed(d.frequency, 3) + " MHz";
  s.sheet.subtitle = header(d.frequency, d.wavelength);
  const double dir = d.director.metres, dri = d.driven.metres, ref = d.reflector.metres;
  const double sp = d.spacing.metres, gap = dri * 0.03;
  s.wire("Director", 1, d.director);
  s.wire("Driven element, half (fed at the centre)", 2, scaled(d.driven, 0.5));
  s.wire("Reflector", 1, d.reflector);
  // Seen from above, the director in front.
  s.line({-dir / 2, sp}, {dir / 2, sp});
  s.line({-dri / 2, 0}, {-gap / 2, 0});
  s.line({gap / 2, 0}, {dri / 2, 0});
  s.line({-ref / 2, -sp}, {ref / 2, -sp});
  s.dimension({-dir / 2, sp}, {dir / 2, sp}, named("director", d.director), 4);
  s.dimension({-dri / 2, 0}, {dri / 2, 0}, named("driven element", d.driven), 4);
  s.dimension({-ref / 2, -sp}, {ref / 2, -sp}, named("reflector", d.reflector), -4);
  s.dimension({ref / 2, 0}, {ref / 2, sp}, named("spacing", d.spacing), -4);
  s.dimension({ref / 2, -sp}, {ref / 2, 0}, named("spacing", d.spacing), -4);
  s.label({0, -sp * 0.15}, "feed");
  s.label({0, sp * 1.35}, "seen from above; the beam points to the director");
  s.note(
      "Element lengths are tip to tip; the driven element is two halves with the feed "
      "between them.");
  return s.sheet;
}

drawing::CuttingSheet logPeriodicSheet(const LogPeriodicDesign& d) {
  Sheet s;
  s.sheet.title = "5 element log-periodic Yagi for " + fixed(d.designFrequency, 3) + " MHz";
  s.sheet.subtitle =
      "design frequency " + fixed(d.designFrequency, 3) + " MHz, 5 % below the band's lowest";
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i)
    s.wire(std::string(names[i]) + ", one side of the element (" + names[i] + " / 2)", 2,
           d.elementSides[i]);
  // Seen from above, A (the shortest, at the feed) at the top, the phasing line down the
  // middle.
  const double gap = d.elementSides[4].metres * 0.06;
  // The height of the current element, moved down by one spacing a turn: spacings of 2 m and 3 m
  // put A at 0, B at -2 and C at -5.
  double y = 0;
  for (int i = 0; i < 5; ++i) {
    const double side = d.elementSides[i].metres;
    s.line({-gap / 2 - side, y}, {-gap / 2, y});
    s.line({gap / 2, y}, {gap / 2 + side, y});
    s.dimension({gap / 2, y}, {gap / 2 + side, y},
                named(std::string(names[i]) + " / 2", d.elementSides[i]), 4);
    if (i < 4) {
      const double next = y - d.spacings[i].metres;
      // The tip of E, so that S1 to S4 stand in one column clear of the shorter elements.
      const double left = -gap / 2 - d.elementSides[4].metres;
      s.dimension({left, next}, {left, y}, "S" + std::to_string(i + 1), 4);
      twinLine(s, 0, y, next, gap, 0.4, 0.6);
      y = next;
    }
  }
  s.label({-d.elementSides[0].metres / 2, d.spacings[0].metres * 0.35}, "feed at the centre of A");
  std::string spacings;
  for (int i = 0; i < 4; ++i)
    spacings += (i ? ", " : "") + named("S" + std::to_string(i + 1), d.spacings[i]);
  s.note("Spacings: " + spacings + ".");
  s.note("The phasing line is criss-crossed between elements: Z0 " + fixed(d.lineImpedance, 0) +
         " ohms, its wires " + fixed(d.lineSpacingInches, 1) + " in (" + fixed(d.lineSpacingCm, 2) +
         " cm) apart.");
  s.note("Array length, A to E: " + fixed(d.arrayLength.metres, 2) + " m (" +
         fixed(d.arrayLength.feet, 2) + " ft); the phasing line's gap is not to scale.");
  return s.sheet;
}

drawing::CuttingSheet rhombicSheet(const RhombicDesign& d) {
  Sheet s;
  s.sheet.title = "Rhombic for " + fixed(d.frequency, 3) + " MHz";
  s.sheet.subtitle = header(d.frequency, d.wavelength) + ", angle a " + fixed(d.angleA, 1) +
                     " deg, angle b " + fixed(d.angleB, 1) + " deg";
  const Dimension leg{d.legFeet, d.legMetres};
  s.wire("Side of the rhombus", 4, leg);
  // Seen from above: fed at the left corner, the resistor at the right; angle b at those
  // corners, angle a at the top and the bottom ones.
  const double half = d.angleB / 2 * 3.141592653589793 / 180;
  // A side is the hypotenuse: 100 m with b = 60 degrees gives across 86.6 m and up 50 m, a rhombus
  // of 173.2 by 100 m. Angle a is not used and comes out as 180 minus b, so the design's two
  // angles have to add up to 180 for the notes to match the drawing.
  const double across = d.legMetres * std::cos(half), up = d.legMetres * std::sin(half);
  const Point feed{-across, 0}, top{0, up}, resistor{across, 0}, bottom{0, -up};
  s.path({feed, top, resistor, bottom, feed});
  s.dimension(feed, top, named("side", leg), 5);
  s.guide(feed, resistor);
  s.label({-across, -up * 0.12 - across * 0.03}, "feed");
  s.label({across, -up * 0.12 - across * 0.03}, "R, 800 ohms");
  s.note("Angle a at the top and bottom corners: " + fixed(d.angleA, 1) +
         " deg; angle b at the feed and the resistor: " + fixed(d.angleB, 1) + " deg.");
  s.note("Height above ground: " + fixed(d.heightMetres, 2) + " m (" + fixed(d.heightFeet, 2) +
         " ft).");
  return s.sheet;
}

drawing::CuttingSheet verticalSheet(const VerticalDesign& d) {
  Sheet s;
  s.sheet.title = "Linear-loaded vertical for " + fixed(d.frequency, 3) + " MHz";
  s.sheet.subtitle = header(d.frequency, d.wavelength);
  s.wire("C, radiator", 1, d.c);
  s.wire("B, hairpin leg to the radiator", 1, d.b);
  s.wire("A, hairpin leg to the feed", 1, d.a);
  // The radiator, and beside it the hairpin: up leg A from the feed, across, down leg B to
  // the radiator's foot.
  const double c = d.c.metres, a = d.a.metres, b = d.b.metres, gap = c * 0.03;
  s.line({0, 0}, {0, c});
  // Leg B ends at a - b, the difference of the legs, so with equal legs it comes down to height 0,
  // where the radiator starts.
  s.path({{2 * gap, 0}, {2 * gap, a}, {gap, a}, {gap, a - b}, {0, a - b}});
  s.guide({-c * 0.1, -c * 0.03}, {c * 0.2, -c * 0.03});
  s.dimension({0, 0}, {0, c}, named("C", d.c), 6);
  s.dimension({2 * gap, a}, {2 * gap, 0}, named("A", d.a), 4);
  // Both legs are measured at the same x, so B's dimension stands 12 mm out, against 4 mm for A's,
  // to keep the two apart.
  s.dimension({2 * gap, a - b}, {2 * gap, a}, named("B", d.b), -12);
  s.label({2 * gap, -c * 0.06}, "feed");
  s.note("The hairpin's wires are 3.0 in (7.5 cm) apart; the gaps drawn are not to scale.");
  return s.sheet;
}

}  // namespace tavik
