// The Yagi's NEC-2 model on its command: --format nec, --simulate, and the driven element.
#pragma once

#include "console/cli/command.hpp"
#include "quendral/design.hpp"

namespace quendral {

void addModelling(console::cli::Command<RunValues>& command);

}  // namespace quendral
