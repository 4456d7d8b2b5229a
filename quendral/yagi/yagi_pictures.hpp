// The Yagi's pictures from the command line: its drilling template at 1:1 (--format pdf, svg
// or png, --paper, --element-templates), and a plot of a sweep's gain and boom length (--plot).
#pragma once

#include "console/cli/command.hpp"
#include "quendral/design.hpp"

namespace quendral {

// Adds the options, the formats and the plot's run to the Yagi's command, whose design is
// already given.
void addPictures(console::cli::Command<RunValues>& command);

}  // namespace quendral
