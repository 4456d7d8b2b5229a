// Drives the Yagi design with typed keys; CURVE-46.DAT comes from the project's data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "quendral/yagi/yagi_design.hpp"
#include "tests/support/session.hpp"

namespace quendral {

struct YagiRun {
  explicit YagiRun(std::string_view typed,
                   std::vector<std::filesystem::path> folders = {SUITE_DATA_DIR},
                   TestPrinter printer = {})
      : s(typed, console::Screen::height, std::move(printer)) {
    try {
      next = YagiAntennaDesign(s.con, run, folders);
    } catch (const console::SessionEnd&) {
      inputEnded = true;
    }
  }
  const console::Screen& page(size_t i) const { return s.host.pages().at(i); }
  size_t pages() const { return s.host.pages().size(); }
  std::string row(size_t i, int r) const { return s.row(i, r); }

  PrintSession s;
  RunValues run;
  std::optional<Next> next;
  bool inputEnded = false;
};

// 432 MHz, 10 elements, metric, 4 mm elements, 20 mm boom; the mounting follows.
inline const std::string typicalInputs = "432\n10\nM\n4\n20\n";

}  // namespace quendral
