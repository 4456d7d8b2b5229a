#include "quendral/yagi/curve_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "console/print_console.hpp"

#ifndef QUENDRAL_DATA_INSTALL_DIR
#define QUENDRAL_DATA_INSTALL_DIR "share/antenna-suite"
#endif

namespace quendral {

namespace fs = std::filesystem;

namespace {

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<fs::path> curveFolders() {
  std::vector<fs::path> folders;
  std::error_code error;
  fs::path current = fs::current_path(error);
  folders.push_back(error ? fs::path(".") : current);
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
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trimmed(line).empty()) continue;
    for (bool first = true;; first = false) {
      size_t comma = line.find(',');
      std::string_view item = trimmed(line.substr(0, comma));
      if (item.empty() && comma == std::string_view::npos && !first) break;  // "0.44," ends a line
      float value = 0;
      if (console::parseNumber(item, value) != console::NumberAnswer::Valid || !(value > 0)) {
        curve.problem = CurveFile::Problem::BadItem;
        curve.item = count + 1;
        curve.detail = item;
        return curve;
      }
      curve.values[static_cast<size_t>(count++)] = value;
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
    if (!fs::exists(path, error)) continue;
    CurveFile curve;
    std::ifstream file;
    if (!fs::is_directory(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
      curve.problem = CurveFile::Problem::Unreadable;
      curve.detail = fs::is_directory(path, error) ? "it is a folder" : std::strerror(errno);
    } else {
      std::ostringstream text;
      text << file.rdbuf();
      if (file.bad()) {
        curve.problem = CurveFile::Problem::Unreadable;
        curve.detail = std::strerror(errno);
      } else {
        curve = parseCurve(text.str());
      }
    }
    curve.path = path;
    return curve;
  }
  CurveFile missing;
  missing.problem = CurveFile::Problem::NotFound;
  return missing;
}

}  // namespace quendral
