// A printer that is a command: LPT1='|lp -d shack'. Each printout is one run of the command
// through /bin/sh, fed on its standard input.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/printer/device.hpp"

namespace console {

// The command runs in a session of its own, with every signal at its default action and
// none blocked, its standard output and error on /dev/null: it never sees the program's
// terminal. It has printed the printout once it has read all of it and ended with status 0.
// The program keeps the pipe's read end, so that what is still in the pipe when the command
// ends tells whether it read everything. A printer error is a command that cannot start, ends
// (with any status) before it has read the whole printout, ends with another status than 0,
// or reads nothing for printerWait() while some of the printout is unread. Once it has
// read all of it, it has printerEndSeconds to end; one still running then has the printout,
// and is left to finish on its own and reaped when it does.
// A command that failed is taken to have printed nothing, so the run after it (the retry) is
// sent the printout from its start; a printout that a command read whole is never sent again
// for a wait that ran out.
class PipePrinter : public PrinterPort {
 public:
  // How long the command may keep the program waiting (shortened by tests).
  struct Waits {
    std::chrono::milliseconds unread = printerWait();
    std::chrono::milliseconds end = std::chrono::seconds(printerEndSeconds);
  };

  PipePrinter(std::string_view command, std::function<void()> whileWaiting);
  PipePrinter(std::string_view command, std::function<void()> whileWaiting, Waits waits);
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
  // Waits a moment, for room in the pipe when `forRoom`; false once `deadline` has passed.
  bool pause(Clock::time_point deadline, bool forRoom);
  // Whether the command is still running; once it is not, it has been reaped.
  bool running();
  // How much of what this run was sent the command has read.
  size_t taken() const;
  // The error of a run that has ended: `whole` when it read all it was sent.
  std::string whyEnded(bool whole) const;
  void fail(const std::string& reason);
  void stop();
  // Done with the run: reaped, or left to finish on its own.
  void forget();

  std::string command_;
  std::function<void()> whileWaiting_;
  Waits waits_;
  std::string printout_;  // everything the printout has taken so far
  size_t sent_ = 0;       // how much of it this run of the command has been sent
  pid_t child_ = -1;
  int ended_ = -1;    // polls readable once the run has ended (-1: nothing tells)
  int status_ = 0;    // how the run ended, once it has
  int lostWait_ = 0;  // the errno of a run that could not be waited for
  int pipe_ = -1;     // the write end, closed at the end of the printout
  int unread_ = -1;   // the read end, kept to see what the command has not read
  std::string error_;
};

}  // namespace console
