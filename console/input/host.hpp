// What a program's console needs of the machine it runs on: show the page, read keys,
// sound the bell, tell the time. Terminal, plain (pipe) and scripted hosts implement it.
#pragma once

#include <ctime>

#include "console/input/keys.hpp"
#include "console/screen/screen.hpp"

namespace console {

// Thrown by a host when the session cannot go on (input ended, Ctrl-C, a terminating
// signal, pages that cannot be written); caught by the program runner, which restores the
// terminal and ends the process.
struct SessionEnd {
  enum Reason { EndOfInput, Signal, OutputError };
  Reason reason;
  int signal = 0;  // Signal: SIGINT for Ctrl-C
  int error = 0;   // OutputError: the errno of the write
};

class Host {
 public:
  virtual ~Host() = default;

  // The page has changed: bring the display up to date.
  virtual void present() = 0;
  // The program is about to wait for an answer (a plain host writes the page out here).
  virtual void awaitInput() = 0;
  // Blocks for the next key; throws SessionEnd.
  virtual Key readKey() = 0;
  virtual void bell() = 0;
  virtual void tone(int hertz, int milliseconds) = 0;
  // Local date and time, to the nearest second.
  virtual std::tm localTime() const;
  // The program is ending, normally or not: leave the last page visible and the terminal
  // as it was found. Safe to call more than once; never throws.
  virtual void finish() = 0;
  // The errno of a last page that could not be written by finish(), or 0.
  virtual int lostOutput() const { return 0; }
};

}  // namespace console
