// The rhombic's page: the frequency header, the drawing and the dimensions.
#pragma once

#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/designs/rhombic.hpp"

namespace tavik {

inline constexpr std::string_view rhombicTitle = " Rhombic Design";

void RhombicPage(console::WriteConsole& con, const RhombicDesign& design);

}  // namespace tavik
