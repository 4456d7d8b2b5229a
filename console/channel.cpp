/*
 * Routes text to the screen or, encoded as UTF-8, to a device, as the mode set by open decides.
 * Printer output keeps its own column count and ends in send, which asks the handler about each
 * failure. Once a printout is abandoned, output is dropped until the next open.
 */
#include "console/channel.hpp"

#include "console/utf8.hpp"

namespace console {

void Channel::open(std::string_view device) {
  // Runs before abandoned_ is cleared, or an abandoned printout would be sent to again.
  close();
  abandoned_ = false;
  printerColumn_ = 1;
  if (device == "SCRN:") {
    mode_ = Mode::Screen;
  } else {
    mode_ = Mode::Printer;
    device_ = std::make_unique<Device>(device);
  }
}

void Channel::close() {
  if (mode_ == Mode::Printer && !abandoned_) send("");  // what is still queued goes out
  mode_ = Mode::Closed;
  device_.reset();
}

int Channel::column() const {
  return mode_ == Mode::Printer ? printerColumn_ : screen_.column();
}

void Channel::put(std::u32string_view text) {
  if (mode_ == Mode::Screen) {
    for (char32_t c : text) screen_.put(c);
    return;
  }
  if (mode_ != Mode::Printer) return;
  std::string bytes;
  for (char32_t c : text) {
    bytes += encodeUtf8(c);
    // Wraps behind the character that fills the line: if lineWidth is 80, the 80th.
    if (++printerColumn_ > lineWidth) {
      bytes += "\r\n";
      printerColumn_ = 1;
    }
  }
  send(bytes);
}

void Channel::endLine() {
  if (mode_ == Mode::Screen) {
    screen_.newLine();
  } else if (mode_ == Mode::Printer) {
    printerColumn_ = 1;
    send("\r\n");
  }
}

void Channel::pageEnd() {
  if (mode_ == Mode::Printer) send("\f");
}

void Channel::send(std::string_view bytes) {
  if (abandoned_ || !device_) return;
  bool sent = device_->write(bytes);
  while (!sent) {
    if (!handler_) throw DeviceError(device_->name() + " " + device_->error());
    if (!handler_(device_->error())) {
      abandoned_ = true;
      device_->discard();
      return;
    }
    sent = device_->flush();
  }
}

}  // namespace console
