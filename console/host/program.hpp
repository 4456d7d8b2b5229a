// Running a program on the host: the terminal when both standard input and output are one,
// plain text otherwise. Every way out leaves the terminal as it was found.
#pragma once

#include <functional>
#include <string_view>

#include "console/input/host.hpp"
#include "console/screen/screen.hpp"

namespace console {

enum class Ending {
  Normal,    // exit status 0
  HandOver,  // start MENU in place of this program
};

using ProgramBody = std::function<Ending(Screen&, Host&)>;

// Sets up the host, runs the body, and returns the exit status (0 normal, 1 end of input,
// 74 pages that could not be written, 70 an internal error); Ctrl-C and the other
// terminating signals end the process by that signal.
int runProgram(std::string_view name, int textRows, const ProgramBody& body);

// Replaces this process with MENU from PATH; returns only when it could not be started, after
// saying so on standard error unless there is no MENU on PATH at all.
void handOver(std::string_view name);

}  // namespace console
