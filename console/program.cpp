/*
 * Runs a body on a terminal or plain host and maps its ending to an exit status. Each ending
 * handled here finishes the host first, before a message, signal or MENU. Other exception types
 * pass through.
 */
#include "console/program.hpp"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "console/plain_host.hpp"
#include "console/signals.hpp"
#include "console/terminal_host.hpp"

namespace console {

void handOver(std::string_view name) {
  char program[] = "MENU";
  char* argv[] = {program, nullptr};
  ::execvp(program, argv);
  // Reached only when execvp failed, since on success MENU replaces the process.
  std::fprintf(stderr, "%.*s: cannot start MENU: %s\n", static_cast<int>(name.size()),
               name.data(), std::strerror(errno));
}

int runProgram(std::string_view name, int textRows, const ProgramBody& body) {
  // Only the character type follows the user's locale (for the frame glyphs); numbers are
  // always read and written with a decimal point.
  std::setlocale(LC_CTYPE, "");
  bool terminal = ::isatty(0) && ::isatty(1);
  signals::install(terminal);
  Screen screen(textRows);
  std::unique_ptr<Host> host =
      terminal ? makeTerminalHost(screen) : std::make_unique<PlainHost>(screen);
  std::string label(name);
  try {
    Ending ending = body(screen, *host);
    host->finish();
    if (ending == Ending::HandOver) handOver(label);
    return 0;
  } catch (const SessionEnd& end) {
    host->finish();
    switch (end.reason) {
      case SessionEnd::EndOfInput:
        std::fprintf(stderr, "%s: input ended before the program did\n", label.c_str());
        return 1;
      case SessionEnd::Interrupt: return 130;
      case SessionEnd::Signal:
        // With the default action back, raise ends the process by that signal; should it return,
        // signal 15 gives status 143.
        std::signal(end.signal, SIG_DFL);
        std::raise(end.signal);
        return 128 + end.signal;
    }
  } catch (const std::exception& error) {
    // A DeviceError lands here; PrintoutAbandoned is no std::exception, so the body must catch it.
    host->finish();
    std::fprintf(stderr, "%s: %s\n", label.c_str(), error.what());
  }
  return 70;
}

}  // namespace console
