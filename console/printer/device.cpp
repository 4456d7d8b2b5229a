#include "console/printer/device.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/input/signals.hpp"
#include "console/printer/pipe_printer.hpp"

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
  return path && *path ? path : nullptr;
}

const std::string notReady =
    "printer not ready (no answer in " + std::to_string(printerWaitSeconds) + " s)";

bool isFifo(const std::string& path) {
  struct stat file {};
  return ::stat(path.c_str(), &file) == 0 && S_ISFIFO(file.st_mode);
}

}  // namespace

std::chrono::milliseconds printerWait() {
  const char* hook = std::getenv("SUITE_PRINTER_WAIT_MS");
  char* end = nullptr;
  long milliseconds = hook && *hook ? std::strtol(hook, &end, 10) : 0;
  if (milliseconds > 0 && *end == '\0') return std::chrono::milliseconds(milliseconds);
  return std::chrono::seconds(printerWaitSeconds);
}

std::optional<std::string> devicePath(std::string_view device) {
  const DeviceName* d = find(device);
  if (!d) return std::nullopt;
  if (const char* path = setting(*d)) return std::string(path);
  return std::string(d->defaultPath);
}

std::unique_ptr<PrinterPort> printerPort(std::string_view device,
                                         std::function<void()> whileWaiting) {
  const DeviceName* d = find(device);
  const char* path = d ? setting(*d) : nullptr;
  if (path && *path == '|') return std::make_unique<PipePrinter>(path + 1, std::move(whileWaiting));
  return std::make_unique<Device>(device, std::move(whileWaiting));
}

Device::Device(std::string_view name, std::function<void()> whileWaiting)
    : path_(devicePath(name)), whileWaiting_(std::move(whileWaiting)) {
  const DeviceName* d = find(name);
  create_ = d && setting(*d);
}

Device::~Device() {
  if (fd_ >= 0) ::close(fd_);
}

void Device::fail(const std::string& reason) {
  error_ = path_ ? *path_ + ": " + reason : reason;
  if (fd_ >= 0) ::close(fd_);  // opened again on the retry, in case the printer was replaced
  fd_ = -1;
}

bool Device::open() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_) {
    fail("no such device");
    return false;
  }
  int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | (create_ ? O_CREAT : 0);
  Clock::time_point deadline = Clock::now() + printerWait();
  for (;;) {
    fd_ = ::open(path_->c_str(), flags, 0644);
    if (fd_ >= 0) return true;
    if (errno == EINTR) {
      signals::check();
      continue;
    }
    int error = errno;
    // A FIFO that nobody reads yet: its reader (a spooler) may still come.
    bool unread = error == ENXIO && isFifo(*path_);
    if (unread && wait(-1, deadline)) continue;
    fail(unread ? notReady : std::strerror(error));
    return false;
  }
}

std::optional<size_t> Device::write(std::string_view bytes) {
  Clock::time_point deadline = Clock::now() + printerWait();
  // A device that says it has room and then takes nothing is given a moment at a time,
  // rather than asked again and again.
  bool roomSaid = false;
  for (;;) {
    ssize_t sent = ::write(fd_, bytes.data(), bytes.size());
    if (sent > 0) return static_cast<size_t>(sent);
    if (sent < 0 && errno == EINTR) {
      signals::check();
      continue;
    }
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      fail(std::strerror(errno));
      return std::nullopt;
    }
    if (!wait(roomSaid ? -1 : fd_, deadline)) {
      fail(notReady);
      return std::nullopt;
    }
    roomSaid = true;
  }
}

bool Device::wait(int fd, Clock::time_point deadline) {
  for (;;) {
    if (whileWaiting_) whileWaiting_();
    long left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // Without an fd (poll skips -1) it is a moment's wait: a reader that comes to a FIFO, or
    // a device that takes again, is not kept waiting for long.
    pollfd fds[2] = {{signals::wakeFd(), POLLIN, 0}, {fd, POLLOUT, 0}};
    int ready = ::poll(fds, 2, static_cast<int>(fd < 0 ? std::min(left, 20L) : left));
    if (ready < 0 || fds[0].revents != 0) {
      signals::check();  // a terminating signal ends the session; any other is the host's
      continue;
    }
    return true;
  }
}

}  // namespace console
