// The values of an option that sweeps: one number, or first:last[:step] (step 1 when left
// out), read from the decimal text so that 144:154:0.1 gives 101 values ending on 154.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace console::cli {

struct Sweep {
  std::vector<double> values;
  std::vector<std::string> texts;  // each value as the shortest decimal text
  bool range = false;              // first:last[:step], even of one value
  std::string error;               // why the text gives no values; empty when it does
};

// Refused: a step of 0 or below, a last value below the first, a last value that the steps
// do not land on (they would leave it out), more than maxSweepDesigns values, and for a
// whole number a value that is not one. Each number is read by `reads` when it is given,
// else by readNumber.
Sweep readSweep(std::string_view text, bool whole,
                const std::function<std::string(std::string_view, double&)>& reads = {});

// "gives 10001 designs, more than 10000"
std::string designCount(double count);

// The same reading as a CLI11 check of the option's text; the text it refuses goes to
// `refused`, for the refusal's line.
class SweepValidator : public CLI::Validator {
 public:
  SweepValidator(bool whole, std::string* refused,
                 std::function<std::string(std::string_view, double&)> reads = {});
};

}  // namespace console::cli
