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
  // What the program writes until it waits for the next key with all of it read (or ends,
  // or `limit` is over): it has read every key typed, sleeps in its wait for input with no
  // time limit, and a mark written to the terminal after that has come through, behind the
  // last of its own bytes. No pause in its output is mistaken for the end of it.
  Burst readUntilWaiting(std::chrono::milliseconds limit = std::chrono::seconds(10));
  void type(std::string_view keys);

  struct Ended {
    int status = -1;  // as wait reports it
    double cpuSeconds = 0;
  };
  // Waits for the program to end (killing it after `limit`).
  Ended wait(std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  // Whether the program sleeps in its wait for input, having read every key typed.
  bool waitsForAKey() const;
  long long bytesRead() const;  // by the program, of its terminal and anything else

  int master_ = -1;
  pid_t pid_ = -1;
  long long readBeforeTyping_ = 0;  // bytesRead() before the keys not yet seen read
  size_t typedSince_ = 0;           // how many keys were typed since it last waited
  int marks_ = 0;
  Clock::time_point start_;
};

// Whether the process sleeps in a poll for input with no time limit: the console's wait for
// the next key.
bool sleepsInAWaitForInput(int pid);

}  // namespace suite_test
