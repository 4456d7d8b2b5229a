#include "tavik/calculators/lcf.hpp"

#include <cmath>
#include <limits>
#include <string_view>

#include "tavik/calculators/calculators.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// 1 / x for x >= 0, taken as infinite at 0; the screens refuse entries whose figures come
// out infinite.
double reciprocal(double x) {
  return x == 0 ? std::numeric_limits<double>::infinity() : 1 / x;
}

// A working value or product that underflows into the subnormal numbers has lost digits
// (1e-300 uH by 1 pF keeps five of them), so it is taken as 0 and the figures through it come
// out infinite: the entry is refused rather than a figure shown that is wrong from its first
// digits.
double kept(double x) {
  return std::isnormal(x) ? x : 0;
}

}  // namespace

LcfFigures findL(double capacitance, double frequency) {
  const double cf = kept(farads(capacitance));
  const double fh = frequency * 1000;
  const double lh = reciprocal(kept((twoPi * fh) * (twoPi * fh))) * reciprocal(cf);
  return {lh * 1000000, (cf * 1000000) * 1000000, fh / 1000};
}

LcfFigures findC(double inductance, double frequency) {
  const double lh = kept(henries(inductance));
  const double fm = kept(frequency / 1000);
  const double cp = reciprocal(kept((twoPi * fm) * (twoPi * fm))) * reciprocal(lh);  // in pF
  return {lh * 1000000, cp, fm * 1000};
}

LcfFigures findF(double inductance, double capacitance) {
  const double lh = kept(henries(inductance));
  const double cf = kept((capacitance / 1000000000) / 1000);
  const double fh = reciprocal(std::sqrt(kept(lh * cf)) * twoPi);
  return {lh * 1000000, (cf * 1000000) * 1000000, fh / 1000};
}

namespace {

// Where a calculation screen goes on to.
enum class Next { again, lcfMenu, mainMenu };

// A result line: its label, the figure with its decimals, its unit.
struct FigureLine {
  std::string_view label;
  double LcfFigures::*figure;
  int decimals;
  std::string_view unit;
};
constexpr FigureLine inductanceLine{" Inductance  <L> = ", &LcfFigures::inductance, 6, " µH"};
constexpr FigureLine capacitanceLine{" Capacitance <C> = ", &LcfFigures::capacitance, 6, " pF"};
constexpr FigureLine frequencyLine{" Frequency   <F> = ", &LcfFigures::frequency, 3, " kHz"};

struct Calculation {
  std::string_view title;
  std::string_view firstPrompt, secondPrompt;
  double (*firstWorking)(double);
  LcfFigures (*find)(double first, double second);
  double LcfFigures::*first, LcfFigures::*second;  // the figures that show the entries back
  const FigureLine* lines[3];
};

constexpr Calculation findLCalculation{" Find L from C and F",
                                       " Enter C <pF>: ",
                                       " Enter F <kHz>: ",
                                       farads,
                                       findL,
                                       &LcfFigures::capacitance,
                                       &LcfFigures::frequency,
                                       {&frequencyLine, &capacitanceLine, &inductanceLine}};
constexpr Calculation findCCalculation{" Find C from L and F",
                                       " Enter L <µH>: ",
                                       " Enter F <kHz>: ",
                                       henries,
                                       findC,
                                       &LcfFigures::inductance,
                                       &LcfFigures::frequency,
                                       {&inductanceLine, &frequencyLine, &capacitanceLine}};
constexpr Calculation findFCalculation{" Find F from L and C",
                                       " Enter L <µH>: ",
                                       " Enter C <pF>: ",
                                       henries,
                                       findF,
                                       &LcfFigures::inductance,
                                       &LcfFigures::capacitance,
                                       {&inductanceLine, &capacitanceLine, &frequencyLine}};

constexpr std::string_view menuLines[] = {
    " L C F Calculations",
    "",
    " <1>  Find L from C and F",
    " <2>  Find C from L and F",
    " <3>  Find F from L and C",
    " <9>  Return to Main Menu",
    "",
};

constexpr std::string_view tooSmall = " Entry error!  Too small";
constexpr std::string_view tooLarge = " Entry error!  Too large";

bool allFinite(const LcfFigures& f) {
  return std::isfinite(f.inductance) && std::isfinite(f.capacitance) && std::isfinite(f.frequency);
}

// Asks until the entry is above 0 and `refusal` has nothing against it; a refused entry is
// asked again on the next row.
template <class Refusal>
double EnterPositive(WriteConsole& con, std::string_view prompt, Refusal refusal) {
  for (;;) {
    con.write(prompt);
    const double entry = con.readReal();
    std::string_view message = entry <= 0 ? " Entry error!  Must be > 0" : refusal(entry);
    if (message.empty()) return entry;
    Beep(con);
    con.writeLine(message);
  }
}

Next CalculationScreen(WriteConsole& con, const Calculation& calc) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(calc.title);
  con.writeLine();
  // A first entry that no second can complete is refused at once: one too small to be
  // divided by in working units makes every result infinite, and one that cannot be shown
  // back (the largest double overflows on its way back from working units) leaves every
  // second refused. Any other first entry has seconds that give finite figures. A second
  // entry that leaves a figure infinite is too large when the figure that shows it back
  // overflows, else too small for the first.
  const double first = EnterPositive(con, calc.firstPrompt, [&](double entry) {
    if (!std::isnormal(calc.firstWorking(entry))) return tooSmall;
    // The figure that shows the first entry back depends on that entry alone.
    return std::isfinite(calc.find(entry, 1).*calc.first) ? std::string_view{} : tooLarge;
  });
  LcfFigures figures{};
  EnterPositive(con, calc.secondPrompt, [&](double entry) {
    figures = calc.find(first, entry);
    if (allFinite(figures)) return std::string_view{};
    return std::isfinite(figures.*calc.second) ? tooSmall : tooLarge;
  });

  con.writeLine();
  for (const FigureLine* line : calc.lines) {
    con.write(line->label);
    con.writeReal(figures.*line->figure, 6, line->decimals);
    con.writeLine(line->unit);
  }
  con.writeLine();
  con.writeLine(" <0> Another calculation");
  con.writeLine(" <1> Return to LCF Menu");
  con.writeLine(" <9> Return to Main Menu");
  con.writeLine();
  con.write(" Selection: ");
  switch (con.readWhole()) {
    case 0: return Next::again;
    case 1: return Next::lcfMenu;
    default: return Next::mainMenu;
  }
}

Next FindLScreen(WriteConsole& con) {
  return CalculationScreen(con, findLCalculation);
}
Next FindCScreen(WriteConsole& con) {
  return CalculationScreen(con, findCCalculation);
}
Next FindFScreen(WriteConsole& con) {
  return CalculationScreen(con, findFCalculation);
}

}  // namespace

void LcfMenu(WriteConsole& con, DesignState&) {
  constexpr Next (*screens[])(WriteConsole&) = {FindLScreen, FindCScreen, FindFScreen};
  for (;;) {
    NewPage(con);
    ShowProgramTitle(con);
    for (std::string_view line : menuLines) con.writeLine(line);
    con.write(" Selection: ");
    const long long selection = con.readWhole();
    if (selection < 1 || selection > 3) return;
    Next next;
    do next = screens[selection - 1](con);
    while (next == Next::again);
    if (next == Next::mainMenu) return;
  }
}

}  // namespace tavik
