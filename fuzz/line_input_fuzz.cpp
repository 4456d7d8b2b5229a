// Arbitrary bytes as typed keys: through the key decoder into the line editing on a page,
// for the questions of both dialects. Checked all along: a control code never becomes a
// typed character, the cursor never leaves the page, no line grows past its limit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "console/dialects/print_console.hpp"
#include "console/dialects/write_console.hpp"
#include "console/format/utf8.hpp"
#include "console/input/host.hpp"
#include "console/input/keys.hpp"
#include "console/input/line_input.hpp"
#include "console/screen/screen.hpp"

namespace {

void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

bool typable(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) &&
         c <= 0x10FFFF;
}

// Keys from the fuzzer's bytes, as a terminal would send them; the byte 0xFF (never part of
// UTF-8) stands for a pause long enough to end a lone Esc.
class FuzzHost : public console::Host {
 public:
  FuzzHost(const console::Screen& screen, const uint8_t* data, size_t size)
      : screen_(screen), data_(data), size_(size) {
    // A terminal's own sequences too, as a description such as the Linux console's gives them.
    for (const char* sequence : {"\x1b[[A", "\x1b[[E", "\x1b[2~", "\x1bOM", "\x1b[M"})
      decoder_.addSequence(sequence);
  }

  void present() override { checkCursor(); }
  void awaitInput() override { checkCursor(); }
  console::Key readKey() override {
    while (keys_.empty()) {
      if (next_ == size_) {
        take(decoder_.flush());
        if (keys_.empty()) throw console::SessionEnd{console::SessionEnd::EndOfInput};
        break;
      }
      uint8_t byte = data_[next_++];
      take(byte == 0xFF ? decoder_.flush() : decoder_.feed(byte));
    }
    console::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void bell() override {}
  void tone(int, int) override {}
  std::tm localTime() const override { return {}; }
  void finish() override {}

 private:
  void take(const std::vector<console::Key>& keys) {
    for (const console::Key& key : keys) {
      if (key.kind == console::Key::Char)
        require(typable(key.ch), "a control code typed");
      else
        require(key.ch == 0, "a character on a key that is not one");
      keys_.push_back(key);
    }
  }
  void checkCursor() const {
    require(screen_.row() >= 1 && screen_.row() <= screen_.textRows(), "cursor row off the page");
    require(screen_.column() >= 1 && screen_.column() <= console::Screen::width,
            "cursor column off the page");
  }

  const console::Screen& screen_;
  const uint8_t* data_;
  size_t size_;
  size_t next_ = 0;
  console::KeyDecoder decoder_;
  std::deque<console::Key> keys_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  // Four bytes choose the question, its limit and where on the page it starts (near the
  // end of a row or of the page, lines wrap and scroll).
  int kind = data[0] % 4;
  size_t limit = 1 + data[1] % 100;
  bool escapeClears = data[1] & 0x80;
  int textRows = data[2] & 1 ? console::Screen::height - 1 : console::Screen::height;
  console::Screen screen(textRows);
  screen.locate(1 + data[2] / 2 % textRows, 1 + data[3] % console::Screen::width);
  FuzzHost host(screen, data + 4, size - 4);
  console::PrintConsole print(screen, host);
  console::WriteConsole write(screen, host);
  try {
    for (;;) {
      switch (kind) {
        case 0: {
          std::string line = console::readLine(screen, host, limit, escapeClears);
          require(console::decodeUtf8(line).size() <= limit, "line over its limit");
          break;
        }
        case 1: {
          float value = print.askNumber("Number");
          require(std::isfinite(value), "a number question gave no number");
          break;
        }
        case 2: {
          std::string text = print.askText("Text");
          require(console::decodeUtf8(text).size() <= console::PrintConsole::answerLimit,
                  "answer over its limit");
          break;
        }
        case 3: {
          std::string line = write.readLine();
          require(console::decodeUtf8(line).size() <= console::WriteConsole::lineLimit,
                  "line over its limit");
          write.readReal();
          break;
        }
      }
      host.present();
    }
  } catch (const console::SessionEnd&) {
  }
  return 0;
}
