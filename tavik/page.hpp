// What every Tavik screen is made of: the blue page and its title line, the tone, the two
// paging prompts, the design-frequency entry and its header, and the dimension lines.
#pragma once

#include <string>
#include <string_view>

#include "console/write_console.hpp"

namespace tavik {

// Shared by the design screens; each sets both afresh before it uses them.
struct DesignState {
  double designFrequency = 0;  // MHz; 0 < f < 30 once entered
  double wavelength = 0;       // metres: 300 / designFrequency wherever the header shows
};

// Every screen the menu runs.
using ScreenProcedure = void (*)(console::WriteConsole& con, DesignState& state);

void NewPage(console::WriteConsole& con);
void ShowProgramTitle(console::WriteConsole& con);
void Beep(console::WriteConsole& con);
void PromptMainMenu(console::WriteConsole& con);
void PromptMoreData(console::WriteConsole& con);

// A refused entry: the tone, the message on a line of its own, and a blank line below it.
void RefuseEntry(console::WriteConsole& con, std::string_view message);

// Asks with `prompt` until the frequency lies strictly between 0 and 30 MHz.
double EnterFrequency(console::WriteConsole& con, std::string_view prompt);
void EnterDesignFrequency(console::WriteConsole& con, DesignState& state);
void ShowFrequencyHeader(console::WriteConsole& con, const DesignState& state);

// "44.35 ft  <13.52 m>": feet as 3:2, `feetText`, metres (feet / 3.28) as 3:2, " m>".
std::string dimension(double feet, std::string_view feetText = " ft  <");

}  // namespace tavik
