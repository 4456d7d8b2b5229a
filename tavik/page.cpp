/*
 * Holds the prompts, the refusal tone and message, and the frequency question that the screens
 * share; both prompts block until <enter>.
 */
#include "tavik/page.hpp"

#include "tavik/refusal_words.hpp"

namespace tavik {

using console::WriteConsole;

void Beep(WriteConsole& con) {
  con.tone(800, 50);
}

void PromptMainMenu(WriteConsole& con) {
  con.writeLine();
  con.write(" <enter> for Main Menu...");
  con.waitEnter();
}

void PromptMoreData(WriteConsole& con) {
  con.writeLine();
  con.write(" <enter> for more data...");
  con.waitEnter();
}

// The extra blank line sets the repeated question apart from the message.
void RefuseEntry(WriteConsole& con, const Refusal& refusal) {
  RefuseEntryNoGap(con, refusal);
  con.writeLine();
}

void RefuseEntryNoGap(WriteConsole& con, const Refusal& refusal) {
  Beep(con);
  con.writeLine(refusalMessage(refusal));
}

// Stores the entry once frequencyRefusal accepts it, so state never receives a refused one.
void EnterDesignFrequency(WriteConsole& con, DesignState& state) {
  state.designFrequency = EnterNumber(
      con, " Enter design frequency <mhz>: ", [](double mhz) { return frequencyRefusal(mhz); });
}

}  // namespace tavik
