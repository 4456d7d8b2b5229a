#include "console/pipe_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/signals.hpp"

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

}  // namespace

PipePrinter::PipePrinter(std::string_view command, std::function<void()> whileWaiting)
    : command_(command), whileWaiting_(std::move(whileWaiting)) {}

PipePrinter::~PipePrinter() {
  stop();
}

void PipePrinter::stop() {
  if (pipe_ >= 0) ::close(pipe_);
  pipe_ = -1;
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
  ::close(input[0]);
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
    ::close(input[1]);
    if (pid > 0)
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    fail(std::string("cannot start /bin/sh: ") + std::strerror(pid < 0 ? forkError : execError));
    return false;
  }
  child_ = pid;
  pipe_ = input[1];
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
  int status = 0;
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(printerWaitSeconds);
  if (!waitUntilEnded(deadline, status)) return false;
  if (status != 0) {
    fail(describe(status));
    return false;
  }
  printout_.clear();
  sent_ = 0;
  return true;
}

bool PipePrinter::sendRest() {
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(printerWaitSeconds);
  while (sent_ < printout_.size()) {
    ssize_t n = ::write(pipe_, printout_.data() + sent_, printout_.size() - sent_);
    if (n > 0) {
      sent_ += static_cast<size_t>(n);
      deadline = Clock::now() + std::chrono::seconds(printerWaitSeconds);
      continue;
    }
    if (n < 0 && errno == EINTR) {
      signals::check();
      continue;
    }
    if (n < 0 && errno == EPIPE) {
      // The command stopped reading: how it ended tells why.
      ::close(pipe_);
      pipe_ = -1;
      int status = 0;
      if (!waitUntilEnded(deadline, status)) return false;
      fail(status == 0 ? "ended before it took the whole printout" : describe(status));
      return false;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      fail(std::strerror(errno));
      return false;
    }
    if (!waitForRoom(deadline)) {
      fail(notReady);
      return false;
    }
  }
  return true;
}

bool PipePrinter::waitForRoom(Clock::time_point deadline) {
  for (;;) {
    if (whileWaiting_) whileWaiting_();
    long left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fds[2] = {{signals::wakeFd(), POLLIN, 0}, {pipe_, POLLOUT, 0}};
    int ready = ::poll(fds, 2, static_cast<int>(left));
    if (ready < 0 || fds[0].revents != 0) {
      signals::check();  // a terminating signal ends the session; any other is the host's
      continue;
    }
    if (ready > 0) return true;
  }
}

bool PipePrinter::waitUntilEnded(Clock::time_point deadline, int& status) {
  for (;;) {
    pid_t ended = ::waitpid(child_, &status, WNOHANG);
    if (ended == child_) {
      child_ = -1;
      return true;
    }
    if (ended < 0 && errno != EINTR) {
      fail(std::strerror(errno));
      return false;
    }
    if (whileWaiting_) whileWaiting_();
    long left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      fail(notReady);
      return false;
    }
    // Nothing to poll for a child's end but the wake-up pipe; a moment at a time.
    pollfd wake = {signals::wakeFd(), POLLIN, 0};
    if (::poll(&wake, 1, static_cast<int>(std::min(left, 20L))) != 0) signals::check();
  }
}

}  // namespace console
