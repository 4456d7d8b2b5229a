/*
 * Queues bytes for a printer device and writes them to its host path. The constructor looks the
 * name up; write() adds to queued_ and calls flush(), which opens the device when needed and
 * empties the queue from the front. When a write fails the descriptor is closed and the unsent
 * bytes stay queued, so a later flush() opens again and goes on from there.
 */
#include "console/device.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/signals.hpp"

namespace console {

namespace {

struct DeviceName {
  std::string_view name;
  std::string_view variable;
  std::string_view defaultPath;
};

constexpr DeviceName deviceNames[] = {
    {"LPT1:", "LPT1", "/dev/lp0"},
    {"LPT2:", "LPT2", "/dev/lp1"},
    {"COM1:", "COM1", "/dev/ttyS0"},
    {"COM2:", "COM2", "/dev/ttyS1"},
};

const DeviceName* find(std::string_view device) {
  for (const DeviceName& d : deviceNames)
    if (d.name == device) return &d;
  return nullptr;
}

// The path the user named for the device, if any.
const char* setting(const DeviceName& d) {
  const char* path = std::getenv(std::string(d.variable).c_str());
  // A variable set to nothing counts as unset.
  return path && *path ? path : nullptr;
}

}  // namespace

std::optional<std::string> devicePath(std::string_view device) {
  const DeviceName* d = find(device);
  if (!d) return std::nullopt;
  if (const char* path = setting(*d)) return std::string(path);
  return std::string(d->defaultPath);
}

Device::Device(std::string_view name) : name_(name), path_(devicePath(name)) {
  const DeviceName* d = find(name);
  create_ = d && setting(*d);
}

Device::~Device() {
  if (fd_ >= 0) ::close(fd_);
}

bool Device::open() {
  if (fd_ >= 0) return true;
  if (!path_) {
    error_ = "no such device";
    return false;
  }
  // O_NOCTTY keeps a serial line from becoming the program's controlling terminal; O_APPEND adds
  // to a file that already exists.
  int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | (create_ ? O_CREAT : 0);
  for (;;) {
    fd_ = ::open(path_->c_str(), flags, 0644);
    if (fd_ >= 0 || errno != EINTR) break;
    signals::check();  // a printer that never answers must not keep Ctrl-C from ending it all
  }
  if (fd_ < 0) {
    error_ = *path_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool Device::write(std::string_view bytes) {
  // On false the unsent bytes are still queued: retry with flush(), as writing them again would
  // queue them twice.
  queued_ += bytes;
  return flush();
}

bool Device::flush() {
  if (queued_.empty()) return true;
  if (!open()) return false;
  while (!queued_.empty()) {
    ssize_t sent = ::write(fd_, queued_.data(), queued_.size());
    if (sent < 0) {
      if (errno == EINTR) {
        signals::check();
        continue;
      }
      error_ = *path_ + ": " + std::strerror(errno);
      ::close(fd_);  // reopened on the retry, in case the printer was replaced
      fd_ = -1;
      return false;
    }
    // The system may take a part only, so just that part leaves the queue.
    queued_.erase(0, static_cast<size_t>(sent));
  }
  error_.clear();
  return true;
}

}  // namespace console
