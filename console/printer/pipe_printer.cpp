#include "console/printer/pipe_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "console/input/signals.hpp"

extern char** environ;

namespace console {

namespace {

const std::string notReady =
    "printer not ready (no answer in " + std::to_string(printerWaitSeconds) + " s)";

std::string describe(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("ended by signal: ") + strsignal(WTERMSIG(status));
  return "ended";
}

// In the child, between fork and exec: async-signal-safe calls only. Not the program's
// signal handling, and not its terminal: a session of its own has none. A failed exec sends
// its errno up `report`.
[[noreturn]] void runCommand(char* command, int input, int report) {
  signals::resetForExec();
  ::setsid();
  int null = ::open("/dev/null", O_WRONLY);
  ::dup2(input, STDIN_FILENO);
  ::dup2(null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  char sh[] = "sh", dashC[] = "-c";
  char* argv[] = {sh, dashC, command, nullptr};
  ::execve("/bin/sh", argv, environ);
  int error = errno;
  [[maybe_unused]] ssize_t ignored = ::write(report, &error, sizeof error);
  ::_exit(127);
}

// A command that has the printout and is still printing is not killed: a thread of its own
// waits for its end, so that it does not stay a zombie for the rest of the program. The
// thread takes none of the program's signals, which are for the main thread to act on.
void leaveRunning(pid_t command) {
  sigset_t all, mask;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &mask);
  try {
    std::thread([command] {
      while (::waitpid(command, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: it stays a zombie until the program ends, which is all it costs.
  }
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
}

// A descriptor that polls readable once the process has ended, where the kernel has them (a
// pidfd, close-on-exec); -1 where it has not.
int endOf(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

}  // namespace

PipePrinter::PipePrinter(std::string_view command, std::function<void()> whileWaiting)
    : PipePrinter(command, std::move(whileWaiting), Waits{}) {}

PipePrinter::PipePrinter(std::string_view command, std::function<void()> whileWaiting, Waits waits)
    : command_(command), whileWaiting_(std::move(whileWaiting)), waits_(waits) {}

PipePrinter::~PipePrinter() {
  stop();
}

void PipePrinter::stop() {
  for (int* fd : {&pipe_, &unread_, &ended_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
  if (child_ > 0) {
    // Its session, so that what it started goes with it; and itself, in case it has not
    // made that session yet.
    ::kill(-child_, SIGKILL);
    ::kill(child_, SIGKILL);
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = -1;
}

void PipePrinter::fail(const std::string& reason) {
  error_ = "|" + command_ + ": " + reason;
  stop();  // the retry is a new run
}

bool PipePrinter::open() {
  stop();
  int input[2], report[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    fail(std::strerror(errno));
    return false;
  }
  if (::pipe2(report, O_CLOEXEC) != 0) {
    fail(std::strerror(errno));
    ::close(input[0]);
    ::close(input[1]);
    return false;
  }
  // No handler of the program's may run in the child before it has put them back.
  sigset_t all, mask;
  sigfillset(&all);
  ::sigprocmask(SIG_SETMASK, &all, &mask);
  pid_t pid = ::fork();
  if (pid == 0) runCommand(command_.data(), input[0], report[1]);
  int forkError = errno;
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  ::close(report[1]);
  int execError = 0;
  if (pid > 0) {
    ssize_t n;
    while ((n = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    if (n != sizeof execError) execError = 0;  // the exec went through and closed it
  }
  ::close(report[0]);
  if (pid < 0 || execError != 0) {
    ::close(input[0]);
    ::close(input[1]);
    if (pid > 0)
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    fail(std::string("cannot start /bin/sh: ") + std::strerror(pid < 0 ? forkError : execError));
    return false;
  }
  child_ = pid;
  ended_ = endOf(pid);
  status_ = lostWait_ = 0;
  pipe_ = input[1];
  unread_ = input[0];
  ::fcntl(pipe_, F_SETFL, O_NONBLOCK);
  sent_ = 0;
  return true;
}

std::optional<size_t> PipePrinter::write(std::string_view bytes) {
  size_t before = printout_.size();
  printout_ += bytes;
  if (sendRest()) return bytes.size();
  // The channel sends these again, to the next run, after what came before them.
  printout_.resize(before);
  return std::nullopt;
}

bool PipePrinter::finish() {
  if (!sendRest()) return false;
  ::close(pipe_);  // the end of the printout, for the command
  pipe_ = -1;
  // Until the command has read all of it, it may not go longer than waits_.unread without
  // reading.
  Clock::time_point deadline = Clock::now() + waits_.unread;
  for (size_t seen = taken();;) {
    bool ended = !running();
    size_t now = taken();  // after the look at its end: what it read before it ended counts
    if (now == sent_) break;
    if (ended) {
      fail(whyEnded(false));
      return false;
    }
    if (now > seen) deadline = Clock::now() + waits_.unread;
    seen = now;
    if (!pause(deadline, false)) {
      fail(notReady);
      return false;
    }
  }
  // It has the printout. Printing it, or handing it on, may take it a while.
  deadline = Clock::now() + waits_.end;
  while (running()) {
    if (!pause(deadline, false)) {
      leaveRunning(child_);
      forget();
      break;
    }
  }
  if (lostWait_ != 0 || status_ != 0) {
    fail(whyEnded(true));
    return false;
  }
  ::close(unread_);
  unread_ = -1;
  printout_.clear();
  sent_ = 0;
  return true;
}

bool PipePrinter::sendRest() {
  Clock::time_point deadline = Clock::now() + waits_.unread;
  size_t seen = taken();
  while (sent_ < printout_.size()) {
    ssize_t n = ::write(pipe_, printout_.data() + sent_, printout_.size() - sent_);
    if (n > 0) {
      sent_ += static_cast<size_t>(n);
      deadline = Clock::now() + waits_.unread;
      continue;
    }
    if (n < 0 && errno == EINTR) {
      signals::check();
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      fail(std::strerror(errno));
      return false;
    }
    // The pipe is full. With the program holding its read end no write tells that the
    // command has gone, so its end is looked at while waiting for room.
    if (!running()) {
      fail(whyEnded(false));
      return false;
    }
    if (size_t now = taken(); now > seen) {
      seen = now;
      deadline = Clock::now() + waits_.unread;
    }
    if (!pause(deadline, true)) {
      fail(notReady);
      return false;
    }
  }
  return true;
}

bool PipePrinter::pause(Clock::time_point deadline, bool forRoom) {
  if (whileWaiting_) whileWaiting_();
  long left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return false;
  // The command's end wakes the wait (where there is a descriptor for it); nothing tells of
  // its reading: that is looked at a moment at a time.
  pollfd fds[3] = {
      {signals::wakeFd(), POLLIN, 0}, {forRoom ? pipe_ : -1, POLLOUT, 0}, {ended_, POLLIN, 0}};
  if (::poll(fds, 3, static_cast<int>(std::min(left, 20L))) < 0 || fds[0].revents != 0)
    signals::check();  // a terminating signal ends the session; any other is the host's
  return true;
}

bool PipePrinter::running() {
  while (child_ > 0) {
    int status = 0;
    pid_t ended = ::waitpid(child_, &status, WNOHANG);
    if (ended == 0) return true;
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0)
      lostWait_ = errno;
    else
      status_ = status;
    forget();
  }
  return false;
}

void PipePrinter::forget() {
  child_ = -1;
  if (ended_ >= 0) ::close(ended_);
  ended_ = -1;
}

size_t PipePrinter::taken() const {
  int inPipe = 0;
  // Should the pipe not tell, nothing is taken as read: a printer error rather than a
  // printout taken for printed.
  if (::ioctl(unread_, FIONREAD, &inPipe) != 0) return 0;
  return sent_ - std::min(sent_, static_cast<size_t>(inPipe));
}

std::string PipePrinter::whyEnded(bool whole) const {
  if (lostWait_ != 0) return std::strerror(lostWait_);
  if (!whole && status_ == 0) return "ended before it took the whole printout";
  return describe(status_);
}

}  // namespace console
