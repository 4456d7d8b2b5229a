/*
 * Gives the default local time, adding 500 ms first so that 10:00:00.6 becomes 10:00:01.
 */
#include "console/input/host.hpp"

#include <chrono>

namespace console {

std::tm Host::localTime() const {
  auto now = std::chrono::system_clock::now() + std::chrono::milliseconds(500);
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace console
