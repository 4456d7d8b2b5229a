#include "tavik/designs/vertical_page.hpp"

#include <string>

#include "tavik/page_frame.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Radiator C and the hairpin legs B and A between their height markers; the rows that carry
// the dimension lines end in their labels, A, B and C in this order.
constexpr DrawingRow drawing[] = {
    {"   ───", false},
    {"    :     │", false},
    {"    :     │", false},
    {"    :     │", false},
    {"    :     C", false},
    {"   63°    │", false},
    {"    :     │", false},
    {"    :     │ ┌─┐     ───     Dimensions: A = ", true},
    {"    :     │ │ │      :                  B = ", true},
    {"    :     │ B A     13.5°               C = ", true},
    {"    :     │ │ │      :      Horiz spacing = 3.0 in  <7.5 cm>", false},
    {"    :     │ │ │      :", false},
    {"   ───    └─┘ │     ───", false},
    {"            feed", false},
};

constexpr std::string_view continuation[] = {
    " Total effective height = 38.33°",
    " Radiation resistance   = 32.87 Ω",
    "",
    "    * Linear loading has a slightly higher radiation resistance",
    "      than does inductive base loading.",
    "",
    "    * Linear loading avoids the loss associated with inductive",
    "      loading coils.",
    "",
};

// "2.472 ft  <0.754 m>": three places, where the other designs show two.
std::string threePlaces(const Dimension& d) {
  return real(d.feet, 3, 3) + " ft  <" + real(d.metres, 3, 3) + " m>";
}

}  // namespace

void VerticalPage(WriteConsole& con, const VerticalDesign& d) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(verticalTitle);
  ShowFrequencyHeader(con, d.frequency, d.wavelength);
  const Dimension lengths[] = {d.a, d.b, d.c};
  const Dimension* length = lengths;
  for (const DrawingRow& row : drawing)
    con.writeLine(std::string(row.text) + (row.valued ? threePlaces(*length++) : ""));
}

void VerticalNotesPage(WriteConsole& con) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" Linear Loaded Vertical cont.");
  con.writeLine();
  for (std::string_view line : continuation) con.writeLine(line);
}

}  // namespace tavik
