/*
 * Finds the director-length file, reads it within limits and turns its text into numbers.
 * curveFolders gives the places to look, loadCurve takes the first file that exists there,
 * readCurve checks and reads it, and parseCurve takes the items. Failures travel in the returned
 * CurveFile as a problem with its detail or item number, and curveFault words them afterwards. The
 * values are complete only when the problem is None.
 */
#include "quendral/yagi/curve_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/dialects/print_console.hpp"

#ifndef QUENDRAL_DATA_INSTALL_DIR
// Used when the build defines no folder. Being relative, it is resolved from the program's own
// folder.
#define QUENDRAL_DATA_INSTALL_DIR "share/antenna-suite"
#endif

namespace quendral {

namespace fs = std::filesystem;

namespace {

// Text made of blanks alone gives an empty view. The result points into the caller's text and must
// not outlive it.
std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// What a file that is not a regular one is instead.
std::string kindOf(const struct stat& info) {
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "not a file";
}

// Opened without blocking, so that a pipe of that name cannot hold the design up, and read
// only when it is a regular file of a size a curve can have: a device would never end.
CurveFile readCurve(const fs::path& path) {
  CurveFile curve;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    curve.problem = CurveFile::Problem::Unreadable;
    curve.detail = std::strerror(errno);
    return curve;
  }
  struct stat info {};
  std::string text;
  // The checks use the open descriptor, not the path, so they describe the very file that is read
  // even if the name is replaced meanwhile. No branch returns early, which lets the one close
  // below serve them all.
  if (::fstat(fd, &info) != 0) {
    curve.problem = CurveFile::Problem::Unreadable;
    curve.detail = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    curve.problem = CurveFile::Problem::Unreadable;
    curve.detail = "it is a folder";
  } else if (!S_ISREG(info.st_mode)) {
    curve.problem = CurveFile::Problem::NotRegular;
    curve.detail = kindOf(info);
  } else if (info.st_size > maxCurveBytes) {
    curve.problem = CurveFile::Problem::TooLarge;
  } else {
    // One byte more than the limit tells a file that grew since fstat.
    char buffer[4096];
    // The comparison includes the limit: after exactly 65536 bytes another read is made, and its
    // result of 0 shows that the file ends there.
    while (text.size() <= static_cast<size_t>(maxCurveBytes)) {
      ssize_t got = ::read(fd, buffer, sizeof buffer);
      // A signal that interrupts the read is no fault, so the read is tried again.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        curve.problem = CurveFile::Problem::Unreadable;
        curve.detail = std::strerror(errno);
        break;
      }
      if (got == 0) break;
      text.append(buffer, static_cast<size_t>(got));
    }
    // The problem is tested first so that a read error is not overwritten by TooLarge.
    if (curve.problem == CurveFile::Problem::None &&
        text.size() > static_cast<size_t>(maxCurveBytes))
      curve.problem = CurveFile::Problem::TooLarge;
  }
  ::close(fd);
  return curve.problem == CurveFile::Problem::None ? parseCurve(text) : curve;
}

}  // namespace

std::vector<fs::path> curveFolders() {
  std::vector<fs::path> folders;
  std::error_code error;
  fs::path current = fs::current_path(error);
  // If the current folder cannot be told, "." still lets a relative lookup be tried.
  folders.push_back(error ? fs::path(".") : current);
  // Without this link the list holds just the current folder. For /opt/app/bin/quendral it gains
  // /opt/app/bin and, with the default setting, /opt/app/share/antenna-suite.
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    fs::path bin = program.parent_path();
    folders.push_back(bin);
    // An absolute install folder stands as it is; a relative one sits beside bin/.
    folders.push_back((bin / ".." / QUENDRAL_DATA_INSTALL_DIR).lexically_normal());
  }
  return folders;
}

CurveFile parseCurve(std::string_view text) {
  CurveFile curve;
  int count = 0;
  while (count < curveLength && !text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Taken off before the blank test, because trimmed removes spaces and tabs but not a carriage
    // return; an empty line with CR LF would otherwise count as a bad item.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trimmed(line).empty()) continue;
    for (bool first = true;; first = false) {
      size_t comma = line.find(',');
      std::string_view item = trimmed(line.substr(0, comma));
      // Only an empty end after a comma is forgiven. In "0.44,,0.43" the empty item has a comma
      // after it, so it is tried as a number and reported as item 2.
      if (item.empty() && comma == std::string_view::npos && !first) break;  // "0.44," ends a line
      float value = 0;
      // Written as a negated comparison so that a NaN, which is not greater than 0, is refused
      // too.
      if (console::parseNumber(item, value) != console::NumberAnswer::Valid || !(value > 0)) {
        curve.problem = CurveFile::Problem::BadItem;
        // Items are numbered through the whole text, not within a line: after a line "0.44,0.43",
        // a bad first item on the next line is number 3.
        curve.item = count + 1;
        curve.detail = item;
        return curve;
      }
      curve.values[static_cast<size_t>(count++)] = value;
      // Once the curve is full the rest is ignored, even on the same line, so notes may follow the
      // numbers.
      if (comma == std::string_view::npos || count == curveLength) break;
      line = line.substr(comma + 1);
    }
  }
  if (count < curveLength) {
    curve.problem = CurveFile::Problem::TooFewItems;
    curve.item = count;
  }
  return curve;
}

CurveFile loadCurve(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    fs::path path = folder / curveFileName;
    std::error_code error;
    // An error while looking counts as absence, and the search moves on to the next folder.
    if (!fs::exists(path, error)) continue;
    CurveFile curve = readCurve(path);
    // Set after reading, since readCurve returns a fresh record without a path. The first file
    // found is final: a damaged one in the current folder is reported, not passed over for a good
    // one further on.
    curve.path = path;
    return curve;
  }
  CurveFile missing;
  missing.problem = CurveFile::Problem::NotFound;
  return missing;
}

std::string curveFault(const CurveFile& curve, const std::vector<std::filesystem::path>& folders) {
  // The path is empty when no file was found, and the bare name then stands in for it.
  std::string file = curve.path.empty() ? std::string(curveFileName) : curve.path.string();
  switch (curve.problem) {
    case CurveFile::Problem::NotFound: {
      std::string where;
      for (const std::filesystem::path& folder : folders)
        where += (where.empty() ? "" : ", ") + folder.string();
      return file + ": not found in " + where;
    }
    case CurveFile::Problem::Unreadable: return file + ": cannot be read: " + curve.detail;
    case CurveFile::Problem::NotRegular:
      return file + ": is " + curve.detail + ", not a regular file";
    case CurveFile::Problem::TooLarge: return file + ": is larger than 64 KiB";
    case CurveFile::Problem::TooFewItems:
      return file + ": holds only " + std::to_string(curve.item) + " of the 46 director lengths";
    case CurveFile::Problem::BadItem:
      return file + ": item " + std::to_string(curve.item) + " is not a positive number";
    case CurveFile::Problem::NoLength:
      return file + ": gives director " + std::to_string(curve.item) +
             " no length that this design can show";
    case CurveFile::Problem::None: break;
  }
  return file + ": no fault";
}

}  // namespace quendral
