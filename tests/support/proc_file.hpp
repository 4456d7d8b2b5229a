// A file of /proc (or any file) read with plain reads. Another process's files go, or fail to
// read, as it ends, even between the open and the read; a stream would throw there.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace suite_test {

// What could be read of it: "" when it cannot be opened.
inline std::string fileText(const std::string& path) {
  std::string text;
  int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  ::close(file);
  return text;
}

}  // namespace suite_test
