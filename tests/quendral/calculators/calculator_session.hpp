// Runs for the companion-screen tests: one feature, or the whole program from its title, on
// typed keys, with the page kept at every question.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/host/program.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/shell.hpp"
#include "tests/support/session.hpp"

namespace quendral {

inline void PrintTo(Next next, std::ostream* os) {
  constexpr const char* names[] = {"MainMenu",     "Termination", "PlainEnd", "YagiDesign",
                                   "FoldedDipole", "CoaxBalun",   "TMatch",   "CheckOut",
                                   "Wavelengths",  "Sources"};
  *os << names[static_cast<int>(next)];
}

// A feature on its own; `next` stays empty when the typed keys ran out first.
struct FeatureRun {
  FeatureRun(Feature feature, std::string_view typed) : s(typed) {
    try {
      next = feature(s.con, values);
    } catch (const console::SessionEnd&) {
    }
  }
  const console::Screen& page(size_t i) const { return s.host.pages().at(i); }
  const console::Screen& last() const { return s.host.pages().back(); }
  std::string row(size_t page, int row) const { return s.row(page, row); }
  std::string lastRow(int row) const { return last().rowText(row); }
  size_t pages() const { return s.host.pages().size(); }

  PrintSession s;
  RunValues values;
  std::optional<Next> next;
};

// The whole program, typed from the title question on.
struct ProgramRun {
  explicit ProgramRun(std::string_view typed) : s(typed) {
    try {
      ending = runQuendral(s.con);
    } catch (const console::SessionEnd&) {
      inputEnded = true;
    }
  }
  const console::Screen& page(size_t i) const { return s.host.pages().at(i); }
  const console::Screen& last() const { return s.host.pages().back(); }
  size_t pages() const { return s.host.pages().size(); }

  PrintSession s;
  std::optional<console::Ending> ending;
  bool inputEnded = false;
};

// `text` starting at screen column `column`.
inline std::string at(int column, std::string_view text) {
  return std::string(static_cast<size_t>(column - 1), ' ') + std::string(text);
}

// `left`, blanks up to `column`, then `text`.
inline std::string then(std::string left, int column, std::string_view text) {
  left.resize(static_cast<size_t>(column - 1), ' ');
  return left + std::string(text);
}

inline const std::string programLine =
    "      Program - QUENDRAL      Date: 12-23-2026      Time: 14:05:09";
inline const std::string programLineTwoBlanks =
    "      Program - QUENDRAL      Date: 12-23-2026      Time:  14:05:09";
inline const std::string menuQuestion =
    "           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ?";

}  // namespace quendral
