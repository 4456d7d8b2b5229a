// Reading drawings back as a person's tools see them: a PDF through poppler's tools, its
// pages as pixels, an SVG's paths as points on the page, a PNG's header.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/page.hpp"
#include "drawing/plots.hpp"
#include "tests/support/process.hpp"

namespace suite_test {

inline std::string rendered(const drawing::Document& document, drawing::Format format,
                            const drawing::RenderOptions& options = {}) {
  std::string out;
  std::optional<std::string> failure =
      drawing::render(document, format, drawing::appendTo(out), options);
  EXPECT_FALSE(failure) << *failure;
  return out;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A tool's standard output; a failure when it does not end well.
inline std::string toolOutput(const std::vector<std::string>& argv) {
  Finished run = runPiped(argv, "");
  EXPECT_EQ(run.exitStatus, 0) << argv[0] << ": " << run.err;
  return run.out;
}

// pdfinfo's "Page size:" line, as "841.89 x 595.276 pts (A4)".
inline std::string pdfPageSize(const std::filesystem::path& pdf) {
  std::smatch found;
  std::string info = toolOutput({"pdfinfo", pdf.string()});
  if (!std::regex_search(info, found, std::regex("Page size: +([^\n]*)"))) return "";
  return found[1];
}

inline int pdfPages(const std::filesystem::path& pdf) {
  std::smatch found;
  std::string info = toolOutput({"pdfinfo", pdf.string()});
  if (!std::regex_search(info, found, std::regex("Pages: +([0-9]+)"))) return 0;
  return std::stoi(found[1]);
}

// A page of pixels, as pdftoppm writes it (binary PPM).
struct Pixels {
  int width = 0, height = 0;
  std::string rgb;

  int at(int x, int y, int channel) const {
    return static_cast<unsigned char>(rgb[(static_cast<size_t>(y) * width + x) * 3 + channel]);
  }
  // How much of the pixel is covered by pure red or pure blue ink on white: 0 to 1; black
  // and grey count for nothing.
  double red(int x, int y) const {
    return std::max(0, at(x, y, 0) - std::max(at(x, y, 1), at(x, y, 2))) / 255.0;
  }
  double blue(int x, int y) const {
    return std::max(0, at(x, y, 2) - std::max(at(x, y, 0), at(x, y, 1))) / 255.0;
  }
};

inline Pixels readPpm(const std::filesystem::path& path) {
  std::string data = readFile(path);
  const std::string head = data.substr(0, 64);  // the header, not the megabytes after it
  std::smatch header;
  Pixels pixels;
  if (!std::regex_search(head, header, std::regex("^P6\\s+(\\d+)\\s+(\\d+)\\s+255\\s"))) {
    ADD_FAILURE() << "not a PPM: " << path;
    return pixels;
  }
  pixels.width = std::stoi(header[1]);
  pixels.height = std::stoi(header[2]);
  pixels.rgb = data.substr(static_cast<size_t>(header.length(0)));
  return pixels;
}

// Each page of the PDF at `dpi`, as pixels, in order.
inline std::vector<Pixels> pdfPixels(const std::filesystem::path& pdf, int dpi) {
  std::filesystem::path prefix = pdf.parent_path() / (pdf.stem().string() + "-page");
  toolOutput({"pdftoppm", "-r", std::to_string(dpi), pdf.string(), prefix.string()});
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path()))
    if (entry.path().string().rfind(prefix.string(), 0) == 0) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Pixels> pages;
  for (const auto& file : files) pages.push_back(readPpm(file));
  return pages;
}

// Along one row, the centres (in pixels from the left edge) of the runs of ink that `cover`
// finds, each weighted by how much of each pixel it covers.
template <class Cover>
std::vector<double> inkCentres(const Pixels& page, int row, Cover cover) {
  std::vector<double> centres;
  double sum = 0, moment = 0;
  for (int x = 0; x <= page.width; ++x) {
    double c = x < page.width ? cover(page, x, row) : 0;
    if (c > 0.02) {
      sum += c;
      moment += c * (x + 0.5);
    } else if (sum > 0) {
      centres.push_back(moment / sum);
      sum = moment = 0;
    }
  }
  return centres;
}

// How many pixels of ink `cover` finds along one row, partly covered ones in part.
template <class Cover>
double inkAlong(const Pixels& page, int row, Cover cover) {
  double sum = 0;
  for (int x = 0; x < page.width; ++x) sum += cover(page, x, row);
  return sum;
}

inline double redCover(const Pixels& p, int x, int y) {
  return p.red(x, y);
}
inline double blueCover(const Pixels& p, int x, int y) {
  return p.blue(x, y);
}

// The stroked paths of an SVG written by cairo: their vertices on the page in mm (the
// transform applied), and their style.
struct SvgPath {
  std::string style;
  std::vector<std::pair<double, double>> points;
};

