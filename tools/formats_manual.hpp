// antenna-suite-formats(5): every command's options and the keys of what it writes, made
// from the commands' own declarations so that the manual lists every key there is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/cli/command.hpp"

namespace suite_tools {

// The page's roff source; `version` goes into its heading.
std::string formatsManual(const std::vector<console::cli::Program>& programs,
                          std::string_view version);

// What an option's value is called, as --help calls it: "MHZ", "metric|english"; none for a
// flag.
std::string valueName(const console::cli::Option& option);

// Text as a roff text line shows it: backslashes, dashes, a leading dot or quote and the
// characters beyond ASCII escaped.
std::string roffText(std::string_view text);

}  // namespace suite_tools
