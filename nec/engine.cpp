#include "nec/engine.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

namespace nec {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* deckFile = "deck.nec";
constexpr const char* outputFile = "deck.out";
constexpr const char* logFile = "engine.log";  // the engine's standard output and error
// Far more than any deck of these designs prints; a runaway engine is not read whole.
constexpr std::uintmax_t maxOutputBytes = 256u << 20;

Fault fault(Fault::Kind kind, std::string detail, int status = 0) {
  return Fault{kind, std::move(detail), status};
}

std::string errorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

bool isProgram(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ec;
  std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > maxOutputBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string seconds(std::chrono::milliseconds ms) {
  std::string text = std::to_string(ms.count() / 1000);
  if (long rest = ms.count() % 1000) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + " s";
}

// One engine on one deck, in its own folder and its own process group (so that killing it
// kills whatever it started too). The folder goes with the job.
struct Job {
  std::size_t index = 0;
  fs::path folder;
  pid_t pid = -1;
  int pidfd = -1;  // readable once the engine ends; -1 where the kernel has none
  Clock::time_point deadline;

  Job() = default;
  Job(Job&& other) noexcept { *this = std::move(other); }
  Job& operator=(Job&& other) noexcept {
    std::swap(index, other.index);
    std::swap(folder, other.folder);
    std::swap(pid, other.pid);
    std::swap(pidfd, other.pidfd);
    std::swap(deadline, other.deadline);
    return *this;
  }
  ~Job() {
    if (pid > 0) reap();
    if (pidfd >= 0) ::close(pidfd);
    if (!folder.empty()) {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  }

  // Whether the engine has ended (it is left a zombie, so that its number stays its own).
  bool ended() const {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
  }
  // Kills what the engine left running in its group (a killed process runs nothing more,
  // though the kernel ends it on its own time), then collects the engine's status.
  int reap() {
    ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return status;
  }
};

// The engine in `folder`, in a process group of its own, reading nothing, its chatter in the
// log; every signal at its default and none blocked, whatever this program does with them; and
// killed by the kernel should this program end without ending it (killed by SIGKILL), so that
// no engine outlives its run. Gives the errno of a failed start, 0 once the engine runs.
int startEngine(const fs::path& program, const fs::path& folder, pid_t& pid) {
  std::string path = program.string();
  std::string input = std::string("-i") + deckFile, output = std::string("-o") + outputFile;
  char* argv[] = {path.data(), input.data(), output.data(), nullptr};
  int report[2];  // the child's errno, should it not reach the engine; closed by exec
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  pid_t parent = ::getpid();
  // Signals wait until the child has put its handlers back to their defaults.
  sigset_t all, before;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  pid = ::fork();
  int forkError = errno;
  if (pid != 0) ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (pid < 0) {
    int error = forkError;
    ::close(report[0]);
    ::close(report[1]);
    return error;
  }
  if (pid == 0) {
    // Only calls that are safe after fork from here to exec.
    auto fail = [&](int error) {
      (void)!::write(report[1], &error, sizeof error);
      ::_exit(127);
    };
    ::setpgid(0, 0);
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(folder.c_str()) != 0) fail(errno);
    int in = ::open("/dev/null", O_RDONLY);
    int log = ::open(logFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || log < 0) fail(errno);
    if (::dup2(in, 0) < 0 || ::dup2(log, 1) < 0 || ::dup2(log, 2) < 0) fail(errno);
    ::execve(path.c_str(), argv, environ);
    fail(errno);
  }
  ::close(report[1]);
  int error = 0;
  ssize_t got;
  while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (got <= 0) return 0;  // the engine runs: exec closed the pipe
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid = -1;
  return error;
}

std::variant<Job, Fault> startJob(const Engine& engine, const Deck& deck, std::size_t index,
                                  const RunOptions& options) {
  std::error_code ec;
  fs::path parent =
      options.temporaryParent.empty() ? fs::temp_directory_path(ec) : options.temporaryParent;
  if (ec) return fault(Fault::Kind::System, "no temporary folder: " + ec.message());
  std::string pattern = (parent / "nec-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    return fault(Fault::Kind::System,
                 "cannot make a folder in " + parent.string() + ": " + errorText(errno));
  Job job;
  job.index = index;
  job.folder = pattern;
  {
    std::ofstream out(job.folder / deckFile, std::ios::binary);
    out << cardText(deck);
    if (!out.flush())
      return fault(Fault::Kind::System, "cannot write the deck in " + job.folder.string());
  }
  pid_t pid = -1;
  if (int error = startEngine(engine.program, job.folder, pid)) {
    bool missing = error == ENOENT || error == EACCES || error == ENOEXEC || error == ENOTDIR;
    return fault(missing ? Fault::Kind::EngineMissing : Fault::Kind::System,
                 engine.program.string() + ": " + errorText(error));
  }
  job.pid = pid;
  job.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  job.deadline = Clock::now() + options.timeout;
  return job;
}

// What an ended engine's status and files say.
RunResult resultOf(const Job& job, int status, const Deck& deck) {
  if (WIFSIGNALED(status)) {
    int signal = WTERMSIG(status);
    return fault(Fault::Kind::Signalled, ::strsignal(signal), signal);
  }
  std::optional<std::string> text = readFile(job.folder / outputFile);
  int exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (exit != 0) {
    std::string words = text ? lastMessage(*text) : "";
    if (words.empty())
      if (std::optional<std::string> log = readFile(job.folder / logFile))
        words = lastMessage(*log);
    return fault(Fault::Kind::Rejected, words, exit);
  }
  if (!text) return fault(Fault::Kind::Unreadable, "no output file, or one too large to read");
  std::variant<EngineOutput, Unreadable> read = readOutput(*text, deck);
  if (Unreadable* bad = std::get_if<Unreadable>(&read))
    return fault(Fault::Kind::Unreadable, bad->reason);
  return std::get<EngineOutput>(std::move(read));
}

void drain(int fd) {
  char bytes[64];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

std::string describe(const Fault& f) {
  switch (f.kind) {
    case Fault::Kind::EngineMissing:
      return f.detail + "; install the Debian package " + std::string(enginePackage);
    case Fault::Kind::Rejected:
      return "the NEC-2 engine rejected the deck (status " + std::to_string(f.status) + ")" +
             (f.detail.empty() ? "" : ": " + f.detail);
    case Fault::Kind::Signalled:
      return "the NEC-2 engine was ended by signal " + std::to_string(f.status) + " (" + f.detail +
             ")";
    case Fault::Kind::TimedOut: return "the NEC-2 engine " + f.detail;
    case Fault::Kind::Unreadable: return "the NEC-2 engine's output is unreadable: " + f.detail;
    case Fault::Kind::Stopped: return "the run was stopped before the NEC-2 engine finished";
    case Fault::Kind::System: return "cannot run the NEC-2 engine: " + f.detail;
  }
  return f.detail;
}

std::variant<Engine, Fault> findEngine(const std::optional<fs::path>& given,
                                       std::string_view path) {
  if (given) {
    if (isProgram(*given)) return Engine{fs::absolute(*given)};
    return fault(Fault::Kind::EngineMissing, given->string() + ": no program that can be run");
  }
  if (path.empty())
    if (const char* env = std::getenv("PATH")) path = env;
  while (!path.empty()) {
    std::size_t colon = path.find(':');
    std::string_view folder = path.substr(0, colon);
    path = colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    fs::path candidate = fs::path(folder.empty() ? "." : folder) / engineName;
    if (isProgram(candidate)) return Engine{fs::absolute(candidate)};
  }
  return fault(Fault::Kind::EngineMissing, std::string(engineName) + " not found on PATH");
}

std::vector<RunResult> runDecks(const Engine& given, std::span<const Deck> decks,
                                const RunOptions& options) {
  // The engine starts in its deck's folder: a relative path would be looked for there.
  std::error_code ec;
  const Engine engine{fs::absolute(given.program, ec)};
  std::size_t total = decks.size();
  std::vector<std::optional<RunResult>> results(total);
  unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
  std::vector<Job> running;  // their destructors kill and clean up, whatever way this ends
  std::size_t next = 0, done = 0;

  auto complete = [&](std::size_t index, RunResult result) {
    results[index] = std::move(result);
    ++done;
    if (options.progress) options.progress(done, total);
  };
  auto fill = [&] {
    while (running.size() < jobs && next < total) {
      std::variant<Job, Fault> started = startJob(engine, decks[next], next, options);
      if (Job* job = std::get_if<Job>(&started))
        running.push_back(std::move(*job));
      else
        complete(next, std::get<Fault>(std::move(started)));
      ++next;
    }
  };
  auto stopping = [&] { return options.stopRequested && options.stopRequested(); };

  while (done < total) {
    if (stopping()) break;
    fill();
    if (running.empty()) continue;

    Clock::time_point wake = std::min_element(running.begin(), running.end(), [](auto& a, auto& b) {
                               return a.deadline < b.deadline;
                             })->deadline;
    std::vector<pollfd> fds;
    bool everyPidfd = true;
    for (const Job& job : running) {
      fds.push_back({job.pidfd, POLLIN, 0});  // a negative descriptor is left out by poll
      everyPidfd = everyPidfd && job.pidfd >= 0;
    }
    if (options.wakeFd >= 0) fds.push_back({options.wakeFd, POLLIN, 0});
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
    if (options.stopRequested) wait = std::min(wait, options.stopPoll);
    if (!everyPidfd) wait = std::min(wait, std::chrono::milliseconds(10));
    ::poll(fds.data(), fds.size(), static_cast<int>(std::max<long>(wait.count(), 0)));
    if (options.wakeFd >= 0 && (fds.back().revents & POLLIN)) drain(options.wakeFd);

    std::vector<std::pair<Job, int>> ended;
    for (auto job = running.begin(); job != running.end();) {
      if (job->ended()) {
        int status = job->reap();
        ended.emplace_back(std::move(*job), status);
        job = running.erase(job);
      } else if (Clock::now() >= job->deadline) {
        job->reap();
        complete(job->index, fault(Fault::Kind::TimedOut,
                                   "ran past " + seconds(options.timeout) + " and was killed"));
        job = running.erase(job);
      } else {
        ++job;
      }
    }
    // The next engines start before the outputs are read, so that reading costs no core.
    if (!stopping()) fill();
    for (auto& [job, status] : ended) complete(job.index, resultOf(job, status, decks[job.index]));
  }

  running.clear();  // kills what still runs and removes its folder
  std::vector<RunResult> ordered;
  ordered.reserve(total);
  for (std::optional<RunResult>& result : results)
    ordered.push_back(result ? std::move(*result) : fault(Fault::Kind::Stopped, ""));
  return ordered;
}

RunResult runDeck(const Engine& engine, const Deck& deck, const RunOptions& options) {
  RunOptions one = options;
  one.jobs = 1;
  return std::move(runDecks(engine, std::span(&deck, 1), one).front());
}

}  // namespace nec
