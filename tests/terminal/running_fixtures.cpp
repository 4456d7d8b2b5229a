// A test process mid-run, for the test that one killed leaves nothing running: it starts one
// fixture of each kind that starts a process, writes the file named by its argument once all
// are up, and waits to be killed. Without an argument it starts nothing and ends, as a test
// process that comes next and finds what another left behind.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/proc_file.hpp"
#include "tests/support/process.hpp"
#include "tests/support/pty_program.hpp"
#include "tests/support/test_run.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

int main(int argc, char** argv) {
  if (argc == 1) {
    testRunFolder();
    return 0;
  }
  TempDir dir;
  // A program in tmux: the server daemonises.
  TmuxSession tmux(dir, "exec " + shellQuote(builtProgram("tavik").string()));
  // A program on a pseudo-terminal of its own.
  PtyProgram orva({builtProgram("orva").string()}, {{"PATH", "/usr/bin:/bin"}});
  // A program on pipes that prints a design through a command, which takes the printout and
  // goes on running in a session of its own; the program then waits at its next question.
  int answers[2];
  if (::pipe2(answers, O_CLOEXEC) != 0) return 1;
  const std::string hardCopy = "y\n1\n432\n10\nM\n4\n20\n3\nY\nYY\nY\nY\nY\n";
  if (::write(answers[1], hardCopy.data(), hardCopy.size()) < 0) return 1;
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  spawn({builtProgram("quendral").string()}, answers[0], null, null,
        {{"PATH", "/usr/bin:/bin"},
         {"LPT1", "|echo $$ >> " + shellQuote((dir / "printing").string()) +
                      "; cat >/dev/null; exec sleep 600"}});

  // The printer command is up once it has taken the printout and become the sleep.
  auto printing = [&] {
    std::string pid = dir.read("printing").value_or("");
    if (!pid.ends_with('\n')) return false;
    return fileText("/proc/" + pid.substr(0, pid.size() - 1) + "/comm") == "sleep\n";
  };
  bool up = tmux.waitFor("<enter> to continue...", std::chrono::seconds(60)) &&
            !orva.readUntilWaiting().bytes.empty() && waitUntil(printing, std::chrono::seconds(60));
  if (!up) {
    std::fprintf(stderr, "running_fixtures: the fixtures did not start\n");
    return 1;
  }
  std::filesystem::path ready = argv[1];
  std::FILE* file = std::fopen((ready.string() + ".part").c_str(), "w");
  if (file == nullptr || std::fclose(file) != 0) return 1;
  std::filesystem::rename(ready.string() + ".part", ready);
  for (;;) ::pause();
}
