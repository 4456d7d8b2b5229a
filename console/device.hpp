// Printer devices by their DOS names. Output is queued and sent as the device takes it, so a
// write that fails can be retried later without losing or doubling a byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// The host path for "LPT1:", "LPT2:", "COM1:" or "COM2:": the environment variable of the
// device's name without the colon (LPT1=/path/to/file), else /dev/lp0, /dev/lp1, /dev/ttyS0,
// /dev/ttyS1. Nothing for any other name.
std::optional<std::string> devicePath(std::string_view device);

class Device {
 public:
  explicit Device(std::string_view name);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Queues the bytes and sends what can be sent; false when the device reports an error.
  bool write(std::string_view bytes);
  // Sends what is still queued, opening the device first if needed; false on an error.
  bool flush();
  // Drops what is still queued (the printout was abandoned).
  void discard() { queued_.clear(); }
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }

 private:
  bool open();

  std::string name_;
  std::optional<std::string> path_;
  bool create_ = false;  // only a path the user named may be created, never a /dev node
  int fd_ = -1;
  std::string queued_;
  std::string error_;
};

}  // namespace console
