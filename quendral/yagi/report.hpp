// The design report: the hard-copy choice, then the pages in their fixed order with a
// question between them.
#pragma once

#include "console/dialects/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

// `run` is the design of `answers`; mounting 1's bushing question adds the bushing to both.
Next DesignReport(console::PrintConsole& con, RunValues& run, YagiAnswers& answers,
                  const CurveValues& curve);

}  // namespace quendral
