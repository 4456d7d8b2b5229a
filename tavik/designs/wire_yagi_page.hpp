// The pages of the QZ4N wire Yagi (menu 10) and of the short Yagi built from it (menu 11),
// which asks nothing and shows no figure: its two pages are text and a drawing.
#pragma once

#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/designs/wire_yagi.hpp"

namespace tavik {

inline constexpr std::string_view wireYagiTitle = " 3 Element QZ4N Wire Yagi Design";

void WireYagiPage(console::WriteConsole& con, const WireYagiDesign& design);
void WireYagiNotesPage(console::WriteConsole& con);
void ShortYagiPage(console::WriteConsole& con);
void ShortYagiNotesPage(console::WriteConsole& con);

}  // namespace tavik
