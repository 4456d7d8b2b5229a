// The PC text colours by name: 0 to 7 for backgrounds and foregrounds, 8 to 15 the bright
// foregrounds; `blink` added to a foreground makes it blink.
#pragma once

namespace console::colour {

inline constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6,
                     lightGrey = 7, darkGrey = 8, lightBlue = 9, lightGreen = 10, lightCyan = 11,
                     lightRed = 12, lightMagenta = 13, yellow = 14, brightWhite = 15;
inline constexpr int blink = 16;

}  // namespace console::colour
