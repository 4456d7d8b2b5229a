/*
 * Calls the four programs' declaration functions anew each time; the manual's sections and
 * synopsis follow this order.
 */
#include "tools/command_lines.hpp"

#include "nurik/command_line.hpp"
#include "orva/command_line.hpp"
#include "quendral/command_line.hpp"
#include "tavik/commands/command_line.hpp"

namespace suite_tools {

std::vector<console::cli::Program> commandLines() {
  return {quendral::commandLine(), tavik::commandLine(), orva::commandLine(), nurik::commandLine()};
}

}  // namespace suite_tools
