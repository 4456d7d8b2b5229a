// Printer devices by their DOS names, and the port through which output channel 1 reaches a
// printer: the device itself, or whatever a test puts in its place.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// How long a printer may keep the program waiting, to open or to take the next byte, before
// it is "not ready".
constexpr int printerWaitSeconds = 5;
// That wait as the printers keep it: printerWaitSeconds, unless SUITE_PRINTER_WAIT_MS holds
// a number of milliseconds. The variable is a hook for the suite's own tests, so that they
// reach "not ready" without sitting out the real wait (the message still tells of
// printerWaitSeconds); it is looked at as each wait starts, so that a test can set it for a
// while. It is no setting for users, and their documentation does not name it.
std::chrono::milliseconds printerWait();
// How long a printer command that has read the whole printout is waited for to end (it may be
// printing it, or handing it on). One still running after that has the printout and is left
// to finish on its own.
constexpr int printerEndSeconds = 60;

// The host path for "LPT1:", "LPT2:", "COM1:" or "COM2:": the environment variable of the
// device's name without the colon (LPT1=/path/to/file), else /dev/lp0, /dev/lp1, /dev/ttyS0,
// /dev/ttyS1. Nothing for any other name.
std::optional<std::string> devicePath(std::string_view device);

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // False, with error() telling why, when the printer cannot be opened.
  virtual bool open() = 0;
  // Sends the start of `bytes`: how many the printer took (at least one), or nothing with
  // error() telling why. After an error the port is opened again before the next write.
  virtual std::optional<size_t> write(std::string_view bytes) = 0;
  // The printout is complete: true once the printer has all of it, false with error() telling
  // why not. After an error the port is opened again, and finish() called again, on a retry.
  virtual bool finish() { return true; }
  virtual std::string error() const = 0;
};

// The port of a printer device name ("LPT1:"): a command when its setting starts with "|"
// (LPT1='|lp'), else the device or file (see Device). `whileWaiting` as for Device.
std::unique_ptr<PrinterPort> printerPort(std::string_view device,
                                         std::function<void()> whileWaiting);

// The device on the host, opened and written without blocking: no wait lasts longer than
// printerWait(). `whileWaiting` is called each time it is about to wait, so that the
// host can bring the page up to date and act on a resize or Ctrl-Z; a terminating signal
// ends the wait with SessionEnd.
class Device : public PrinterPort {
 public:
  explicit Device(std::string_view name, std::function<void()> whileWaiting = {});
  ~Device() override;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool open() override;
  std::optional<size_t> write(std::string_view bytes) override;
  std::string error() const override { return error_; }

 private:
  using Clock = std::chrono::steady_clock;
  bool wait(int fd, Clock::time_point deadline);
  void fail(const std::string& reason);

  std::optional<std::string> path_;
  bool create_ = false;  // only a path the user named may be created, never a /dev node
  std::function<void()> whileWaiting_;
  int fd_ = -1;
  std::string error_;
};

}  // namespace console
