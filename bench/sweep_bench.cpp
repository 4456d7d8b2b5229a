// What a sweep costs: "quendral yagi" with 10,000 designs (1000 frequencies by 10 element
// counts, CSV), in process, against one design given alone and against the floor, its bare
// figures (10,000 designs worked out and nothing written). Times are medians of the runs.
//
//   sweep_bench [--repeat N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/figures.hpp"
#include "quendral/yagi/yagi_command.hpp"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double medianMs(int repeat, Work work) {
  std::vector<double> times;
  for (int i = 0; i < repeat; ++i) {
    Clock::time_point start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

console::Arguments yagiArguments(std::string frequency, std::string elements) {
  console::Arguments args;
  args.command = "yagi";
  args.options = {{"frequency", frequency}, {"elements", elements}, {"element-diameter", "4"},
                  {"boom-diameter", "10"},  {"mounting", "3"},      {"format", "csv"}};
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5;
  for (int i = 1; i < argc; ++i)  // --show is output_bench's, given to both by ./test.sh
    if (std::string_view(argv[i]) == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
  std::vector<std::filesystem::path> folders = quendral::curveFolders();
  quendral::CurveFile curve = quendral::loadCurve(folders);
  if (curve.problem != quendral::CurveFile::Problem::None) {
    std::fprintf(stderr, "sweep_bench: %s\n", quendral::curveFault(curve, folders).c_str());
    return 1;
  }

  size_t bytes = 0;
  console::Arguments single = yagiArguments("432", "20");
  auto count = [&bytes](std::string_view text) { bytes += text.size(); };
  double singleMs = medianMs(repeat * 20, [&] { quendral::yagiCommand(single, folders, count); });
  console::Arguments sweep = yagiArguments("200:1199", "11:20");
  size_t rows = 0;
  double sweepMs = medianMs(repeat, [&] {
    std::string out;
    quendral::yagiCommand(sweep, folders, [&out](std::string_view text) { out += text; });
    rows = static_cast<size_t>(std::count(out.begin(), out.end(), '\n')) - 1;
  });
  float sum = 0;  // kept, so that the figures are worked out
  double floorMs = medianMs(repeat, [&] {
    for (int f = 200; f <= 1199; ++f)
      for (int n = 11; n <= 20; ++n) {
        quendral::RunValues run;
        run.design.frequency = static_cast<float>(f);
        run.design.wavelength = quendral::wavelengthFor(run.design.frequency);
        run.design.wavelengthMm = 1000 * run.design.wavelength;
        run.design.elementCount = static_cast<float>(n);
        run.design.elementDiameterMm = 4;
        run.design.boomDiameterMm = 10;
        run.design.radiusRatio = quendral::radiusRatioFor(4, run.design.wavelengthMm);
        run.design.mounting = quendral::MountingType::NotInsulated;
        quendral::applyBoomCorrection(run.design);
        quendral::computeDesign(run, curve.values);
        sum += run.design.gainDbd;
      }
  });
  if (rows != 10'000 || sum == 0 || bytes == 0) {
    std::fprintf(stderr, "sweep_bench: the sweep gave %zu rows\n", rows);
    return 1;
  }
  std::printf("%-34s %10s %10s\n", "run", "ms", "ratio");
  std::printf("%-34s %10.3f %10s\n", "one design (CSV cutting list)", singleMs, "");
  std::printf("%-34s %10.2f %10s\n", "10,000 designs' figures (floor)", floorMs, "1.00");
  std::printf("%-34s %10.2f %10.2f\n", "sweep of 10,000 designs (CSV)", sweepMs, sweepMs / floorMs);
  std::printf("%-34s %10s %10.2f\n", "sweep against 10,000 single runs", "",
              sweepMs / (10'000 * singleMs));
  return 0;
}
