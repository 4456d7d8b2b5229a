// What running nec2c through the suite costs: a sweep of 15 QUENDRAL designs (16 elements for
// 140 to 154 MHz, each over +-3 % in 7 frequencies) through the built command (quendral yagi
// --simulate, beside this program: designs, decks, engines, figures and CSV) and through
// runDecks alone, one job at a time and on all cores, against nec2c itself on the same decks,
// one after another and all at once (the floors: the decks written beforehand, nothing read
// back). Our overhead is our time over nec2c's own; the speed-up is ours on all cores over ours
// on one, against the cores that 15 decks can use. Times are medians of the runs; beside them,
// which a busy machine stretches, the processor time the runner itself takes against the
// engines' own.
//
//   nec_bench [--repeat N]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

#include "bench/timing.hpp"
#include "nec/engine.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/yagi_nec.hpp"

namespace {

using bench::medianMs;

namespace fs = std::filesystem;

pid_t startNec2c(const fs::path& program, const fs::path& deck) {
  std::string path = program.string(), in = "-i" + deck.string(),
              out = "-o" + deck.string() + ".out";
  char* argv[] = {path.data(), in.data(), out.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) std::exit(1);
  return pid;
}

// Processor time in ms, user and system, of this process or of its ended children.
double cpuMs(int who) {
  rusage usage{};
  getrusage(who, &usage);
  auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The sweep through the built command, its CSV to /dev/null; whether it ended well.
bool simulated(const fs::path& quendral, unsigned jobs) {
  std::vector<std::string> args = {quendral.string(),
                                   "yagi",
                                   "--frequency",
                                   "140:154",
                                   "--elements",
                                   "16",
                                   "--element-diameter",
                                   "6",
                                   "--boom-diameter",
                                   "25",
                                   "--mounting",
                                   "not-insulated",
                                   "--simulate",
                                   "--format",
                                   "csv"};
  if (jobs) args.insert(args.end(), {"--jobs", std::to_string(jobs)});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int error = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ended(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 3;
  for (int i = 1; i < argc; ++i)  // --show is output_bench's, given to all by ./test.sh
    if (std::string_view(argv[i]) == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
  std::vector<fs::path> folders = quendral::curveFolders();
  quendral::CurveFile curve = quendral::loadCurve(folders);
  std::variant<nec::Engine, nec::Fault> found = nec::findEngine();
  if (curve.problem != quendral::CurveFile::Problem::None || !std::get_if<nec::Engine>(&found)) {
    std::fprintf(stderr, "nec_bench: %s\n",
                 curve.problem != quendral::CurveFile::Problem::None
                     ? quendral::curveFault(curve, folders).c_str()
                     : nec::describe(std::get<nec::Fault>(found)).c_str());
    return 1;
  }
  const nec::Engine& engine = std::get<nec::Engine>(found);

  std::vector<nec::Deck> decks;
  quendral::YagiNecOptions options;
  options.spanPercent = 3;
  for (int mhz = 140; mhz <= 154; ++mhz) {
    quendral::YagiAnswers answers;
    answers.frequency = static_cast<float>(mhz);
    answers.elementCount = 16;
    answers.elementDiameter = 6;
    answers.boomDiameter = 25;
    answers.mounting = quendral::MountingType::NotInsulated;
    auto run = std::get<quendral::RunValues>(quendral::designYagi(answers, curve.values));
    decks.push_back(quendral::yagiDeck(run.design, run.elements, options));
  }
  std::string pattern = (fs::temp_directory_path() / "nec-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  fs::path folder = pattern;
  std::vector<fs::path> files;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    files.push_back(folder / ("deck" + std::to_string(i) + ".nec"));
    std::ofstream(files.back()) << nec::cardText(decks[i]);
  }

  bool good = true;
  double serialMs = medianMs(repeat, [&] {
    for (const fs::path& file : files) good = ended(startNec2c(engine.program, file)) && good;
  });
  double allAtOnceMs = medianMs(repeat, [&] {
    std::vector<pid_t> pids;
    for (const fs::path& file : files) pids.push_back(startNec2c(engine.program, file));
    for (pid_t pid : pids) good = ended(pid) && good;
  });
  double ownCpuMs = 0, engineCpuMs = 0;  // over every run through the runner
  auto through = [&](unsigned jobs) {
    nec::RunOptions run;
    run.jobs = jobs;
    return medianMs(repeat, [&] {
      double own = cpuMs(RUSAGE_SELF), engines = cpuMs(RUSAGE_CHILDREN);
      for (const nec::RunResult& result : nec::runDecks(engine, decks, run))
        good = std::holds_alternative<nec::EngineOutput>(result) && good;
      ownCpuMs += cpuMs(RUSAGE_SELF) - own;
      engineCpuMs += cpuMs(RUSAGE_CHILDREN) - engines;
    });
  };
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  double runnerOneMs = through(1);
  double runnerAllMs = through(0);
  fs::path quendral = fs::read_symlink("/proc/self/exe").parent_path() / "quendral";
  double commandOneMs = medianMs(repeat, [&] { good = simulated(quendral, 1) && good; });
  double commandAllMs = medianMs(repeat, [&] { good = simulated(quendral, 0) && good; });
  fs::remove_all(folder);
  if (!good) {
    std::fprintf(stderr, "nec_bench: a run of nec2c failed\n");
    return 1;
  }

  unsigned used = std::min<unsigned>(cores, static_cast<unsigned>(decks.size()));
  std::printf("%-44s %10s %10s\n", "15 designs", "ms", "ratio");
  std::printf("%-44s %10.1f %10s\n", "nec2c one after another (floor)", serialMs, "1.000");
  std::printf("%-44s %10.1f %10.3f\n", "runner, 1 job", runnerOneMs, runnerOneMs / serialMs);
  std::printf("%-44s %10.1f %10.3f\n", "quendral yagi --simulate --jobs 1", commandOneMs,
              commandOneMs / serialMs);
  std::printf("%-44s %10.1f %10s\n", "nec2c all at once (floor)", allAtOnceMs, "1.000");
  std::printf("%-44s %10.1f %10.3f\n", ("runner, " + std::to_string(cores) + " jobs").c_str(),
              runnerAllMs, runnerAllMs / allAtOnceMs);
  std::printf("%-44s %10.1f %10.3f\n", "quendral yagi --simulate (all cores)", commandAllMs,
              commandAllMs / allAtOnceMs);
  std::printf("overhead of the runner: %+.1f %% one at a time, %+.1f %% on all cores\n",
              100 * (runnerOneMs / serialMs - 1), 100 * (runnerAllMs / allAtOnceMs - 1));
  std::printf("overhead of the command: %+.1f %% one at a time, %+.1f %% on all cores\n",
              100 * (commandOneMs / serialMs - 1), 100 * (commandAllMs / allAtOnceMs - 1));
  std::printf("processor time: the runner's own %.1f ms against the engines' %.1f ms (%.2f %%)\n",
              ownCpuMs, engineCpuMs, 100 * ownCpuMs / engineCpuMs);
  for (auto [what, one, all] : {std::tuple{"runner", runnerOneMs, runnerAllMs},
                                std::tuple{"command", commandOneMs, commandAllMs}}) {
    double speedUp = one / all;
    std::printf(
        "speed-up of the %s on %u cores: %.2f (%.0f %% of the %u cores 15 designs can "
        "use)\n",
        what, cores, speedUp, 100 * speedUp / used, used);
  }
  std::printf("nec2c alone all at once: %.2f\n", serialMs / allAtOnceMs);
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) std::printf("(load average %.1f while measured)\n", load[0]);
  return 0;
}
