// The host for pipes and scripts: keys from standard input, and the whole page written to
// standard output as plain text each time the program waits and once at the end.
#pragma once

#include <deque>

#include "console/input/host.hpp"
#include "console/input/keys.hpp"

namespace console {

// Writes the page as 25 lines with trailing blanks removed, then a line holding a form feed.
std::string plainPage(const Screen& screen);

class PlainHost : public Host {
 public:
  PlainHost(const Screen& screen, int inputFd = 0, int outputFd = 1);

  void present() override {}
  void awaitInput() override;
  Key readKey() override;
  void bell() override {}
  void tone(int, int) override {}
  void finish() override;
  int lostOutput() const override { return lostOutput_; }

 private:
  // False when the page could not be written (errno tells why), or a terminating signal
  // came while the write was held up.
  bool writePage();

  const Screen& screen_;
  int in_;
  int out_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ended_ = false;
  bool finished_ = false;
  int lostOutput_ = 0;
  // Keys come from a terminal that hands them over a line at a time (its own line editing).
  bool lineTerminal_ = false;
  // The last key read was not Enter: the rest of its line is still to come.
  bool midLine_ = false;
  // The last byte was an Esc that may begin a sequence.
  bool afterEscape_ = false;
};

}  // namespace console
