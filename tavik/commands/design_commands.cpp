#include "tavik/commands/design_commands.hpp"

namespace tavik {

std::vector<console::cli::CommandEntry> designCommands() {
  return {};
}

}  // namespace tavik
