/*
 * Decodes the whole typed string into a queue of keys up front, then hands them out one per
 * readKey() until the queue is empty.
 */
#include "tests/support/script_host.hpp"

#include "console/input/keys.hpp"

namespace console {

ScriptHost::ScriptHost(const Screen& screen, std::string_view typed) : screen_(screen) {
  KeyDecoder decoder;
  for (size_t i = 0; i < typed.size(); ++i) {
    for (const Key& k : decoder.feed(static_cast<unsigned char>(typed[i]))) keys_.push_back(k);
    // Typed by a person, an Esc not followed by a sequence stands alone.
    bool sequenceFollows = i + 1 < typed.size() && (typed[i + 1] == '[' || typed[i + 1] == 'O');
    if (typed[i] == '\x1b' && !sequenceFollows)
      for (const Key& k : decoder.flush()) keys_.push_back(k);
  }
  for (const Key& k : decoder.flush()) keys_.push_back(k);
  // 12-23-2026 14:05:09
  clock_.tm_year = 2026 - 1900;
  // tm_mon counts from 0, so 11 is December.
  clock_.tm_mon = 11;
  clock_.tm_mday = 23;
  clock_.tm_hour = 14;
  clock_.tm_min = 5;
  clock_.tm_sec = 9;
}

Key ScriptHost::readKey() {
  // Running out of keys ends the run by exception; SessionRun catches this reason and leaves its
  // ended flag false.
  if (keys_.empty()) throw SessionEnd{SessionEnd::EndOfInput};
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace console
