// Runs a built program of the suite in plain mode: input through a pipe from a file, the
// pages read back from standard output.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct PlainRun {
  int status = -1;
  std::vector<std::vector<std::string>> frames;  // each frame's lines, form-feed line dropped
  std::string output;
  std::string errors;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for a test, removed when the test ends.
struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "suite-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// `program` is looked up in SUITE_BIN; `environment` is put before it ("LPT1=/x"). PATH is
// `pathFolder`, so MENU is found only when the test puts one there.
inline PlainRun runPlain(const std::string& program, const std::string& input,
                         const std::filesystem::path& folder, const std::string& environment = "",
                         const std::filesystem::path& pathFolder = "/nonexistent") {
  const char* bin = std::getenv("SUITE_BIN");
  EXPECT_NE(bin, nullptr) << "SUITE_BIN is not set";
  std::filesystem::path executable = std::filesystem::path(bin ? bin : ".") / program;
  std::ofstream(folder / "input", std::ios::binary) << input;
  std::string command = "cd '" + folder.string() + "' && PATH='" + pathFolder.string() + "' " +
                        environment + " '" + executable.string() + "' <input >output 2>errors";
  PlainRun run;
  int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.output = readFile(folder / "output");
  run.errors = readFile(folder / "errors");
  std::istringstream lines(run.output);
  std::vector<std::string> frame;
  for (std::string line; std::getline(lines, line);) {
    if (line == "\f") {
      run.frames.push_back(frame);
      frame.clear();
    } else {
      frame.push_back(line);
    }
  }
  EXPECT_TRUE(frame.empty()) << "output does not end with a form-feed line";
  return run;
}
