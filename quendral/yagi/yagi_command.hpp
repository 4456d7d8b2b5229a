// "quendral yagi": a design from the command line, as its printed report or every figure of
// it (CSV, JSON, with the element table nested); a range of frequencies or element counts
// gives one design for each.
#pragma once

#include <filesystem>
#include <vector>

#include "console/cli/command.hpp"
#include "quendral/yagi/curve_file.hpp"

namespace quendral {

// The director lengths are read from the first CURVE-46.DAT in `folders`, once, when
// the first design is checked.
console::cli::CommandEntry yagiCommand(std::vector<std::filesystem::path> folders = curveFolders());

}  // namespace quendral
