// The log-periodic Yagi (menu 9): the band's lowest and highest frequency, then two pages.
#include <variant>

#include "tavik/designs/designs.hpp"
#include "tavik/designs/log_periodic.hpp"
#include "tavik/designs/log_periodic_page.hpp"

namespace tavik {

using console::WriteConsole;

void LogPeriodicYagiScreen(WriteConsole& con, DesignState&) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(logPeriodicTitle);
  con.writeLine();
  const double lowest = EnterNumber(con, " Enter lowest design frequency <mhz>: ", [](double mhz) {
    return lowestFrequencyRefusal(mhz);
  });
  const double highest = EnterNumber(
      con, " Enter highest design frequency <mhz>: ",
      [&](double mhz) {
        return refusalIn(designLogPeriodic({lowest, mhz}));
      },
      [](WriteConsole& page, const Refusal& refusal) {
        // This one message has a blank line above it too.
        if (refusal.fault == Fault::BelowLimit) page.writeLine();
        RefuseEntry(page, refusal);
      });
  const auto design = std::get<LogPeriodicDesign>(designLogPeriodic({lowest, highest}));

  LogPeriodicPage(con, design);
  PromptMoreData(con);
  LogPeriodicDataPage(con, design);
  PromptMainMenu(con);
}

}  // namespace tavik
