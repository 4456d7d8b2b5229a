// Output channel 1: report lines go to the screen ("SCRN:") or to a printer device, placed
// by the same print rules. A device error goes to the program's handler, which retries
// (the output goes on where it stopped) or abandons the printout; with no handler it stops
// the program with its message.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/device.hpp"
#include "console/print_target.hpp"
#include "console/screen.hpp"

namespace console {

// A device error that no handler took: "LPT1: /dev/lp0: No such device".
struct DeviceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Channel : public PrintTarget {
 public:
  // Returns true to retry the output that failed, false to abandon the printout.
  using ErrorHandler = std::function<bool(const std::string& message)>;

  explicit Channel(Screen& screen) : screen_(screen) {}

  // "SCRN:", "LPT1:", "LPT2:", "COM1:" or "COM2:". A printer is opened when the first
  // output goes to it, so an open error reaches the handler like any other.
  void open(std::string_view device);
  void close();
  bool isOpen() const { return mode_ != Mode::Closed; }
  bool onPrinter() const { return mode_ == Mode::Printer; }
  // Character 12: the printer's page end.
  void pageEnd();

  // Without a handler a device error throws DeviceError, which ends the program.
  void setErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }
  // The user gave up on the printer: further output is dropped until the next open.
  bool abandoned() const { return abandoned_; }

  int column() const override;

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  enum class Mode { Closed, Screen, Printer };
  void send(std::string_view bytes);

  Screen& screen_;
  Mode mode_ = Mode::Closed;
  std::unique_ptr<Device> device_;
  int printerColumn_ = 1;
  bool abandoned_ = false;
  ErrorHandler handler_;
};

}  // namespace console
