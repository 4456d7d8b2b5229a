// The inverted vee's NEC-2 model on its command: --format nec, --simulate, the included
// angle, the ground and the wire.
#pragma once

#include "console/cli/command.hpp"
#include "orva/vee_design.hpp"

namespace orva {

void addModelling(console::cli::Command<VeeDesign>& command);

}  // namespace orva
