/*
 * Starts programs for tests, collects how they end, and gives the tests folders, files and waits
 * to work with. runPiped does a whole run in one call, while spawn returns at once with a pid that
 * the caller must still reap, for which waitEnded serves. Both have testRunFolder called before
 * they copy the environment, and both pass the child pointers into local strings that must stay
 * put until it has started. The timed waits all go through waitUntil, which asks again and again
 * until its deadline.
 */
#include "tests/support/process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/test_run.hpp"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace suite_test {

namespace {

// The process's own environment with the changes laid over it. An empty value removes a variable:
// {"LANG", ""} drops the inherited LANG and adds nothing.
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    std::string name(text.substr(0, text.find('=')));
    // Names that change are left out here, so that none appears twice in the result.
    if (!changes.count(name)) result.emplace_back(text);
  }
  for (const auto& [name, value] : changes)
    if (!value.empty()) result.push_back(name + "=" + value);
  return result;
}

// The pointers lead into the strings of `words`, which must neither change nor go away while they
// are in use. The null at the end marks the end of the list for the new program.
std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> result;
  for (std::string& word : words) result.push_back(word.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

Finished runPiped(const std::vector<std::string>& argv, std::string_view input,
                  const std::map<std::string, std::string>& environment) {
  testRunFolder();  // before the environment is read: it names the folder
  int in[2], out[2], err[2];
  // Close-on-exec keeps the pipes' own descriptors out of the child, which gets only the copies
  // made as 0, 1 and 2. Otherwise it would hold the writing end of its own input and never see
  // that input end.
  if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<std::string> args = argv;
  std::vector<std::string> env = mergedEnvironment(environment);
  std::vector<char*> argp = pointers(args), envp = pointers(env);
  pid_t pid = 0;
  // Looks the program up in PATH when its name has no slash, and returns the error number instead
  // of setting errno.
  int failed = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);

  ::signal(SIGPIPE, SIG_IGN);  // a program that stops reading early is not the test's end
  // Write the input while reading both outputs, so that no pipe fills up and stalls.
  Finished result;
  // A write may take only part of the input; the next one goes on from here.
  size_t written = 0;
  int inFd = in[1];
  // With nothing to send, closing at once lets the program read the end of its input.
  if (input.empty()) {
    ::close(inFd);
    inFd = -1;
  }
  std::string* sinks[] = {&result.out, &result.err};
  int open[] = {out[0], err[0]};
  // An output ends when its last writing end closes, which is why the parent's copies were closed
  // above. Descriptors set to -1 are done with, and poll passes over them.
  while (open[0] >= 0 || open[1] >= 0 || inFd >= 0) {
    pollfd fds[3] = {{open[0], POLLIN, 0}, {open[1], POLLIN, 0}, {inFd, POLLOUT, 0}};
    // The thirty seconds are for a wait without any event, not for the whole run: each event
    // starts them anew.
    if (::poll(fds, 3, 30000) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      // A hang-up is read as well, since output may still be in the pipe and the end shows only as
      // a read of 0.
      if (open[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      ssize_t n = ::read(open[i], buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(open[i]);
        open[i] = -1;
      }
    }
    if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      // With SIGPIPE ignored, a program that has closed its input shows here as a failed write.
      // The rest of the input is dropped, and its outputs are still read to their end.
      if (n < 0 || written == input.size()) {
        ::close(inFd);
        inFd = -1;
      }
    }
  }
  // Something is still open here only when poll gave up.
  for (int fd : {open[0], open[1], inFd})
    if (fd >= 0) ::close(fd);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program either exits or is ended by a signal, so just one of the two fields is set.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

// The three descriptors stay open in the caller, who closes them. They are copied in order, so an
// `err` of 1 means the child's new output: both then go to `out`.
int spawn(const std::vector<std::string>& argv, int in, int out, int err,
          const std::map<std::string, std::string>& environment) {
  testRunFolder();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  posix_spawn_file_actions_adddup2(&actions, err, 2);
  std::vector<std::string> args = argv;
  std::vector<std::string> env = mergedEnvironment(environment);
  std::vector<char*> argp = pointers(args), envp = pointers(env);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

std::optional<Finished> waitEnded(int pid, std::chrono::milliseconds timeout) {
  int status = 0;
  // WNOHANG gives 0 while the program runs and its pid once it has ended, which also reaps it;
  // `pid` must therefore be a child not yet waited for.
  bool ended = waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, timeout);
  // Past the timeout the program is killed and reaped, so that none outlives its test; the empty
  // result tells this from an ordinary end.
  if (!ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
  }
  Finished result;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

// Only puts the path together; whether the program is there shows when it is started.
std::filesystem::path builtProgram(std::string_view name) {
  const char* bin = std::getenv("SUITE_BIN");
  if (bin == nullptr) throw std::runtime_error("SUITE_BIN is not set");
  return std::filesystem::path(bin) / name;
}

// Nothing is special to the shell between single quotes but the quote itself, which is written by
// closing, escaping and opening again: it's becomes 'it'\''s'. An empty word becomes '' and so
// stays a word.
std::string shellQuote(std::string_view word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

TempDir::TempDir() {
  // mkdtemp replaces the six Xs in place and makes the folder, so each TempDir has one to itself.
  std::string pattern = (testRunFolder() / "XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking the error code keeps remove_all from throwing for a file it cannot remove, which in a
  // destructor would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(std::string_view name, std::string_view content, bool executable) const {
  std::filesystem::path file = path_ / name;
  // A name may hold folders, as "a/b.txt" does; they are made first.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  if (executable) ::chmod(file.c_str(), 0755);
}

// Nothing when the file cannot be opened, but "" when it is there and empty.
std::optional<std::string> TempDir::read(std::string_view name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Splits at lines that are a form feed alone: "a\nb\n\f\n" is one page of two lines. Output of no
// bytes has no pages.
std::vector<std::vector<std::string>> plainPages(std::string_view out) {
  std::vector<std::vector<std::string>> pages(1);
  for (size_t start = 0; start < out.size();) {
    size_t end = out.find('\n', start);
    std::string_view line = out.substr(start, end == std::string_view::npos ? end : end - start);
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().emplace_back(line);
    }
    start = end == std::string_view::npos ? out.size() : end + 1;
  }
  // A form feed opens a new page, so after complete output the last one is empty and goes. Lines
  // left in it are a failure of the test, and that unfinished page is dropped too.
  if (!pages.back().empty()) ADD_FAILURE() << "plain output does not end with a page end";
  pages.pop_back();
  return pages;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // Most of what a test waits for comes within a few milliseconds: looked for again at once at
  // first, then less often, up to every 10 ms.
  auto pause = std::chrono::microseconds(500);
  for (;;) {
    // Asked before the clock is looked at, so even a timeout of zero gives one try.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
    // The pauses run 0.5, 1, 2, 4, 8 and then 10 ms.
    pause = std::min<std::chrono::microseconds>(2 * pause, std::chrono::milliseconds(10));
  }
}

// Waits until the kernel names a function ending in `where` as the one the process sleeps in, so a
// prefix in the name does not matter.
bool waitUntilBlockedIn(int pid, std::string_view where) {
  const std::string proc = "/proc/" + std::to_string(pid);
  // Kept outside the lambda, so that it counts over all the tries of one wait.
  int asleepUntold = 0;
  auto blockedIn = [&] {
    std::ifstream wchan(proc + "/wchan");
    std::string function;
    wchan >> function;
    if (!function.empty() && function != "0") return function.ends_with(where);
    // "0" is also what a running process shows, and one read just before it goes to sleep:
    // only one seen asleep without saying where, time and again, is on a kernel that does
    // not tell.
    std::ifstream stat(proc + "/stat");
    std::string line;
    std::getline(stat, line);
    // The program's name stands in brackets and may itself hold blanks or brackets, so the last
    // one is looked for. In "12 (a b) S 1" it is at 7 and the state at 9.
    size_t name = line.rfind(')');
    char state = name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
    // The first four sightings asleep are not believed; the fifth is.
    if ((state != 'S' && state != 'D') || ++asleepUntold < 5) return false;
    // Where it sleeps is unknown here, so it gets half a second more to reach the call.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return true;
  };
  return waitUntil(blockedIn);
}

}  // namespace suite_test
