// The linear-loaded vertical's pages: the drawing with its dimensions, then its notes.
#pragma once

#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/designs/vertical.hpp"

namespace tavik {

inline constexpr std::string_view verticalTitle = " Linear Loaded Vertical Design";

void VerticalPage(console::WriteConsole& con, const VerticalDesign& design);
void VerticalNotesPage(console::WriteConsole& con);

}  // namespace tavik
