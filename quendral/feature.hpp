// Where a QUENDRAL feature goes when it ends; the shell's loop takes it there.
#pragma once

#include "console/dialects/print_console.hpp"
#include "console/screen/colours.hpp"
#include "quendral/design.hpp"

namespace quendral {

// Yellow on blue for screens and reports, bright white for questions, blinking bright white
// for the titles of refusal screens.
using console::colour::blue, console::colour::brightWhite, console::colour::yellow;
inline constexpr int blinkingWhite = brightWhite + console::colour::blink;

enum class Next {
  MainMenu,     // the main-menu return: every value reset, then the menu
  Termination,  // the termination question
  PlainEnd,     // the program ends at once, without MENU
  YagiDesign,
  FoldedDipole,
  CoaxBalun,
  TMatch,
  CheckOut,
  Wavelengths,
  Sources,
};

using Feature = Next (*)(console::PrintConsole& con, RunValues& run);

// The program line that heads several screens: its words before the date and the time.
void printProgramLine(console::PrintConsole& con, std::string_view timeLabel = "      Time: ");

}  // namespace quendral
