#include "console/input/signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "console/input/host.hpp"

namespace console::signals {

namespace {

// Signals whose default action ends the process, other than the faults below, SIGPIPE and
// SIGXFSZ: each ends the program by the same signal once the terminal is restored.
constexpr int endingSignals[] = {SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,  SIGSTKFLT, SIGIO};
// Faults: the terminal is restored from the handler itself, since the program cannot go on.
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

volatile std::sig_atomic_t terminatingSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t suspended = 0;
int wakePipe[2] = {-1, -1};
void (*volatile crashRestore)() = nullptr;

void wake() {
  if (wakePipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &byte, 1);
  }
}

void onTerminate(int signal) {
  terminatingSignal = signal;
  wake();
}

void onResize(int) {
  resized = 1;
  wake();
}

void onSuspend(int) {
  suspended = 1;
  wake();
}

// The write that raised it fails with EPIPE, which the caller reports.
void onBrokenPipe(int) {}

void onCrash(int signal) {
  if (auto restore = crashRestore) restore();
  // The handler was installed with SA_RESETHAND, so this ends the program as the signal
  // would have; a fault that returns here faults again and does the same.
  std::raise(signal);
}

// The signals install() gave a handler that only records them.
bool recorded[NSIG] = {};

void handle(int signal, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: a waiting read returns and looks at the flags
  sigaction(signal, &action, nullptr);
  recorded[signal] = handler == onTerminate || handler == onResize || handler == onSuspend;
}

bool ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void install(bool terminal) {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    wakePipe[0] = wakePipe[1] = -1;
  // nohup and background jobs start a program with some of these ignored; keep them so.
  for (int s : endingSignals)
    if (!ignored(s)) handle(s, onTerminate);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
    if (!ignored(s)) handle(s, onTerminate);
  // A printer that goes away (a pipe whose reader ended) is a device error to report; by
  // default it would end the program at once, with the terminal still in the program's modes.
  if (!ignored(SIGPIPE)) handle(SIGPIPE, onBrokenPipe);
  // A printout past the user's file-size limit: the write fails with EFBIG, a printer error.
  handle(SIGXFSZ, SIG_IGN);
  // A printer command's end is waited for, which an inherited ignored SIGCHLD would hide.
  handle(SIGCHLD, SIG_DFL);
  if (terminal) {
    handle(SIGWINCH, onResize);
    handle(SIGCONT, onResize);
    if (!ignored(SIGTSTP)) handle(SIGTSTP, onSuspend);
    for (int s : crashSignals) handle(s, onCrash, SA_RESETHAND);
  }
}

void uninstall() {
  for (int signal = 1; signal < NSIG; ++signal)
    if (recorded[signal]) handle(signal, SIG_DFL);
}

int wakeFd() {
  return wakePipe[0];
}

int terminating() {
  return terminatingSignal;
}

bool takeResize() {
  bool was = resized != 0;
  resized = 0;
  return was;
}

bool takeSuspend() {
  bool was = suspended != 0;
  suspended = 0;
  return was;
}

void suspendNow() {
  handle(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);  // stops here until continued
  handle(SIGTSTP, onSuspend);
  suspended = 0;
}

Wait readByte(int fd, int timeoutMs, unsigned char& byte) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
  int ready = ::poll(fds, wakePipe[0] >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0) return errno == EINTR ? Wait::Woken : Wait::End;
  if (ready == 0) return Wait::Timeout;
  if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) return Wait::Woken;
  ssize_t n = ::read(fd, &byte, 1);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return Wait::Woken;
  return n == 1 ? Wait::Byte : Wait::End;
}

void setCrashRestore(void (*restore)()) {
  crashRestore = restore;
}

void check() {
  char drain[64];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  int signal = terminatingSignal;
  if (signal != 0) throw SessionEnd{SessionEnd::Signal, signal};
}

void endBy(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);  // a signal whose default action does not end the process
}

void resetForExec() {
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigemptyset(&defaults.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace console::signals
