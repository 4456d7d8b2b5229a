// The linear-loaded vertical (menu 13): a radiator and a hairpin of two legs, with fixed
// electrical heights.
#include <string>
#include <string_view>

#include "console/format.hpp"
#include "tavik/designs/designs.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

constexpr std::string_view title = " Linear Loaded Vertical Design";

// Radiator C and the hairpin legs B and A between their height markers; the rows that carry
// the dimension lines end in their labels, A, B and C in this order.
struct DrawingRow {
  std::string_view text;
  bool valued;
};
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
std::string length(double feet) {
  return console::fixedReal(feet, 3, 3) + " ft  <" + console::fixedReal(feet / 3.28, 3, 3) + " m>";
}

}  // namespace

void LinearLoadedVerticalScreen(WriteConsole& con, DesignState& state) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  EnterDesignFrequency(con, state);

  state.wavelength = 300 / state.designFrequency;
  double a = 35.1 / state.designFrequency;
  double b = a;
  double c = 163.8 / state.designFrequency;

  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  ShowFrequencyHeader(con, state);
  const double values[] = {a, b, c};
  const double* value = values;
  for (const DrawingRow& row : drawing)
    con.writeLine(std::string(row.text) + (row.valued ? length(*value++) : ""));
  PromptMoreData(con);

  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" Linear Loaded Vertical cont.");
  con.writeLine();
  for (std::string_view line : continuation) con.writeLine(line);
  PromptMainMenu(con);
}

}  // namespace tavik
