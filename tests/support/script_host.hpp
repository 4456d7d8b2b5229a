// A host for tests: keys come from a string typed in advance, and the page is kept each time
// the program waits for input. Its clock stands still.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/input/host.hpp"

namespace console {

class ScriptHost : public Host {
 public:
  // `typed` is what the user types: "\n" is Enter, "\x1b" Esc, "\x7f" Backspace.
  ScriptHost(const Screen& screen, std::string_view typed);

  void present() override { ++presents_; }
  void awaitInput() override { pages_.push_back(screen_); }
  Key readKey() override;
  void bell() override { ++bells_; }
  void tone(int hertz, int milliseconds) override { tones_.push_back({hertz, milliseconds}); }
  std::tm localTime() const override { return clock_; }
  void finish() override { finished_ = true; }

  void setClock(const std::tm& clock) { clock_ = clock; }

  // The page each time the program waited for input, in order.
  const std::vector<Screen>& pages() const { return pages_; }
  int bells() const { return bells_; }
  const std::vector<std::pair<int, int>>& tones() const { return tones_; }
  bool finished() const { return finished_; }
  // Keys typed but never read.
  size_t keysLeft() const { return keys_.size(); }

 private:
  const Screen& screen_;
  std::deque<Key> keys_;
  std::vector<Screen> pages_;
  std::vector<std::pair<int, int>> tones_;
  int bells_ = 0;
  int presents_ = 0;
  bool finished_ = false;
  std::tm clock_{};
};

}  // namespace console
