// What the programs cost a slow terminal line: each runs through a session on a
// pseudo-terminal (80 x 25, TERM=tmux-256color, UTF-8), and a minimal ncursesw program
// (minimal_pages) then shows the very same pages. For each session: the pages, the bytes
// sent, the bytes per changed cell, the time to the first page and the CPU time, each beside
// the minimal program's as a ratio. Then each runs the session once more under callgrind,
// whose count of instructions (Ir) is the one figure that does not move with the machine's
// load or speed.
//
// A page is what the terminal shows once the program has gone quiet after an answer (the
// last one after it ended). A changed cell is one that shows otherwise than at the page
// before, on the normal or the alternate screen: a program's last page drawn again on the
// normal screen changes that screen's cells too.
//
//   output_bench [--repeat N] [--show] [--keep DIR]
//
// --keep leaves callgrind's output files in DIR (for callgrind_annotate), one for each
// session and floor, named after the program and the session's place in the table.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/timing.hpp"
#include "tests/support/pty_program.hpp"
#include "tests/support/terminal_model.hpp"

using suite_test::PtyProgram;
using suite_test::ShownCell;
using suite_test::TerminalModel;

namespace {

using bench::median;

struct Session {
  const char* name;
  const char* program;
  std::vector<std::string> answers;
};

const Session sessions[] = {
    {"QUENDRAL title, menu, end", "quendral", {"y\r", "8\r", "y\r"}},
    {"QUENDRAL 432 MHz 20 elements",
     "quendral",
     {"y\r", "1\r", "432\r", "20\r", "M\r", "4\r", "20\r", "3\r", "Y\r", "N", "Y\r", "Y\r", "Y\r",
      "Y\r", "8\r", "y\r"}},
    {"ORVA 7.1 MHz, 40 ft, end", "orva", {"7.1\r", "40\r", "4\r"}},
    {"NURIK 146 MHz, end", "nurik", {"146\r", "m\r"}},
    {"Tavik zepp at 14.2 MHz", "tavik", {"\r", "0\r", "14.2\r", "\r", "99\r"}},
};

struct Page {
  TerminalModel::Screens screens;
  TerminalModel::Page shown;
  int row = 0, column = 0;
};

struct Run {
  std::vector<Page> pages;
  size_t bytes = 0;
  long changedCells = 0;
  double firstPageMs = 0;
  double cpuMs = 0;
  int unknownSequences = 0;
};

// How long a program must be silent to have gone quiet, and how long it may take to write
// anything at all after an answer (a program under valgrind starts and runs many times
// slower).
struct Pace {
  std::chrono::milliseconds quiet{150};
  std::chrono::milliseconds firstByte{0};
};

PtyProgram::Burst nextBurst(PtyProgram& program, Pace pace) {
  auto deadline = PtyProgram::Clock::now() + pace.firstByte;
  PtyProgram::Burst burst = program.readUntilQuiet(pace.quiet);
  while (burst.bytes.empty() && !burst.ended && PtyProgram::Clock::now() < deadline)
    burst = program.readUntilQuiet(pace.quiet);
  return burst;
}

// Types each answer once the program has gone quiet, and notes the page it leaves.
Run run(const std::vector<std::string>& argv, const std::vector<std::string>& answers,
        Pace pace = {}) {
  Run result;
  PtyProgram program(argv, {{"PATH", "/usr/bin:/bin"}});
  TerminalModel model;
  TerminalModel::Screens before = model.screens();
  auto notePage = [&](const PtyProgram::Burst& burst) {
    result.bytes += burst.bytes.size();
    model.feed(burst.bytes);
    Page page{model.screens(), model.shown(), model.cursorRow(), model.cursorColumn()};
    result.changedCells += TerminalModel::changedCells(before, page.screens);
    before = page.screens;
    result.pages.push_back(std::move(page));
  };
  PtyProgram::Burst first = nextBurst(program, pace);
  result.firstPageMs = std::chrono::duration<double, std::milli>(first.lastByte).count();
  notePage(first);
  for (size_t i = 0; i < answers.size(); ++i) {
    program.type(answers[i]);
    PtyProgram::Burst burst = nextBurst(program, pace);
    // The last answer ends the program: its page is what the terminal shows then.
    while (i + 1 == answers.size() && !burst.ended) {
      PtyProgram::Burst more = program.readUntilQuiet(pace.quiet);
      burst.bytes += more.bytes;
      burst.ended = more.ended || more.bytes.empty();
    }
    notePage(burst);
  }
  result.cpuMs = program.wait(std::chrono::seconds(60)).cpuSeconds * 1000;
  result.unknownSequences = model.unknownSequences();
  return result;
}

bool samePage(const TerminalModel::Page& a, const TerminalModel::Page& b) {
  return std::equal(a.begin(), a.end(), b.begin(), suite_test::showsSame);
}

// The total of instructions that callgrind counted in a session, from the "totals:" (or
// "summary:") line of its output file; nothing when valgrind could not run it.
std::optional<long long> instructions(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& answers,
                                      const std::filesystem::path& outFile,
                                      const TerminalModel::Page& lastPage) {
  std::filesystem::remove(outFile);
  std::vector<std::string> command{"valgrind", "--tool=callgrind",
                                   "--callgrind-out-file=" + outFile.string()};
  command.insert(command.end(), argv.begin(), argv.end());
  Run counted = run(command, answers, {std::chrono::milliseconds(300), std::chrono::seconds(30)});
  // A session that went otherwise (an answer lost, valgrind missing) counted something else.
  if (counted.pages.empty() || !samePage(counted.pages.back().shown, lastPage)) return {};
  std::ifstream in(outFile);
  std::optional<long long> total;
  for (std::string line; std::getline(in, line);)
    for (std::string_view key : {"totals: ", "summary: "})
      if (line.starts_with(key) && !total) total = std::atoll(line.c_str() + key.size());
  return total;
}

// As minimal_pages reads them.
void writePages(const std::filesystem::path& path, const std::vector<Page>& pages) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&](int value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
  for (const Page& page : pages) {
    put(page.row);
    put(page.column);
    for (const ShownCell& cell : page.shown) {
      put(static_cast<int>(cell.ch));
      put(cell.fg);
      put(cell.bg);
      put(cell.bold * 1 + cell.blink * 2 + cell.underline * 4 + cell.reverse * 8);
    }
  }
}

