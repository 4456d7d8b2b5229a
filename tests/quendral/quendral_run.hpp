// QUENDRAL on a list of answers: the whole program from its title question, or one feature
// with a fresh design record. Tests find a page by the question it asks.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/program.hpp"
#include "quendral/feature.hpp"
#include "quendral/shell.hpp"
#include "tests/support/session_run.hpp"

namespace quendral {

using suite_test::Answer;
using suite_test::key;
using suite_test::PrintSetup;
using suite_test::SessionRun;

inline void PrintTo(Next next, std::ostream* os) {
  constexpr const char* names[] = {"MainMenu",     "Termination", "PlainEnd", "YagiDesign",
                                   "FoldedDipole", "CoaxBalun",   "TMatch",   "CheckOut",
                                   "Wavelengths",  "Sources"};
  *os << names[static_cast<int>(next)];
}

// The whole program; `ending` stays empty when the answers ran out first.
struct QuendralRun {
  explicit QuendralRun(const std::vector<Answer>& answers, PrintSetup setup = {})
      : run([this](console::PrintConsole& con) { ending = runQuendral(con); }, answers,
            std::move(setup)) {}
  const console::Screen& asking(std::string_view question, size_t nth = 0) const {
    return run.asking(question, nth);
  }
  const console::Screen& prompted(std::string_view question, size_t nth = 0) const {
    return run.prompted(question, nth);
  }

  std::optional<console::Ending> ending;
  SessionRun run;
};

// One feature; `next` stays empty when the answers ran out first.
struct FeatureRun {
  using Body = std::function<Next(console::PrintConsole&, RunValues&)>;
  FeatureRun(const Body& feature, const std::vector<Answer>& answers, PrintSetup setup = {})
      : run([this, feature](console::PrintConsole& con) { next = feature(con, values); }, answers,
            std::move(setup)) {}
  const console::Screen& asking(std::string_view question, size_t nth = 0) const {
    return run.asking(question, nth);
  }
  const console::Screen& prompted(std::string_view question, size_t nth = 0) const {
    return run.prompted(question, nth);
  }

  RunValues values;
  std::optional<Next> next;
  SessionRun run;
};

// `first`, then `more`.
inline std::vector<Answer> followedBy(std::vector<Answer> first, const std::vector<Answer>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The answers as typed, for a test's messages.
inline std::string typed(const std::vector<Answer>& answers) {
  std::string keys;
  for (const Answer& answer : answers) keys += answer.typed;
  return ::testing::PrintToString(keys);
}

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
inline const std::string terminationQuestion =
    "            DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ?";

}  // namespace quendral
