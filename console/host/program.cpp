#include "console/host/program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "console/host/plain_host.hpp"
#include "console/host/terminal_host.hpp"
#include "console/input/signals.hpp"

namespace console {

namespace {

// Descriptors 0, 1 and 2 that were closed at start are opened before anything else opens a
// file, so that none of the program's own files (the wake-up pipe, a printer) takes their
// place. On /dev/null read-only: input from it ends at once, and a page written to it fails
// as one written to a closed descriptor does, and is reported.
void openStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      int opened = ::open("/dev/null", O_RDONLY);
      if (opened > fd) {
        ::dup2(opened, fd);
        ::close(opened);
      }
    }
}

// The terminal given back, nothing reads the signal flags again: from here on a signal ends
// the program as it would any other. Else one that comes while the program is held up on its
// way out (a message to a full pipe, a sanitizer's leak check at exit, which a SIGCONT can
// leave waiting for ever) would only be recorded, and the program would go on or never end.
void endSession(Host& host) {
  host.finish();
  signals::uninstall();
}

// The first MENU on PATH that could be a program (not a folder), as execvp would try it; an
// unset PATH is the system's default one.
std::optional<std::string> findMenu() {
  const char* set = std::getenv("PATH");
  std::string path;
  if (set) {
    path = set;
  } else {
    path.resize(::confstr(_CS_PATH, nullptr, 0));
    ::confstr(_CS_PATH, path.data(), path.size());
    path.resize(std::strlen(path.c_str()));
  }
  for (size_t start = 0; start <= path.size();) {
    size_t end = std::min(path.find(':', start), path.size());
    std::string folder = path.substr(start, end - start);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/MENU";
    struct stat file {};
    if (::stat(candidate.c_str(), &file) == 0 && !S_ISDIR(file.st_mode)) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

int runProgram(std::string_view name, int textRows, const ProgramBody& body) {
  openStandardDescriptors();
  // Only the character type follows the user's locale (for the frame glyphs); numbers are
  // always read and written with a decimal point.
  std::setlocale(LC_CTYPE, "");
  bool terminal = ::isatty(0) && ::isatty(1);
  signals::install(terminal);
  Screen screen(textRows);
  std::unique_ptr<Host> host =
      terminal ? makeTerminalHost(screen) : std::make_unique<PlainHost>(screen);
  std::string label(name);
  Ending ending = Ending::Normal;
  std::optional<SessionEnd> end;
  try {
    ending = body(screen, *host);
  } catch (const SessionEnd& e) {
    end = e;
  } catch (const std::exception& error) {
    endSession(*host);
    std::fprintf(stderr, "%s: %s\n", label.c_str(), error.what());
    return 70;
  }
  endSession(*host);

  // A signal that ended the session, or came while the last page was held up, ends the
  // program by that signal, so that its caller sees what ended it.
  if (end && end->reason == SessionEnd::Signal) signals::endBy(end->signal);
  if (int signal = signals::terminating()) signals::endBy(signal);

  int lost = end && end->reason == SessionEnd::OutputError ? end->error : host->lostOutput();
  if (lost == EPIPE) signals::endBy(SIGPIPE);  // nobody reads the pages any more
  if (lost != 0) {
    std::fprintf(stderr, "%s: cannot write the page: %s\n", label.c_str(), std::strerror(lost));
    return 74;
  }
  if (end) {
    std::fprintf(stderr, "%s: input ended before the program did\n", label.c_str());
    return 1;
  }
  if (ending == Ending::HandOver) handOver(label);
  return 0;
}

void handOver(std::string_view name) {
  char program[] = "MENU";
  char* argv[] = {program, nullptr};
  // MENU starts as any program would, with none of this one's signal handling; should it not
  // start, this one ends with its own.
  struct sigaction kept[NSIG];
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, nullptr, &kept[signal]);
  sigset_t mask;
  ::sigprocmask(SIG_SETMASK, nullptr, &mask);
  signals::resetForExec();
  ::execvp(program, argv);
  int error = errno;
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &kept[signal], nullptr);
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  // No launcher installed is the usual case on its own, and no fault: a quiet normal end.
  std::optional<std::string> found = findMenu();
  if (!found) return;
  std::fprintf(stderr, "%.*s: cannot start MENU (%s): %s\n", static_cast<int>(name.size()),
               name.data(), found->c_str(), std::strerror(error));
}

}  // namespace console
