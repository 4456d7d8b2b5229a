// What a Tavik sweep costs: 10,000 designs of one command line ("tavik zepp" and "tavik
// log-periodic"), run as a user runs them with their CSV going to /dev/null, against two
// floors: the same 10,000 designs worked out and nothing written, and those designs with
// the same figures written as CSV text by hand (std::to_chars into one string), the least
// that any CSV of them costs. Times are medians of the runs.
//
//   tavik_sweep_bench [--repeat N]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bench/timing.hpp"
#include "console/cli/command.hpp"
#include "tavik/commands/command_line.hpp"
#include "tavik/designs/log_periodic.hpp"
#include "tavik/designs/wire_array.hpp"

namespace {

using bench::medianMs;

// The command line run with its standard output on /dev/null; its exit status.
int runQuietly(const console::cli::Program& program, std::vector<const char*> argv) {
  std::fflush(stdout);
  int saved = dup(1);
  int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  close(null);
  std::optional<int> status =
      console::cli::runCommandLine(static_cast<int>(argv.size()), argv.data(), program);
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  return status.value_or(-1);
}

void append(std::string& csv, double value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  csv.append(text, end);
}

// The frequencies of the sweeps: 0.001 to 10 MHz by 0.001, as the command line reads them.
std::vector<double> sweepFrequencies() {
  std::vector<double> f;
  for (int i = 1; i <= 10'000; ++i) f.push_back(i / 1000.0);
  return f;
}

struct Figures {
  const char* name;
  double floorMs, handCsvMs, sweepMs;
};

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5;
  for (int i = 1; i < argc; ++i)  // --show is output_bench's, given to both by ./test.sh
    if (std::string_view(argv[i]) == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
  const console::cli::Program program = tavik::commandLine();
  const std::vector<double> frequencies = sweepFrequencies();
  double sum = 0;  // kept, so that the designs are worked out
  std::vector<Figures> figures;

  {
    using tavik::WireArrayDesign;
    auto design = [](double f) {
      return std::get<WireArrayDesign>(
          tavik::designWireArray(tavik::WireArrayName::ExtendedDoubleZepp, f));
    };
    double floorMs = medianMs(repeat, [&] {
      for (double f : frequencies) sum += design(f).lengths[0].feet;
    });
    double handCsvMs = medianMs(repeat, [&] {
      std::string csv = "frequency_mhz,wavelength_m,wavelength_ft,a_ft,a_m\n";
      for (double f : frequencies) {
        WireArrayDesign d = design(f);
        for (double v :
             {f, d.wavelength, d.wavelength * 3.28, d.lengths[0].feet, d.lengths[0].metres}) {
          append(csv, v);
          csv += ',';
        }
        csv.back() = '\n';
      }
      sum += static_cast<double>(csv.size());
    });
    double sweepMs = medianMs(repeat, [&] {
      if (runQuietly(program,
                     {"tavik", "zepp", "--frequency", "0.001:10:0.001", "--format", "csv"}) != 0)
        std::exit(1);
    });
    figures.push_back({"zepp", floorMs, handCsvMs, sweepMs});
  }
  {
    using tavik::LogPeriodicDesign;
    auto design = [](double low) {
      return std::get<LogPeriodicDesign>(tavik::designLogPeriodic({low, 29.7}));
    };
    double floorMs = medianMs(repeat, [&] {
      for (double f : frequencies) sum += design(f).lineImpedance;
    });
    double handCsvMs = medianMs(repeat, [&] {
      std::string csv = "header\n";
      for (double f : frequencies) {
        LogPeriodicDesign d = design(f);
        std::vector<double> row = {f, 29.7, d.designFrequency};
        for (int i = 0; i < 5; ++i)
          row.insert(row.end(), {d.elementSides[i].feet, d.elementSides[i].metres, d.elementFeet[i],
                                 d.elementFeet[i] / 3.28});
        for (int i = 0; i < 4; ++i)
          row.insert(row.end(), {d.spacings[i].feet, d.spacings[i].metres});
        row.insert(row.end(),
                   {d.arrayLength.feet, d.arrayLength.metres, tavik::tau, tavik::sigma,
                    d.operatingBandwidth, d.structureBandwidth, tavik::arrayBandwidth,
                    d.elementImpedance, d.lineImpedance, d.lineSpacingInches, d.lineSpacingCm});
        for (double v : row) {
          append(csv, v);
          csv += ',';
        }
        csv.back() = '\n';
      }
      sum += static_cast<double>(csv.size());
    });
    double sweepMs = medianMs(repeat, [&] {
      if (runQuietly(program, {"tavik", "log-periodic", "--low", "0.001:10:0.001", "--high", "29.7",
                               "--format", "csv"}) != 0)
        std::exit(1);
    });
    figures.push_back({"log-periodic", floorMs, handCsvMs, sweepMs});
  }
  if (sum == 0) return 1;

  std::printf("%-44s %10s %10s %10s\n", "10,000 designs", "ms", "/ floor", "/ by hand");
  for (const Figures& f : figures) {
    std::printf("%-44s %10.2f %10s %10s\n", (std::string(f.name) + ": worked out (floor)").c_str(),
                f.floorMs, "1.00", "");
    std::printf("%-44s %10.2f %10.2f %10s\n",
                (std::string(f.name) + ": and their CSV by hand").c_str(), f.handCsvMs,
                f.handCsvMs / f.floorMs, "1.00");
    std::printf("%-44s %10.2f %10.2f %10.2f\n",
                (std::string("tavik ") + f.name + " sweep (CSV)").c_str(), f.sweepMs,
                f.sweepMs / f.floorMs, f.sweepMs / f.handCsvMs);
  }
  return 0;
}
