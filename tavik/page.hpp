// What every Tavik screen asks with: the design state, the tone, the two paging prompts, the
// refusal of an entry and the questions that ask until an entry is taken.
#pragma once

#include <optional>
#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/design_values.hpp"
#include "tavik/page_frame.hpp"

namespace tavik {

// Shared by the design screens; each sets both afresh before it uses them.
struct DesignState {
  double designFrequency = 0;  // MHz; 0 < f < 30 once entered
  double wavelength = 0;       // metres: 300 / designFrequency wherever the header shows
};

// Every screen the menu runs.
using ScreenProcedure = void (*)(console::WriteConsole& con, DesignState& state);

void Beep(console::WriteConsole& con);
void PromptMainMenu(console::WriteConsole& con);
void PromptMoreData(console::WriteConsole& con);

// A refused entry: the tone and the message on a line of its own; then a blank line, or the
// question again on the very next row.
void RefuseEntry(console::WriteConsole& con, const Refusal& refusal);
void RefuseEntryNoGap(console::WriteConsole& con, const Refusal& refusal);
using RefuseProcedure = void (*)(console::WriteConsole& con, const Refusal& refusal);

// Asks with `prompt` until `refusal` (double -> optional<Refusal>) has nothing against the
// entry, which is returned; a refused entry is shown by `refuse`.
template <class Check>
double EnterNumber(console::WriteConsole& con, std::string_view prompt, Check refusal,
                   RefuseProcedure refuse = RefuseEntry) {
  for (;;) {
    con.write(prompt);
    const double entry = con.readReal();
    const std::optional<Refusal> refused = refusal(entry);
    if (!refused) return entry;
    refuse(con, *refused);
  }
}

// Asks for the design frequency until it lies strictly between 0 and 30 MHz.
void EnterDesignFrequency(console::WriteConsole& con, DesignState& state);

}  // namespace tavik
