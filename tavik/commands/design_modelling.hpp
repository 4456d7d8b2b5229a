// The NEC-2 models of Tavik's designs on their commands: --format nec, --simulate, the ground,
// the height where the page leaves it open, and the wire.
#pragma once

#include <string_view>

#include "console/cli/command.hpp"
#include "tavik/designs/log_periodic.hpp"
#include "tavik/designs/rhombic.hpp"
#include "tavik/designs/vertical.hpp"
#include "tavik/designs/wire_array.hpp"
#include "tavik/designs/wire_yagi.hpp"

namespace tavik {

// `name` is the command's ("zepp"); an array that has no model refuses both in one line.
void addModelling(console::cli::Command<WireArrayDesign>& command, WireArrayName array,
                  std::string_view name);
void addModelling(console::cli::Command<LogPeriodicDesign>& command);
void addModelling(console::cli::Command<WireYagiDesign>& command);
void addModelling(console::cli::Command<RhombicDesign>& command);
void addModelling(console::cli::Command<VerticalDesign>& command);

}  // namespace tavik
