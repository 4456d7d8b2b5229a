// The host for pipes and scripts: keys from standard input, and the whole page written to
// standard output as plain text each time the program waits and once at the end.
#pragma once

#include "console/host.hpp"
#include "console/keys.hpp"

#include <deque>

namespace console {

// Writes the page as 25 lines with trailing blanks removed, then a line holding a form feed.
std::string plainPage(const Screen& screen);

class PlainHost : public Host {
 public:
  PlainHost(const Screen& screen, int inputFd = 0, int outputFd = 1)
      : screen_(screen), in_(inputFd), out_(outputFd) {}

  void present() override {}
  void awaitInput() override;
  Key readKey() override;
  void bell() override {}
  void tone(int, int) override {}
  void finish() override;

 private:
  const Screen& screen_;
  int in_;
  int out_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ended_ = false;
  bool finished_ = false;
};

}  // namespace console
