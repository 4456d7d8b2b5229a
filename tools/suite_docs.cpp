// Writes what is made from the programs' declarations of their commands:
//   suite_docs manual FILE        the formats manual
//   suite_docs completions FOLDER each program's bash completion, in a file named as it
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/bash_completion.hpp"
#include "tools/command_lines.hpp"
#include "tools/formats_manual.hpp"

namespace {

bool written(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "suite_docs: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc == 3 ? argv[1] : "";
  if (what != "manual" && what != "completions") {
    std::fprintf(stderr, "usage: suite_docs manual FILE | suite_docs completions FOLDER\n");
    return 2;
  }
  std::vector<console::cli::Program> programs = suite_tools::commandLines();
  if (what == "manual")
    return written(argv[2], suite_tools::formatsManual(programs, SUITE_VERSION)) ? 0 : 1;
  std::filesystem::path folder = argv[2];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const console::cli::Program& p : programs)
    if (!written(folder / p.name, suite_tools::bashCompletion(p))) return 1;
  return 0;
}
