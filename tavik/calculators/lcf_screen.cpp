// The L C F menu (menu 18): each calculation's two entries and its figures, as often as the
// user likes.
#include <string_view>
#include <variant>

#include "tavik/calculators/calculators.hpp"
#include "tavik/calculators/lcf.hpp"
#include "tavik/calculators/lcf_page.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Where a calculation screen goes on to.
enum class Next { again, lcfMenu, mainMenu };

struct Calculation {
  LcfSought sought;
  std::string_view title;
  std::string_view firstPrompt, secondPrompt;
};

// In the order of the menu.
constexpr Calculation calculations[] = {
    {LcfSought::Inductance, " Find L from C and F", " Enter C <pF>: ", " Enter F <kHz>: "},
    {LcfSought::Capacitance, " Find C from L and F", " Enter L <µH>: ", " Enter F <kHz>: "},
    {LcfSought::Frequency, " Find F from L and C", " Enter L <µH>: ", " Enter C <pF>: "},
};

constexpr std::string_view menuLines[] = {
    " L C F Calculations",
    "",
    " <1>  Find L from C and F",
    " <2>  Find C from L and F",
    " <3>  Find F from L and C",
    " <9>  Return to Main Menu",
    "",
};

// A refused entry is asked again on the very next row.
Next CalculationScreen(WriteConsole& con, const Calculation& calc) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(calc.title);
  con.writeLine();
  // A first entry that no second can complete is refused at once.
  const double first = EnterNumber(
      con, calc.firstPrompt, [&](double entry) { return lcfFirstEntryRefusal(calc.sought, entry); },
      RefuseEntryNoGap);
  const double second = EnterNumber(
      con, calc.secondPrompt,
      [&](double entry) {
        return refusalIn(designLcf({calc.sought, first, entry}));
      },
      RefuseEntryNoGap);
  const auto design = std::get<LcfDesign>(designLcf({calc.sought, first, second}));

  LcfLines(con, design);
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

}  // namespace

void LcfMenu(WriteConsole& con, DesignState&) {
  for (;;) {
    NewPage(con);
    ShowProgramTitle(con);
    for (std::string_view line : menuLines) con.writeLine(line);
    con.write(" Selection: ");
    const long long selection = con.readWhole();
    if (selection < 1 || selection > 3) return;
    Next next;
    do next = CalculationScreen(con, calculations[selection - 1]);
    while (next == Next::again);
    if (next == Next::mainMenu) return;
  }
}

}  // namespace tavik
