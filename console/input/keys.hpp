// Keys from bytes, and the line being typed: both pure, so tests and the fuzzer drive them
// without a terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct Key {
  enum Kind { Char, Enter, Backspace, Escape, Other };
  Kind kind = Other;
  char32_t ch = 0;  // for Char only
  bool operator==(const Key&) const = default;
  static Key character(char32_t c) { return {Char, c}; }
};

// Turns the bytes a terminal or pipe sends into keys. Escape sequences (arrows, function
// keys) become one Other key; a lone Esc is told apart from a sequence only by time, so the
// reader calls flush() when no byte followed it soon enough.
class KeyDecoder {
 public:
  // A key sequence of the terminal's own (from terminfo), beginning with Esc: read as one
  // key even where it does not follow the usual shape of a sequence.
  void addSequence(std::string_view sequence);
  std::vector<Key> feed(unsigned char byte);
  // What a pending partial sequence means when nothing more is coming.
  std::vector<Key> flush();
  bool pending() const { return state_ != State::Ground; }

 private:
  enum class State { Ground, Escape, Csi, Ss3, Known, Utf8 };
  // Whether the bytes of the sequence so far are one of the terminal's keys, or begin one.
  bool known(bool asPrefix) const;
  std::vector<Key> endSequence();

  State state_ = State::Ground;
  std::vector<std::string> sequences_;
  std::string sequence_;
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
  bool afterCarriageReturn_ = false;
};

// A line being typed: its text, a length limit, and whether Esc clears it.
class LineEditor {
 public:
  enum class Result { Ignored, Inserted, Erased, Done };

  explicit LineEditor(size_t limit, bool escapeClears = true)
      : limit_(limit), escapeClears_(escapeClears) {}

  // Inserted: one character added at the end. Erased: `erased()` characters removed from
  // the end. Done: Enter.
  Result handle(const Key& key);
  const std::u32string& text() const { return text_; }
  size_t erased() const { return erased_; }
  size_t limit() const { return limit_; }

 private:
  std::u32string text_;
  size_t limit_;
  bool escapeClears_;
  size_t erased_ = 0;
};

}  // namespace console
