// What a sweep costs: "quendral yagi" with 10,000 designs (1000 frequencies by 10 element
// counts), in process, as CSV against the floor, its bare designs (the same 10,000 worked
// out by designYagi and nothing written), and as reports against the CSV; and one design
// given alone. Times are medians of the runs.
//
//   sweep_bench [--repeat N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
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

console::Arguments yagiArguments(std::string frequency, std::string elements, std::string format) {
  console::Arguments args;
  args.command = "yagi";
  args.options = {{"frequency", frequency}, {"elements", elements}, {"element-diameter", "4"},
                  {"boom-diameter", "10"},  {"mounting", "3"},      {"format", format}};
  return args;
}

size_t lineCount(std::string_view text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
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
  console::Arguments single = yagiArguments("432", "20", "csv");
  auto count = [&bytes](std::string_view text) { bytes += text.size(); };
  double singleMs = medianMs(repeat * 20, [&] { quendral::yagiCommand(single, folders, count); });

  size_t rows = 0;
  double csvMs = medianMs(repeat, [&] {
    std::string out;
    quendral::yagiCommand(yagiArguments("200:1199", "11:20", "csv"), folders,
                          [&out](std::string_view text) { out += text; });
    rows = lineCount(out) - 1;
  });
  // Some 48 MB of reports: measured as they come, not kept; their lines are counted once more,
  // untimed.
  size_t reportLines = 0, reportBytes = 0;
  console::Arguments reports = yagiArguments("200:1199", "11:20", "report");
  double reportMs = medianMs(repeat, [&] {
    reportBytes = 0;
    quendral::yagiCommand(reports, folders,
                          [&](std::string_view text) { reportBytes += text.size(); });
  });
  quendral::yagiCommand(reports, folders,
                        [&](std::string_view text) { reportLines += lineCount(text); });

  float sum = 0;  // kept, so that the designs are worked out
  double floorMs = medianMs(repeat, [&] {
    quendral::YagiAnswers answers;
    answers.elementDiameter = 4;
    answers.boomDiameter = 10;
    answers.mounting = quendral::MountingType::NotInsulated;
    for (int f = 200; f <= 1199; ++f)
      for (int n = 11; n <= 20; ++n) {
        answers.frequency = static_cast<float>(f);
        answers.elementCount = static_cast<float>(n);
        quendral::YagiOutcome design = quendral::designYagi(answers, curve.values);
        if (const auto* run = std::get_if<quendral::RunValues>(&design)) sum += run->design.gainDbd;
      }
  });
  if (rows != 10'000 || sum == 0 || bytes == 0 || reportLines < 10'000 * 60) {
    std::fprintf(stderr, "sweep_bench: the sweeps gave %zu rows and %zu report lines\n", rows,
                 reportLines);
    return 1;
  }
  std::printf("%-38s %10s %10s\n", "run", "ms", "ratio");
  std::printf("%-38s %10.3f %10s\n", "one design (CSV cutting list)", singleMs, "");
  std::printf("%-38s %10.2f %10s\n", "10,000 designs worked out (floor)", floorMs, "1.00");
  std::printf("%-38s %10.2f %10.2f\n", "sweep of 10,000 designs (CSV)", csvMs, csvMs / floorMs);
  std::printf("%-38s %10.2f %10.2f\n", "sweep of 10,000 reports, against CSV", reportMs,
              reportMs / csvMs);
  std::printf("%-38s %10s %10.2f\n", "CSV sweep against 10,000 single runs", "",
              csvMs / (10'000 * singleMs));
  std::printf("(the reports: %.1f MB in %zu lines)\n", static_cast<double>(reportBytes) / 1e6,
              reportLines);
  return 0;
}
