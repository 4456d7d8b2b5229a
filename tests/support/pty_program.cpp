/*
 * Starts a child on a new pseudo-terminal and talks to it through the master descriptor: output is
 * polled and read, keys are written. The hard part is telling when the child has finished a page.
 * readUntilWaiting() settles it from /proc, comparing the child's read count with the keys sent
 * through type() and looking at the system call it sleeps in. wait() reaps the child and clears
 * pid_, which the destructor relies on.
 */
#include "tests/support/pty_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/proc_file.hpp"
#include "tests/support/test_run.hpp"

namespace suite_test {

PtyProgram::PtyProgram(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& environment, int columns,
                       int rows) {
  testRunFolder();
  std::map<std::string, std::string> settings{
      {"TERM", "tmux-256color"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "C.UTF-8"}};
  for (const auto& [name, value] : environment) settings[name] = value;
  // execvp takes writable char pointers, so the arguments are copied; args points into words,
  // which must not change from here on.
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  args.push_back(nullptr);

  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // Taken before the fork, so the times in a Burst include the program's own start-up.
  start_ = Clock::now();
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    for (const auto& [name, value] : settings) ::setenv(name.c_str(), value.c_str(), 1);
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  // Nothing else this process starts may hold the terminal open.
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
}

// Kills and reaps a child that wait() has not collected. After wait() pid_ is -1, so an id the
// system may have reused is not signalled.
PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

PtyProgram::Burst PtyProgram::readUntilQuiet(std::chrono::milliseconds quiet,
                                             std::chrono::milliseconds limit) {
  Burst burst;
  Clock::time_point deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    pollfd ready{master_, POLLIN, 0};
    int n = ::poll(&ready, 1, static_cast<int>(quiet.count()));
    if (n < 0 && errno == EINTR) continue;
    // Zero means a whole quiet period passed without output; ended stays false, which tells this
    // from a closed terminal.
    if (n <= 0) break;
    char buffer[65536];
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {  // EIO once the program and all it started have closed the terminal
      burst.ended = true;
      break;
    }
    burst.bytes.append(buffer, static_cast<size_t>(got));
    burst.lastByte = Clock::now() - start_;
  }
  return burst;
}

PtyProgram::Burst PtyProgram::readUntilWaiting(std::chrono::milliseconds limit) {
  Burst burst;
  Clock::time_point deadline = Clock::now() + limit;
  // One poll and at most one read. A timeout or an interrupted call leaves the burst as it was,
  // and the loops below call again.
  auto readSome = [&](int timeoutMs) {
    pollfd ready{master_, POLLIN, 0};
    int n = ::poll(&ready, 1, timeoutMs);
    if (n <= 0) return;
    char buffer[65536];
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) {  // EIO once the program and all it started have closed the terminal
      if (got == 0 || errno != EINTR) burst.ended = true;
      return;
    }
    burst.bytes.append(buffer, static_cast<size_t>(got));
    burst.lastByte = Clock::now() - start_;
  };
  while (!burst.ended && Clock::now() < deadline) {
    readSome(5);
    if (burst.ended || !waitsForAKey()) continue;
    // It wrote all it had before it began to wait; a mark written now comes after all of it.
    std::string mark = "<<waiting " + std::to_string(++marks_) + ">>";
    // Opened by the terminal's own name, so that the mark joins the program's output; written to
    // master_ it would arrive as typed keys. O_NOCTTY keeps it from becoming this process's
    // controlling terminal.
    int terminal = ::open(::ptsname(master_), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) continue;
    bool written = ::write(terminal, mark.data(), mark.size()) == static_cast<ssize_t>(mark.size());
    ::close(terminal);
    if (!written) continue;
    size_t found;
    // The mark can arrive split over two reads, so the search covers all the bytes gathered, not
    // just the latest piece.
    while ((found = burst.bytes.find(mark)) == std::string::npos && !burst.ended &&
           Clock::now() < deadline)
      readSome(5);
    if (found != std::string::npos) burst.bytes.erase(found, mark.size());
    // Makes the next type() take a fresh baseline of bytes read.
    typedSince_ = 0;
    return burst;
  }
  return burst;
}

// With 1000 bytes read before typing and 3 keys typed since, the count must reach 1003 before the
// sleep is taken as a wait for the next key.
bool PtyProgram::waitsForAKey() const {
  return bytesRead() >= readBeforeTyping_ + static_cast<long long>(typedSince_) &&
         sleepsInAWaitForInput(pid_);
}

bool sleepsInAWaitForInput(int pid) {
  // The console's wait for a key: poll on the terminal and the signal pipe, no time limit.
  std::istringstream call(fileText("/proc/" + std::to_string(pid) + "/syscall"));
  // The file holds the call's number and then its arguments in hexadecimal; the third argument of
  // poll is the timeout, where -1 shows as 0xffffffff. A process that is not blocked shows
  // "running", which matches no number.
  std::string number, fds, count, timeout;
  call >> number >> fds >> count >> timeout;
#ifdef SYS_poll
  if (number == std::to_string(SYS_poll)) return timeout == "0xffffffff";
#endif
  // Where poll is ppoll, no time limit is a null timeout.
  return number == std::to_string(SYS_ppoll) && timeout == "0x0";
}

long long PtyProgram::bytesRead() const {
  std::istringstream io(fileText("/proc/" + std::to_string(pid_) + "/io"));
  std::string name;
  long long count = -1;
  io >> name >> count;  // "rchar:" comes first
  return count;
}

void PtyProgram::type(std::string_view keys) {
  // Only the first keys since the last wait set the baseline; later calls add to the same count,
  // so "ab" and then "c" wait for 3 bytes.
  if (typedSince_ == 0) readBeforeTyping_ = bytesRead();
  typedSince_ += keys.size();
  while (!keys.empty()) {
    ssize_t n = ::write(master_, keys.data(), keys.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    keys.remove_prefix(static_cast<size_t>(n));
  }
}

PtyProgram::Ended PtyProgram::wait(std::chrono::milliseconds limit) {
  Ended ended;
  Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    int status = 0;
    rusage usage{};
    pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      // The child is reaped and its id no longer ours, so the destructor must not signal it.
      pid_ = -1;
      ended.status = status;
      ended.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
      return ended;
    }
    if (Clock::now() > deadline) {
      ::kill(pid_, SIGKILL);
      // Moves the deadline on, so that the kill is not repeated on each pass while the loop waits
      // to reap the child.
      deadline = Clock::now() + std::chrono::seconds(5);
    }
    // Keep the terminal drained, so that a program with more to write can end.
    char buffer[4096];
    pollfd ready{master_, POLLIN, 0};
    // The poll also paces the loop at about 10 ms. What is read here is dropped, so output a test
    // wants must be read before wait().
    if (::poll(&ready, 1, 10) > 0) {
      [[maybe_unused]] ssize_t n = ::read(master_, buffer, sizeof buffer);
    }
  }
}

}  // namespace suite_test
