// Starting programs from tests: the built executables through pipes, and tmux itself.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suite_test {

struct Finished {
  int exitStatus = -1;  // when it exited
  int signal = 0;       // when a signal ended it
  std::string out;
  std::string err;
};

// Runs argv[0] (looked up on PATH) with `input` on standard input; standard output and error
// are collected. `environment` entries are added to (or replace) this process's own; an empty
// value removes the variable.
Finished runPiped(const std::vector<std::string>& argv, std::string_view input,
                  const std::map<std::string, std::string>& environment = {});

// Starts argv[0] (looked up on PATH) with standard input, output and error on the given
// descriptors, and `environment` as for runPiped, and returns its process id; the caller
// waits for it with waitEnded.
int spawn(const std::vector<std::string>& argv, int in, int out, int err,
          const std::map<std::string, std::string>& environment = {});
// How the process ended, or nothing when it has not ended within `timeout` (then it is
// killed, so that no test leaves it behind).
std::optional<Finished> waitEnded(int pid, std::chrono::milliseconds timeout);

// The directory of the built programs (SUITE_BIN), and one program in it.
std::filesystem::path builtProgram(std::string_view name);

// Quotes a word for sh.
std::string shellQuote(std::string_view word);

// A directory of its own for one test, in the test process's folder (test_run.hpp), removed with
// everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  void write(std::string_view name, std::string_view content, bool executable = false) const;
  // The file's content, or nothing when it does not exist.
  std::optional<std::string> read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// The pages a program wrote in plain mode, each as its lines: every page is text lines
// followed by a line holding only a form feed. A failure is added when the output ends
// otherwise.
std::vector<std::vector<std::string>> plainPages(std::string_view out);

// Polls `done` every few milliseconds until it holds or the time is up.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));

// Waits until the process is blocked in the kernel function named `where` (its end, as in
// /proc/PID/wchan). Where the kernel does not tell, a moment's wait has to do.
bool waitUntilBlockedIn(int pid, std::string_view where);

}  // namespace suite_test
