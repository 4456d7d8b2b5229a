#include "console/host/plain_host.hpp"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/input/signals.hpp"

namespace console {

std::string plainPage(const Screen& screen) {
  return screen.text() + "\f\n";
}

PlainHost::PlainHost(const Screen& screen, int inputFd, int outputFd)
    : screen_(screen), in_(inputFd), out_(outputFd) {
  termios modes{};
  lineTerminal_ = ::isatty(in_) && ::tcgetattr(in_, &modes) == 0 && (modes.c_lflag & ICANON) != 0;
}

void PlainHost::awaitInput() {
  if (!writePage()) {
    int error = errno;
    signals::check();  // a signal that came while the page was held up ends the program
    throw SessionEnd{SessionEnd::OutputError, 0, error};
  }
  // Such a terminal made the user press Enter after a single-key answer; that Enter, and
  // whatever else was typed on the line, answers no question.
  if (lineTerminal_)
    while (midLine_) readKey();
}

bool PlainHost::writePage() {
  std::string page = plainPage(screen_);
  for (size_t sent = 0; sent < page.size();) {
    ssize_t n = ::write(out_, page.data() + sent, page.size() - sent);
    if (n < 0 && errno == EINTR) {
      // A reader that does not read must not keep a signal from ending the program.
      if (signals::terminating()) return false;
      continue;
    }
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    sent += static_cast<size_t>(n);
  }
  return true;
}

Key PlainHost::readKey() {
  for (;;) {
    signals::check();
    if (!keys_.empty()) {
      Key key = keys_.front();
      keys_.pop_front();
      midLine_ = key.kind != Key::Enter;
      return key;
    }
    if (ended_) throw SessionEnd{SessionEnd::EndOfInput};
    unsigned char byte = 0;
    switch (signals::readByte(in_, decoder_.pending() ? 50 : -1, byte)) {
      case signals::Wait::Woken: continue;
      case signals::Wait::End: ended_ = true; [[fallthrough]];
      case signals::Wait::Timeout:
        for (const Key& k : decoder_.flush()) keys_.push_back(k);
        continue;
      case signals::Wait::Byte: break;
    }
    // Bytes from a pipe come with no timing to tell a lone Esc from the start of a key's
    // sequence: after Esc only "[" or "O" go on with a sequence, and anything else is the next
    // key after a lone Esc (a script's Esc and then its next answer).
    if (afterEscape_ && byte != '[' && byte != 'O')
      for (const Key& k : decoder_.flush()) keys_.push_back(k);
    for (const Key& k : decoder_.feed(byte)) keys_.push_back(k);
    afterEscape_ = byte == 0x1B && decoder_.pending();
  }
}

void PlainHost::finish() {
  if (finished_) return;
  finished_ = true;
  // Ending by a signal: the page is not written again to a reader that may not read it.
  if (signals::terminating()) return;
  if (!writePage()) lostOutput_ = signals::terminating() ? 0 : errno;
}

}  // namespace console