// The value of `name="..."` in a tag's text, or empty. (Read by hand: std::regex recurses
// once a character on a path of thousands of points, and overflows the stack.)
inline std::string svgAttribute(std::string_view tag, std::string_view name) {
  std::string key = " " + std::string(name) + "=\"";
  size_t at = tag.find(key);
  if (at == std::string_view::npos) return "";
  size_t from = at + key.size(), to = tag.find('"', from);
  return std::string(tag.substr(from, to == std::string_view::npos ? to : to - from));
}

// Every number in a path's data or a transform, in order.
inline std::vector<double> svgNumbers(const std::string& text) {
  std::vector<double> values;
  const char* p = text.c_str();
  while (*p) {
    if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.') {
      char* end = nullptr;
      double value = std::strtod(p, &end);
      if (end != p) {
        values.push_back(value);
        p = end;
        continue;
      }
    }
    ++p;
  }
  return values;
}

inline std::vector<SvgPath> svgStrokes(const std::string& svg) {
  std::vector<SvgPath> paths;
  for (size_t at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at)) {
    size_t end = svg.find("/>", at);
    std::string_view tag(svg.data() + at, (end == std::string::npos ? svg.size() : end) - at);
    at += tag.size();
    std::string style = svgAttribute(tag, "style"), d = svgAttribute(tag, "d");
    if (style.find("fill:none") == std::string::npos) continue;
    if (d.find('C') != std::string::npos) continue;  // curves are no data's
    double m[6] = {1, 0, 0, 1, 0, 0};
    std::vector<double> transform = svgNumbers(svgAttribute(tag, "transform"));
    for (size_t i = 0; i < transform.size() && i < 6; ++i) m[i] = transform[i];
    std::vector<double> values = svgNumbers(d);
    SvgPath path{style, {}};
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
      double x = m[0] * values[i] + m[2] * values[i + 1] + m[4];
      double y = m[1] * values[i] + m[3] * values[i + 1] + m[5];
      path.points.push_back({x / drawing::pointsPerMm, y / drawing::pointsPerMm});
    }
    paths.push_back(path);
  }
  return paths;
}

// A point on the page, in mm.
using Mm = std::pair<double, double>;

// Where a panel draws a figure, on the page in mm.
inline Mm onPage(const drawing::PlotPanel& p, std::pair<double, double> figure) {
  return {p.leftMm + (figure.first - p.xMin) / (p.xMax - p.xMin) * p.widthMm,
          p.topMm + (p.yMax - figure.second) / (p.yMax - p.yMin) * p.heightMm};
}

inline double distanceToSegment(Mm p, Mm a, Mm b) {
  double dx = b.first - a.first, dy = b.second - a.second;
  double length = dx * dx + dy * dy;
  double t =
      length == 0
          ? 0
          : std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / length, 0.0, 1.0);
  return std::hypot(p.first - a.first - t * dx, p.second - a.second - t * dy);
}

// Whether some stroked path runs through exactly these points, in order, within 0.1 mm: each
// lies on it, and each of its corners is one of them (cairo merges points in a straight line).
inline bool drawnThrough(const std::vector<SvgPath>& paths, const std::vector<Mm>& points) {
  constexpr double tolerance = 0.1;
  auto near = [](Mm a, Mm b) {
    return std::hypot(a.first - b.first, a.second - b.second) < tolerance;
  };
  for (const SvgPath& path : paths) {
    const auto& corners = path.points;
    if (corners.size() < 2 || !near(corners.front(), points.front()) ||
        !near(corners.back(), points.back()))
      continue;
    bool all = std::all_of(points.begin(), points.end(), [&](Mm p) {
      for (size_t i = 0; i + 1 < corners.size(); ++i)
        if (distanceToSegment(p, corners[i], corners[i + 1]) < tolerance) return true;
      return false;
    });
    all = all && std::all_of(corners.begin(), corners.end(), [&](Mm c) {
            return std::any_of(points.begin(), points.end(), [&](Mm p) { return near(c, p); });
          });
    if (all) return true;
  }
  return false;
}

inline bool drawn(const std::vector<SvgPath>& paths, const drawing::PlotPanel& panel,
                  const std::vector<std::pair<double, double>>& figures) {
  std::vector<Mm> points;
  for (const auto& figure : figures) points.push_back(onPage(panel, figure));
  return drawnThrough(paths, points);
}

// A PNG's signature and the size in its header, or {0, 0}.
inline std::pair<int, int> pngSize(const std::string& png) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  if (png.size() < 24 || png.compare(0, 8, signature) != 0 || png.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto big = [&png](size_t at) {
    int value = 0;
    for (size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(png[at + i]);
    return value;
  };
  return {big(16), big(20)};
}

}  // namespace suite_test
