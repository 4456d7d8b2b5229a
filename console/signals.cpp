/*
 * Turns signals into flags that are read outside the handlers, with a pipe to end a wait in
 * poll(). A handler sets its flag before it writes the byte, so whoever is woken finds the flag
 * set. A terminating signal stays recorded, so check() throws at each call from then on.
 */
#include "console/signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "console/host.hpp"

namespace console::signals {

namespace {

volatile std::sig_atomic_t terminatingSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t suspended = 0;
int wakePipe[2] = {-1, -1};
void (*crashRestore)() = nullptr;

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

void onCrash(int signal) {
  if (crashRestore) crashRestore();
  // The signal is blocked while its handler runs, so the raised one arrives on return and meets
  // the default action.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns and looks at the flags
  sigaction(signal, &action, nullptr);
}

}  // namespace

void install(bool terminal) {
  // Made once, before the handlers that write to it. O_NONBLOCK keeps a full pipe from stalling a
  // handler and lets the drain in check() end.
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    wakePipe[0] = wakePipe[1] = -1;
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) handle(s, onTerminate);
  if (terminal) {
    handle(SIGWINCH, onResize);
    handle(SIGTSTP, onSuspend);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) handle(s, onCrash);
  }
}

int wakeFd() { return wakePipe[0]; }

int terminating() { return terminatingSignal; }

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

void setCrashRestore(void (*restore)()) { crashRestore = restore; }

void check() {
  char drain[64];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  // Read after the drain: a signal that comes later leaves its byte for the next poll().
  int signal = terminatingSignal;
  if (signal == SIGINT) throw SessionEnd{SessionEnd::Interrupt, signal};
  if (signal != 0) throw SessionEnd{SessionEnd::Signal, signal};
}

}  // namespace console::signals
