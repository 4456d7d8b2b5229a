// CURVE-46.DAT, the director lengths of the design: where it is looked for and how it is read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "quendral/yagi/figures.hpp"

namespace quendral {

inline constexpr std::string_view curveFileName = "CURVE-46.DAT";
// Far more than 46 numbers take, whatever their blanks and line ends.
inline constexpr long maxCurveBytes = 64 * 1024;

// Where the file is looked for, in order: the current folder, the folder of the running
// program (the build tree keeps a copy there), and the data folder installed beside it.
std::vector<std::filesystem::path> curveFolders();

struct CurveFile {
  enum class Problem {
    None,
    NotFound,
    Unreadable,
    NotRegular,
    TooLarge,
    TooFewItems,
    BadItem,
    NoLength,  // a director whose length the design cannot show
  };
  Problem problem = Problem::None;
  std::filesystem::path path;  // the file read, when one was found
  std::string detail;  // the system's reason, what the file is instead, or the bad item as written
  int item = 0;        // the bad item's or director's number, or how many items there were
  CurveValues values{};
};

// The first 46 items of the text, separated by commas or line ends. Blank lines, and a comma
// that ends a line, add no item; every item must be a positive number.
CurveFile parseCurve(std::string_view text);
// The file and its fault in one line, for a design run from the command line: "CURVE-46.DAT:
// not found in ./, ..." or "/path/CURVE-46.DAT: item 7 "x" is not a positive number".
std::string curveFault(const CurveFile& curve, const std::vector<std::filesystem::path>& folders);

// Reads the first CURVE-46.DAT found in the folders: a regular file of at most maxCurveBytes.
CurveFile loadCurve(const std::vector<std::filesystem::path>& folders);

}  // namespace quendral
