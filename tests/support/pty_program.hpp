// A program on a pseudo-terminal of its own (80 x 25 unless told otherwise): what it writes
// is read back byte for byte, with the time it came, and keys are typed into it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace suite_test {

class PtyProgram {
 public:
  using Clock = std::chrono::steady_clock;

  // Runs argv[0] with TERM=tmux-256color and a UTF-8 locale, plus `environment` (which can
  // replace them); its standard error goes nowhere, so that only the page reaches the
  // terminal.
  explicit PtyProgram(const std::vector<std::string>& argv,
                      const std::map<std::string, std::string>& environment = {}, int columns = 80,
                      int rows = 25);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  struct Burst {
    std::string bytes;
    Clock::duration lastByte{};  // from the start, when the last of them came
    bool ended = false;          // the program closed the terminal
  };
  // What the program writes until it has written nothing for `quiet` (or ends, or `limit`
  // is over).
  Burst readUntilQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(150),
                       std::chrono::milliseconds limit = std::chrono::seconds(10));
  void type(std::string_view keys);

  struct Ended {
    int status = -1;  // as wait reports it
    double cpuSeconds = 0;
  };
  // Waits for the program to end (killing it after `limit`).
  Ended wait(std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point start_;
};

}  // namespace suite_test
