// What a sweep costs: "quendral yagi" with 10,000 designs (1000 frequencies by 10 element
// counts), in process through the command layer, as CSV against the floor, its bare designs
// (the same 10,000 worked out by designYagi and nothing written), and as reports against the
// CSV; and one design given alone. Times are medians of the runs.
//
//   sweep_bench [--repeat N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bench/timing.hpp"
#include "console/cli/command.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/yagi_command.hpp"

namespace {

using bench::median;
using bench::medianMs;

namespace cli = console::cli;

// The designs of a sweep as the layer gives them to the command: every frequency from
// `first` to `last` MHz by every element count from `fewest` to `most`, 4 mm elements on a
// 10 mm boom, not insulated.
std::vector<cli::Given> sweepOf(const cli::CommandEntry& yagi, int first, int last, int fewest,
                                int most, std::string_view format) {
  std::map<std::string_view, std::string> texts = {{"element-diameter", "4"},
                                                   {"boom-diameter", "10"},
                                                   {"mounting", "not-insulated"},
                                                   {"units", "metric"},
                                                   {"format", std::string(format)}};
  std::vector<cli::Given> designs;
  for (int f = first; f <= last; ++f)
    for (int n = fewest; n <= most; ++n) {
      texts["frequency"] = std::to_string(f);
      texts["elements"] = std::to_string(n);
      std::vector<cli::Given::Slot> slots;
      for (const cli::Option& o : yagi.options) {
        cli::Given::Slot slot;
        slot.option = &o;
        auto given = texts.find(o.name);
        if (given != texts.end()) {
          slot.present = true;
          slot.text = given->second;
          slot.number = std::strtod(slot.text.c_str(), nullptr);
          for (size_t c = 0; c < o.choices.size(); ++c)
            if (o.choices[c].name == slot.text) slot.choice = c;
        }
        slots.push_back(std::move(slot));
      }
      designs.emplace_back(std::move(slots));
    }
  return designs;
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
  cli::CommandEntry yagi = quendral::yagiCommand(folders);

  size_t bytes = 0;
  std::vector<cli::Given> single = sweepOf(yagi, 432, 432, 20, 20, "csv");
  auto count = [&bytes](std::string_view text) { bytes += text.size(); };
  double singleMs = medianMs(repeat * 20, [&] { yagi.run(single, false, count); });

  size_t rows = 0;
  std::vector<cli::Given> csv = sweepOf(yagi, 200, 1199, 11, 20, "csv");
  std::string out;  // the CSV text, its lines counted untimed
  auto csvSweep = [&] {
    out.clear();
    yagi.run(csv, true, [&out](std::string_view text) { out += text; });
  };
  // Some 48 MB of reports: measured as they come, not kept; their lines are counted once more,
  // untimed.
  size_t reportLines = 0, reportBytes = 0;
  std::vector<cli::Given> reports = sweepOf(yagi, 200, 1199, 11, 20, "report");
  auto reportSweep = [&] {
    reportBytes = 0;
    yagi.run(reports, true, [&](std::string_view text) { reportBytes += text.size(); });
  };
  yagi.run(reports, true, [&](std::string_view text) { reportLines += lineCount(text); });

  float sum = 0;  // kept, so that the designs are worked out
  auto bareDesigns = [&] {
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
  };
  // The three one after the other in each round, so that a busy machine slows all three
  // alike; each ratio is the median of the rounds'.
  std::vector<double> floorTimes, csvTimes, reportTimes, csvRatios, reportRatios;
  for (int i = 0; i < repeat; ++i) {
    floorTimes.push_back(medianMs(1, bareDesigns));
    csvTimes.push_back(medianMs(1, csvSweep));
    reportTimes.push_back(medianMs(1, reportSweep));
    csvRatios.push_back(csvTimes.back() / floorTimes.back());
    reportRatios.push_back(reportTimes.back() / csvTimes.back());
  }
  double floorMs = median(floorTimes), csvMs = median(csvTimes), reportMs = median(reportTimes);
  rows = lineCount(out) - 1;
  if (rows != 10'000 || sum == 0 || bytes == 0 || reportLines < 10'000 * 60) {
    std::fprintf(stderr, "sweep_bench: the sweeps gave %zu rows and %zu report lines\n", rows,
                 reportLines);
    return 1;
  }
  std::printf("%-38s %10s %10s\n", "run", "ms", "ratio");
  std::printf("%-38s %10.3f %10s\n", "one design (CSV)", singleMs, "");
  std::printf("%-38s %10.2f %10s\n", "10,000 designs worked out (floor)", floorMs, "1.00");
  std::printf("%-38s %10.2f %10.2f\n", "sweep of 10,000 designs (CSV)", csvMs, median(csvRatios));
  std::printf("%-38s %10.2f %10.2f\n", "sweep of 10,000 reports, against CSV", reportMs,
              median(reportRatios));
  std::printf("%-38s %10s %10.2f\n", "CSV sweep against 10,000 single runs", "",
              csvMs / (10'000 * singleMs));
  std::printf("(the reports: %.1f MB in %zu lines)\n", static_cast<double>(reportBytes) / 1e6,
              reportLines);
  return 0;
}
