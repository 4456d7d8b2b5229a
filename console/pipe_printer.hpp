// A printer that is a command: LPT1='|lp -d shack'. Each printout is one run of the command
// through /bin/sh, fed on its standard input.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/device.hpp"

namespace console {

// The command runs in a session of its own, with every signal at its default action and
// none blocked, its standard output and error on /dev/null: it never sees the program's
// terminal. It has printed the printout once it has read all of it and ended with status 0;
// a command that cannot start, ends otherwise, or keeps the program waiting longer than
// printerWaitSeconds is a printer error. A command that failed is taken to have printed
// nothing, so the run after it (the retry) is sent the printout from its start.
class PipePrinter : public PrinterPort {
 public:
  PipePrinter(std::string_view command, std::function<void()> whileWaiting);
  ~PipePrinter() override;  // a printout that did not finish is given up: the command killed
  PipePrinter(const PipePrinter&) = delete;
  PipePrinter& operator=(const PipePrinter&) = delete;

  bool open() override;
  std::optional<size_t> write(std::string_view bytes) override;
  bool finish() override;
  std::string error() const override { return error_; }

 private:
  using Clock = std::chrono::steady_clock;
  // Sends this run what it has not had yet of the printout.
  bool sendRest();
  bool waitForRoom(Clock::time_point deadline);
  bool waitUntilEnded(Clock::time_point deadline, int& status);
  void fail(const std::string& reason);
  void stop();

  std::string command_;
  std::function<void()> whileWaiting_;
  std::string printout_;  // everything the printout has taken so far
  size_t sent_ = 0;       // how much of it this run of the command has been sent
  pid_t child_ = -1;
  int pipe_ = -1;
  std::string error_;
};

}  // namespace console
