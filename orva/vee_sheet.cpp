/*
 * Builds a cutting sheet from a vee design: the title lines, the one wire length to cut twice, a
 * scaled side view and the notes. The design's lengths are in feet; the drawing's coordinates are
 * in metres, with the ground at y = 0 and the feed point above the origin.
 */
#include "orva/vee_sheet.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace orva {

namespace {

constexpr double metresPerFoot = 0.3048;

std::string fixed(double value, int decimals) {
  // Room for 63 characters and the terminator; snprintf cuts a longer number short instead of
  // running past the end.
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string metresAndFeet(double feet) {
  return fixed(feet * metresPerFoot, 2) + " m (" + fixed(feet, 2) + " ft)";
}

}  // namespace

drawing::CuttingSheet veeSheet(const VeeDesign& d) {
  const double leg = d.legLength, height = d.height;  // feet
  // 55 degrees, measured from the vertical. A 33 ft leg (10.06 m) from a feed point at 30 ft (9.14
  // m) ends 8.24 m to the side and 3.37 m up.
  const double half = drawnApexDegrees / 2 * std::numbers::pi / 180;
  const double legM = leg * metresPerFoot, heightM = height * metresPerFoot;
  const drawing::Point apex{0, heightM};
  const drawing::Point left{-legM * std::sin(half), heightM - legM * std::cos(half)};
  const drawing::Point right{legM * std::sin(half), heightM - legM * std::cos(half)};
  // The ground line runs 15 percent past the leg ends on both sides.
  const double groundHalf = std::abs(left.x) * 1.15;

  drawing::CuttingSheet sheet;
  sheet.title = "Inverted vee for " + fixed(d.frequency, 3) + " MHz";
  sheet.subtitle = "feed point " + fixed(height, 0) + " ft high; " + fixed(d.totalLength, 1) +
                   " ft of wire in all (" + fixed(d.totalInches, 1) + " in); about " +
                   fixed(d.impedance, 0) + " ohms at the feed point, VSWR " + fixed(d.vswr, 1) +
                   " to 1";
  sheet.wires = {{"Leg, feed point to end", 2, legM, leg}};
  drawing::WireDrawing& w = sheet.drawing;
  w.wires = {{apex, left}, {apex, right}};
  w.guides = {{{0, 0}, apex}, {{-groundHalf, 0}, {groundHalf, 0}}};
  w.dimensions = {
      {left, apex, "leg " + metresAndFeet(leg), 6},
      {apex, right, "leg " + metresAndFeet(leg), 6},
      {{0, 0}, apex, "height " + metresAndFeet(height), 6},
  };
  w.labels = {{{apex.x, apex.y + legM * 0.12},
               "feed point, apex " + fixed(drawnApexDegrees, 0) + " degrees"}};
  sheet.notes = {
      "Each leg " + fixed(d.legInches, 1) + " in; the whole wire " + fixed(d.totalInches, 1) +
          " in, tip to tip.",
      "Open the apex to 90 to 120 degrees at the feed point; 110 works well. Trim both legs "
      "alike for the lowest VSWR.",
  };
  // The sheet is still returned, with the legs drawn through the ground line, and only gains a
  // note. For 33 ft legs this happens with the feed point below about 18.9 ft.
  if (left.y < 0)
    sheet.notes.push_back(
        "At this height the leg ends would reach the ground at 110 degrees: open the apex "
        "wider or raise the feed point.");
  return sheet;
}

}  // namespace orva
