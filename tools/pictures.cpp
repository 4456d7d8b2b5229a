// Writes the README's pictures, made by the suite's own drawing code: the first strip of a
// drilling template and a polar plot. pictures.sh runs it: suite_pictures FOLDER
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <variant>

#include "drawing/plots.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/yagi_template.hpp"

namespace {

bool write(const drawing::Document& document, const std::string& path, double dotsPerMm) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::optional<std::string> failure =
      drawing::render(document, drawing::Format::Png, drawing::writeTo(fd), {dotsPerMm});
  bool closed = ::close(fd) == 0;
  if (failure) std::fprintf(stderr, "suite_pictures: %s: %s\n", path.c_str(), failure->c_str());
  return !failure && closed;
}

// A half-wave dipole in free space, whose pattern has a formula: in the E-plane (angles from
// broadside) |cos(pi/2 sin a) / cos a| at 2.15 dBi most; in the H-plane the same all round.
std::vector<drawing::PatternCut> dipolePattern() {
  drawing::PatternCut e{"E-plane", {}, {}}, h{"H-plane", {}, {}};
  for (int degrees = 0; degrees < 360; degrees += 2) {
    double a = degrees * std::numbers::pi / 180;
    double field = std::abs(std::cos(a)) < 1e-9
                       ? 0
                       : std::abs(std::cos(std::numbers::pi / 2 * std::sin(a)) / std::cos(a));
    e.angleDeg.push_back(degrees);
    e.gainDbi.push_back(2.15 + 20 * std::log10(std::max(field, 1e-3)));
    h.angleDeg.push_back(degrees);
    h.gainDbi.push_back(2.15);
  }
  return {e, h};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: suite_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  quendral::YagiAnswers answers;
  answers.frequency = 432;
  answers.elementCount = 10;
  answers.elementDiameter = 4;
  answers.boomDiameter = 20;
  answers.mounting = quendral::MountingType::NotInsulated;
  quendral::CurveFile curve = quendral::loadCurve({SUITE_DATA_DIR});
  quendral::YagiOutcome outcome = quendral::designYagi(answers, curve.values);
  const auto* run = std::get_if<quendral::RunValues>(&outcome);
  if (!run) {
    std::fprintf(stderr, "suite_pictures: the example design was refused\n");
    return 1;
  }
  drawing::Document strips =
      drawing::drillingTemplate(quendral::yagiTemplate(*run), {drawing::Paper::A4, true, false});
  strips.pages.resize(1);
  std::vector<drawing::PatternCut> cuts = dipolePattern();
  bool written = write(strips, folder + "/template-strip.png", 4) &&
                 write(drawing::patternPlot("Half-wave dipole in free space", cuts),
                       folder + "/polar-plot.png", 5);
  return written ? 0 : 1;
}
