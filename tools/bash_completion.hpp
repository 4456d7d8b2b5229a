// A program's completion for bash, made from the declarations of its commands: the commands
// after the program's name, each command's options, and the names a choice takes.
#pragma once

#include <string>

#include "console/cli/command.hpp"

namespace suite_tools {

// The file that bash-completion loads for the program; it needs nothing but bash itself.
std::string bashCompletion(const console::cli::Program& program);

}  // namespace suite_tools
