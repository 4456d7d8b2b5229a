/*
 * Routes report text to the screen or, as UTF-8 wrapped at lineWidth, to a printer port. The port
 * is opened by the first send. Printer errors meet in failed(), where a normal return means retry
 * and any other outcome is an exception.
 */
#include "console/printer/channel.hpp"

#include "console/format/utf8.hpp"

namespace console {

void Channel::open(std::string_view device) {
  close();
  printerColumn_ = 1;
  if (device == "SCRN:") {
    mode_ = Mode::Screen;
    return;
  }
  mode_ = Mode::Printer;
  device_ = device;
  if (portFactory_) {
    port_ = portFactory_(device);
  } else {
    // Looks the hook up at each call, so one set after open() still takes effect.
    port_ = printerPort(device, [this] {
      if (whileWaiting_) whileWaiting_();
    });
  }
}

void Channel::close() {
  mode_ = Mode::Closed;
  port_.reset();
  portOpen_ = false;
  printed_ = false;
}

void Channel::endPrintout() {
  // While printed_ is false the loop is skipped and the port is never opened.
  while (mode_ == Mode::Printer && printed_) {
    if (!portOpen_) portOpen_ = port_->open();
    if (portOpen_ && port_->finish()) break;
    portOpen_ = false;
    failed(port_->error());
  }
  close();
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
    // The break follows the character that fills the line: one put at column lineWidth is kept,
    // then column 1 comes next.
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
  printed_ = true;
  while (!bytes.empty()) {
    if (!portOpen_) portOpen_ = port_->open();
    std::optional<size_t> taken;
    if (portOpen_) taken = port_->write(bytes);
    if (taken) {
      // If 4 of 10 bytes are taken, a later retry sends only the other 6.
      bytes.remove_prefix(*taken);
      continue;
    }
    portOpen_ = false;
    failed(port_->error());
  }
}

void Channel::failed(const std::string& message) {
  if (!handler_) throw DeviceError(device_ + " " + message);
  if (!handler_(message)) {
    close();
    throw PrintoutAbandoned{};
  }
}

}  // namespace console
