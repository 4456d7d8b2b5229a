// What the companion screens share: their answers, the ways their closing questions end,
// their text blocks, the frequency question and a question's row once answered.
#pragma once

#include <span>
#include <string_view>

#include "console/dialects/print_console.hpp"
#include "quendral/answers.hpp"
#include "quendral/feature.hpp"

namespace quendral {

// Clear in yellow on blue, then the main-menu return.
Next clearForMainMenu(console::PrintConsole& con);

// The answer to a "return to Main Menu <Y/Q>" question: "Y" clears for the main-menu
// return, "Q" asks whether to terminate, and any other answer goes on to `otherwise`.
Next mainMenuOrQuit(console::PrintConsole& con, std::string_view answer, Next otherwise);

// A fixed block of text, one print statement a line.
void printLines(console::PrintConsole& con, std::span<const std::string_view> lines);

// A frequency question that takes only a frequency with a wavelength to show. Anything else
// is refused on the blank line above the question, and the question is asked again on its
// own row, so the rows below it stay where the screen puts them.
float askFrequency(console::PrintConsole& con, std::string_view prompt);

// A question's row as the line editor leaves it once `answer` is given: the prompt, "? ",
// the answer as far as the editor takes it, then the next row. A page of results drawn for
// answers given elsewhere (the command line) shows them where the screen does.
void printAnswered(console::PrintConsole& con, std::string_view prompt, std::string_view answer);

}  // namespace quendral
