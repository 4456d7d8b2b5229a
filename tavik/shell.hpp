// Tavik's frame: the title, the main menu and what it runs, the about, hidden and exit
// screens.
#pragma once

#include <optional>
#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/page.hpp"

namespace tavik {

// One entry of the main menu; the unlisted ones have no label.
struct MenuEntry {
  int number;
  std::string_view label;
  ScreenProcedure screen;
};

// The entry of a selection, or nothing for a number the menu does not have.
const MenuEntry* findEntry(long long selection);

void TitleScreen(console::WriteConsole& con);
// Runs what the user selects until selection 99 has shown the exit screen.
void MainMenu(console::WriteConsole& con, DesignState& state);
void AboutScreen(console::WriteConsole& con, DesignState& state);
void HiddenScreen(console::WriteConsole& con, DesignState& state);
void ExitScreen(console::WriteConsole& con, DesignState& state);

// The whole program, from the title to the exit screen.
void runTavik(console::WriteConsole& con);

}  // namespace tavik
