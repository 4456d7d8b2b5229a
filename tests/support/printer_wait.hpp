// The printers' wait shortened, for tests that go through "printer not ready" and need not
// sit out the real one (SUITE_PRINTER_WAIT_MS, see console/device.hpp). The messages still
// tell of the real wait.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

namespace suite_test {

// Set in a built program's environment, or for this process by ShortPrinterWait.
inline constexpr const char* printerWaitVariable = "SUITE_PRINTER_WAIT_MS";

// For the printers of this process, while it lives.
class ShortPrinterWait {
 public:
  explicit ShortPrinterWait(std::chrono::milliseconds wait) {
    ::setenv(printerWaitVariable, std::to_string(wait.count()).c_str(), 1);
  }
  ~ShortPrinterWait() { ::unsetenv(printerWaitVariable); }
  ShortPrinterWait(const ShortPrinterWait&) = delete;
  ShortPrinterWait& operator=(const ShortPrinterWait&) = delete;
};

}  // namespace suite_test
