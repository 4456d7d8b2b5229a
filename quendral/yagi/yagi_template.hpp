// A Yagi design as the figures of its drilling template: the boom as cut, and each element at
// its distance from the reflector end of the boom, with its length.
#pragma once

#include "drawing/drilling_template.hpp"
#include "quendral/design.hpp"

namespace quendral {

drawing::DrillingTemplate yagiTemplate(const RunValues& run);

}  // namespace quendral
