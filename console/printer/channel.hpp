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

#include "console/printer/device.hpp"
#include "console/screen/print_target.hpp"
#include "console/screen/screen.hpp"

namespace console {

// A device error that no handler took: "LPT1: /dev/lp0: No such device".
struct DeviceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The user gave up the printout: thrown once, by the output that failed, for the report to
// catch. The channel is closed by then.
struct PrintoutAbandoned {};

class Channel : public PrintTarget {
 public:
  // Returns true to retry the output that failed, false to abandon the printout.
  using ErrorHandler = std::function<bool(const std::string& message)>;
  // The port for a printer device name ("LPT1:").
  using PortFactory = std::function<std::unique_ptr<PrinterPort>(std::string_view device)>;

  explicit Channel(Screen& screen) : screen_(screen) {}

  // "SCRN:", "LPT1:", "LPT2:", "COM1:" or "COM2:". A printer is opened when the first
  // output goes to it, so an open error reaches the handler like any other.
  void open(std::string_view device);
  // Never sends or throws: all output has gone out by the time a print returns. A printout
  // that was not ended by endPrintout() is given up.
  void close();
  // The printout is complete: waits until the printer has all of it (a command printer has
  // ended well), going to the handler on an error as any output does, then closes.
  void endPrintout();
  bool isOpen() const { return mode_ != Mode::Closed; }
  bool onPrinter() const { return mode_ == Mode::Printer; }
  // Character 12: the printer's page end.
  void pageEnd();

  // Without a handler a device error throws DeviceError, which ends the program.
  void setErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }
  // Printers are reached through these ports rather than their devices (for tests).
  void setPortFactory(PortFactory factory) { portFactory_ = std::move(factory); }
  // Called while a printer keeps the channel waiting (see Device).
  void setWhileWaiting(std::function<void()> hook) { whileWaiting_ = std::move(hook); }

  int column() const override;

 protected:
  void put(std::u32string_view text) override;
  void endLine() override;

 private:
  enum class Mode { Closed, Screen, Printer };
  void send(std::string_view bytes);
  void failed(const std::string& message);

  Screen& screen_;
  Mode mode_ = Mode::Closed;
  std::string device_;
  std::unique_ptr<PrinterPort> port_;
  bool portOpen_ = false;
  bool printed_ = false;  // something was sent to the printer in this printout
  int printerColumn_ = 1;
  ErrorHandler handler_;
  PortFactory portFactory_;
  std::function<void()> whileWaiting_;
};

}  // namespace console
