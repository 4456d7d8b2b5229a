#include "tests/support/test_run.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;

namespace suite_test {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view variable = "SUITE_TEST_RUN";
constexpr std::string_view folderPrefix = "suite-run-";

// The watchdog, for sh: $1 is this process's folder, the others folders left behind, which it
// ends first. It holds on through the signals that end the test process (Ctrl-C reaches the
// whole process group) and writes nowhere, so that nobody waits for an output it holds open.
// Processes are looked for again until none is left, since one may start another while the
// first are killed.
constexpr const char* watchdog = R"sh(
trap '' HUP INT QUIT TERM
end_run() {
  find "$1" -type s -name '*.socket' -exec timeout 5 tmux -S {} kill-server \; 2>/dev/null
  tries=0
  while [ $tries -lt 100 ]; do
    # Some of the files go while grep reads them: its status does not tell.
    found=$(grep -lzxF "SUITE_TEST_RUN=$1" /proc/[0-9]*/environ 2>/dev/null)
    [ -n "$found" ] || break
    for file in $found; do
      pid=${file#/proc/}
      kill -KILL "${pid%/environ}" 2>/dev/null
    done
    tries=$((tries + 1))
    sleep 0.05
  done
  rm -rf "$1"
}
own=$1
shift
for left in "$@"; do end_run "$left"; done
read -r nothing
end_run "$own"
)sh";

// A folder's process holds a lock on its "lock" for as long as it runs; the lock is made
// under another name and renamed once held, so that no other process sees it unheld.
bool abandoned(const fs::path& folder) {
  int lock = ::open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (lock < 0) {
    // Not locked yet, or never: only one long past making is taken as left behind.
    bool missing = errno == ENOENT;
    std::error_code error;
    fs::file_time_type made = fs::last_write_time(folder, error);
    return missing && !error && fs::file_time_type::clock::now() - made > std::chrono::minutes(1);
  }
  bool unheld = ::flock(lock, LOCK_SH | LOCK_NB) == 0;
  ::close(lock);
  return unheld;
}

std::vector<std::string> abandonedFolders(const fs::path& temp) {
  std::vector<std::string> found;
  std::error_code error;
  for (fs::directory_iterator entry(temp, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code notFolder;
    if (entry->path().filename().string().starts_with(folderPrefix) &&
        entry->is_directory(notFolder) && abandoned(entry->path()))
      found.push_back(entry->path().string());
  }
  return found;
}

fs::path makeLockedFolder() {
  std::string pattern =
      (fs::temp_directory_path() / (std::string(folderPrefix) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  fs::path folder = pattern;
  fs::path part = folder / "lock.part";
  // Never closed: the lock goes when the process does, however it ends.
  int lock = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0 ||
      ::rename(part.c_str(), (folder / "lock").c_str()) != 0)
    throw std::runtime_error("cannot lock " + folder.string());
  return folder;
}

// In a session of its own, with its standard input the read end of a pipe whose write end
// this process keeps, unshared with anything it starts, until it ends.
void startWatchdog(const fs::path& folder, const std::vector<std::string>& left) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGCHLD);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> words = {"sh", "-c", watchdog, "suite-test-watchdog", folder.string()};
  words.insert(words.end(), left.begin(), left.end());
  // Everything this process has but its own name: the watchdog must not find itself.
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with(std::string(variable) + "="))
      environment.emplace_back(*entry);
  std::vector<char*> argv, envp;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  int failed = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[0]);
  if (failed != 0) throw std::runtime_error("cannot start the test watchdog");
}

}  // namespace

const fs::path& testRunFolder() {
  static const fs::path folder = [] {
    // A signal that ends the process between making the folder and starting its watchdog
    // would leave the folder behind: it waits until the watchdog is there to remove it.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&ending, signal);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before);
    std::vector<std::string> left = abandonedFolders(fs::temp_directory_path());
    fs::path made = makeLockedFolder();
    startWatchdog(made, left);
    ::setenv(std::string(variable).c_str(), made.c_str(), 1);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return made;
  }();
  return folder;
}

}  // namespace suite_test
