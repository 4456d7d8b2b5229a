#include "tavik/commands/calculator_commands.hpp"

namespace tavik {

std::vector<console::cli::CommandEntry> calculatorCommands() {
  return {};
}

}  // namespace tavik