void show(const Page& page) {
  TerminalModel model;  // only to turn the cells into text
  for (int row = 0; row < model.rows(); ++row) {
    std::string text;
    for (int column = 0; column < model.columns(); ++column) {
      char32_t c = page.shown[static_cast<size_t>(row * model.columns() + column)].ch;
      text += c < 0x80 ? static_cast<char>(c) : '#';
    }
    while (text.ends_with(' ')) text.pop_back();
    std::printf("  |%s\n", text.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 3;
  bool showPages = false;
  std::optional<std::filesystem::path> keep;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--show") {
      showPages = true;
    } else if (arg == "--keep" && i + 1 < argc) {
      keep = argv[++i];
      std::filesystem::create_directories(*keep);
    } else {
      std::fprintf(stderr, "usage: output_bench [--repeat N] [--show] [--keep DIR]\n");
      return 2;
    }
  }
  std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::filesystem::path pagesFile =
      std::filesystem::temp_directory_path() / ("output_bench_pages." + std::to_string(getpid()));

  std::filesystem::path countFile = std::filesystem::temp_directory_path() /
                                    ("output_bench_callgrind." + std::to_string(getpid()));

  std::printf("%-30s %5s %7s %6s %6s %5s %7s %7s %5s %6s %6s %5s %7s %6s %5s\n", "session", "pages",
              "bytes", "B/cell", "floor", "ratio", "bytes", "1st ms", "ratio", "CPU ms", "floor",
              "ratio", "M instr", "floor", "ratio");
  int faults = 0;
  for (size_t n = 0; n < std::size(sessions); ++n) {
    const Session& session = sessions[n];
    std::vector<double> firstPage, floorFirstPage, cpu, floorCpu;
    Run program, floor;
    for (int k = 0; k < repeat; ++k) {
      program = run({(bin / session.program).string()}, session.answers);
      writePages(pagesFile, program.pages);
      std::vector<std::string> keys(program.pages.size(), "n");
      floor = run({(bin / "minimal_pages").string(), pagesFile.string()}, keys);
      firstPage.push_back(program.firstPageMs);
      floorFirstPage.push_back(floor.firstPageMs);
      cpu.push_back(program.cpuMs);
      floorCpu.push_back(floor.cpuMs);
    }
    // The floor's pages must be the program's, or the comparison means nothing.
    for (size_t i = 0; i < program.pages.size(); ++i)
      if (i >= floor.pages.size() || !samePage(program.pages[i].shown, floor.pages[i].shown)) {
        std::fprintf(stderr, "%s: the minimal program's page %zu differs\n", session.name, i + 1);
        ++faults;
      }
    if (program.unknownSequences + floor.unknownSequences > 0) {
      std::fprintf(stderr, "%s: %d sequences the terminal model does not know\n", session.name,
                   program.unknownSequences + floor.unknownSequences);
      ++faults;
    }
    auto countedFile = [&](const char* name) {
      if (!keep) return countFile;
      return *keep / ("callgrind." + std::to_string(n + 1) + "." + name);
    };
    std::optional<long long> counted =
        instructions({(bin / session.program).string()}, session.answers,
                     countedFile(session.program), program.pages.back().shown);
    std::optional<long long> floorCounted =
        instructions({(bin / "minimal_pages").string(), pagesFile.string()},
                     std::vector<std::string>(program.pages.size(), "n"),
                     countedFile("minimal_pages"), floor.pages.back().shown);
    if (!counted || !floorCounted) {
      std::fprintf(stderr, "%s: no count of instructions (is valgrind installed?)\n", session.name);
      ++faults;
    }
    double millions = counted ? static_cast<double>(*counted) / 1e6 : 0;
    double floorMillions = floorCounted ? static_cast<double>(*floorCounted) / 1e6 : 0;
    double perCell = static_cast<double>(program.bytes) / std::max(1L, program.changedCells);
    double floorPerCell = static_cast<double>(floor.bytes) / std::max(1L, floor.changedCells);
    std::printf(
        "%-30s %5zu %7zu %6.2f %6.2f %5.2f %7.2f %7.2f %5.2f %6.2f %6.2f %5.2f %7.2f %6.2f %5.2f\n",
        session.name, program.pages.size(), program.bytes, perCell, floorPerCell,
        perCell / floorPerCell,
        static_cast<double>(program.bytes) / static_cast<double>(floor.bytes), median(firstPage),
        median(firstPage) / median(floorFirstPage), median(cpu), median(floorCpu),
        median(cpu) / median(floorCpu), millions, floorMillions,
        floorMillions > 0 ? millions / floorMillions : 0);
    if (showPages)
      for (const Page& page : program.pages) show(page);
  }
  std::filesystem::remove(pagesFile);
  std::filesystem::remove(countFile);
  std::printf(
      "ratio: the program's figure over the minimal program's (the floor), same pages;\n"
      "M instr: millions of instructions that callgrind counts in the whole session.\n");
  return faults == 0 ? 0 : 1;
}
